#include "app/player_bot.h"

#include <cmath>
#include <limits>

#include "app/recording/program_controls.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/level/game_manager.h"

namespace rb {

PlayerBot* PlayerBot::AddTo(Scene& scene) {
    return scene.CreateObject("Player Bot")->AddComponent<PlayerBot>();
}

Player* PlayerBot::NearestZombie(const Player& user) const {
    Player* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vec2 hip = user.Hip()->position();
    for (const Ref<Player>& fighter : GameManager::Instance->allPlayers) {
        if (!fighter || fighter->Team() == user.Team() || fighter->Ragdoll()->IsDestroyed ||
            !fighter->gameObject()->activeInHierarchy())
            continue;
        const float distance = Vec2::Distance(hip, fighter->Hip()->position());
        if (distance < best) {
            best = distance;
            nearest = fighter.Get();
        }
    }
    return nearest;
}

bool PlayerBot::StepAhead(const Player& user, int dir) const {
    const Vec2 hip = user.Hip()->position();
    const Vec2 probe{hip.x + static_cast<float>(dir) * kStepProbeAhead, hip.y};
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(probe, kStepProbeRadius, Vec2::zero(), 0))
        if (NoobAIBehaviour::IsTerrain(*hit.collider)) return true;
    return false;
}

void PlayerBot::Walk(int dir) {
    ProgramControls::Give({ControlKind::Move, dir > 0 ? Vec2::right() : Vec2::left()});
    walking_ = true;
}

void PlayerBot::Stop() {
    if (walking_) ProgramControls::Give({ControlKind::StickUp, {}});
    walking_ = false;
}

void PlayerBot::Update() {
    sinceJump_ += Time::deltaTime;
    if (!GameManager::Instance) return;
    // A sandbox level waits for its start button.
    if (!GameManager::Instance->startSimulated) ProgramControls::Give({ControlKind::Start, {}});
    Player* user = GameManager::Instance->LocalPlayer();
    if (!user || user->Ragdoll()->IsDestroyed) return;
    Player* zombie = user->Ragdoll()->IsStuned ? nullptr : NearestZombie(*user);
    if (!zombie) {
        Stop();
        return;
    }
    // A punch leaves the fighter in its attack state, where it neither turns nor walks; a person lets
    // go of the stick now and then, which ends it.
    if (user->PlayerState == PlayerState::Attack && user->noobAnimations->currentRate > kPunchRecovery) {
        ProgramControls::Give({ControlKind::StickUp, {}});
        walking_ = false;
    }
    const Vec2 gap = zombie->Hip()->position() - user->Hip()->position();
    const int side = gap.x > 0 ? 1 : -1;
    const bool fistReady = user->noobAnimations->currentRate > user->noobAnimations->attackRate;
    const bool inReach = std::abs(gap.x) <= kPunchReachX && std::abs(gap.y) <= kPunchReachY;
    if (!inReach) {
        Walk(side);
        if (sinceJump_ > kJumpInterval && StepAhead(*user, side)) {
            ProgramControls::Give({ControlKind::Jump, {}});
            sinceJump_ = 0;
        }
        return;
    }
    if (user->Dir() != side) {
        Walk(side);  // one frame of the stick turns the fighter round
        return;
    }
    Stop();
    if (fistReady) ProgramControls::Give({ControlKind::Punch, {}});
}

}  // namespace rb
