// assets/animation: the input read as a clip document, as a controller over that document, and as
// a curve, the three readers the animation assets go through.
#include "engine/animation/animation_json.h"
#include "fuzz/json_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return rb::fuzz::ReadAsset(data, size, [](const nlohmann::json& json) {
        try {
            rb::ClipFromJson(json);
        } catch (const std::exception&) {
        }
        try {
            rb::ControllerFromJson(json, {json});
        } catch (const std::exception&) {
        }
        rb::CurveFromJson(json);
    });
}
