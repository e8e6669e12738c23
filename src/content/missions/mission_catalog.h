#pragma once
// Every mission of assets/missions/missions.json, read once per process: mission N is the N-th file
// of the list. A file that cannot be read as a mission is refused with a log line naming it, and
// the others load; its number stays free.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/missions/mission_def.h"

namespace rb {

inline constexpr const char* kMissionIndex = "missions/missions.json";

// The scene name of mission `number`: "Mission 3".
std::string MissionSceneName(int number);

class MissionCatalog {
public:
    static const std::vector<MissionDef>& All();
    // Null when mission `number` does not exist or was refused.
    static const MissionDef* Find(int number);
    // The missions listed in `index`, each read by `read` from its file name (tests feed their own).
    static std::vector<MissionDef> Load(const nlohmann::json& index, const nlohmann::json& perkCatalog,
                                        const std::function<nlohmann::json(const std::string&)>& read);
};

}  // namespace rb
