/*
 * Puts each interface object together as a child with a RectTransform, then adds the components
 * that draw it or react to touch. Label and BuildStick both start from Element, which leaves
 * anchors and size to its caller.
 */
#include "content/ui_elements.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace rb {

RectTransform* Element(Scene& scene, const char* name, Transform& parent) {
    return scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
}

UiText* Label(Scene& scene, Transform& parent, const std::string& text, float size) {
    RectTransform* rect = Element(scene, "label", parent);
    rect->Stretch();
    auto* label = rect->gameObject()->AddComponent<UiText>();
    label->text = text;
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

Joystick* BuildStick(Scene& scene, Transform& canvas, const char* name, Vec2 anchor, Vec2 offset) {
    RectTransform* pad = Element(scene, name, canvas);
    // With both anchors on one point the size delta is the pad's full size, whatever the canvas
    // measures.
    pad->SetAnchors(anchor, anchor);
    pad->SetSizeDelta({300, 300});
    pad->SetAnchoredPosition(offset);
    pad->gameObject()->AddComponent<UiImage>()->sprite = Graphics::GetSprite("Icon/Pad");
    auto* stick = pad->gameObject()->AddComponent<Joystick>();
    RectTransform* knob = Element(scene, "knob", pad->transform());
    knob->SetSizeDelta({130, 130});
    auto* knobImage = knob->gameObject()->AddComponent<UiImage>();
    knobImage->sprite = Graphics::GetSprite("Icon/Knob");
    // The knob lies over the pad, so taps on it must fall through to the pad's picture, on the
    // object that holds the Joystick.
    knobImage->raycastTarget = false;
    stick->SetHandle(knob);
    return stick;
}

}  // namespace rb
