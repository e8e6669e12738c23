/*
 * A single coroutine runs the blast across frames: sound and terrain first, pushes and wounds a
 * frame later, then the sprite is hidden and the object waits to be destroyed. Explosion2D gathers
 * colliders, filters them through CanUse, pushes their bodies and passes the objects hit to
 * AffectFighter. The work is done per collider, so a fighter with several colliders in range comes
 * up several times in one blast.
 */
#include "game/explosives/tnt.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tilemap/tilemap.h"
#include "game/body/health_component.h"
#include "game/body/hit_rules.h"
#include "game/body/stickman_controller.h"
#include "game/effects/audio_manager.h"
#include "game/explosives/blast_push.h"
#include "game/fighters/player.h"
#include "game/level/level_state.h"
#include "game/terrain/world_destructor.h"

namespace rb {

namespace {
// Seconds the object remains after the blast, with its own sprite hidden.
constexpr float kLifetime = 10.0f;
// Health taken from each muscle per collider processed, not per blast.
constexpr float kMuscleDamage = 50.0f;
}  // namespace

void TNT::Start() {
    StartCoroutine(Sequence());
}

Routine TNT::Sequence() {
    // Creators set the radius and flags in the frame they make the charge: read them from the next.
    co_await NextFrame();
    if (AudioManager::Instance) AudioManager::Instance->Explosion(transform());
    BreakTerrain();
    // The debris now exists and is pushed with everything else in the next frame.
    co_await NextFrame();
    Explosion2D(transform().position());
    if (effect) {
        // Sized before it is switched on, so it starts at the blast's scale: radius 3 gives scale
        // 3.
        effect->transform().SetLocalScale(Vec2::one() * static_cast<float>(radius));
        effect->SetActive(spawnEffect);
    }
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    co_await Wait(kLifetime);
    scene().Destroy(gameObject());
}

void TNT::BreakTerrain() {
    if (!WorldDestructor::Instance) return;
    const Vec2 at = transform().position();
    // A sweep of zero length tests the circle where it stands.
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(at, static_cast<float>(radius), Vec2::zero(), 0))
        if (auto* map = hit.collider->GetComponent<Tilemap>()) {
            WorldDestructor::Instance->Destruct(map, at, radius);
            return;
        }
}

bool TNT::CanUse(Vec3 position, Rigidbody2D* body) const {
    // Simple mode returns before the line-of-sight query is made.
    return mode == Mode::simple || BlastPush::InLineOfSight(position, body);
}

void TNT::Explosion2D(Vec3 position) {
    for (Collider2D* collider :
         Physics2D::OverlapCircleAll(position, static_cast<float>(radius), layerMask)) {
        Rigidbody2D* body = collider->attachedRigidbody();
        // Colliders without a body, such as fixed scenery, are neither pushed nor checked for a
        // fighter.
        if (!body || !CanUse(position, body)) continue;
        BlastPush::Push(*collider, *body, position, power);
        AffectFighter(*collider->gameObject());
    }
}

void TNT::AffectFighter(GameObject& hit) {
    Player* fighter = hit.GetComponentInParent<Player>();
    if (!fighter) return;
    // Tested again for every collider: three in range cost each muscle 150 health, unless the
    // ragdoll is marked destroyed in between.
    if (useAsTNT && fighter->NoobAIBehaviour() && !fighter->Ragdoll()->IsDestroyed) {
        fighter->Stun();
        for (Muscle& muscle : fighter->Ragdoll()->muscles)
            if (muscle.healthComponent)
                muscle.healthComponent->SetValue(muscle.healthComponent->Value() - kMuscleDamage);
        // Values 5 to 9 out of 0 to 9 pass, an even chance. The draw comes first, so it happens
        // even without an audio manager.
        if (Random::Range(0, 10) >= 5 && AudioManager::Instance)
            AudioManager::Instance->Screem(*fighter->Hip());
    }
    if (playerDamage && !fighter->NoobAIBehaviour()) {
        if (auto* health = fighter->GetComponent<HealthComponent>())
            health->SetValue(health->Value() - static_cast<float>(HitRules::PlayerDamage(LevelState::Wave)));
        // Cleared on the first hit so the fighter's other colliders cost nothing more; the charge
        // wounds the user's fighter at most once.
        playerDamage = false;
        if (Random::Range(0, 10) >= 5 && AudioManager::Instance)
            AudioManager::Instance->Screem(*fighter->Hip());
    }
}

}  // namespace rb
