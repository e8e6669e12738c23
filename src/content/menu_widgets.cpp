/*
 * Makes the menu's interface objects from two bases: MenuBox, which hangs a fixed-size box on one
 * point of its parent, and MenuCover, which stretches over the parent. Frames, labels, icons and
 * picture buttons are built on these, and the makers return a component of the new object for the
 * caller to adjust. A label starts without a text; the caller sets it, directly or through
 * SayInBothLanguages.
 */
#include "content/menu_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/language.h"
#include "game/interface/language_fitter.h"
#include "game/interface/language_set_text.h"

namespace rb {

namespace {
constexpr float kRim = 4;
}  // namespace

RectTransform* MenuBox(Scene& scene, Transform& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 offset,
                       Color color) {
    auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    // Anchor and pivot are the same point, so the offset is measured corner to corner: {1, 1} with
    // {-14, -14} puts the box's top-right corner 14 in from the parent's.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(offset);
    // A clear colour leaves the object without a UiImage, which lets MenuIcon and
    // MenuPictureButton add their own.
    if (color.a > 0) rect->gameObject()->AddComponent<UiImage>()->color = color;
    return rect;
}

RectTransform* MenuFramedBox(Scene& scene, Transform& parent, const char* name, Vec2 anchor, Vec2 size,
                             Vec2 offset, Color color) {
    RectTransform* rim = MenuBox(scene, parent, name, anchor, size, offset, MenuLook::kPanelEdge);
    RectTransform* face = MenuCover(scene, rim->transform(), "face", color);
    face->SetOffsetMin({kRim, kRim});
    face->SetOffsetMax({-kRim, -kRim});
    // The image is fetched without a check, so `color` must not be clear.
    face->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    return rim;
}

RectTransform* MenuCover(Scene& scene, Transform& parent, const char* name, Color color) {
    auto* rect = scene.CreateObject(name, &parent)->AddComponent<RectTransform>();
    rect->Stretch();
    if (color.a > 0) rect->gameObject()->AddComponent<UiImage>()->color = color;
    return rect;
}

UiText* MenuLabel(Scene& scene, Transform& parent, float size, TextAnchor alignment) {
    auto* label = MenuCover(scene, parent, "label", Color::Clear())->gameObject()->AddComponent<UiText>();
    label->fontSize = size;
    label->alignment = alignment;
    label->color = MenuLook::kText;
    label->raycastTarget = false;
    return label;
}

void FitOnOneLine(UiText& label, int minSize) {
    label.bestFit = true;
    // Taken once from the current size, so set fontSize before the call; a later change does not
    // move the limit.
    label.maxSize = static_cast<int>(label.fontSize);
    label.minSize = minSize;
    label.wrap = false;
}

void SayInBothLanguages(UiText& label, const std::string& english, const std::string& russian) {
    label.text = english;
    // The early return means that one call adds one of the two components, never both.
    if (Language::Russian(english)) {
        label.gameObject()->AddComponent<LanguageFitter>();
        return;
    }
    label.gameObject()->AddComponent<LanguageSetText>()->value = russian;
}

UiImage* MenuIcon(Scene& scene, Transform& parent, const char* picture, Vec2 anchor, Vec2 size, Vec2 offset) {
    auto* image = MenuBox(scene, parent, "picture", anchor, size, offset, Color::Clear())
                      ->gameObject()
                      ->AddComponent<UiImage>();
    image->sprite = Graphics::GetSprite(picture);
    image->raycastTarget = false;
    return image;
}

Button* MenuPictureButton(Scene& scene, Transform& parent, const char* name, const char* picture, Vec2 anchor,
                          Vec2 size, Vec2 offset) {
    RectTransform* rect = MenuBox(scene, parent, name, anchor, size, offset, Color::Clear());
    rect->gameObject()->AddComponent<UiImage>()->sprite = Graphics::GetSprite(picture);
    return rect->gameObject()->AddComponent<Button>();
}

void AddMenuCloseButton(Scene& scene, RectTransform& panel, GameObject& closes) {
    Button* button = MenuPictureButton(scene, panel.transform(), kMenuCloseButton, "Icon/Close", {1, 1},
                                       {80, 80}, {-14, -14});
    Ref<GameObject> shown(&closes);
    button->onClick.AddListener(button, [shown] {
        // The Ref is tested first, so a click after the object is gone does nothing.
        if (shown) shown->SetActive(false);
    });
}

}  // namespace rb
