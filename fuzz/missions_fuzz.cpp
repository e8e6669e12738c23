// assets/missions: the input read as one mission file beside the shipped perks, as the perk
// catalogue of a shipped mission, and as the list of missions.
#include <exception>

#include "content/assets/asset_loader.h"
#include "content/missions/mission_catalog.h"
#include "fuzz/json_asset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const nlohmann::json perks = rb::LoadJsonAsset("missions/perks.json");
    static const nlohmann::json shipped = rb::LoadJsonAsset("missions/mission_01.json");
    static const nlohmann::json one = nlohmann::json::parse(R"({"missions": ["fuzz input"]})");
    return rb::fuzz::ReadAsset(data, size, [](const nlohmann::json& json) {
        rb::MissionCatalog::Load(one, perks, [&](const std::string&) { return json; });
        rb::MissionCatalog::Load(one, json, [](const std::string&) { return shipped; });
        rb::MissionCatalog::Load(json, perks, [](const std::string&) { return shipped; });
    });
}
