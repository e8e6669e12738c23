/*
 * Builds the basic interface elements as children of a given parent. The builders stack: a box is
 * a rectangle with a coloured image, a picture is a white box with a sprite, and the buttons add a
 * click component to one of these. The returned pointers let the caller adjust the element
 * further.
 */
#include "content/interface_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/oriented_position.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace rb {

namespace {
// The caption's size as a share of its button's height.
constexpr float kCaptionShare = 0.42f;
}  // namespace

RectTransform* Box(Scene& scene, const char* name, Transform& parent, const Placement& at, Color color) {
    auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
    // Both anchors are the same point, so the size delta is the box's actual size. The pivot uses
    // that point too: with anchor {1, 0}, the offset {-40, 40} leaves 40 units to the parent's
    // right and bottom edges.
    rect->SetAnchors(at.anchor, at.anchor);
    rect->SetPivot(at.anchor);
    rect->SetSizeDelta(at.size);
    rect->SetAnchoredPosition(at.offset);
    rect->gameObject()->AddComponent<UiImage>()->color = color;
    return rect;
}

UiText* FillLabel(Scene& scene, Transform& parent, const std::string& text, float size) {
    auto* rect = scene.CreateObject("label", &parent)->AddComponent<RectTransform>();
    rect->Stretch();
    auto* label = rect->gameObject()->AddComponent<UiText>();
    label->text = text;
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    // The label covers its whole parent, so it lets clicks through to the button beneath.
    label->raycastTarget = false;
    return label;
}

UiImage* Picture(Scene& scene, const char* name, Transform& parent, const Placement& at,
                 const char* picture) {
    // White leaves the sprite's own colours untinted.
    auto* image = Box(scene, name, parent, at, Color::White())->gameObject()->GetComponent<UiImage>();
    image->sprite = Graphics::GetSprite(picture);
    image->raycastTarget = false;
    return image;
}

Button* PictureButton(Scene& scene, const char* name, Transform& parent, const Placement& at,
                      const char* picture) {
    UiImage* image = Picture(scene, name, parent, at, picture);
    // Picture turns this off for plain decoration; a button has to receive the pointer.
    image->raycastTarget = true;
    return image->gameObject()->AddComponent<Button>();
}

Button* CaptionButton(Scene& scene, const char* name, Transform& parent, const Placement& at, Color color,
                      const std::string& caption) {
    RectTransform* rect = Box(scene, name, parent, at, color);
    UiText* label = FillLabel(scene, rect->transform(), caption, at.size.y * kCaptionShare);
    // A long word shrinks to fit its button.
    label->bestFit = true;
    // Capped at the normal caption size, so fitting only shrinks the text: a button 84 high allows
    // at most 35.
    label->maxSize = static_cast<int>(at.size.y * kCaptionShare);
    return rect->gameObject()->AddComponent<Button>();
}

void PlaceWhenUpright(RectTransform& box, Vec2 portrait) {
    auto* place = box.gameObject()->AddComponent<OrientedPosition>();
    // Takes the box's present position as the landscape one, so the box has to be placed before
    // this call.
    place->landscape = box.anchoredPosition();
    place->portrait = portrait;
}

}  // namespace rb
