#pragma once
// One shot of the camera rig: where the camera should look and how far it should see. Its object
// position is the pan; with a follow target it moves towards the target, `damping` seconds being
// roughly the time to close most of the gap. The live virtual camera is the enabled one with the
// highest priority (ties: the one enabled last); the main camera copies it every frame.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class GameObject;

class VirtualCamera : public Component {
public:
    int Priority = 10;
    float orthographicSize = 5;  // the lens: half the shown height in world units
    Vec2 damping{0.5f, 0.5f};    // seconds, per axis; 0 sticks to the target
    Vec2 followOffset;           // added to the target's position

    // Follows `target`'s object (null stops following and leaves the camera where it is).
    void Follow(Transform* target);
    Transform* followTarget() const;
    // Jumps straight onto the target, skipping damping (a cut).
    void SnapToTarget();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;
    // Moves towards the follow target by one frame of `dt` seconds.
    void Track(float dt);

    Ref<GameObject> follow_;
    uint64_t enableSeq_ = 0;
};

}  // namespace rb
