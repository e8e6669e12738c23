/*
 * Makes blood objects from randomly drawn templates in the scene of the registered manager. The
 * spawners are static and look the manager up on each call, so with no manager, or with an empty
 * template list, they return null and callers must expect that.
 */
#include "game/effects/blood_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

namespace rb {

void BloodManager::Awake() {
    instance = this;
}

void BloodManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const Template* BloodManager::GetRandom(const std::vector<Template>& templates) {
    if (templates.empty()) return nullptr;
    // Points into the caller's list, so the result is good only while that list is left unchanged.
    // The spawners use it at once and don't keep it.
    return &templates[static_cast<size_t>(Random::Range(0, static_cast<int>(templates.size())))];
}

GameObject* BloodManager::Spawn(Vec2 pos) {
    const Template* drop = instance ? GetRandom(instance->simpleTemplates) : nullptr;
    return drop ? instance->scene().Instantiate(*drop, pos, 0) : nullptr;
}

GameObject* BloodManager::Spawn(Vec2 pos, Transform& parent) {
    const Template* drop = instance ? GetRandom(instance->simpleTemplates) : nullptr;
    if (!drop) return nullptr;
    GameObject* made = instance->scene().Instantiate(*drop, &parent);
    // The object is made under the parent first and then moved to pos.
    made->transform().SetPosition(pos);
    return made;
}

GameObject* BloodManager::SpawnSplash(Vec2 pos, float angle) {
    const Template* splash = instance ? GetRandom(instance->splashesTemplate) : nullptr;
    if (!splash) return nullptr;
    GameObject* made = instance->scene().Instantiate(*splash, pos, angle);
    const float scale = Random::Range(kMinSplashScale, 1.0f);
    // Multiplies the template's own scale instead of replacing it: a template at scale 2 ends
    // between 1.56 and 2, with its proportions kept.
    made->transform().SetLocalScale(made->transform().localScale() * scale);
    return made;
}

GameObject* BloodManager::SpawnBulletSplash(Vec2 pos, Vec2 dir) {
    const Template* splash = instance ? GetRandom(instance->bulletSplashTemplates) : nullptr;
    if (!splash) return nullptr;
    GameObject* made = instance->scene().Instantiate(*splash, pos, 0);
    // Turn the splash so that its up direction is dir.
    made->transform().SetRotation(Vec2::SignedAngle(Vec2::up(), dir));
    return made;
}

void BloodManager::SetColor(SpriteRenderer* sprite) {
    if (sprite && instance) sprite->color = instance->spriteColor;
}

}  // namespace rb
