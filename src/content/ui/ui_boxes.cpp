/*
 * Makes the basic interface boxes by stacking small steps: PlacedBox and CoverBox create the
 * element, Fill adds a colour, and the other builders combine these. The orientation helpers work
 * on a finished box, recording its present placement as the landscape one.
 */
#include "content/ui/ui_boxes.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/oriented_position.h"
#include "engine/ui/oriented_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scale_to_fit.h"
#include "engine/ui/ui_image.h"

namespace rb {

RectTransform* PlacedBox(Scene& scene, Transform& parent, const char* name, const Placement& at) {
    auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
    // Both anchors meet in one point, so the box keeps its size when the parent grows. With the
    // pivot on the same point, anchor {1, 1} and offset {-10, -10} put its top right corner 10 in
    // from the parent's.
    rect->SetAnchors(at.anchor, at.anchor);
    rect->SetPivot(at.anchor);
    rect->SetSizeDelta(at.size);
    rect->SetAnchoredPosition(at.offset);
    return rect;
}

RectTransform* CoverBox(Scene& scene, Transform& parent, const char* name) {
    auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
    rect->Stretch();
    return rect;
}

UiImage* Fill(RectTransform& box, Color color) {
    auto* image = box.gameObject()->AddComponent<UiImage>();
    image->color = color;
    return image;
}

RectTransform* ColorBox(Scene& scene, Transform& parent, const char* name, const Placement& at, Color color) {
    RectTransform* box = PlacedBox(scene, parent, name, at);
    Fill(*box, color);
    return box;
}

RectTransform* ColorCover(Scene& scene, Transform& parent, const char* name, Color color) {
    RectTransform* box = CoverBox(scene, parent, name);
    Fill(*box, color);
    return box;
}

UiImage* Icon(Scene& scene, Transform& parent, const char* name, const Placement& at, const char* picture) {
    auto* image = PlacedBox(scene, parent, name, at)->gameObject()->AddComponent<UiImage>();
    image->sprite = Graphics::GetSprite(picture);
    // PictureButton turns this back on, since a button has to take the pointer.
    image->raycastTarget = false;
    return image;
}

void PlaceWhenUpright(RectTransform& box, Vec2 portrait) {
    auto* place = box.gameObject()->AddComponent<OrientedPosition>();
    // The position is read now, so place the box before calling this; a later move would not be
    // recorded.
    place->landscape = box.anchoredPosition();
    place->portrait = portrait;
}

}  // namespace rb

namespace rb {

void FitInsideParent(RectTransform& box, float margin) {
    box.gameObject()->AddComponent<ScaleToFit>()->margin = margin;
}

OrientedRect& ArrangeWhenUpright(RectTransform& box, const Placement& portrait) {
    auto* arrange = box.gameObject()->AddComponent<OrientedRect>();
    arrange->landscape = RectPlacement::Of(box);
    // The one anchor serves as both anchors and the pivot, matching what PlacedBox does with a
    // Placement.
    arrange->portrait = {portrait.anchor, portrait.anchor, portrait.anchor, portrait.offset, portrait.size};
    return *arrange;
}

}  // namespace rb
