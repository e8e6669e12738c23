// assets/world/charges.json: the placed TNT, the punch blast and the push tool.
#include "content/weapons/charge_templates.h"
#include "fuzz/json_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return rb::fuzz::ReadAsset(data, size,
                               [](const nlohmann::json& json) { rb::ReadCharges(json, "fuzz input"); });
}
