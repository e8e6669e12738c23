// assets/resources/ItemsHolder.json: the store's catalogue of weapons and items.
#include "content/catalogue/items_catalogue.h"
#include "fuzz/json_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return rb::fuzz::ReadAsset(data, size, [](const nlohmann::json& json) { rb::ReadItemsHolder(json); });
}
