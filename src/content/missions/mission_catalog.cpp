/*
 * Loads the mission list once and keeps it for the process. Load parses the listed files in order,
 * drops those that throw, and numbers the rest by their place in the list; Find looks a mission up
 * by that number, and MissionSceneName turns it into a scene name.
 */
#include "content/missions/mission_catalog.h"

#include <exception>

#include "content/assets/asset_loader.h"
#include "content/ground/mission_ground.h"
#include "engine/core/log.h"
#include "engine/core/text_excerpt.h"

namespace rb {

std::string MissionSceneName(int number) {
    return fmt::format("Mission {0}", number);
}

std::vector<MissionDef> MissionCatalog::Load(const nlohmann::json& index, const nlohmann::json& perkCatalog,
                                             const std::function<nlohmann::json(const std::string&)>& read) {
    std::vector<MissionDef> missions;
    int number = 0;
    for (const auto& entry : index.at("missions")) {
        const std::string file = entry.get<std::string>();
        // Counted before the parse, so a refused file uses up its number: with the second of three
        // refused, missions 1 and 3 remain.
        ++number;
        try {
            MissionDef mission = ParseMission(read(file), perkCatalog);
            const std::string generator = mission.terrain.at("generator").get<std::string>();
            // Checked here so that an unknown name costs this one mission and does not throw later
            // from BuildMissionGround.
            if (!HasGroundBuilder(generator))
                throw std::runtime_error("no terrain generator \"" + Excerpt(generator) + "\"");
            mission.number = number;
            mission.file = file;
            missions.push_back(std::move(mission));
        } catch (const std::exception& e) {
            Log::Error("Mission file \"{0}\" was refused ({1}); there is no {2}, the other missions load",
                       Excerpt(file), e.what(), MissionSceneName(number));
        }
    }
    return missions;
}

const std::vector<MissionDef>& MissionCatalog::All() {
    static const std::vector<MissionDef> missions =
        Load(LoadJsonAsset(kMissionIndex), LoadJsonAsset("missions/perks.json"),
             [](const std::string& file) { return LoadJsonAsset("missions/" + file); });
    return missions;
}

const MissionDef* MissionCatalog::Find(int number) {
    // Refused files leave gaps in the numbers, so a number cannot serve as an index into the
    // vector.
    for (const MissionDef& mission : All())
        if (mission.number == number) return &mission;
    return nullptr;
}

}  // namespace rb
