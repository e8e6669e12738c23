// assets/fighter/fighter.json: the fighter's tuning.
#include "content/fighter/fighter_tuning.h"
#include "fuzz/json_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Text the parser refuses by throwing never reaches FromJson; a tuning that is read is simply
    // discarded.
    return rb::fuzz::ReadAsset(data, size,
                               [](const nlohmann::json& json) { rb::FighterTuning::FromJson(json); });
}
