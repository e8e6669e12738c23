/*
 * Drives a fighter through its Player, using timers that Update advances while the fight is
 * simulated and the fighter is neither stunned nor destroyed. A periodic search picks the target
 * and then turns the fighter or replaces it altogether. Between searches a chaser moves and checks
 * the terrain or queues a strike, while a defender chooses each frame between striking and idling.
 * Delayed work goes through Tweens, and its captures and owner decide whether it outlives the
 * fighter.
 */
#include "game/ai/noob_ai_behaviour.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/tilemap/tilemap.h"
#include "game/body/stickman_controller.h"
#include "game/effects/audio_manager.h"
#include "game/effects/effect_manager.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/flow/game_manager.h"
#include "game/terrain/spawn_point_search.h"

namespace rb {

namespace {
bool Disabled(const StickmanController& ragdoll) {
    return ragdoll.IsStuned || ragdoll.IsDestroyed;
}
}  // namespace

bool NoobAIBehaviour::IsTerrain(const Collider2D& collider) {
    return collider.gameObject()->GetComponentInParent<Tilemap>() != nullptr;
}

void NoobAIBehaviour::OnDestroy() {
    // Queued strikes are registered under this component and hold a plain Player pointer, so they
    // must not outlive it.
    Tweens::KillAll(this);
}

// Runs from this fighter's hip to the target's head; callers check `target` first.
Vec2 NoobAIBehaviour::ToTarget() const {
    return target->transform().position() - player->Hip()->position();
}

void NoobAIBehaviour::Update() {
    const GameManager* manager = GameManager::Instance;
    if (!manager || !manager->startSimulated || !player || Disabled(*player->Ragdoll())) return;
    targetFindTimer += Time::deltaTime;
    timerCheckLandscape += Time::deltaTime;
    float searchInterval = kFirstSearchInterval;
    if (target) {
        const Vec2 d = ToTarget();
        if (player->PlayerState != PlayerState::ThrowObstacle && currentState == AIState::Attack) {
            // A chaser compares its reach with the horizontal distance only, whereas Defence uses
            // the full distance.
            if (player->DistanceToAttack() > std::abs(d.x)) {
                const Vec2 dir = d.Normalized();
                Player* self = player;
                // The direction is fixed when the strike is queued, so a target that moves during
                // the delay is struck at where it was.
                Tweens::DelayedCall(
                    kStrikeDelay, [self, dir] { self->Attack(dir); }, this);
            } else {
                player->Move(d.x > 0 ? Vec2::right() : Vec2::left());
                CheckLandscape();
            }
        }
        if (currentState == AIState::Defence) Defence(d);
        searchInterval = kSearchInterval;
    }
    if (targetFindTimer > searchInterval) {
        FindTarget();
        targetFindTimer = 0;
    }
}

// The timer starts at its limit, so the first strike needs the plain reach. With a reach of 2, a
// target 3 away is ignored at first, but for five seconds after a strike the reach is 3.6 and the
// same target is hit, which restarts the five seconds. LongRangeOne never gets the wider reach.
void NoobAIBehaviour::Defence(Vec2 directiontoTarget) {
    float reach = player->DistanceToAttack();
    if (player->WeaponSet() != WeaponSet::LongRangeOne && timerHigherAttackDistance < kWideReachSeconds)
        reach *= kDefenceReachFactor;
    if (reach > directiontoTarget.Magnitude()) {
        player->Attack(directiontoTarget.Normalized());
        timerHigherAttackDistance = 0;
    } else {
        player->Idle();
    }
    timerHigherAttackDistance += Time::deltaTime;
}

// With no candidate the previous target stays and counts as infinitely far.
void NoobAIBehaviour::FindTarget() {
    const Vec2 hip = player->Hip()->position();
    float best = std::numeric_limits<float>::max();
    for (const Ref<Player>& candidate : GameManager::Instance->allPlayers) {
        if (!candidate || candidate->Team() == player->Team() || candidate->Ragdoll()->IsDestroyed) continue;
        const float distance = Vec2::Distance(hip, candidate->Head()->position());
        if (distance < best) {
            best = distance;
            target = candidate->Head()->gameObject();
        }
    }
    if (!target) return;
    // An old target with no candidate left leaves `best` at its maximum, so that case teleports
    // too.
    if (best > kTeleportDistance) Teleport();
    TurnToTarget();
}

void NoobAIBehaviour::Teleport() {
    const Vec2 pos = GetTeleportPos();
    Ref<GameManager> manager(GameManager::Instance);
    // Left without an owner on purpose: tied to this component, the call would be cancelled by
    // OnDestroy and no replacement would appear. It therefore captures nothing of the old fighter,
    // only the position and a Ref to the manager.
    Tweens::DelayedCall(kTeleportDelay, [manager, pos] {
        if (!manager) return;
        GameObject* fresh = manager->scene().Instantiate(manager->AiTemplate(), pos, 0);
        auto* fighter = fresh->GetComponent<Player>();
        if (fighter && AudioManager::Instance) AudioManager::Instance->ZombieSpawn(*fighter->Hip());
    });
    EffectManager::SpawnEffectZombie(pos);
    // Hidden at once and gone at the end of the frame: kept, every teleport of a long level would
    // leave a whole fighter behind.
    gameObject()->SetActive(false);
    scene().Destroy(gameObject());
    // Held in its hands, not under it, and bound to its arm: they go with it.
    player->ForEachWeapon([this](Weapon& weapon) { scene().Destroy(weapon.gameObject()); });
}

void NoobAIBehaviour::TurnToTarget() {
    const Vec2 d = ToTarget();
    const int side = d.x > 0 ? 1 : -1;
    if (player->Dir() == side) return;
    // A brief Move does the turning and the delayed Idle ends it; the Ref covers a fighter
    // destroyed in between.
    player->Move(d.Normalized());
    Ref<Player> self(player);
    Tweens::DelayedCall(kTurnIdleDelay, [self] {
        if (self && !self->Ragdoll()->IsDestroyed) self->Idle();
    });
}

Vec3 NoobAIBehaviour::GetTeleportPos() const {
    const Vec2 p = target->transform().position();
    return SpawnPointSearch::Find(p, SpawnPointSearch::IsClear);
}

void NoobAIBehaviour::CheckLandscape() {
    if (timerCheckLandscape < kCheckLandscapeInterval || Disabled(*player->Ragdoll())) return;
    timerCheckLandscape = 0;
    const Vec2 hip = player->Hip()->position();
    // With no direction and no distance the cast is a plain overlap test around the hip.
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(hip, kInsideRadius, Vec2::zero(), 0))
        if (IsTerrain(*hit.collider)) {
            EffectManager::Punch(hip);
            return;
        }
    const Vec2 ahead{hip.x + static_cast<float>(player->Dir()), hip.y};
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(ahead, kAheadRadius, Vec2::zero(), 0)) {
        if (!IsTerrain(*hit.collider)) continue;
        // Counts checks that meet terrain ahead near the same x. After 10 is recorded, checks at
        // 11, 11, 11 and 11 count 1 to 4, and the fourth strikes even if the jump succeeds; a
        // check at 13 or beyond records the new x and starts again from 0.
        if (std::abs(checkedPosX - hip.x) < kStuckSpan) {
            ++countTryed;
        } else {
            checkedPosX = hip.x;
            countTryed = 0;
        }
        if (!player->Jump() || countTryed > kStuckChecksBeforeStrike) player->Attack();
        return;
    }
}

}  // namespace rb
