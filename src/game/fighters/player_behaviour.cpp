#include "game/fighters/player_behaviour.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/game_pause.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/tilemap/tilemap.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/effects/effect_manager.h"
#include "game/fighters/animation_events.h"
#include "game/fighters/player.h"
#include "game/input/key_bindings.h"
#include "game/level/events_holder.h"
#include "game/level/level_state.h"
#include "game/profile/user.h"

namespace rb {

namespace {
constexpr float kDigRadius = 0.1f;
}  // namespace

void PlayerBehaviour::Awake() {
    // The user's fighter runs and punches where a zombie walks and bites.
    for (NoobAnimationHandler* animations : GetComponentsInChildren<NoobAnimationHandler>(true))
        animations->playerBehaviour = this;
}

void PlayerBehaviour::Start() {
    player = GetComponent<Player>();
    hp = GetComponent<HealthComponent>();
    RB_ASSERT(player && hp,
              "PlayerBehaviour steers the Player on its object and keeps the profile's health in a "
              "HealthComponent there; add both to the fighter's root");
    if (hp) hp->valueChanged.AddListener(this, [this](HealthComponent* health) { HP_Changed(health); });
    EventsHolder::playerSpawnedMine.Invoke(player);
    EventsHolder::leftJoystickMoved.AddListener(this, [this](Vec2 dir) { Move(dir); });
    EventsHolder::rightJoystickMoved.AddListener(this, [this](Vec2 dir) { Attack(dir); });
    EventsHolder::rightJoystickUp.AddListener(this, [this] { RightJoystick_Uped(); });
    EventsHolder::jumpClicked.AddListener(this, [this] { player->Jump(); });
    EventsHolder::onLeftJoystickUp.AddListener(this, [this] { player->Idle(); });
    EventsHolder::onPunchClicked.AddListener(this, [this] { Punch(); });
    // Knocked out with health left (the head's went first) he never gets up: the level is lost, or
    // it would wait for him for ever. Out of health, HP_Changed has said so.
    EventsHolder::onStickmanDestroyed.AddListener(this, [this](Player* destroyed) {
        if (destroyed == player && hp && hp->Value() > 0) EventsHolder::onMissionDefeat.Invoke();
    });
    StartCoroutine(Delay());
}

Routine PlayerBehaviour::Delay() {
    // Loading a frame late puts the profile's values over those that other components set in their
    // own Start during this frame.
    co_await NextFrame();
    LoadParameters();
}

void PlayerBehaviour::Update() {
    // While game time stands still (a menu, an instant replay) the fighter takes no orders; letting go
    // of a walk key still stops.
    windUp_.Update(*player);
    const bool paused = GamePause::active();
    if (!paused) {
        gamepadSticks_.Update();
        if (KeyBindings::Held(GameAction::WalkRight)) EventsHolder::leftJoystickMoved.Invoke(Vec2::right());
        if (KeyBindings::Held(GameAction::WalkLeft)) EventsHolder::leftJoystickMoved.Invoke(Vec2::left());
    }
    if (KeyBindings::Released(GameAction::WalkRight) || KeyBindings::Released(GameAction::WalkLeft))
        player->Idle();
    if (paused) return;
    if (KeyBindings::Pressed(GameAction::Punch)) Punch();
    if (KeyBindings::Pressed(GameAction::Jump)) EventsHolder::jumpClicked.Invoke();
    if (KeyBindings::Pressed(GameAction::Throw)) player->ImmediateThrowItems();
}

void PlayerBehaviour::OnDestroy() {
    SaveParameters();
}

void PlayerBehaviour::Move(Vec2 dir) {
    player->Move(dir);
}
void PlayerBehaviour::Attack(Vec2 dir) {
    player->Attack(dir);
}
void PlayerBehaviour::RightJoystick_Uped() {
    player->Idle();
}

void PlayerBehaviour::Punch() {
    const auto waiting = [this] {
        return player->noobAnimations && player->noobAnimations->FistAttackWaiting();
    };
    const bool waitedBefore = waiting();
    player->Attack();
    if (!waitedBefore && waiting()) windUp_.Begin(*player);
    player->ImmediateThrowItems();
    if (HipInsideTerrain()) EffectManager::Punch(player->Hip()->position());
}

bool PlayerBehaviour::HipInsideTerrain() const {
    for (const RaycastHit2D& hit :
         Physics2D::CircleCastAll(player->Hip()->position(), kDigRadius, Vec2::zero(), 0))
        if (hit.collider->gameObject()->GetComponentInParent<Tilemap>()) return true;
    return false;
}

void PlayerBehaviour::HP_Changed(HealthComponent* health) {
    // Runs on each change of health, so anything above zero is ignored here.
    if (health->Value() > 0) return;
    EventsHolder::onMissionDefeat.Invoke();
    // This flag makes Player::Update drop the weapons and both Player::Attack overloads return at
    // once.
    player->Ragdoll()->IsDestroyed = true;
}

void PlayerBehaviour::LoadParameters() {
    const User& profile = User::Data();
    Log::Debug("{0}", profile.currentHP);
    hp->Init(static_cast<float>(profile.maxHP));
    // A fighter knocked out after a win leaves no health: the next wave must not begin with it out.
    if (LevelState::Wave > 1 && profile.currentHP > 0) hp->SetValue(static_cast<float>(profile.currentHP));
    player->critPower = profile.critPower;
    player->punchPower = profile.punchPower;
    // These two stand in fighter.json for every fighter; the one the player steers has its own.
    Log::Debug("The profile's stunThresold {0} replaces the fighter's {1}", profile.stunThresold,
               player->Ragdoll()->stunThresold);
    player->Ragdoll()->stunThresold = profile.stunThresold;
    if (auto* events = GetComponent<AnimationEvents>()) {
        Log::Debug("The profile's jumpPower {0} replaces the fighter's {1}", profile.jumpPower,
                   events->jumpPower);
        events->jumpPower = profile.jumpPower;
    }
}

void PlayerBehaviour::SaveParameters() {
    if (LevelState::Wave <= 1 || !hp) return;
    User::Data().currentHP = static_cast<int>(hp->Value());
    User::Data().ConvertToYG();
}

}  // namespace rb
