/*
 * Runs one fighter: it passes movement, jumps and attacks to the ragdoll, the weapons and the
 * animations, and tracks what the fighter is doing in PlayerState. Awake links the child handlers
 * to this fighter, and Start subscribes to the bus and takes up a preset weapon. Jump and BentDown
 * keep the old state in previousState, which ReturnPreviousState brings back. Picking up an
 * obstacle is a coroutine that searches around the right hand, joins the object to the arm and
 * later starts the throw.
 */
#include "game/fighters/player.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/animation/animation_handler.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/collision_handler.h"
#include "game/level/events_holder.h"

namespace rb {

namespace {
// The grab search: one try per frame, growing the circle after the first hundred failures.
constexpr float kGrabRadius = 0.1f;
constexpr float kGrabRadiusGrowth = 0.01f;
constexpr int kGrabTriesBeforeGrowing = 100;
constexpr int kGrabTries = 151;
constexpr float kFreezeBentPoseDelay = 0.38f;
constexpr float kHoldBeforeThrow = 1.5f;
constexpr float kItemJointLifetime = 10.0f;
}  // namespace

void Player::Awake() {
    Weapons.clear();
    for (CollisionHandler* handler : GetComponentsInChildren<CollisionHandler>(true))
        handler->SetPlayer(this);
    for (AnimationHandler* handler : GetComponentsInChildren<AnimationHandler>(true)) handler->player = this;
}

void Player::Start() {
    EventsHolder::playerSpawnedAny.Invoke(this);
    EventsHolder::onPlayerKeepItem.AddListener(this, [this](GameObject* item) { Item_Keeped(item); });
    EventsHolder::onMeleeStucked.AddListener(this, [this](Melee* melee) { Melee_Stucked(melee); });
    CalcultePower();
    if (rightWeapon) TakeWeapon(rightWeapon.Get());
}

void Player::Update() {
    globalRate += Time::deltaTime;
    // Weapons destroyed since the last frame leave the list before anything below walks it.
    EraseDestroyed(Weapons);
    // The animated rig is moved to the physical hip, so the poses stay with the body wherever
    // physics takes it.
    if (animationHandler && hip) animationHandler->transform().SetPosition(hip->position());
    CheckJointLifeTime();
    if (ragdoll && ragdoll->IsDestroyed) DropWeapons();
}

void Player::CalcultePower() {
    for (Rigidbody2D* body : GetComponentsInChildren<Rigidbody2D>(true))
        totalPower += static_cast<int>(std::floor(body->mass()));
}

void Player::SetWeaponSet(rb::WeaponSet set) {
    weaponSet = set;
    if (noobAnimations) noobAnimations->weaponSet = set;
}

int Player::Dir() const {
    // Without noobAnimations the fighter counts as facing right.
    return noobAnimations ? noobAnimations->Dir() : 1;
}

void Player::Move(Vec2 dir) {
    // The body is pushed even during a jump or an attack; only the facing, the walk animation and
    // the state are held back. A dir.x of exactly 0 faces left.
    ragdoll->Move(dir);
    if (PlayerState == rb::PlayerState::Jump || PlayerState == rb::PlayerState::Attack) return;
    const int facing = dir.x > 0 ? 1 : -1;
    if (noobAnimations)
        noobAnimations->Move(facing);
    else if (animationHandler)
        animationHandler->SetDirectionView(facing);
    RotateWeapons(facing);
    PlayerState = rb::PlayerState::Walk;
}

bool Player::IsOwnBone(const GameObject* object) const {
    for (const Muscle& muscle : ragdoll->muscles)
        if (muscle.bone && muscle.bone->gameObject() == object) return true;
    return false;
}

bool Player::Jump() {
    Log::Debug("Надо сигать");
    bool grounded = false;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(hip->position(), Vec2::down(), groundedRayLength)) {
        // The ray starts inside the fighter's own body, so without this test its own bones would
        // count as ground.
        if (IsOwnBone(hit.collider->gameObject())) continue;
        grounded = true;
        break;
    }
    Log::Debug("Возможно сигану - {0}", grounded ? "True" : "False");
    if (!grounded) return false;
    // The old state is saved before it is overwritten: it picks the jump clip, Back from a walk
    // and Up otherwise, and is what ReturnPreviousState returns to.
    const rb::PlayerState before = PlayerState;
    previousState = before;
    PlayerState = rb::PlayerState::Jump;
    noobAnimations->Jump(before == rb::PlayerState::Walk ? JumpSet::Back : JumpSet::Up);
    return true;
}

void Player::Attack(Vec2 dir) {
    if (ragdoll->IsStuned || ragdoll->IsDestroyed) return;
    // Weapons are told to attack before the animation is asked, so they act even when it refuses.
    AttackWeapons(dir);
    // A dropped fist attack plays no clip, so no clip's end would ever bring the fighter back.
    if (!noobAnimations->Attack(dir)) return;
    PlayerState = rb::PlayerState::Attack;
}

void Player::Attack() {
    // Unlike the version with a direction, this one also refuses while an attack is under way.
    if (ragdoll->IsStuned || ragdoll->IsDestroyed || PlayerState == rb::PlayerState::Attack) return;
    Attack(Dir() > 0 ? Vec2::right() : Vec2::left());
}

void Player::Turn(Vec2) {}

void Player::Idle() {
    IdleWeapons();
    if (PlayerState == rb::PlayerState::Jump) {
        // In mid-jump the state stays Jump; only the state to return to changes, so the fighter
        // lands idle.
        previousState = rb::PlayerState::Idle;
        return;
    }
    if (noobAnimations)
        noobAnimations->Idle();
    else if (animationHandler)
        animationHandler->Idle();
    PlayerState = rb::PlayerState::Idle;
}

void Player::Stun() {
    ragdoll->IsStuned = true;
    ragdoll->Stun();
}

void Player::BentDown(Collider2D* collider) {
    // Saved first, because a failed grab goes back to it through ReturnPreviousState.
    previousState = PlayerState;
    PlayerState = rb::PlayerState::ThrowObstacle;
    // Body and weapons stop colliding with the obstacle, so they do not push it away as the hand
    // reaches for it.
    ragdoll->IgnoreCollision(collider, true);
    IgnoreWithWeapons(collider);
    noobAnimations->BentDown();
    TakeItem(collider);
}

void Player::TakeItem(Collider2D* collider) {
    StartCoroutine(Take(collider));
}

Routine Player::Take(Collider2D* collider) {
    float radius = kGrabRadius;
    int failures = 0;
    Ref<Collider2D> wanted(collider);
    while (true) {
        bool found = false;
        // An object destroyed during the search, or a missing hand point, counts as a failed try,
        // so the search still ends after 151 tries.
        if (wanted && ragdoll->rightHandPoint)
            for (const RaycastHit2D& hit :
                 Physics2D::CircleCastAll(ragdoll->rightHandPoint->position(), radius, Vec2::zero(), 0))
                if (hit.collider == wanted.Get()) {
                    found = true;
                    break;
                }
        if (found) {
            noobAnimations->Stop(kFreezeBentPoseDelay);
            auto* joint = wanted->gameObject()->AddComponent<FixedJoint2D>();
            joint->SetConnectedBody(ragdoll->rightArm);
            // The new joint starts at age zero; CheckJointLifeTime ages it and removes it after
            // ten seconds if nothing else has.
            TakedItemsJoints.push_back(ItemJoint{Ref<FixedJoint2D>(joint), 0});
            co_await Wait(kHoldBeforeThrow);
            noobAnimations->Play();
            noobAnimations->ThrowItem();
            co_return;
        }
        ++failures;
        if (failures >= kGrabTries) {
            ReturnPreviousState();
            co_return;
        }
        if (failures > kGrabTriesBeforeGrowing) radius += kGrabRadiusGrowth;
        co_await NextFrame();
    }
}

void Player::CheckJointLifeTime() {
    for (ItemJoint& item : TakedItemsJoints) {
        item.lifetime += Time::deltaTime;
        if (item.lifetime > kItemJointLifetime && item.joint) scene().Destroy(item.joint.Get());
    }
    // Entries whose joint is gone for any reason are dropped here, after the loop, so that the
    // list does not change while it is being walked.
    std::erase_if(TakedItemsJoints, [](const ItemJoint& item) { return !item.joint; });
}

void Player::ImmediateThrowItems() {
    for (ItemJoint& item : TakedItemsJoints)
        if (item.joint) scene().Destroy(item.joint.Get());
    noobAnimations->Play();
    std::erase_if(TakedItemsJoints, [](const ItemJoint& item) { return !item.joint; });
}

// An attack the fighter jumped or bent out of is over by now; going back to it would hold the
// fighter in an attack that nothing ends.
void Player::ReturnPreviousState() {
    // Bending down in mid-jump saves Jump, for example; the fighter then comes back as Walk. Idle
    // and Walk are restored unchanged.
    if (previousState == rb::PlayerState::Jump || previousState == rb::PlayerState::Attack)
        previousState = rb::PlayerState::Walk;
    PlayerState = previousState;
}

}  // namespace rb
