/*
 * Builds the store's three views: an item card, a weapon card and a modal weapon detail view. Both
 * card makers return a Template whose function adds the view component, calls CardFace for the
 * shared parts, then hangs its own parts on the root and stores pointers to them in the view.
 * BuildItemInfo works at once on a scene and returns the assembled view. Names, prices and levels
 * are not filled in here; their labels are left for the holder of the view. CardsBar ties a bar to
 * a progress float inside the view, so writing that float is what moves the fill.
 */
#include "content/menu/store_views.h"

#include "content/catalogue/items_catalogue.h"
#include "content/menu/menu_widgets.h"
#include "content/ui/progress_fill.h"
#include "content/ui/ui_buttons.h"
#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/labels/language_fitter.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/item_store.h"

namespace rb {

namespace {

using MenuLook::kBottom;
using MenuLook::kCentre;
using MenuLook::kTop;

// A track with a fill that follows `progress`, and a label over it.
UiText* CardsBar(Scene& scene, RectTransform& track, const float* progress) {
    RectTransform* fill = ColorCover(scene, track.transform(), "fill", MenuLook::kBlue);
    fill->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    auto* follow = track.gameObject()->AddComponent<ProgressFill>();
    // The component is given the address of the float, not its value, so the float must live as
    // long as the track. Both callers pass a field of a view that sits on an ancestor of the
    // track.
    follow->progress = progress;
    follow->fill = fill;
    return MenuLabel(scene, track.transform(), 24);
}

// The parts both kinds of card share: frame, name (translated when the table has it), picture.
void CardFace(ItemStore& view, float iconY) {
    GameObject& root = *view.gameObject();
    Scene& scene = root.scene();
    RectTransform& rect = RequireRectTransform(root);
    rect.SetSizeDelta(kStoreCardSize);
    root.AddComponent<UiImage>()->color = MenuLook::kPanelEdge;
    RectTransform* face = ColorCover(scene, root.transform(), "face", MenuLook::kCard);
    // The inset of 4 a side leaves a face of 222 by 254 on the 230 by 262 card, and the root's
    // darker image shows round it as the frame.
    face->SetOffsetMin({4, 4});
    face->SetOffsetMax({-4, -4});
    face->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    view.btnBuy = root.AddComponent<Button>();
    RectTransform* name = PlacedBox(scene, root.transform(), "title", {kTop, {196, 44}, {0, -8}});
    view.title = MenuLabel(scene, name->transform(), 26);
    // MenuLabel has to set the size first, since FitOnOneLine takes it as the upper limit: a long
    // name shrinks from 26 down to 14.
    FitOnOneLine(*view.title, 14);
    view.title->gameObject()->AddComponent<LanguageFitter>();
    view.icon = Icon(scene, root.transform(), "picture", {kCentre, {132, 132}, {0, iconY}}, "Icon/Coin");
}

}  // namespace

Template ItemStoreViewTemplate() {
    return Template{
        "ItemStore", [](GameObject& root) {
            Scene& scene = root.scene();
            auto* view = root.AddComponent<ItemStore>();
            // Raised 12 above the centre, the 132 high picture spans 77 to 209 from the card's
            // bottom: clear of the strip, which ends at 68, and of the title box, which begins at
            // 210.
            CardFace(*view, 12);
            RectTransform* owned = PlacedBox(scene, root.transform(), "owned", {kBottom, {214, 58}, {0, 10}});
            UiText* ownedText = MenuLabel(scene, owned->transform(), 28);
            ownedText->color = MenuLook::kGreen;
            SayInBothLanguages(*ownedText, "Owned", "Куплено");
            // The strip takes the same box as the "Owned" label, so the two share one place on the
            // card and hiding the strip leaves the label there.
            RectTransform* strip = ColorBox(scene, root.transform(), "lockPanel",
                                            {kBottom, {214, 58}, {0, 10}}, MenuLook::kGrey);
            view->lockPanel = strip->gameObject()->GetComponent<UiImage>();
            view->lockPanel->raycastTarget = false;
            view->availableColor = MenuLook::kGreen;
            Icon(scene, strip->transform(), "picture", {{0, 0.5f}, {40, 40}, {36, 0}}, "Icon/Coin");
            RectTransform* amount =
                PlacedBox(scene, strip->transform(), "price", {{1, 0.5f}, {130, 58}, {-12, 0}});
            view->price = MenuLabel(scene, amount->transform(), 34, TextAnchor::MiddleLeft);
        }};
}

Template WeaponStoreViewTemplate() {
    return Template{
        "WeaponStore", [](GameObject& root) {
            Scene& scene = root.scene();
            auto* view = root.AddComponent<WeaponStore>();
            // CardFace takes an ItemStore, so WeaponStore gets its title, picture and buy button
            // through its base. It has to run before the code below, which moves the title.
            CardFace(*view, 20);
            // A weapon's price is the base of its upgrades: the detail view shows what
            // the next level costs, the card does not.
            RectTransform* price = PlacedBox(scene, root.transform(), "price", {kBottom, {10, 10}, {}});
            view->price = MenuLabel(scene, price->transform(), 10);
            price->gameObject()->SetActive(false);
            // The name row opens the weapon's view: a target a finger hits, with its "i".
            RectTransform* row = ColorBox(scene, root.transform(), "btnInfo",
                                          {kTop, {kStoreCardSize.x, kMenuTouchSide}, {}}, Color{0, 0, 0, 0});
            view->btnInfo = row->gameObject()->AddComponent<Button>();
            // A label's parent is the box made for it, so this moves the whole title box into the
            // row. The row hangs from the card's top edge at full width, so both parents share the
            // top centre the box is placed on.
            view->title->transform().parent()->SetParent(&row->transform());
            Icon(scene, row->transform(), "picture", {{1, 1}, {50, 50}, {-6, -52}}, "Icon/Info");
            RectTransform* level =
                PlacedBox(scene, row->transform(), "txtLvl", {{0, 1}, {104, 36}, {18, -52}});
            view->txtLvl = MenuLabel(scene, level->transform(), 24, TextAnchor::MiddleLeft);
            view->txtLvl->color = MenuLook::kGold;
            RectTransform* track = ColorBox(scene, root.transform(), "cardsBar",
                                            {kBottom, {196, 34}, {10, 16}}, MenuLook::kPanelEdge);
            view->cardsBar = track->gameObject();
            view->txtCountCards = CardsBar(scene, *track, &view->cardsProgress);
            view->iconUpgrade =
                Icon(scene, root.transform(), "picture", {{0, 0}, {44, 44}, {2, 10}}, "Icon/Upgrade")
                    ->gameObject();
            RectTransform* lock = ColorCover(scene, root.transform(), "lockPanel", MenuLook::kShade);
            view->lockPanel = lock->gameObject()->GetComponent<UiImage>();
            // The shade covers the whole card, so it must let presses through for btnInfo to work
            // on a locked weapon.
            view->lockPanel->raycastTarget = false;
            Icon(scene, lock->transform(), "picture", {kCentre, {80, 80}, {0, 6}}, "Icon/Lock");
            RectTransform* hint = PlacedBox(scene, lock->transform(), "hint", {kBottom, {220, 50}, {0, 12}});
            SayInBothLanguages(*MenuLabel(scene, hint->transform(), 24), "From the chest", "Из сундука");
        }};
}

ItemInfo* BuildItemInfo(Scene& scene, Transform& parent) {
    RectTransform* shade = ColorCover(scene, parent, "itemInfo", MenuLook::kShade);
    auto* info = shade->gameObject()->AddComponent<ItemInfo>();
    RectTransform* panel =
        MenuFramedBox(scene, shade->transform(), "panel", {kCentre, {980, 620}, {0, 0}}, MenuLook::kPanel);

    // This page and panelHowToGet below both cover the panel, so they are alternatives; the view
    // holds both objects so that it can switch between them.
    RectTransform* page = CoverBox(scene, panel->transform(), "panelInfo");
    info->panelInfo = page->gameObject();
    RectTransform* picture = MenuFramedBox(scene, page->transform(), "picture",
                                           {{0, 0.5f}, {340, 340}, {50, 30}}, MenuLook::kCard);
    info->icon = Icon(scene, picture->transform(), "picture", {kCentre, {290, 290}, {0, 0}}, "Icon/Coin");
    // The box runs from 430 to 880 across the 980 wide panel, and the close button begins at 980 -
    // 14 - 80 = 886.
    RectTransform* name = PlacedBox(scene, page->transform(), "title", {{0, 1}, {450, 70}, {430, -50}});
    info->title = MenuLabel(scene, name->transform(), 52, TextAnchor::MiddleLeft);
    // Long names shrink before they reach the close button.
    FitOnOneLine(*info->title, 28);
    info->title->color = MenuLook::kGold;
    RectTransform* level = PlacedBox(scene, page->transform(), "txtLvl", {{0, 1}, {500, 50}, {430, -125}});
    info->txtLvl = MenuLabel(scene, level->transform(), 38, TextAnchor::MiddleLeft);
    RectTransform* damage = PlacedBox(scene, page->transform(), "info_1", {{0, 1}, {500, 50}, {430, -180}});
    info->info_1 = MenuLabel(scene, damage->transform(), 38, TextAnchor::MiddleLeft);
    // The bar and the pictures on either side of it have different heights, so their offsets
    // differ to put all three centres 283 below the top: 260 + 46 / 2, 255 + 56 / 2 and 257 + 52 /
    // 2.
    RectTransform* track =
        ColorBox(scene, page->transform(), "cardBar", {{0, 1}, {420, 46}, {490, -260}}, MenuLook::kPanelEdge);
    info->txtCountCards = CardsBar(scene, *track, &info->cardsProgress);
    Icon(scene, page->transform(), "picture", {{0, 1}, {56, 56}, {426, -255}}, "Icon/Card");
    info->iconUpgrade =
        Icon(scene, page->transform(), "picture", {{0, 1}, {52, 52}, {920, -257}}, "Icon/Upgrade")
            ->gameObject();

    RectTransform* upgrade =
        ColorBox(scene, page->transform(), "btnUpgrade", {{0, 0}, {440, 120}, {450, 60}}, MenuLook::kGreen);
    info->btnUpgrade = upgrade->gameObject()->AddComponent<Button>();
    info->availableUpgradeColor = MenuLook::kGreen;
    info->notAvailableUpgradeColor = MenuLook::kGrey;
    RectTransform* caption = PlacedBox(scene, upgrade->transform(), "caption", {kTop, {440, 60}, {0, -4}});
    SayInBothLanguages(*MenuLabel(scene, caption->transform(), 40), "Upgrade", "Улучшить");
    Icon(scene, upgrade->transform(), "picture", {kBottom, {42, 42}, {-60, 12}}, "Icon/Coin");
    RectTransform* cost = PlacedBox(scene, upgrade->transform(), "txtPrice", {kBottom, {140, 50}, {40, 8}});
    info->txtPrice = MenuLabel(scene, cost->transform(), 36, TextAnchor::MiddleLeft);

    RectTransform* howTo = CoverBox(scene, panel->transform(), "panelHowToGet");
    info->panelHowToGet = howTo->gameObject();
    Icon(scene, howTo->transform(), "picture", {kTop, {240, 240}, {0, -60}}, "Icon/Chest");
    RectTransform* howText = PlacedBox(scene, howTo->transform(), "text", {kBottom, {820, 240}, {0, 50}});
    // The 10 is plain text in both wordings and follows no constant, so it has to be edited by
    // hand if the number of cards for a chest changes.
    SayInBothLanguages(
        *MenuLabel(scene, howText->transform(), 40),
        "Weapons come from the chest. Collect 10 cards and open it: it gives a weapon and cards to "
        "upgrade it.",
        "Оружие выпадает из сундука. Собери 10 карточек и открой его: он даст оружие и карточки "
        "для его улучшения.");

    info->weaponDamage = CatalogueWeaponDamage;
    info->upgradeWeapon = UpgradeCatalogueWeapon;
    // The button closes the shade, not the panel: with the panel alone hidden, the shade would
    // stay over the parent.
    AddMenuCloseButton(scene, *panel, *shade->gameObject());
    return info;
}

}  // namespace rb
