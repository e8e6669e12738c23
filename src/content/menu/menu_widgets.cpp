/*
 * Gives the menu's boxes, captions and close buttons one look on top of the shared UI helpers. A
 * framed box is handed back as its outer rim, so children and buttons that callers add go on the
 * rim, after the face, and are drawn over it.
 */
#include "content/menu/menu_widgets.h"

#include "content/ui/ui_buttons.h"
#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/labels/language_fitter.h"
#include "game/interface/labels/language_set_text.h"
#include "game/level/language.h"

namespace rb {

namespace {
constexpr float kRim = 4;
}  // namespace

RectTransform* MenuFramedBox(Scene& scene, Transform& parent, const char* name, const Placement& at,
                             Color color) {
    RectTransform* rim = ColorBox(scene, parent, name, at, MenuLook::kPanelEdge);
    RectTransform* face = ColorCover(scene, rim->transform(), "face", color);
    // Leaves the rim as the box's single pointer target, on the edge and on the face alike.
    face->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    face->SetOffsetMin({kRim, kRim});
    face->SetOffsetMax({-kRim, -kRim});
    return rim;
}

UiText* MenuLabel(Scene& scene, Transform& parent, float size, TextAnchor alignment) {
    UiText* label = CoverLabel(scene, parent, size, alignment);
    label->color = MenuLook::kText;
    return label;
}

void SayInBothLanguages(UiText& label, const std::string& english, const std::string& russian) {
    label.text = english;
    // When this finds a translation, `russian` goes unused, so editing it at the call changes
    // nothing.
    if (Language::Russian(english)) {
        label.gameObject()->AddComponent<LanguageFitter>();
        return;
    }
    label.gameObject()->AddComponent<LanguageSetText>()->value = russian;
}

void AddMenuCloseButton(Scene& scene, RectTransform& panel, GameObject& closes) {
    Button* button =
        TouchPictureButton(scene, panel.transform(), kMenuCloseButton,
                           {{1, 1}, {kMenuTouchSide, kMenuTouchSide}, {-4, -4}}, "Icon/Close", 80);
    // Tested at the press, as the hidden object may be gone by then.
    Ref<GameObject> shown(&closes);
    button->onClick.AddListener(button, [shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace rb
