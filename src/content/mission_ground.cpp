/*
 * Picks the function that builds a mission's ground from a fixed table, by the terrain's
 * "generator" name.
 */
#include "content/mission_ground.h"

#include <map>

#include "content/flat_ground.h"
#include "content/generated_ground.h"

namespace rb {

namespace {
const std::map<std::string, GroundBuilder>& Builders() {
    static const std::map<std::string, GroundBuilder> builders{{"flat", BuildFlatGround},
                                                               {"generated", BuildGeneratedGround}};
    return builders;
}
}  // namespace

bool HasGroundBuilder(const std::string& generator) {
    return Builders().count(generator) > 0;
}

void BuildMissionGround(Scene& scene, const nlohmann::json& terrain, const GroundStart& start) {
    // An unknown name makes at() throw std::out_of_range, so names have to be checked with
    // HasGroundBuilder beforehand.
    Builders().at(terrain.at("generator").get<std::string>())(scene, terrain, start);
}

}  // namespace rb
