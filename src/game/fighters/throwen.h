#pragma once
// A heavy object lifted with both hands and hurled. The arms reach for its two grips at once, each
// grip is joined when its hand arrives, and only with both joined (and 0.8 s later) is it fully
// held; a strong enough fighter then raises it overhead. An attack throws it with the holder's
// strength, and the holder lets go 0.07 s later.
#include <functional>

#include "game/fighters/weapon.h"

namespace rb {

class Throwen : public Weapon {
public:
    static constexpr float kCaptureDelay = 0.8f;
    static constexpr float kReleaseDelay = 0.07f;

    // A fighter whose totalPower is greater than this raises the object overhead once it holds it.
    // From the catalogue entry, as every weapon tunable.
    int powerForGotUp = 0;
    int powerShot = 0;
    // Called when the object is fully held; the holder registers itself here.
    std::function<void(Throwen*)> captured;
    // Called after each grip joint is made.
    std::function<void()> jointCreated;
    int countJoints = 0;

    void Attack(Vec2 dir) override;
    void SetRestRotationByDir(Vec2) override {}
    void Rotate(int) override {}
    void SetOwner(Player* player) override;
    void BreakJoints() override;
    void AddForceForThrow() override {}
    void CreateJoint(Rigidbody2D* arm, Transform* hand, JointSettings settings) override;
    void MoveToHandPosition(Transform*, Vec2) override {}

    void ThrowAttack(Vec2 dir);
    void Joint_Created();
    void OverrideIsTakedApartFirst();
    void OverrrideIsTakedFull();

private:
    Routine DelayCall();
    Routine Delay();
};

}  // namespace rb
