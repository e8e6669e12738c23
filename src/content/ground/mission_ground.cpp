/*
 * Picks a mission's ground by the "generator" name in its terrain and forwards the build to it.
 * One table holds each name's builder and relief together, so a new ground needs a single row
 * here.
 */
#include "content/ground/mission_ground.h"

#include <map>

#include "content/ground/flat_ground.h"
#include "content/ground/generated_ground.h"

namespace rb {

namespace {

struct Ground {
    GroundBuilder build;
    GroundRelief relief;
};

const std::map<std::string, Ground>& Builders() {
    static const std::map<std::string, Ground> builders{
        {"flat", {BuildFlatGround, GroundRelief::Flat}},
        {"generated", {BuildGeneratedGround, GroundRelief::Uneven}}};
    return builders;
}

// Throws if the key is missing or the name is not in the table; HasGroundBuilder lets callers
// check a name first.
const Ground& GroundOf(const nlohmann::json& terrain) {
    return Builders().at(terrain.at("generator").get<std::string>());
}

}  // namespace

bool HasGroundBuilder(const std::string& generator) {
    return Builders().count(generator) > 0;
}

void BuildMissionGround(Scene& scene, const nlohmann::json& terrain, const GroundStart& start) {
    GroundOf(terrain).build(scene, terrain, start);
}

GroundRelief MissionGroundRelief(const nlohmann::json& terrain) {
    return GroundOf(terrain).relief;
}

}  // namespace rb
