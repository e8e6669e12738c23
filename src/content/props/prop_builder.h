#pragma once
// Plain placeable objects written wholly as data: a box body with a look, and for a buildable block
// (tag "BLOCK") the snap points other blocks join at.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/weapons/weapon_def.h"
#include "engine/core/template.h"

namespace rb {

struct PropDef {
    std::string name;
    float mass = 1;
    Vec2 size{1, 1};
    float friction = 0.5f;
    std::string tag;
    // A "BLOCK" joins other blocks at these local points, through snap areas of snapSize.
    std::vector<Vec2> snapPoints;
    float snapSize = 0.3f;
    std::vector<LookPart> look;
    int sortingOrder = 30;
};

PropDef ReadPropDef(const std::string& name, const nlohmann::json& json);
Template PropTemplate(const PropDef& def);

}  // namespace rb
