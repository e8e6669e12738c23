// assets/fighter/rig.json: bones, bodies, joints and looks of the fighter.
#include "content/fighter/fighter_rig.h"
#include "fuzz/json_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return rb::fuzz::ReadAsset(data, size,
                               [](const nlohmann::json& json) { rb::FighterRig::FromJson(json); });
}
