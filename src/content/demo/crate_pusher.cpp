/*
 * Turns a click into a physics impulse: Update finds the world point and PushAt, which can also be
 * called directly, does the knock.
 */
#include "content/demo/crate_pusher.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_pointers.h"

namespace rb {

void CratePusher::Update() {
    if (!Input::GetMouseButtonDown(0)) return;
    const Vec2 screen = InputToScreenPoint(Input::mousePosition());
    if (auto* events = scene().FindObjectOfType<EventSystem>(); events && events->HandlerAt(screen)) return;
    if (const Camera* camera = Camera::main()) PushAt(camera->ScreenToWorldPoint(screen));
}

bool CratePusher::PushAt(Vec2 world) {
    Collider2D* hit = Physics2D::OverlapPoint(world);
    Rigidbody2D* body = hit ? hit->attachedRigidbody() : nullptr;
    if (!body || body->bodyType() != RigidbodyType2D::Dynamic) return false;
    const Vec2 centre = body->worldCenterOfMass();
    const float away = Mathf::Clamp(centre.x - world.x, -0.5f, 0.5f) * 2;
    // Scaling by the mass makes the speed gained the same for every weight. With the default
    // fields, a click 0.25 left of the centre gives away = 0.5, so a crate of mass 2 gets an
    // impulse of (4, 14) and a speed change of (2, 7).
    const Vec2 impulse = Vec2{away * sideImpulse, upImpulse} * body->mass();
    body->AddForceAtPosition(impulse, Vec2::Lerp(centre, world, spin), ForceMode2D::Impulse);
    if (ParticleSystem* puff = dust.Get()) puff->Emit(dustParticles, world);
    return true;
}

}  // namespace rb
