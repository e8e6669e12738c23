/*
 * Converts a right click into a world position and pushes each body that has a collider within the
 * radius, subject to the mode's line-of-sight test.
 */
#include "game/explosives/explosion_force_2d.h"

#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/explosives/blast_push.h"

namespace rb {

void ExplosionForce2D::Update() {
    if (!Input::GetMouseButtonDown(1) || !Camera::main()) return;
    // The pointer counts from the top-left corner, the camera's screen points from the bottom-left.
    const Vec2 pointer = Input::mousePosition();
    // On a screen 1080 high, a pointer 100 below the top becomes y = 980.
    Explosion2D(
        Camera::main()->ScreenToWorldPoint({pointer.x, static_cast<float>(Screen::height) - pointer.y}));
}

bool ExplosionForce2D::CanUse(Vec3 position, Rigidbody2D* body) const {
    return mode == Mode::simple || BlastPush::InLineOfSight(position, body);
}

void ExplosionForce2D::Explosion2D(Vec3 position) {
    for (Collider2D* collider : Physics2D::OverlapCircleAll(position, radius, layerMask)) {
        Rigidbody2D* body = collider->attachedRigidbody();
        // Works per collider, so a body with several colliders in range gets an impulse for each.
        if (body && CanUse(position, body)) BlastPush::Push(*collider, *body, position, power);
    }
}

}  // namespace rb
