/*
 * Builds the item buttons of a level, both the palette's row and the separate TNT button, from one
 * shared stack of layers. BuildItemView fills any object with that stack; the palette gets it as a
 * template to make its buttons from, while the TNT button runs it at once on its own object. The
 * layers are created from back to front, so their order matters.
 */
#include "content/level/level_palette.h"

#include "content/catalogue/items_catalogue.h"
#include "content/ui/ui_buttons.h"
#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/control/item_view.h"
#include "game/interface/hud/panel_items.h"

namespace rb {

namespace {

constexpr float kButtonSize = 130;
constexpr float kPictureInset = 18;
constexpr float kBorderWidth = 8;
const Color kButtonBack = Color::Rgb(34, 40, 56, 200);
// Border and glow have an alpha of 0, so both are invisible until their colour is changed.
const Color kBorder = Color::Rgb(255, 214, 90, 0);
const Color kGlow = Color::Rgb(255, 236, 150, 0);

// A positive inset shrinks the layer on all four sides and a negative one grows it past the
// button: -16 on a 130 button gives 162 across.
UiImage* Layer(GameObject& root, const char* name, float inset, Color color) {
    RectTransform* rect = CoverBox(root.scene(), root.transform(), name);
    rect->SetOffsetMin({inset, inset});
    rect->SetOffsetMax({-inset, -inset});
    UiImage* image = Fill(*rect, color);
    image->raycastTarget = false;
    return image;
}

// The button's glow spreads beyond it, under the border, the back and the picture.
void BuildItemView(GameObject& root) {
    RequireRectTransform(root).SetSizeDelta({kButtonSize, kButtonSize});
    auto* view = root.AddComponent<ItemView>();
    view->glow = Layer(root, "glow", -kBorderWidth * 2, kGlow);
    view->border = Layer(root, "border", 0, kBorder);
    // The back covers all but the outer 8 of the border layer, which leaves a frame. The picture,
    // inset by 18, is 94 across.
    Layer(root, "back", kBorderWidth, kButtonBack);
    view->view = Layer(root, "view", kPictureInset, Color::White());
    view->button = root.AddComponent<Button>();
    // The button needs a target of its own to take taps; a clear one shows nothing.
    root.AddComponent<UiImage>()->color = Color::Clear();
}

}  // namespace

PanelItems* BuildPalette(Scene& scene, Transform& canvas, const User& profile) {
    RectTransform* rect = PlacedBox(scene, canvas, "panelItems", {{0.5f, 0}, {1000, kButtonSize}, {0, 36}});
    auto* row = rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 24;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    row->childAlignment = TextAnchor::MiddleCenter;
    auto* palette = rect->gameObject()->AddComponent<PanelItems>();
    palette->itemsParent = &rect->transform();
    palette->itemViewTemplate = Template{"ItemView", BuildItemView};
    // The parent and the template must be set before Init is given the catalogue and the profile.
    palette->Init(TheItemsHolder(), profile);
    return palette;
}

TntButton BuildTntButton(Scene& scene, Transform& canvas) {
    auto* rect = scene.CreateObject("btnTNT", &canvas)->AddComponent<RectTransform>();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({40, -140});
    BuildItemView(*rect->gameObject());
    TntButton tnt;
    tnt.view = rect->gameObject()->GetComponent<ItemView>();
    tnt.view->view->sprite = Graphics::GetSprite("Item/101");
    // The counter is a sibling of the button, not its child. The button spans 40 to 170 from the
    // left, so the counter at 190 leaves a gap of 20, and both are centred 205 below the top.
    RectTransform* count = PlacedBox(scene, canvas, "txtCountTNT", {{0, 1}, {140, 80}, {190, -165}});
    tnt.count = CoverLabel(scene, count->transform(), 60, TextAnchor::MiddleLeft);
    return tnt;
}

}  // namespace rb
