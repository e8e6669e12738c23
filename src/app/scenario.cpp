/*
 * Keeps the scenarios in one list that is searched by name from the front.
 */
#include "app/scenario.h"

namespace rb {
namespace {
std::vector<ScenarioDef>& Defs() {
    static std::vector<ScenarioDef> defs;
    return defs;
}
}  // namespace

void ScenarioRegistry::Register(ScenarioDef def) {
    for (auto& existing : Defs())
        if (existing.name == def.name) {
            existing = std::move(def);
            return;
        }
    Defs().push_back(std::move(def));
}

// The pointer leads into the vector, and a later Register may move its entries, so look up only
// once registration is done.
const ScenarioDef* ScenarioRegistry::Find(std::string_view name) {
    for (const auto& def : Defs())
        if (def.name == name) return &def;
    return nullptr;
}

std::vector<std::string> ScenarioRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& def : Defs()) names.push_back(def.name);
    return names;
}

}  // namespace rb
