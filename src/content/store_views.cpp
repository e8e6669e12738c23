/*
 * Builds the object trees of the item card, the weapon card and the weapon detail panel, and hands
 * the parts to the ItemStore, WeaponStore and ItemInfo components placed at their roots. The two
 * card functions return templates, so their code runs later, on the root object each template is
 * given, while BuildItemInfo builds at once under a given parent. In all three the view component
 * is added before the parts, because the helpers store pointers in it as they go. Progress bars
 * keep the address of a number inside the view, so the view has to stay alive as long as its bar.
 */
#include "content/store_views.h"

#include "content/items_catalogue.h"
#include "content/menu_widgets.h"
#include "content/progress_fill.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/interface/item_info.h"
#include "game/interface/item_store.h"
#include "game/interface/language_fitter.h"

namespace rb {

namespace {

const Vec2 kTop{0.5f, 1}, kBottom{0.5f, 0}, kCentre{0.5f, 0.5f};

// A track with a fill that follows `progress`, and a label over it.
UiText* CardsBar(Scene& scene, RectTransform& track, const float* progress) {
    RectTransform* fill = MenuCover(scene, track.transform(), "fill", MenuLook::kBlue);
    // The fill is decoration, so it must not take the pointer from the card or panel around it.
    fill->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    auto* follow = track.gameObject()->AddComponent<ProgressFill>();
    // The address is kept, not the value. Both callers pass a field of the view component on an
    // ancestor of the track, which keeps the number alive while the bar reads it.
    follow->progress = progress;
    follow->fill = fill;
    return MenuLabel(scene, track.transform(), 24);
}

// The parts both kinds of card share: frame, name (translated when the table has it), picture.
void CardFace(ItemStore& view, float iconY) {
    // The object is reached through the view, so the view must already have been added to it.
    GameObject& root = *view.gameObject();
    Scene& scene = root.scene();
    RectTransform& rect = RequireRectTransform(root);
    rect.SetSizeDelta(kStoreCardSize);
    root.AddComponent<UiImage>()->color = MenuLook::kPanelEdge;
    RectTransform* face = MenuCover(scene, root.transform(), "face", MenuLook::kCard);
    // Drawing the face 4 units in on every side leaves the edge-coloured root showing as a thin
    // frame.
    face->SetOffsetMin({4, 4});
    face->SetOffsetMax({-4, -4});
    face->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    // The button sits on the root beside the frame image, so the card as a whole is what gets
    // pressed, not a separate box at its foot.
    view.btnBuy = root.AddComponent<Button>();
    RectTransform* name = MenuBox(scene, root.transform(), "title", kTop, {220, 44}, {0, -8}, Color::Clear());
    view.title = MenuLabel(scene, name->transform(), 26);
    // A long name shrinks from 26 down to 14 instead of wrapping into the picture.
    FitOnOneLine(*view.title, 14);
    view.title->gameObject()->AddComponent<LanguageFitter>();
    // Only this height differs between the two cards: 12 for an item, and 20 for a weapon, whose
    // foot holds the taller group of card bar and upgrade icon.
    view.icon = MenuIcon(scene, root.transform(), "Icon/Coin", kCentre, {132, 132}, {0, iconY});
}

}  // namespace

Template ItemStoreViewTemplate() {
    return Template{
        "ItemStore", [](GameObject& root) {
            Scene& scene = root.scene();
            auto* view = root.AddComponent<ItemStore>();
            CardFace(*view, 12);
            // This caption and the price strip below use the same place and size, so only one of
            // them can be read at a time. The view gets a pointer to the strip alone; nothing here
            // hands it the caption.
            RectTransform* owned =
                MenuBox(scene, root.transform(), "owned", kBottom, {214, 58}, {0, 10}, Color::Clear());
            UiText* ownedText = MenuLabel(scene, owned->transform(), 28);
            ownedText->color = MenuLook::kGreen;
            SayInBothLanguages(*ownedText, "Owned", "Куплено");
            RectTransform* strip =
                MenuBox(scene, root.transform(), "lockPanel", kBottom, {214, 58}, {0, 10}, MenuLook::kGrey);
            view->lockPanel = strip->gameObject()->GetComponent<UiImage>();
            view->lockPanel->raycastTarget = false;
            // The strip is created grey, and the green goes to the view as data, so a change of
            // palette is made here and not in the view.
            view->availableColor = MenuLook::kGreen;
            MenuIcon(scene, strip->transform(), "Icon/Coin", {0, 0.5f}, {40, 40}, {36, 0});
            RectTransform* amount =
                MenuBox(scene, strip->transform(), "price", {1, 0.5f}, {130, 58}, {-12, 0}, Color::Clear());
            // Left alignment keeps the first digit at the same distance from the coin, whether the
            // price is 5 or 5000.
            view->price = MenuLabel(scene, amount->transform(), 34, TextAnchor::MiddleLeft);
        }};
}

Template WeaponStoreViewTemplate() {
    return Template{
        "WeaponStore", [](GameObject& root) {
            Scene& scene = root.scene();
            auto* view = root.AddComponent<WeaponStore>();
            CardFace(*view, 20);
            // A weapon's price is the base of its upgrades: the detail view shows what
            // the next level costs, the card does not.
            RectTransform* price =
                MenuBox(scene, root.transform(), "price", kBottom, {10, 10}, {}, Color::Clear());
            view->price = MenuLabel(scene, price->transform(), 10);
            // The label is still made and given to the view, so its price pointer is set, but
            // switching its object off keeps the number off the card.
            price->gameObject()->SetActive(false);
            // The 52 down matches the title's offset of 8 plus its height of 44. The info button
            // uses the same figure, so a change to the title's box means changing both.
            RectTransform* level =
                MenuBox(scene, root.transform(), "txtLvl", {0, 1}, {110, 36}, {12, -52}, Color::Clear());
            view->txtLvl = MenuLabel(scene, level->transform(), 24, TextAnchor::MiddleLeft);
            view->txtLvl->color = MenuLook::kGold;
            RectTransform* track = MenuBox(scene, root.transform(), "cardsBar", kBottom, {196, 34}, {10, 16},
                                           MenuLook::kPanelEdge);
            // The fill and the count label are children of the track, so switching this one object
            // carries the whole bar with it.
            view->cardsBar = track->gameObject();
            // Writing a new cardsProgress is enough to move the fill. The label does not follow it
            // and needs its text set separately, which is why it is returned.
            view->txtCountCards = CardsBar(scene, *track, &view->cardsProgress);
            view->iconUpgrade =
                MenuIcon(scene, root.transform(), "Icon/Upgrade", {0, 0}, {44, 44}, {2, 10})->gameObject();
            view->btnInfo = MenuPictureButton(scene, root.transform(), "btnInfo", "Icon/Info", {1, 1},
                                              {50, 50}, {-6, -52});
            RectTransform* lock = MenuCover(scene, root.transform(), "lockPanel", MenuLook::kShade);
            view->lockPanel = lock->gameObject()->GetComponent<UiImage>();
            // The shade spans the whole card, so it has to let the pointer through to the buy and
            // info buttons it covers.
            view->lockPanel->raycastTarget = false;
            // The lock and the hint hang under the shade, so deactivating the shade's object hides
            // them too.
            MenuIcon(scene, lock->transform(), "Icon/Lock", kCentre, {80, 80}, {0, 6});
            RectTransform* hint =
                MenuBox(scene, lock->transform(), "hint", kBottom, {220, 50}, {0, 12}, Color::Clear());
            SayInBothLanguages(*MenuLabel(scene, hint->transform(), 24), "From the chest", "Из сундука");
        }};
}

ItemInfo* BuildItemInfo(Scene& scene, Transform& parent) {
    RectTransform* shade = MenuCover(scene, parent, "itemInfo", MenuLook::kShade);
    // The component goes on the outermost object of the panel, so it lives as long as the parts it
    // points to and the bar that reads its cardsProgress.
    auto* info = shade->gameObject()->AddComponent<ItemInfo>();
    RectTransform* panel =
        MenuFramedBox(scene, shade->transform(), "panel", kCentre, {980, 620}, {0, 0}, MenuLook::kPanel);

    // An invisible cover that groups the weapon's details so they can be switched as one. The
    // panelHowToGet cover below fills the same panel, so the two are alternatives.
    RectTransform* page = MenuCover(scene, panel->transform(), "panelInfo", Color::Clear());
    info->panelInfo = page->gameObject();
    RectTransform* picture =
        MenuFramedBox(scene, page->transform(), "picture", {0, 0.5f}, {340, 340}, {50, 30}, MenuLook::kCard);
    info->icon = MenuIcon(scene, picture->transform(), "Icon/Coin", kCentre, {290, 290}, {0, 0});
    RectTransform* name =
        MenuBox(scene, page->transform(), "title", {0, 1}, {450, 70}, {430, -50}, Color::Clear());
    info->title = MenuLabel(scene, name->transform(), 52, TextAnchor::MiddleLeft);
    // Long names shrink before they reach the close button.
    FitOnOneLine(*info->title, 28);
    info->title->color = MenuLook::kGold;
    RectTransform* level =
        MenuBox(scene, page->transform(), "txtLvl", {0, 1}, {500, 50}, {430, -125}, Color::Clear());
    info->txtLvl = MenuLabel(scene, level->transform(), 38, TextAnchor::MiddleLeft);
    RectTransform* damage =
        MenuBox(scene, page->transform(), "info_1", {0, 1}, {500, 50}, {430, -180}, Color::Clear());
    info->info_1 = MenuLabel(scene, damage->transform(), 38, TextAnchor::MiddleLeft);
    // The offsets of this row depend on each other: the card picture at 426 is 56 wide and reaches
    // 482, the track runs from 490 to 910, and the upgrade icon follows at 920.
    RectTransform* track =
        MenuBox(scene, page->transform(), "cardBar", {0, 1}, {420, 46}, {490, -260}, MenuLook::kPanelEdge);
    info->txtCountCards = CardsBar(scene, *track, &info->cardsProgress);
    MenuIcon(scene, page->transform(), "Icon/Card", {0, 1}, {56, 56}, {426, -255});
    info->iconUpgrade =
        MenuIcon(scene, page->transform(), "Icon/Upgrade", {0, 1}, {52, 52}, {920, -257})->gameObject();

    RectTransform* upgrade =
        MenuBox(scene, page->transform(), "btnUpgrade", {0, 0}, {440, 120}, {450, 60}, MenuLook::kGreen);
    info->btnUpgrade = upgrade->gameObject()->AddComponent<Button>();
    // The button starts green; both colours are passed on so that the panel can switch between
    // them.
    info->availableUpgradeColor = MenuLook::kGreen;
    info->notAvailableUpgradeColor = MenuLook::kGrey;
    RectTransform* caption =
        MenuBox(scene, upgrade->transform(), "caption", kTop, {440, 60}, {0, -4}, Color::Clear());
    SayInBothLanguages(*MenuLabel(scene, caption->transform(), 40), "Upgrade", "Улучшить");
    MenuIcon(scene, upgrade->transform(), "Icon/Coin", kBottom, {42, 42}, {-60, 12});
    RectTransform* cost =
        MenuBox(scene, upgrade->transform(), "txtPrice", kBottom, {140, 50}, {40, 8}, Color::Clear());
    info->txtPrice = MenuLabel(scene, cost->transform(), 36, TextAnchor::MiddleLeft);

    RectTransform* howTo = MenuCover(scene, panel->transform(), "panelHowToGet", Color::Clear());
    info->panelHowToGet = howTo->gameObject();
    MenuIcon(scene, howTo->transform(), "Icon/Chest", kTop, {240, 240}, {0, -60});
    RectTransform* howText =
        MenuBox(scene, howTo->transform(), "text", kBottom, {820, 240}, {0, 50}, Color::Clear());
    // The 10 is plain text in both languages, so a change to the number of cards a chest needs
    // must be made here by hand.
    SayInBothLanguages(
        *MenuLabel(scene, howText->transform(), 40),
        "Weapons come from the chest. Collect 10 cards and open it: it gives a weapon and cards to "
        "upgrade it.",
        "Оружие выпадает из сундука. Собери 10 карточек и открой его: он даст оружие и карточки "
        "для его улучшения.");

    // These are passed as functions and not called here, so the panel can ask for a weapon's
    // damage or upgrade it without knowing the catalogue itself.
    info->weaponDamage = CatalogueWeaponDamage;
    info->upgradeWeapon = UpgradeCatalogueWeapon;
    // The close button belongs to the panel and not to either page, so it stays whichever page is
    // showing.
    AddMenuCloseButton(scene, *panel, *shade->gameObject());
    return info;
}

}  // namespace rb
