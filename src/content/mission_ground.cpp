#include "content/mission_ground.h"

#include <map>

#include "content/flat_ground.h"

namespace rb {

namespace {
std::map<std::string, GroundBuilder>& Builders() {
    static std::map<std::string, GroundBuilder> builders{{"flat", BuildFlatGround}};
    return builders;
}
}  // namespace

void RegisterGroundBuilder(const std::string& generator, GroundBuilder builder) {
    Builders()[generator] = std::move(builder);
}

bool HasGroundBuilder(const std::string& generator) {
    return Builders().count(generator) > 0;
}

float BuildMissionGround(Scene& scene, const nlohmann::json& terrain, float x) {
    return Builders().at(terrain.at("generator").get<std::string>())(scene, terrain, x);
}

}  // namespace rb
