/*
 * Moves a camera shot towards its follow target and keeps it registered with the scene's CameraRig
 * while enabled. Track and SnapToTarget look the target up through followTarget on each call and
 * do nothing when it is null.
 */
#include "engine/render/virtual_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera_rig.h"

namespace rb {

void VirtualCamera::Follow(Transform* target) {
    follow_ = target ? target->gameObject() : nullptr;
}

Transform* VirtualCamera::followTarget() const {
    return follow_ ? &follow_->transform() : nullptr;
}

void VirtualCamera::SnapToTarget() {
    if (Transform* target = followTarget()) transform().SetPosition(target->position() + followOffset);
}

void VirtualCamera::Track(float dt) {
    Transform* target = followTarget();
    if (!target) return;
    const Vec2 goal = target->position() + followOffset;
    const Vec2 at = transform().position();
    // Exponential approach: about 95 % of the gap closes in `damping` seconds.
    auto step = [dt](float from, float to, float seconds) {
        if (seconds <= 0) return to;
        // The gap left is multiplied by exp(-3 * dt / seconds), so for a still target two half
        // steps equal one full step, whatever the frame rate.
        return from + (to - from) * (1.0f - std::exp(-3.0f * dt / seconds));
    };
    transform().SetPosition({step(at.x, goal.x, damping.x), step(at.y, goal.y, damping.y)});
}

void VirtualCamera::OnEnable() {
    CameraRig::Of(scene()).Add(this);
}

void VirtualCamera::OnDisable() {
    CameraRig::Of(scene()).Remove(this);
}

}  // namespace rb
