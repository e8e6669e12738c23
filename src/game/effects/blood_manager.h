#pragma once
// Places blood: plain drops, splashes on surfaces and where bullets hit, and gives damage decals the
// blood colour.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace rb {

class GameObject;
class SpriteRenderer;
class Transform;

class BloodManager : public Component {
public:
    static inline BloodManager* instance = nullptr;

    // Surface splashes are scaled by a factor from this to 1.
    static constexpr float kMinSplashScale = 0.78f;

    // Blood colour given to decals; the colours are level data.
    Color spriteColor;
    Color color1;
    Color color2;
    std::vector<Template> simpleTemplates;
    std::vector<Template> bulletSplashTemplates;
    std::vector<Template> splashesTemplate;

    static GameObject* Spawn(Vec2 pos);
    static GameObject* Spawn(Vec2 pos, Transform& parent);
    // A splash on a surface at pos, rotated by angle degrees; null outside a level.
    static GameObject* SpawnSplash(Vec2 pos, float angle);
    static GameObject* SpawnBulletSplash(Vec2 pos, Vec2 dir);
    static void SetColor(SpriteRenderer* sprite);
    // One template drawn uniformly; null for an empty list.
    static const Template* GetRandom(const std::vector<Template>& templates);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rb
