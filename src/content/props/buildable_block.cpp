#include "content/props/buildable_block.h"

#include <string>

#include "content/assets/asset_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/json/json_values.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "game/body/trigger_component.h"
#include "game/terrain/block_helper.h"

namespace rb {

namespace {
constexpr int kBlockOrder = 5;
}  // namespace

Template BuildableBlockTemplate() {
    return Template{"Buildable Block", [](GameObject& root) {
                        static const nlohmann::json def = LoadJsonAsset("world/terrain.json").at("buildable");
                        const float size = def.at("size").get<float>();
                        root.AddComponent<Rigidbody2D>()->SetMass(def.at("mass").get<float>());
                        root.AddComponent<BoxCollider2D>()->SetSize({size, size});
                        auto* sprite = root.AddComponent<SpriteRenderer>(
                            Graphics::GetSprite(def.at("picture").get<std::string>()));
                        sprite->size = {size, size};
                        sprite->SetSortingOrder(kBlockOrder);
                        std::vector<Vec2> snapPoints;
                        for (const auto& offset : def.at("snapPoints"))
                            snapPoints.push_back(JsonVec2(offset) * size);
                        MakeBuildable(root, snapPoints, def.at("snapSize").get<float>());
                    }};
}

void MakeBuildable(GameObject& root, const std::vector<Vec2>& snapPoints, float snapSize) {
    root.SetTag("BLOCK");
    for (Vec2 point : snapPoints) {
        GameObject& snap = *root.scene().CreateObject("Snap Point", &root.transform());
        snap.transform().SetLocalPosition(point);
        auto* area = snap.AddComponent<BoxCollider2D>();
        area->SetSize({snapSize, snapSize});
        area->SetIsTrigger(true);
        snap.AddComponent<TriggerComponent>()->MineCollider = area;
    }
    root.AddComponent<BlockHelper>();
}

}  // namespace rb
