#pragma once
// Creates the punch effects, the punch blast and the zombie spawn effect from the level's templates.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/template.h"

namespace rb {

class GameObject;

class EffectManager : public Component {
public:
    static inline EffectManager* Inst = nullptr;

    // All created on each punch.
    std::vector<Template> punchEffectTemplates;
    // A blast charge used as the punch explosion.
    Template TNTasPunchTemplate;
    Template spawnEffectZombieTemplate;

    static void PunchEffect(Vec2 pos);
    // The new blast object, for the caller to set its charge's radius and flags; null outside a level.
    static GameObject* Punch(Vec2 pos);
    static void SpawnEffectZombie(Vec2 pos);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace rb
