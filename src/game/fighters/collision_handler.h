#pragma once
// One per body part: hard hits cost health, show a decal on the hit side, leave blood on surfaces
// and are reported on the bus; also carries out the two close-combat hits (a hostile fighter's
// knock-down and the user's punch). A broken joint kills the part.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/physics/collision2d.h"
#include "game/level/enums.h"

namespace rb {

class HealthComponent;
class Rigidbody2D;
class Player;
class SpriteRenderer;
class StickmanController;
class Transform;

class CollisionHandler : public Component {
public:
    // Added to the measured hit angle before it is classified.
    int angleOffset = 0;
    // Damage decals by severity; the first two of each side are used.
    std::vector<SpriteRenderer*> leftDecals;
    std::vector<SpriteRenderer*> rightDecals;
    // Turned towards a hit to measure its angle relative to the part; optional.
    Transform* damageDirection = nullptr;
    // Impact speed of every damaging hit.
    Event<float> onCollision;
    HealthComponent* hp = nullptr;
    CollisionDir dir = CollisionDir::Left;
    // Seconds since the last handled hit.
    float collisionRate = 0;

    rb::Player* Player() const { return player_; }
    void SetPlayer(rb::Player* player) { player_ = player; }

    void CheckCollisionDirection(const Collision2D& collision);
    void ShowDecal();
    void CheckOtherCollider(const Collision2D& collision);
    // Stands a knocked-down friendly fighter up again once its body has come to rest.
    static Routine CheckRestoreNoobick(StickmanController* ragdoll);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnJointBreak2D(Joint2D& joint) override;

private:
    void HandleHit(const Collision2D& collision);
    bool StrikesWithThisPart() const;
    void TakeHit(const Collision2D& collision, float speed);
    void HostileAttack(const Collision2D& collision);
    void LocalPunch(const Collision2D& collision);
    bool IsRightArm() const;
    bool IsPart(const Rigidbody2D* limb) const;

    rb::Player* player_ = nullptr;
    std::vector<Collision2D> touching_;
};

}  // namespace rb
