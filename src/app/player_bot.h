#pragma once
// A tool for tests and the demo mode (--bot), not part of play: it plays the user's fighter through
// the same bus events the controls raise (the movement stick, jump, punch, the aim stick, take),
// walking to the nearest zombie, facing it and striking it with fist or weapon, jumping over the
// terrain steps in its way and digging through what it cannot jump. It takes a free weapon near
// by, shoots a firearm at the heads of zombies from beyond their reach, throws the level's TNT charges on
// crowds of zombies coming, keeps away from placed charges, does not walk off cliffs (it waits at the edge a
// while for the zombie to come up) and lets go of the controls while knocked down. On a sandbox level it
// presses the start button first. It looks at the level as a PhysicsOnlooker and gives the frame's commands
// once it has looked.
#include <optional>
#include <vector>

#include "app/bot_hand.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/replay/control_command.h"

namespace rb {

class LongRange;
class Player;
class Scene;
class Weapon;

class PlayerBot : public Component {
public:
    // Close enough to punch: the fist's reach, and not far above or below.
    static constexpr float kPunchReachX = 1.5f;
    static constexpr float kPunchReachY = 1.0f;
    // Seconds after a punch before the stick is let go to end the attack.
    static constexpr float kPunchRecovery = 0.5f;
    static constexpr float kJumpInterval = 1.2f;
    // A jump state held longer than any jump lasts was cut short.
    static constexpr float kJumpStuck = 2.0f;
    // The step test: terrain this far ahead of the hip, at the hip's height.
    static constexpr float kStepProbeAhead = 0.9f;
    static constexpr float kStepProbeRadius = 0.35f;
    // The ledge test: no terrain this far under a point this far ahead of the hip is a drop.
    static constexpr float kLedgeProbeAhead = 0.8f;
    static constexpr float kSafeDrop = 3.5f;
    // Seconds it waits at a ledge for the zombie before it goes down after it.
    static constexpr float kLedgeWait = 4;
    // A free weapon is not fetched with a zombie this near.
    static constexpr float kFetchUnlessZombieWithin = 4.8f;
    // Walking that gains less than this in a check period is blocked: jump, then dig.
    static constexpr float kStuckProgress = 0.3f;
    static constexpr float kStuckPeriod = 1.0f;
    // A free weapon this near is worth fetching before the zombies come.
    static constexpr float kFetchDistance = 6;
    // Placed charges are given this much room.
    static constexpr float kChargeRoom = 4;
    // A TNT charge goes on zombies this close together, this many of them (a lone one while there
    // is a charge for each zombie standing), with the user's hip beyond the blast and the next
    // charge no sooner than the interval.
    static constexpr float kCrowdSpread = 4.5f;
    static constexpr int kCrowdSize = 2;
    static constexpr float kBlastMargin = 1.5f;
    static constexpr float kCrowdFarthest = 15;
    static constexpr float kChargeInterval = 0.8f;
    // With a firearm it shoots at the head from up to this far past the gun's reach, where the
    // zombies' own guns and fists do not reach yet.
    static constexpr float kGunRangeBeyondReach = 3;
    // The pointer's speeds: carrying a block to its place, bringing a knocked-out zombie beside a
    // block and swinging it into the block (fast enough to count as a hard hit), from this far.
    static constexpr float kCarrySpeed = 2.5f;
    static constexpr float kBringSpeed = 8;
    static constexpr float kSwingSpeed = 30;
    static constexpr float kSwingFrom = 3;

    void Update() override;

    // A bot for the scene's user; it finds the fighter itself, so it can come first.
    static PlayerBot* AddTo(Scene& scene);

private:
    // Sees and decides; what it gives waits in `given_` until it is done looking.
    void Decide();
    void Give(const ControlCommand& command);
    std::vector<Player*> Zombies(const Player& user) const;
    Player* NearestZombie(const Player& user) const;
    // The pointer's work for the current task: joining two blocks, or smashing a knocked-out
    // zombie into a block or the ground.
    void UseHand(const Player& user);
    // Where a charge would catch a crowd of zombies coming and spare the user, if anywhere.
    std::optional<Vec2> CrowdToBlast(const Player& user) const;
    void BlastCrowd(const Player& user);
    Weapon* NearestFreeWeapon(const Player& user) const;
    // The side a placed charge within reach lies on, or 0.
    int ChargeSide(const Player& user) const;
    bool StepAhead(const Player& user, int dir) const;
    bool DropAhead(const Player& user, int dir) const;
    // Walks towards `side`, jumping steps and digging walls in the way.
    void Approach(const Player& user, int side);
    void Strike(const Player& user, Vec2 gap);
    // Fights `zombie` with the firearm in the user's hands.
    void Shoot(const Player& user, const LongRange& gun, const Player& zombie);
    void TakeOffered(Player& user);
    void Walk(int dir);
    void Stop();
    void LowerAim();

    bool walking_ = false;
    bool aiming_ = false;
    float sinceJump_ = kJumpInterval;
    float inJump_ = 0;
    float sinceCheck_ = 0;
    float checkX_ = 0;
    int stuckChecks_ = 0;
    float atLedge_ = 0;
    float sinceCharge_ = kChargeInterval;
    BotHand hand_;
    std::vector<ControlCommand> given_;
};

}  // namespace rb
