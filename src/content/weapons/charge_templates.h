#pragma once
// The blast charges (assets/world/charges.json): the TNT the user places, the punch blast, and the
// push tool under the right mouse button.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/template.h"

namespace rb {

class GameObject;

// One blast as the file describes it, read whole before anything is built from it.
struct BlastDef {
    double radius = 0;      // cells; double, so that any int the file holds converts back exactly
    float power = 0;        // the impulse each body in range gets
    bool adaptive = false;  // only bodies in line of sight of the centre are pushed
    uint32_t layers = 0;
    // Charges only, not the push tool:
    bool useAsTNT = false;
    bool spawnEffect = false;
    std::optional<Vec2> size;  // drawn as a box of this size when given
    Color color;
};

struct ChargeDefs {
    BlastDef tnt;
    BlastDef punchBlast;
    BlastDef pushTool;
};

// The charges of a charges document, its numbers checked as the shipped file's are. Throws naming
// what is wrong.
ChargeDefs ReadCharges(nlohmann::json document, std::string_view name);

Template TntTemplate();
// World units the placed TNT's blast reaches.
int TntBlastRadius();
Template PunchBlastTemplate();
void AddPushTool(GameObject& object);

}  // namespace rb
