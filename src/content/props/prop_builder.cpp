#include "content/props/prop_builder.h"

#include <stdexcept>

#include "content/props/buildable_block.h"
#include "content/weapons/weapon_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/json/json_values.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace rb {

PropDef ReadPropDef(const std::string& name, const nlohmann::json& json) {
    PropDef def;
    def.name = name;
    def.mass = json.at("mass").get<float>();
    if (!(def.mass > 0)) throw std::invalid_argument("mass must be positive");
    def.size = JsonVec2(json.at("size"));
    if (!(def.size.x > 0) || !(def.size.y > 0)) throw std::invalid_argument("size must be positive");
    def.friction = json.value("friction", def.friction);
    def.tag = json.value("tag", "");
    for (const auto& point : json.value("snapPoints", nlohmann::json::array()))
        def.snapPoints.push_back(JsonVec2(point));
    def.look = ReadLook(json.at("look"));
    return def;
}

Template PropTemplate(const PropDef& def) {
    return Template{def.name, [def](GameObject& root) {
                        if (def.tag == "BLOCK")
                            MakeBuildable(root, def.snapPoints, def.snapSize);
                        else if (!def.tag.empty())
                            root.SetTag(def.tag);
                        root.AddComponent<Rigidbody2D>()->SetMass(def.mass);
                        auto* collider = root.AddComponent<BoxCollider2D>();
                        collider->SetSize(def.size);
                        collider->SetFriction(def.friction);
                        for (Vec2 point : def.snapPoints)
                            root.scene()
                                .CreateObject("Snap Point", &root.transform())
                                ->transform()
                                .SetLocalPosition(point);
                        AddLook(root, def.look, def.sortingOrder);
                    }};
}

}  // namespace rb
