#pragma once
// The pointer in the level's world: places the selected item where the user taps, drags any loose
// body (a fighter's limb first) on an invisible hook, pans the camera with a one-finger drag and
// zooms it with a pinch or the mouse wheel. The zoom survives from one level to the next.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace rb {

class GameObject;
class ItemView;
class Rigidbody2D;
class Scene;
class StickmanController;
class VirtualCamera;

class InputHandler : public Component {
public:
    // The pinch's range of the camera size; the wheel keeps to it too.
    static constexpr float kMinZoom = 1;
    static constexpr float kMaxZoom = 888;
    static constexpr float kGrabRadius = 0.8f;
    static constexpr float kHookRadius = 0.1f;
    static constexpr float kHookMass = 50;
    // A grabbed fighter swung faster than this goes limp at kSwungMusclePower.
    static constexpr float kFlingSpeed = 5;
    static constexpr int kSwungMusclePower = 5;
    static constexpr float kMuscleRestoreSeconds = 5;
    static constexpr float kPinchSettleSeconds = 0.1f;
    static constexpr float kWheelZoomPerAxis = -3;
    static constexpr const char* kHookName = "Hook (Created from code)";

    // The size the first level starts with.
    static constexpr float kStartZoom = 5;
    static inline float currentCamZoom = kStartZoom;
    // The camera size the wheel's turn in this frame leaves, kept to the zoom's range.
    static float WheelZoom(float size);

    VirtualCamera* cam = nullptr;
    Ref<GameObject> hook;
    Ref<Rigidbody2D> hookBody;
    Ref<StickmanController> ragdoll;
    // What the next tap places; set from the palette. Placing keeps it, so every tap places another.
    std::optional<Template> spawnTemplate;
    Vec2 touchPos;
    float zoomHasPassedSince = 0;
    float zoomDelay = 0;

    // The palette's seam: `item` is placed on the next taps; none stops placing.
    void SetSpawnTemplate(std::optional<Template> item);
    // The palette's selection from the bus: its item, or none.
    void ItemView_Clicked(ItemView* itemView);
    bool IsUIClick() const;
    // A program's hand on the hook (the player bot): the first call takes what lies at `world` as a
    // press there would, later ones carry it there; Drop lets go as a release would.
    void DragTo(Vec2 world);
    void Drop();
    // Whether an interface element lies under `inputPosition` (the platform's pointer coordinates).
    static bool IsInterfaceAt(Scene& scene, Vec2 inputPosition);

    void Start() override;
    void Update() override;

private:
    Vec2 WorldPoint() const;
    void Placing(Vec2 world);
    void Dragging(Vec2 world);
    void StartDrag(Vec2 world);
    void MoveHook(Vec2 world);
    void EndDrag();
    void Panning(Vec2 world);
    void Zooming();
    bool TwoTouches() const;

    Vec2 lastHookPoint_;
};

}  // namespace rb
