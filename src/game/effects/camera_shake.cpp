/*
 * Offsets the registered transform by a random amount that shrinks to nothing over the shake's
 * duration. Shake only stores the parameters in static state, and Update of the component whose
 * transform is registered applies them each frame.
 */
#include "game/effects/camera_shake.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace rb {

namespace {
// Update asks only about axes 0 and 1, so OnlyZ keeps the object at its rest position.
bool Moves(CameraShake::ShakeMode mode, int axis) {
    using M = CameraShake::ShakeMode;
    switch (mode) {
        case M::OnlyX:
            return axis == 0;
        case M::OnlyY:
            return axis == 1;
        case M::OnlyZ:
            return axis == 2;
        case M::XY:
            return axis != 2;
        case M::XZ:
            return axis != 1;
        case M::XYZ:
            return true;
    }
    return false;
}
}  // namespace

void CameraShake::Start() {
    percentComplete = 1;
    tr = &transform();
}

void CameraShake::OnDestroy() {
    if (tr == &transform()) tr = nullptr;
}

void CameraShake::ResetState() {
    tr = nullptr;
    elapsed = i_Duration = i_Power = 0;
    percentComplete = 1;
    i_Mode = ShakeMode::XYZ;
    originalPos = {};
}

void CameraShake::Shake(float duration, float power) {
    Shake(duration, power, ShakeMode::XYZ);
}

void CameraShake::Shake(float duration, float power, ShakeMode mode) {
    // A value of 1 means no shake is running, so the current position is the rest position; during
    // a shake it would include an offset.
    if (percentComplete == 1 && tr) originalPos = {tr->localPosition().x, tr->localPosition().y, 0};
    elapsed = 0;
    i_Duration = duration;
    i_Power = power;
    i_Mode = mode;
}

void CameraShake::Update() {
    // A zero duration also returns here, which keeps the division below from dividing by zero.
    if (tr != &transform() || elapsed >= i_Duration) return;
    elapsed += Time::deltaTime;
    percentComplete = Mathf::Clamp01(elapsed / i_Duration);
    // With power 2 and a quarter of the time gone, offsets reach up to 1.5. At the end the factor
    // is 0, which puts the object exactly back at rest.
    const Vec3 offset = Random::InsideUnitSphere() * (i_Power * (1 - percentComplete));
    const Vec2 shaken{originalPos.x + (Moves(i_Mode, 0) ? offset.x : 0),
                      originalPos.y + (Moves(i_Mode, 1) ? offset.y : 0)};
    tr->SetLocalPosition(shaken);
}

}  // namespace rb
