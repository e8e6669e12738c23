/*
 * Plays the user's fighter by issuing control commands instead of changing the level itself. Each
 * Update lets Decide look at the level and queue commands in given_, then passes them to
 * ProgramControls in the same order. Decide works down a priority list: start the level, serve the
 * current task with the pointer hand, take a weapon, blast a crowd, then move away from a charge,
 * fetch a weapon, shoot, approach or strike. Timers and the walking_ and aiming_ flags carry over
 * between frames, so waits add up and releases are sent once.
 */
#include "app/player_bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/recording/program_controls.h"
#include "content/weapons/charge_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_onlooker.h"
#include "engine/physics/rigidbody2d.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/animation/noob_animation_handler.h"
#include "game/body/stickman_controller.h"
#include "game/control/weapon_controls.h"
#include "game/explosives/tnt.h"
#include "game/fighters/long_range.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/flow/game_manager.h"
#include "game/flow/task_building.h"
#include "game/flow/task_collision.h"
#include "game/flow/task_collision_on_item.h"
#include "game/flow/task_manager.h"
#include "game/flow/task_start_simulated.h"
#include "game/profile/user.h"
#include "game/terrain/block_helper.h"

namespace rb {

namespace {
// Zero counts as left, so the result is always 1 or -1. ChargeSide depends on this to keep 0 for
// "no charge".
int SideOf(float dx) {
    return dx > 0 ? 1 : -1;
}

// No terrain between the two points.
bool InSight(Vec2 from, Vec2 to) {
    // All hits on the line are looked at and only terrain blocks it, so fighters and loose bodies
    // in between do not.
    for (const RaycastHit2D& hit : Physics2D::LinecastAll(from, to))
        if (NoobAIBehaviour::IsTerrain(*hit.collider)) return false;
    return true;
}
}  // namespace

PlayerBot* PlayerBot::AddTo(Scene& scene) {
    return scene.CreateObject("Player Bot")->AddComponent<PlayerBot>();
}

// Fighters of any other team that are active and not destroyed. It uses GameManager::Instance
// unchecked, so it may run only after Decide has tested it.
std::vector<Player*> PlayerBot::Zombies(const Player& user) const {
    std::vector<Player*> zombies;
    for (const Ref<Player>& fighter : GameManager::Instance->allPlayers)
        if (fighter && fighter->Team() != user.Team() && !fighter->Ragdoll()->IsDestroyed &&
            fighter->gameObject()->activeInHierarchy())
            zombies.push_back(fighter.Get());
    return zombies;
}

Player* PlayerBot::NearestZombie(const Player& user) const {
    Player* nearest = nullptr;
    // Any real distance beats this start value, so null comes back only when there are no zombies.
    // At equal distances the first found stays.
    float best = std::numeric_limits<float>::max();
    const Vec2 hip = user.Hip()->position();
    for (Player* zombie : Zombies(user)) {
        const float distance = Vec2::Distance(hip, zombie->Hip()->position());
        if (distance < best) {
            best = distance;
            nearest = zombie;
        }
    }
    return nearest;
}

// Starts at most one carry for the current task and leaves a busy hand alone, so a path under way
// is not replaced. Tasks other than building and the two collision kinds need nothing from the
// hand.
void PlayerBot::UseHand(const Player& user) {
    const Task* task = TaskManager::Instance ? TaskManager::Instance->CurrentTask() : nullptr;
    if (hand_.Busy() || !task) return;
    std::vector<Vec2> freeBlocks;
    // A block whose root has a FixedJoint2D is skipped; the rest count as free to carry.
    for (BlockHelper* block : scene().FindObjectsOfType<BlockHelper>())
        if (GameObject* root = block->transform().root()->gameObject(); !root->GetComponent<FixedJoint2D>())
            freeBlocks.push_back(root->transform().position());
    if (dynamic_cast<const TaskBuilding*>(task) && freeBlocks.size() >= 2) {
        // Over the top and down onto the right-hand snap point of the second.
        const Vec2 from = freeBlocks[0], onto = freeBlocks[1];
        // With the blocks at (0, 0) and (5, 0) the path is (0, 2), (6, 2), (6, 0): up, across
        // above the other block, then straight down beside it.
        hand_.Carry(from, {{from + Vec2{0, 2}, kCarrySpeed},
                           {onto + Vec2{1, 2}, kCarrySpeed},
                           {onto + Vec2::right(), kCarrySpeed}});
        return;
    }
    const bool onBlocks = dynamic_cast<const TaskCollisionOnItem*>(task) != nullptr;
    if (!onBlocks && !dynamic_cast<const TaskCollision*>(task)) return;
    std::vector<Vec2> blocks;
    if (onBlocks)
        for (Rigidbody2D* body : scene().FindObjectsOfType<Rigidbody2D>())
            if (body->gameObject()->CompareTag(TaskCollisionOnItem::kBlockTag))
                blocks.push_back(body->position());
    for (const Ref<Player>& fighter : GameManager::Instance->allPlayers) {
        // The reverse of the test in Zombies: the hand throws only destroyed opponents, and takes
        // the first one in the list.
        if (!fighter || fighter->Team() == user.Team() || !fighter->Ragdoll()->IsDestroyed) continue;
        const Vec2 at = fighter->Hip()->position();
        if (!onBlocks) {
            // Lifted and slammed into the ground it stands on.
            hand_.Carry(at, {{at + Vec2{0, kSwingFrom}, kBringSpeed}, {at + Vec2{0, -1}, kSwingSpeed}});
            return;
        }
        // Without a tagged block there is nothing to hit, so the choice is made again next frame.
        if (blocks.empty()) return;
        const Vec2 block = *std::min_element(blocks.begin(), blocks.end(), [at](Vec2 a, Vec2 b) {
            return Vec2::Distance(a, at) < Vec2::Distance(b, at);
        });
        // The body is brought to its own side of the block and swung through to the other. With
        // the block at x 10 and the body at x 12, side is 1: it goes to 10 + kSwingFrom, one unit
        // up, then to 10 - kSwingFrom at the block's height, crossing the block on the way.
        const float side = static_cast<float>(SideOf(at.x - block.x));
        hand_.Carry(at, {{block + Vec2{side * kSwingFrom, 1}, kBringSpeed},
                         {block + Vec2{-side * kSwingFrom, 0}, kSwingSpeed}});
        return;
    }
}

// Finds where a charge pays best: each standing zombie is tried as the core of a group, and the
// group's average position is the candidate spot. Empty when no group is large enough at a
// suitable distance.
std::optional<Vec2> PlayerBot::CrowdToBlast(const Player& user) const {
    const Vec2 hip = user.Hip()->position();
    const auto blast = static_cast<float>(TntBlastRadius());
    std::vector<Vec2> standing;
    for (Player* zombie : Zombies(user))
        if (!zombie->Ragdoll()->IsStuned) standing.push_back(zombie->Hip()->position());
    std::optional<Vec2> best;
    // With at least as many charges as standing zombies, even a lone one is worth a charge. With 3
    // charges for 3 zombies the bar is 0; with 2 charges it is kCrowdSize - 1, and since a group
    // must exceed it, kCrowdSize are needed.
    const bool spare = static_cast<size_t>(User::Data().countTNT) >= standing.size();
    size_t bestSize = spare ? 0 : kCrowdSize - 1;
    for (const Vec2& around : standing) {
        Vec2 sum = Vec2::zero();
        size_t size = 0;
        // The core zombie is at distance 0 from itself, so size is at least 1 and the division
        // below is sound.
        for (const Vec2& other : standing)
            if (Vec2::Distance(around, other) <= kCrowdSpread) {
                sum = sum + other;
                ++size;
            }
        const Vec2 centre = sum / static_cast<float>(size);
        const float away = Vec2::Distance(hip, centre);
        // The lower distance keeps the user outside the blast radius plus a margin. A later group
        // of equal size does not replace an earlier one.
        if (size > bestSize && away >= blast + kBlastMargin && away <= kCrowdFarthest) {
            best = centre;
            bestSize = size;
        }
    }
    return best;
}

void PlayerBot::BlastCrowd(const Player& user) {
    sinceCharge_ += Time::deltaTime;
    // The timer restarts only when a charge is placed, so once the interval has passed a crowd is
    // looked for each frame until one is found.
    if (sinceCharge_ < kChargeInterval || User::Data().countTNT < 1) return;
    if (const std::optional<Vec2> crowd = CrowdToBlast(user)) {
        Give({ControlKind::PlaceTnt, *crowd});
        sinceCharge_ = 0;
    }
}

Weapon* PlayerBot::NearestFreeWeapon(const Player& user) const {
    Weapon* nearest = nullptr;
    // Starting from kFetchDistance makes it the limit as well: a weapon at that distance or beyond
    // is not returned.
    float best = kFetchDistance;
    const Vec2 hip = user.Hip()->position();
    for (Weapon* weapon : scene().FindObjectsOfType<Weapon>()) {
        if (weapon->IsTaked()) continue;
        const float distance = Vec2::Distance(hip, weapon->transform().position());
        if (distance < best) {
            best = distance;
            nearest = weapon;
        }
    }
    return nearest;
}

// Side of the first charge found within kChargeRoom, not necessarily the nearest, or 0 for none.
// Decide walks the opposite way: a charge 2 units to the right gives 1, and the fighter goes to
// -1.
int PlayerBot::ChargeSide(const Player& user) const {
    const Vec2 hip = user.Hip()->position();
    for (TNT* charge : scene().FindObjectsOfType<TNT>()) {
        if (!charge->useAsTNT) continue;
        const Vec2 gap = charge->transform().position() - hip;
        if (gap.Magnitude() < kChargeRoom) return SideOf(gap.x);
    }
    return 0;
}

bool PlayerBot::StepAhead(const Player& user, int dir) const {
    const Vec2 hip = user.Hip()->position();
    const Vec2 probe{hip.x + static_cast<float>(dir) * kStepProbeAhead, hip.y};
    // A cast of zero length is an overlap test: it asks whether terrain touches a circle at hip
    // height a little ahead.
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(probe, kStepProbeRadius, Vec2::zero(), 0))
        if (NoobAIBehaviour::IsTerrain(*hit.collider)) return true;
    return false;
}

bool PlayerBot::DropAhead(const Player& user, int dir) const {
    const Vec2 hip = user.Hip()->position();
    const Vec2 edge{hip.x + static_cast<float>(dir) * kLedgeProbeAhead, hip.y};
    // The ray starts ahead of the fighter and reaches down kSafeDrop; terrain anywhere along it
    // means the ground is near enough to walk on.
    for (const RaycastHit2D& hit : Physics2D::RaycastAll(edge, Vec2::down(), kSafeDrop))
        if (NoobAIBehaviour::IsTerrain(*hit.collider)) return false;
    return true;
}

void PlayerBot::Walk(int dir) {
    Give({ControlKind::Move, dir > 0 ? Vec2::right() : Vec2::left()});
    walking_ = true;
}

void PlayerBot::Stop() {
    // The release is sent only if the bot was walking, so calling this each frame does not repeat
    // the command. LowerAim works the same way with aiming_.
    if (walking_) Give({ControlKind::StickUp, {}});
    walking_ = false;
}

void PlayerBot::LowerAim() {
    if (aiming_) Give({ControlKind::AimUp, {}});
    aiming_ = false;
}

// Walks towards `side`, handling ledges and obstacles on the way. It keeps its timers between
// frames, so it is meant to be called once per frame while the goal lasts.
void PlayerBot::Approach(const Player& user, int side) {
    // A fall from a cliff hurts more than a zombie: wait at the edge, facing the way it comes.
    const bool drop = DropAhead(user, side);
    // Time at the edge adds up while the drop is ahead and returns to 0 once it is not. After
    // kLedgeWait the fighter goes over anyway, so it cannot wait there forever.
    atLedge_ = drop ? atLedge_ + Time::deltaTime : 0;
    if (drop && atLedge_ < kLedgeWait) {
        if (user.Dir() != side)
            Walk(side);
        else
            Stop();
        return;
    }
    Walk(side);
    const float x = user.Hip()->position().x;
    sinceCheck_ += Time::deltaTime;
    if (sinceCheck_ >= kStuckPeriod) {
        // Progress is measured once per kStuckPeriod against the previous sample, as a single
        // frame's movement is too small to judge. The first failed check in a row allows a jump,
        // the second and fourth send a punch, and any check with enough progress sets the count
        // back to 0.
        stuckChecks_ = std::abs(x - checkX_) < kStuckProgress ? stuckChecks_ + 1 : 0;
        checkX_ = x;
        sinceCheck_ = 0;
        // A wall the jumps did not clear is punched through, as a person digs.
        if (stuckChecks_ > 1 && stuckChecks_ % 2 == 0) {
            Give({ControlKind::Punch, {}});
            return;
        }
    }
    // sinceJump_ grows in Decide on all frames, walking or not. The interval keeps a step that
    // stays in front from causing a jump command each frame.
    if (sinceJump_ > kJumpInterval && (StepAhead(user, side) || stuckChecks_ > 0)) {
        Give({ControlKind::Jump, {}});
        sinceJump_ = 0;
    }
}

void PlayerBot::Strike(const Player& user, Vec2 gap) {
    Stop();
    // With a weapon the aim is held towards the zombie and stays up until LowerAim. Bare hands
    // send single punches, each waiting until currentRate has passed attackRate.
    if (!user.Weapons.empty()) {
        Give({ControlKind::Aim, gap.Normalized()});
        aiming_ = true;
        return;
    }
    if (user.noobAnimations->currentRate > user.noobAnimations->attackRate) Give({ControlKind::Punch, {}});
}

void PlayerBot::Shoot(const Player& user, const LongRange& gun, const Player& zombie) {
    const Vec2 gap = zombie.Hip()->position() - user.Hip()->position();
    const int side = SideOf(gap.x);
    // A gun without a muzzle is measured from its own position.
    const Vec2 muzzle = gun.muzzle ? gun.muzzle->position() : gun.transform().position();
    const Vec2 head = zombie.Head()->position();
    const Vec2 aim = head - muzzle;
    // The shot needs the head both within range and in plain view from the muzzle. Failing either,
    // the fighter walks closer, and the aim is lowered first so that it can move.
    if (aim.Magnitude() > gun.distanceToAttack + kGunRangeBeyondReach || !InSight(muzzle, head)) {
        LowerAim();
        Approach(user, side);
        return;
    }
    // Aiming holds the fighter in its attack state, where the stick does not turn him.
    if (user.Dir() != side) {
        LowerAim();
        Walk(side);
        return;
    }
    Stop();
    Give({ControlKind::Aim, aim.Normalized()});
    aiming_ = true;
}

void PlayerBot::TakeOffered(Player& user) {
    // An offered weapon is accepted only with empty hands, so the bot does not swap one it already
    // holds.
    if (!user.Weapons.empty()) return;
    auto* controls = user.GetComponent<WeaponControls>();
    if (controls && controls->takeWeapon) Give({ControlKind::Take, {}});
}

// Commands are only queued here, those of the hand included, so nothing reaches the level while
// Decide is still reading it.
void PlayerBot::Give(const ControlCommand& command) {
    given_.push_back(command);
}

void PlayerBot::Update() {
    {
        // Its looking must not change the level, which a replay plays without it: only the
        // commands reach the level, after the look, as a replay gives them back.
        const PhysicsOnlooker onlooker;
        Decide();
    }
    for (const ControlCommand& command : given_) ProgramControls::Give(command);
    // Emptied after sending, or the next frame would give the same commands again.
    given_.clear();
}

void PlayerBot::Decide() {
    sinceJump_ += Time::deltaTime;
    if (!GameManager::Instance) return;
    // A sandbox level waits for its start button, which may come after the building.
    const Task* task = TaskManager::Instance ? TaskManager::Instance->CurrentTask() : nullptr;
    if (!GameManager::Instance->startSimulated && (!task || dynamic_cast<const TaskStartSimulated*>(task)))
        Give({ControlKind::Start, {}});
    // So does the first wave, for the tutorial to be closed.
    if (GameManager::Instance->WaveHeld()) Give({ControlKind::CloseTutorial, {}});
    Player* user = GameManager::Instance->LocalPlayer();
    if (!user || user->Ragdoll()->IsDestroyed) return;
    // The hand is given work before its step, so a new carry starts in the same frame. The hand,
    // the weapon pickup and the charges come before the knockdown test below and therefore go on
    // while the fighter is down.
    UseHand(*user);
    hand_.Step(Time::deltaTime, [this](const ControlCommand& command) { Give(command); });
    TakeOffered(*user);
    BlastCrowd(*user);
    // Knocked down: hands off the controls until the muscles have it standing again.
    if (user->Ragdoll()->IsStuned) {
        Stop();
        LowerAim();
        return;
    }
    // A jump state held past any jump's length (its clip's end never came, as after a blow in the
    // air) leaves the fighter unable to turn or walk; a punch ends it, as it ends any state.
    inJump_ = user->PlayerState == PlayerState::Jump ? inJump_ + Time::deltaTime : 0;
    if (inJump_ > kJumpStuck) {
        Give({ControlKind::Punch, {}});
        inJump_ = 0;
    }
    // A punch leaves the fighter in its attack state, where it neither turns nor walks; a person lets
    // go of the stick now and then, which ends it.
    if (user->PlayerState == PlayerState::Attack && user->noobAnimations->currentRate > kPunchRecovery) {
        // Sent directly because Stop stays silent when the bot was not walking, and the release is
        // needed here either way.
        Give({ControlKind::StickUp, {}});
        walking_ = false;
    }
    const Vec2 hip = user->Hip()->position();
    // A nearby charge outranks weapons and zombies: the fighter lowers its aim and moves away
    // until it is out of the charge's range.
    if (const int charge = ChargeSide(*user)) {
        LowerAim();
        Approach(*user, -charge);
        return;
    }
    Player* zombie = NearestZombie(*user);
    Weapon* free = NearestFreeWeapon(*user);
    // A zombie within kFetchUnlessZombieWithin comes first, so the bot does not turn its back on
    // it to fetch a weapon.
    if (free && user->Weapons.empty() &&
        (!zombie || Vec2::Distance(hip, zombie->Hip()->position()) > kFetchUnlessZombieWithin)) {
        LowerAim();
        Approach(*user, SideOf(free->transform().position().x - hip.x));
        return;
    }
    if (!zombie) {
        Stop();
        LowerAim();
        return;
    }
    // Only the first weapon held decides the style: a LongRange goes to Shoot, and anything else
    // is handled as a close weapon below.
    if (auto* gun = user->Weapons.empty() ? nullptr : dynamic_cast<LongRange*>(user->Weapons.front().Get())) {
        Shoot(*user, *gun, *zombie);
        return;
    }
    const Vec2 gap = zombie->Hip()->position() - hip;
    const int side = SideOf(gap.x);
    const bool armed = !user->Weapons.empty();
    // A weapon can lengthen the reach but not shorten it: if its distance is below kPunchReachX,
    // the punch's reach still counts.
    const float reachX = armed ? std::max(kPunchReachX, user->DistanceToAttack()) : kPunchReachX;
    // Both axes must fit, so a zombie straight overhead, with gap.x at 0, is still out of reach
    // when it is too high.
    const bool inReach = std::abs(gap.x) <= reachX && std::abs(gap.y) <= kPunchReachY;
    if (!inReach) {
        LowerAim();
        Approach(*user, side);
        return;
    }
    if (user->Dir() != side) {
        Walk(side);  // one frame of the stick turns the fighter round
        return;
    }
    Strike(*user, gap);
}

}  // namespace rb
