/*
 * Turns one pointer into four actions on the level: placing an item, dragging a body, panning and
 * zooming. Update takes the pointer's world position once and hands it to the steps in a fixed
 * order, because a drag begun by a press must already have its hook when panning looks at the same
 * press. A drag lives in hook, hookBody and ragdoll, which StartDrag fills, MoveHook uses and
 * EndDrag empties; DragTo and Drop enter the same path without a pointer. Zooming runs last and
 * keeps the time since the last pinch, which holds panning back for a moment.
 */
#include "game/control/input_handler.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/input_pointers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/body/stickman_controller.h"
#include "game/control/item_view.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"

namespace rb {

void InputHandler::Start() {
    EventsHolder::onItemViewClicked.AddListener(this, [this](ItemView* view) { ItemView_Clicked(view); });
    RB_ASSERT(cam,
              "InputHandler pans and zooms its VirtualCamera; set InputHandler::cam to the level's camera");
    // The static size outlives this component, and Zooming writes it back each time it runs with a
    // camera, so a new level opens at the zoom the last one ended with.
    if (cam) cam->orthographicSize = currentCamZoom;
}

void InputHandler::SetSpawnTemplate(std::optional<Template> item) {
    spawnTemplate = std::move(item);
}

void InputHandler::ItemView_Clicked(ItemView* itemView) {
    // A null view clears the template, which stops placing.
    SetSpawnTemplate(itemView ? itemView->itemTemplate : std::nullopt);
}

bool InputHandler::TwoTouches() const {
    // Exactly two: a third finger ends the pinch and counts as ordinary pointer input.
    return Input::touchCount() == 2;
}

Vec2 InputHandler::WorldPoint() const {
    const Camera* main = Camera::main();
    const Vec2 screen = InputToScreenPoint(Input::mousePosition());
    return main ? main->ScreenToWorldPoint(screen) : screen;
}

bool InputHandler::IsUIClick() const {
    // Without a finger on the screen the pointer stands in for the first touch.
    return IsInterfaceAt(scene(),
                         Input::touchCount() > 0 ? Input::GetTouch(0).position : Input::mousePosition());
}

bool InputHandler::IsInterfaceAt(Scene& scene, Vec2 inputPosition) {
    // Hits on other layers do not block the world; one hit on the interface layer is enough,
    // wherever it stands in the list.
    for (const UiRaycastHit& hit : UiSystem::Of(scene).RaycastAll(InputToScreenPoint(inputPosition)))
        if (hit.layer == kInterfaceLayer) return true;
    return false;
}

void InputHandler::Update() {
    const Vec2 world = WorldPoint();
    Placing(world);
    Dragging(world);
    Panning(world);
    Zooming();
}

void InputHandler::Placing(Vec2 world) {
    // Only the frame of the press places, so holding the button down does not leave a row of
    // copies.
    if (!spawnTemplate || !Input::GetMouseButtonDown(0) || IsUIClick()) return;
    GameObject* placed = scene().Instantiate(*spawnTemplate, world, 0);
    EventsHolder::onObjectSpawned.Invoke(placed);
}

void InputHandler::Dragging(Vec2 world) {
    // A press on a control belongs to the control, not to whatever lies behind it.
    if (Input::GetMouseButtonDown(0) && !TwoTouches() && !IsUIClick()) StartDrag(world);
    // Also runs in the frame of the press, right after StartDrag; the hook is then at the same
    // point and the measured speed is 0.
    if (Input::GetMouseButton(0)) MoveHook(world);
    if (Input::GetMouseButtonUp(0) && hook) EndDrag();
}

void InputHandler::MoveHook(Vec2 world) {
    if (!hook || !hookBody) return;
    hookBody->MovePosition(world);
    // The hook is moved through its target, so its own velocity reads about zero: measure it.
    const float speed = Time::deltaTime > 0 ? (world - lastHookPoint_).Magnitude() / Time::deltaTime : 0.0f;
    lastHookPoint_ = world;
    if (ragdoll && speed > kFlingSpeed && !ragdoll->IsStuned) ragdoll->WeakenMuscles(kSwungMusclePower);
}

void InputHandler::DragTo(Vec2 world) {
    // If the first call found nothing to take, there is still no hook, so the next call tries to
    // grab again at its own point.
    if (hook)
        MoveHook(world);
    else
        StartDrag(world);
}

void InputHandler::Drop() {
    if (hook) EndDrag();
}

void InputHandler::StartDrag(Vec2 world) {
    // Among hits of one kind the one nearest the pointer wins, so the limb under the finger is the
    // one taken rather than whichever the query listed first.
    Collider2D* limb = nullptr;
    Collider2D* loose = nullptr;
    float limbGap = Mathf::Infinity, looseGap = Mathf::Infinity;
    // With no direction and no distance the cast is a plain overlap test of a circle around the
    // pointer.
    for (const RaycastHit2D& hit : Physics2D::CircleCastAll(world, kGrabRadius, Vec2::zero(), 0)) {
        // A body on its way out (past the world's bounds, say) is not there to take.
        if (!hit.collider->attachedRigidbody() || hit.collider->gameObject()->IsDestroying()) continue;
        const float gap = (hit.collider->ClosestPoint(world) - world).Magnitude();
        // A limb is also measured as a loose body below, but any limb found wins: one 0.7 away is
        // taken before a crate 0.1 away.
        if (hit.collider->GetComponent<CollisionHandler>() && gap < limbGap) {
            limb = hit.collider;
            limbGap = gap;
        }
        if (gap < looseGap) {
            loose = hit.collider;
            looseGap = gap;
        }
    }
    Collider2D* chosen = limb ? limb : loose;
    if (!chosen) return;

    GameObject* created = scene().CreateObject(kHookName);
    created->transform().SetPosition(world);
    hookBody = created->AddComponent<Rigidbody2D>();
    auto* joint = created->AddComponent<HingeJoint2D>();
    auto* collider = created->AddComponent<CircleCollider2D>();
    collider->SetRadius(kHookRadius);
    // The hook sits inside or close to the limb it holds, so its collider must pass through the
    // fighters or it would push them away.
    if (GameManager* manager = GameManager::Instance)
        for (const Ref<Player>& fighter : manager->allPlayers)
            if (fighter && fighter->Ragdoll()) fighter->Ragdoll()->IgnoreCollision(collider, true);
    // Without gravity the hook stays where the pointer puts it.
    hookBody->SetGravityScale(0);
    hookBody->SetMass(kHookMass);
    joint->SetConnectedBody(chosen->attachedRigidbody());
    hook = created;
    // Reset for each drag, or the first speed would be measured from where the previous drag
    // ended.
    lastHookPoint_ = world;
    // Null when the body belongs to no ragdoll; the drag then works without the muscle steps.
    ragdoll = chosen->GetComponentInParent<StickmanController>();
    EventsHolder::onPlayerKeepItem.Invoke(chosen->gameObject());
}

void InputHandler::EndDrag() {
    scene().Destroy(hook.Get());
    // Emptied before the events go out, so listeners already find no drag in progress.
    hook.Reset();
    hookBody.Reset();
    EventsHolder::onPlayerDropItem.Invoke();
    EventsHolder::onPlayerKeepItem.Invoke(nullptr);
    if (ragdoll) {
        ragdoll->RestoreMuscleForce(kMuscleRestoreSeconds);
        ragdoll.Reset();
    }
}

void InputHandler::Panning(Vec2 world) {
    // Keeps the finger left over from a pinch from jerking the camera while the other one lifts.
    if (zoomHasPassedSince < kPinchSettleSeconds) return;
    if (Input::GetMouseButtonDown(0) && !TwoTouches() && !hook && !IsUIClick()) touchPos = world;
    // A zero touchPos means that no pan is under way, as when the press began on the interface or
    // took hold of a body.
    if (Input::GetMouseButton(0) && !(touchPos == Vec2::zero()) && !TwoTouches() && cam) {
        // Pressed at x 3 with the finger now over x 2, the camera moves by +1, which brings x 3
        // back under the finger; touchPos therefore stays fixed for the whole pan.
        const Vec2 pan = touchPos - world;
        cam->transform().SetPosition(cam->transform().position() + pan);
        // A camera that follows keeps the pan as its offset, or it would slide straight back.
        if (cam->followTarget()) cam->followOffset += pan;
    }
    if (Input::GetMouseButtonUp(0)) touchPos = Vec2::zero();
}

float InputHandler::WheelZoom(float size) {
    // The wheel keeps to the pinch's range: unclamped, a few notches turn the size negative.
    return Mathf::Clamp(size + Input::mouseWheelAxis() * kWheelZoomPerAxis, kMinZoom, kMaxZoom);
}

void InputHandler::Zooming() {
    if (!cam) return;
    float size = cam->orthographicSize;
    const float dt = Time::deltaTime;
    if (!TwoTouches() || IsUIClick()) {
        size = WheelZoom(size);
        zoomDelay = 0;
    } else {
        const Touch& a = Input::GetTouch(0);
        const Touch& b = Input::GetTouch(1);
        const float now = (a.position - b.position).Magnitude();
        // Taking each finger's movement off its position gives the gap of the frame before, so no
        // gap has to be stored between frames.
        const float before = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
        float change = (now - before) * dt;
        if (zoomDelay > kPinchSettleSeconds) change = -change;
        size = Mathf::Clamp(size + change, kMinZoom, kMaxZoom);
        // Held near zero while the pinch lasts; once it ends, the addition below runs on and lets
        // panning resume.
        zoomHasPassedSince = 0;
        zoomDelay += dt;
    }
    zoomHasPassedSince += dt;
    cam->orthographicSize = size;
    currentCamZoom = size;
}

}  // namespace rb
