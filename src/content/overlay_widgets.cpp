/*
 * Builds the basic pieces of a menu screen: a dimming canvas, boxes, focus markers, labels and
 * captioned buttons. OverlayCanvas comes first and returns the dimming layer that the other pieces
 * go under. Marker, Label and MakeButton each get their rectangle from Box, which converts
 * positions measured down from the parent's top-left corner.
 */
#include "content/overlay_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_blocker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace rb {

namespace {
constexpr float kMarkerMargin = 6;
}  // namespace

void Fill(RectTransform& rect, Color color, bool catchesPointer) {
    auto* image = rect.gameObject()->AddComponent<UiImage>();
    image->color = color;
    image->raycastTarget = catchesPointer;
}

// The blocker comes on top of the image's own raycast target, so a panel stops the pointer in two
// ways.
void PanelFill(RectTransform& rect, Color color) {
    Fill(rect, color, true);
    rect.gameObject()->AddComponent<PointerBlocker>();
}

RectTransform& OverlayCanvas(Scene& scene, const char* name, int order) {
    // Reuses an event system the scene already has, so opening several overlays adds just one.
    if (!scene.FindObjectOfType<EventSystem>())
        scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject(name)->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    // Matches the height alone: the canvas is 1080 units high on any screen, and only its width
    // varies with the aspect ratio.
    canvas->matchWidthOrHeight = 1;
    canvas->SetSortingOrder(order);
    RectTransform& dim = RequireRectTransform(*scene.CreateObject("Dim", &canvas->transform()));
    dim.Stretch();
    PanelFill(dim, MenuColors::Dim());
    return dim;
}

RectTransform& Box(Transform& parent, const char* name, Vec2 at, Vec2 size) {
    GameObject* object = parent.gameObject()->scene().CreateObject(name, &parent);
    RectTransform& rect = RequireRectTransform(*object);
    // Anchor and pivot both sit at the top-left corner, where y points up, so the downward offset
    // is negated: a box at {60, 140} gets the anchored position {60, -140}.
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({at.x, -at.y});
    return rect;
}

GameObject& Marker(Transform& parent, Vec2 at, Vec2 size) {
    RectTransform& rect = Box(parent, "Marker", at - Vec2{kMarkerMargin, kMarkerMargin},
                              size + Vec2{2 * kMarkerMargin, 2 * kMarkerMargin});
    // Doesn't catch the pointer, or it would take clicks meant for the control it surrounds.
    Fill(rect, MenuColors::Marker(), false);
    rect.gameObject()->SetActive(false);
    return *rect.gameObject();
}

UiText& Label(Transform& parent, const char* name, Vec2 at, Vec2 size, float fontSize, TextAnchor alignment) {
    RectTransform& rect = Box(parent, name, at, size);
    auto* text = rect.gameObject()->AddComponent<UiText>();
    text->fontSize = fontSize;
    text->alignment = alignment;
    text->wrap = false;
    text->bestFit = true;
    // The text shrinks to fit its box but not below half the requested size: 40 may go down to 20.
    text->maxSize = static_cast<int>(fontSize);
    text->minSize = static_cast<int>(fontSize / 2);
    text->raycastTarget = false;
    return *text;
}

TextButton MakeButton(Transform& parent, const char* name, Vec2 at, Vec2 size, float fontSize) {
    RectTransform& rect = Box(parent, name, at, size);
    Fill(rect, MenuColors::Control(), true);
    TextButton made;
    made.button = rect.gameObject()->AddComponent<Button>();
    // The caption fills the whole button and lets the pointer through to it.
    made.caption = &Label(rect.transform(), "Caption", {0, 0}, size, fontSize, TextAnchor::MiddleCenter);
    return made;
}

}  // namespace rb
