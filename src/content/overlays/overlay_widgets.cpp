/*
 * Builds the shared pieces of the overlay screens on top of the general box and label helpers. A
 * screen calls OverlayCanvas for the dimming layer, OverlayPanel for the panel on it, then adds
 * markers, labels and buttons to the panel. Positions are given from the parent's top-left corner
 * and converted by FromTopLeft.
 */
#include "content/overlays/overlay_widgets.h"

#include "content/ui/ui_boxes.h"
#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_blocker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/upright_canvas_scale.h"

namespace rb {

namespace {

// Canvas units by which a marker sticks out on each side of its control.
constexpr float kMarkerMargin = 6;

Scene& SceneOf(Transform& parent) {
    return parent.gameObject()->scene();
}

// A picture behind controls, which keeps the pointer from everything under it (the world included).
void PanelFill(RectTransform& rect, Color color) {
    Fill(rect, color);
    rect.gameObject()->AddComponent<PointerBlocker>();
}

// Share of a button's height left free at each end of its caption.
constexpr float kCaptionInset = 0.1f;

}  // namespace

// The canvas object is the returned layer's parent, which lets a screen keep its component there
// and switch the layer off without switching itself off.
RectTransform& OverlayCanvas(Scene& scene, const char* name, int order) {
    // One event system serves the whole scene, so a second overlay reuses the first one's.
    if (!scene.FindObjectOfType<EventSystem>())
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject(name)->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 1;
    canvas->gameObject()->AddComponent<UprightCanvasScale>();
    canvas->SetSortingOrder(order);
    RectTransform& dim = *CoverBox(scene, canvas->transform(), "Dim");
    PanelFill(dim, MenuColors::Dim());
    return dim;
}

RectTransform& OverlayPanel(RectTransform& dim, Vec2 size) {
    RectTransform& panel =
        *SceneOf(dim.transform()).CreateObject("Panel", &dim.transform())->AddComponent<RectTransform>();
    panel.SetSizeDelta(size);
    PanelFill(panel, MenuColors::Panel());
    // Comes after the size is set, since the fitting concerns a panel that may be larger than its
    // parent.
    FitInsideParent(panel);
    return panel;
}

// For a control at {60, 140} of 520 x 126 the marker lies at {54, 134} and measures 532 x 138.
GameObject& Marker(Transform& parent, Vec2 at, Vec2 size) {
    RectTransform* rect = PlacedBox(SceneOf(parent), parent, "Marker",
                                    FromTopLeft(at - Vec2{kMarkerMargin, kMarkerMargin},
                                                size + Vec2{2 * kMarkerMargin, 2 * kMarkerMargin}));
    // Lets the pointer through, so a lit marker doesn't take clicks from its control.
    Fill(*rect, MenuColors::Marker())->raycastTarget = false;
    rect->gameObject()->SetActive(false);
    return *rect->gameObject();
}

UiText& Label(Transform& parent, const char* name, Vec2 at, Vec2 size, float fontSize, TextAnchor alignment) {
    return *FittingLabel(SceneOf(parent), parent, name, FromTopLeft(at, size), fontSize, alignment);
}

TextButton MakeButton(Transform& parent, const char* name, Vec2 at, Vec2 size, float fontSize) {
    RectTransform* rect =
        ColorBox(SceneOf(parent), parent, name, FromTopLeft(at, size), MenuColors::Control());
    TextButton made;
    made.button = rect->gameObject()->AddComponent<Button>();
    // Clear of the button's sides, shrinking to stay so.
    const float inset = size.y * kCaptionInset;
    // A 520 x 126 button has an inset of 12.6, which leaves the caption 494.8 units of width.
    made.caption = &Label(rect->transform(), "Caption", {inset, 0}, {size.x - 2 * inset, size.y}, fontSize,
                          TextAnchor::MiddleCenter);
    made.caption->bestFit = true;
    // A caption asked for at 40 may shrink to 20 and no further.
    made.caption->maxSize = static_cast<int>(fontSize);
    made.caption->minSize = static_cast<int>(fontSize / 2);
    return made;
}

}  // namespace rb
