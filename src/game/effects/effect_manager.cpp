/*
 * Static calls forward to the registered instance, which creates copies of its templates in its
 * own scene at the given point, unrotated; without an instance they do nothing.
 */
#include "game/effects/effect_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace rb {

void EffectManager::Awake() {
    Inst = this;
}

void EffectManager::OnDestroy() {
    // A manager that registered later stays in place when this one goes.
    if (Inst == this) Inst = nullptr;
}

void EffectManager::PunchEffect(Vec2 pos) {
    if (!Inst) return;
    for (const Template& effect : Inst->punchEffectTemplates) Inst->scene().Instantiate(effect, pos, 0);
}

GameObject* EffectManager::Punch(Vec2 pos) {
    if (!Inst) return nullptr;
    return Inst->scene().Instantiate(Inst->TNTasPunchTemplate, pos, 0);
}

void EffectManager::SpawnEffectZombie(Vec2 pos) {
    if (Inst) Inst->scene().Instantiate(Inst->spawnEffectZombieTemplate, pos, 0);
}

}  // namespace rb
