#pragma once
// The fighting opponent: every few seconds it takes the nearest living fighter of the other team as
// its target and turns to it; a chaser (role Attack) runs at it and strikes within reach, a
// defender (role Defence) strikes what comes within reach. A chaser that meets terrain jumps, or
// strikes through when it cannot get on; one stuck inside terrain blasts it away at its hip. An
// opponent more than 78 units from its target is replaced by a fresh one near the target. Its
// presence also marks a fighter as AI-driven: the user's punch knocks it out.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/ai/ai_behaviour.h"

namespace rb {

class Collider2D;
class GameObject;

class NoobAIBehaviour : public AIBehaviour {
public:
    static constexpr float kFirstSearchInterval = 3.0f;
    static constexpr float kSearchInterval = 5.0f;
    static constexpr float kStrikeDelay = 1.0f;
    static constexpr float kTurnIdleDelay = 0.1f;
    static constexpr float kTeleportDistance = 78.0f;
    static constexpr float kTeleportDelay = 0.3f;
    // A defender strikes this much farther for a while after each strike.
    static constexpr float kDefenceReachFactor = 1.8f;
    static constexpr float kWideReachSeconds = 5.0f;
    static constexpr float kCheckLandscapeInterval = 3.0f;
    static constexpr float kInsideRadius = 0.07f;
    static constexpr float kAheadRadius = 0.77f;
    // Checks within this distance of the recorded x count as stuck in one place.
    static constexpr float kStuckSpan = 3.0f;
    static constexpr int kStuckChecksBeforeStrike = 3;

    // The head of the current target fighter.
    Ref<GameObject> target;
    float targetFindTimer = 0;
    float timerHigherAttackDistance = kWideReachSeconds;
    float timerCheckLandscape = 0;
    float checkedPosX = 0;
    int countTryed = 0;

    void FindTarget();
    void Defence(Vec2 directiontoTarget);
    void CheckLandscape();
    Vec3 GetTeleportPos() const;

    // Whether a collider belongs to the terrain: the terrain's chunks are tilemaps.
    static bool IsTerrain(const Collider2D& collider);

    void Update() override;
    void OnDestroy() override;

private:
    Vec2 ToTarget() const;
    void Teleport();
    void TurnToTarget();
};

}  // namespace rb
