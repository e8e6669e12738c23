/*
 * Builds the main menu in code: a backdrop, buttons and counters, then modal panels, all under one
 * canvas, and an advert card on a second canvas above it. BuildMenuScene creates the Menu
 * component and passes it to builders that store labels, buttons and panels in it for use after
 * the build. Order matters twice: later siblings cover earlier ones, so the modals come after the
 * buttons, and the defeat warning needs the mission panel already made. Texts are fixed in the
 * language of the build, so closing the settings screen loads the scene again.
 */
#include "content/menu/menu_scene.h"

#include <tuple>

#include <fmt/format.h>

#include "content/catalogue/items_catalogue.h"
#include "content/menu/card_offers_data.h"
#include "content/menu/menu_widgets.h"
#include "content/menu/store_views.h"
#include "content/missions/challenge_play.h"
#include "content/missions/mission_catalog.h"
#include "content/overlays/settings_screen.h"
#include "content/ui/ui_buttons.h"
#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_screen.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/oriented_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/upright_canvas_scale.h"
#include "game/interface/chest/chest_rules.h"
#include "game/interface/chest/panel_chest_reward.h"
#include "game/interface/menu/menu.h"
#include "game/interface/menu/panel_challenge.h"
#include "game/interface/menu/panel_missions.h"
#include "game/interface/settings/settings_panel.h"
#include "game/interface/store/item_buy_cards.h"
#include "game/interface/store/item_info.h"
#include "game/interface/store/store.h"
#include "game/level/language.h"
#include "game/services/advert_card_panel.h"
#include "game/services/advertising.h"
#include "game/services/check_game_version.h"
#include "game/services/zarvo_cross_ad.h"

namespace rb {

namespace {

using namespace MenuLook;

constexpr int kMissionColumns = 6;
constexpr int kStoreColumns = 7;
// Held upright the canvas matches a 1080-wide screen's width; the lists take more rows.
constexpr int kUprightMissionColumns = 3;
constexpr int kUprightStoreColumns = 4;
constexpr Vec2 kStoreSpacing{16, 16};
// From the right edge to the challenge button's left side.
constexpr float kTopBarWidth = 1010;
constexpr Vec2 kUprightStoreSize{1040, 1560};
// Upright, the panels as wide as a 1080-wide screen leaves them, their controls at full size.
constexpr float kUprightPanelWidth = 1040;
constexpr int kUprightKeyColumns = 7;

// The grid's shape as built, and the one it takes held upright.
void ShapeGridWhenUpright(GridLayoutGroup& grid, OrientedRect& arrange, GridShape upright) {
    // Copies what the grid holds now, so its cell size, spacing and columns must be set before
    // this call; a later change to the grid would not reach the landscape shape.
    arrange.landscapeGrid = {grid.cellSize, grid.spacing, grid.columns};
    arrange.portraitGrid = upright;
}

// A modal panel: a shade over the screen that catches the pointer and, while shown, the keys, a
// framed panel with a header and a close button. Returns the shade (what opens and closes) and the
// panel.
struct Modal {
    RectTransform* shade;
    RectTransform* panel;
};

// The shade comes back still active. Components that run a modal are put on the shade, not on the
// panel, and whoever hides the shade hides the panel with it.
Modal MakeModal(Scene& scene, Transform& root, const char* name, Vec2 size, const char* english,
                const char* russian) {
    Modal modal;
    modal.shade = ColorCover(scene, root, name, kShade);
    modal.shade->gameObject()->AddComponent<InputScreen>();
    // A child of the shade, so that one SetActive on the shade shows or hides the whole modal.
    modal.panel = MenuFramedBox(scene, modal.shade->transform(), "panel", {kCentre, size, {0, 0}}, kPanel);
    FitInsideParent(*modal.panel);
    // Narrower than the panel by 200 units, 100 on each side, to keep the centred title off the
    // corner where the close button goes. The shop's 1780 gives a header of 1580.
    RectTransform* header =
        PlacedBox(scene, modal.panel->transform(), "header", {kTop, {size.x - 200, 90}, {0, -16}});
    UiText* title = MenuLabel(scene, header->transform(), 58);
    title->color = kGold;
    SayInBothLanguages(*title, english, russian);
    return modal;
}

// A wide button with a caption (and a picture on its left when given).
Button* BigButton(Scene& scene, Transform& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 offset,
                  Color color, const char* picture, const char* english, const char* russian) {
    RectTransform* rect = MenuFramedBox(scene, parent, name, {anchor, size, offset}, color);
    // Leaves 15 units above and below the picture: a button 140 high gets a picture of 110. It
    // starts 18 from the left edge, so the caption begins at 110 + 18 = 128; without a picture it
    // begins at 14.
    const float pictureSide = size.y - 30;
    if (picture)
        Icon(scene, rect->transform(), "picture", {{0, 0.5f}, {pictureSide, pictureSide}, {18, 0}}, picture);
    RectTransform* caption = CoverBox(scene, rect->transform(), "caption");
    caption->SetOffsetMin({picture ? pictureSide + 18 : 14, 0});
    caption->SetOffsetMax({-14, 0});
    // The text size follows the button's height: 140 gives about 59 units, and the touch height of
    // 126 gives about 53. A long caption is then fitted on the one line.
    UiText* label = MenuLabel(scene, caption->transform(), size.y * 0.42f);
    FitOnOneLine(*label, 20);
    SayInBothLanguages(*label, english, russian);
    // The Button goes on the rim that MenuFramedBox returns. The face above the rim ignores the
    // pointer, so a press anywhere on the box reaches this object.
    return rect->gameObject()->AddComponent<Button>();
}

// A rounded counter of the top bar: picture and number.
UiText* Counter(Scene& scene, Transform& root, const char* name, const char* picture, Vec2 offset) {
    // The offset is measured from the top-right corner to the pill's right edge. With a width of
    // 250, the coins at -410 reach left to -660 and the cards at -140 reach to -390, which leaves
    // 20 between them.
    RectTransform* pill = MenuFramedBox(scene, root, name, {kTopRight, {250, 84}, offset}, kPanel);
    Icon(scene, pill->transform(), "picture", {{0, 0.5f}, {64, 64}, {12, 0}}, picture);
    RectTransform* number = PlacedBox(scene, pill->transform(), "number", {{1, 0.5f}, {160, 84}, {-14, 0}});
    return MenuLabel(scene, number->transform(), 44, TextAnchor::MiddleRight);
}

void BuildBackdrop(Scene& scene, Transform& root) {
    // Scenery must not take the pointer, so the backdrop and both ground bands are switched off as
    // targets.
    ColorCover(scene, root, "backdrop", kBackdrop)->gameObject()->GetComponent<UiImage>()->raycastTarget =
        false;
    // Each entry is a lower edge, an upper edge and a colour, the edges as fractions of the
    // screen's height. At 1080 units the brown band covers 0 to about 130 and the green one lies
    // on it up to about 173.
    for (const auto& [from, to, color] : {std::tuple{0.0f, 0.12f, Color::Rgb(96, 66, 44)},
                                          std::tuple{0.12f, 0.16f, Color::Rgb(84, 150, 62)}}) {
        RectTransform* band = ColorCover(scene, root, "ground", color);
        band->SetAnchors({0, from}, {1, to});
        // Zero offsets put the band's edges exactly on its anchors, so it keeps its share of the
        // screen at any size.
        band->SetOffsetMin({});
        band->SetOffsetMax({});
        band->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    }
    // From the left edge to the top bar's buttons, shrinking where the screen is narrow.
    RectTransform* name = PlacedBox(scene, root, "title", {kTopLeft, {0, 130}, {60, -30}});
    name->SetAnchorMax(kTopRight);
    // With the anchors spread from left to right, the width here is a difference from the
    // parent's. A canvas 1920 wide gives 1920 - 1010 - 80 = 830, so the title runs from 60 to 890
    // and stops 20 short of the top bar at 910. The size must follow the anchor change, which
    // alters its meaning.
    name->SetSizeDelta({-kTopBarWidth - 80, 130});
    ArrangeWhenUpright(*name, {kTopLeft, {560, 120}, {40, -172}});
    UiText* title = MenuLabel(scene, name->transform(), 110, TextAnchor::MiddleLeft);
    // Lets the text shrink from 110 to as little as 40 when the box gets narrow.
    title->bestFit = true;
    title->maxSize = 110;
    title->minSize = 40;
    title->text = "RAGBRAWL";
    title->color = kGold;
}

Template MissionButtonTemplate() {
    // The builder captures nothing and takes the scene from the object it is given, so the
    // template stays valid after this function returns.
    return Template{"BtnMission", [](GameObject& root) {
                        Scene& scene = root.scene();
                        auto* view = root.AddComponent<BtnMission>();
                        RequireRectTransform(root);
                        root.AddComponent<UiImage>()->color = kBlue;
                        view->btnMission = root.AddComponent<Button>();
                        Icon(scene, root.transform(), "picture", {kTop, {80, 80}, {0, -22}}, "Icon/Play");
                        RectTransform* name =
                            PlacedBox(scene, root.transform(), "labelTitle", {kBottom, {210, 70}, {0, 14}});
                        view->labelTitle = MenuLabel(scene, name->transform(), 36);
                    }};
}

PanelMissions* BuildMissions(Scene& scene, Transform& root) {
    RectTransform* panel =
        MenuFramedBox(scene, root, "panelMissions", {kCentre, {1560, 560}, {0, 20}}, kPanel);
    FitInsideParent(*panel);
    ArrangeWhenUpright(*panel, {kTop, {786, 812}, {0, -306}});
    RectTransform* header = PlacedBox(scene, panel->transform(), "header", {kTop, {900, 80}, {0, -14}});
    SayInBothLanguages(*MenuLabel(scene, header->transform(), 52), "Missions", "Миссии");
    RectTransform* list = CoverBox(scene, panel->transform(), "missionParent");
    list->SetOffsetMin({30, 30});
    list->SetOffsetMax({-30, -110});
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    // The list is 1560 - 60 = 1500 wide, and six cells with five gaps take 6 * 226 + 5 * 24 =
    // 1476. Its height of 420 holds two rows, 2 * 190 + 24 = 404, so twelve missions fit.
    grid->cellSize = {226, 190};
    grid->spacing = {24, 24};
    grid->columns = kMissionColumns;
    OrientedRect& arrange = *list->gameObject()->AddComponent<OrientedRect>();
    // The list keeps the same margins inside the panel both ways up; only the panel around it and
    // the grid's shape change.
    arrange.landscape = arrange.portrait = RectPlacement::Of(*list);
    // Made to measure for the upright panel: 786 - 60 = 726 is exactly 3 * 226 + 2 * 24, and 812 -
    // 140 = 672 is exactly 4 * 156 + 3 * 16. Twelve missions fill it, so a thirteenth needs new
    // numbers here.
    ShapeGridWhenUpright(*grid, arrange, {{226, 156}, {24, 16}, kUprightMissionColumns});
    auto* missions = panel->gameObject()->AddComponent<PanelMissions>();
    // No mission buttons are made here: the panel gets the template, the parent for the buttons
    // and the data of each mission in catalogue order.
    missions->btnMissionTemplate = MissionButtonTemplate();
    missions->missionParent = &list->transform();
    const bool rus = Language::Rus();
    for (const MissionDef& mission : MissionCatalog::All()) {
        MissionData data;
        data.idx = mission.number;
        data.title =
            rus ? fmt::format("Миссия {0}", mission.number) : fmt::format("Mission {0}", mission.number);
        missions->missions.push_back(data);
    }
    return missions;
}

Store* BuildStore(Scene& scene, Transform& root) {
    const Modal modal = MakeModal(scene, root, "Store", {1780, 1000}, "SHOP", "МАГАЗИН");
    auto* store = modal.shade->gameObject()->AddComponent<Store>();
    RectTransform* list = CoverBox(scene, modal.panel->transform(), "itemsParent");
    list->SetOffsetMin({30, 30});
    // Under the close button.
    list->SetOffsetMax({-30, -150});
    auto* grid = list->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = kStoreCardSize;
    grid->spacing = kStoreSpacing;
    grid->columns = kStoreColumns;
    OrientedRect& arrange = *list->gameObject()->AddComponent<OrientedRect>();
    arrange.landscape = arrange.portrait = RectPlacement::Of(*list);
    ShapeGridWhenUpright(*grid, arrange, {kStoreCardSize, kStoreSpacing, kUprightStoreColumns});
    // Fewer columns, more rows: the panel is narrower and taller, its close button in view.
    ArrangeWhenUpright(*modal.panel, {kCentre, kUprightStoreSize, {0, 0}});
    store->itemsParent = &list->transform();
    store->ItemStoreTemplate = ItemStoreViewTemplate();
    store->weaponStoreTemplate = WeaponStoreViewTemplate();
    // The store holds a pointer to the catalogue, not a copy, so the catalogue has to outlive the
    // scene.
    store->catalogue = &TheItemsHolder();
    AddMenuCloseButton(scene, *modal.panel, *modal.shade->gameObject());
    // Made last and directly under the shade, so it is drawn over the shop panel and goes away
    // with the shop when the shade is hidden.
    store->itemInfo = BuildItemInfo(scene, modal.shade->transform());
    return store;
}

PanelChestReward* BuildChestReward(Scene& scene, Transform& root) {
    const Modal modal =
        MakeModal(scene, root, "panelChestReward", {820, 700}, "Chest opened!", "Сундук открыт!");
    auto* reward = modal.shade->gameObject()->AddComponent<PanelChestReward>();
    RectTransform* picture =
        MenuFramedBox(scene, modal.panel->transform(), "picture", {kCentre, {300, 300}, {0, 40}}, kCard);
    reward->icon = Icon(scene, picture->transform(), "picture", {kCentre, {260, 260}, {0, 0}}, "Icon/Coin");
    RectTransform* count = PlacedBox(scene, picture->transform(), "count", {{1, 0}, {150, 80}, {60, -20}});
    reward->count = MenuLabel(scene, count->transform(), 64);
    reward->count->color = kGold;
    RectTransform* name = PlacedBox(scene, modal.panel->transform(), "title", {kBottom, {700, 70}, {0, 158}});
    reward->title = MenuLabel(scene, name->transform(), 50);
    Button* ok = BigButton(scene, modal.panel->transform(), "btnOk", kBottom, {360, kMenuTouchSide}, {0, 30},
                           kGreen, nullptr, "Great!", "Отлично!");
    // The listener keeps a Ref and tests it before use, because a plain pointer could not tell
    // whether the shade still exists. This modal has no corner close button, so the OK button is
    // what hides it.
    Ref<GameObject> shown(modal.shade->gameObject());
    ok->onClick.AddListener(ok, [shown] {
        if (shown) shown->SetActive(false);
    });
    // Worked out once from the catalogue while the menu is built, not at each chest.
    reward->weapons = ChestRules::CatalogueWeapons(TheItemsHolder());
    return reward;
}

// Both x values are centre positions measured from the middle of the panel, the first for
// landscape and the second for upright. The offer itself is handed to the view, and its labels and
// button are filled in below.
ItemBuyCards* BuildOffer(Scene& scene, Transform& parent, const CardOffer& offer, float x, float uprightX) {
    RectTransform* card = MenuFramedBox(scene, parent, "offer", {kCentre, {320, 400}, {x, -30}}, kCard);
    PlaceWhenUpright(*card, {uprightX, -30});
    auto* view = card->gameObject()->AddComponent<ItemBuyCards>();
    view->Set(offer);
    Icon(scene, card->transform(), "picture", {kTop, {150, 150}, {0, -16}}, "Icon/Card");
    RectTransform* count = PlacedBox(scene, card->transform(), "txtCount", {kCentre, {300, 80}, {0, 0}});
    view->txtCount = MenuLabel(scene, count->transform(), 60);
    view->txtCount->color = kGold;
    RectTransform* buy = ColorBox(scene, card->transform(), "btnBuy",
                                  {kBottom, {260, kMenuTouchSide}, {0, 22}}, offer.availableColor);
    view->btnBuy = buy->gameObject()->AddComponent<Button>();
    Icon(scene, buy->transform(), "picture", {{0, 0.5f}, {54, 54}, {26, 0}}, "Icon/Coin");
    RectTransform* price =
        PlacedBox(scene, buy->transform(), "txtPrice", {{1, 0.5f}, {160, kMenuTouchSide}, {-20, 0}});
    view->txtPrice = MenuLabel(scene, price->transform(), 44, TextAnchor::MiddleLeft);
    return view;
}

GameObject* BuildCardOffers(Scene& scene, Transform& root, Menu& menu) {
    const Modal modal = MakeModal(scene, root, "panelBuyCards", {1180, 700}, "Get cards", "Купить карточки");
    RectTransform* hint = PlacedBox(scene, modal.panel->transform(), "hint", {kTop, {1000, 50}, {0, -104}});
    SayInBothLanguages(*MenuLabel(scene, hint->transform(), 34), "10 cards open the chest",
                       "10 карточек открывают сундук");
    const std::vector<CardOffer>& offers = TheCardOffers();
    const float step = 360, uprightStep = 340;
    // Centres the row, counted in steps. Three offers start at -1 and stand at -360, 0 and 360, or
    // at -340, 0 and 340 upright; two stand at -180 and 180. With no offers the unsigned
    // subtraction wraps round, but the loop does not run and the result goes unused.
    const float first = -static_cast<float>(offers.size() - 1) / 2;
    for (size_t i = 0; i < offers.size(); ++i) {
        const float place = first + static_cast<float>(i);
        // Appended in the order of the data. Three cards 320 wide take 2 * 360 + 320 = 1040 of the
        // panel's 1180, and 1000 of its 1040 upright; a fourth would take 1400 and stick out.
        menu.itemsBuyCards.push_back(
            BuildOffer(scene, modal.panel->transform(), offers[i], place * step, place * uprightStep));
    }
    ArrangeWhenUpright(*modal.panel, {kCentre, {kUprightPanelWidth, 700}, {0, 0}});
    AddMenuCloseButton(scene, *modal.panel, *modal.shade->gameObject());
    return modal.shade->gameObject();
}

void BuildTopBar(Scene& scene, Transform& root, Menu& menu) {
    menu.allCoins = Counter(scene, root, "allCoins", "Icon/Coin", {-410, -30});
    menu.allCards = Counter(scene, root, "allCards", "Icon/Card", {-140, -30});
    Button* settings =
        TouchPictureButton(scene, root, "btnSettings",
                           {kTopRight, {kMenuTouchSide, kMenuTouchSide}, {-15, -9}}, "Icon/Gear", 84);
    Scene* where = &scene;
    settings->onClick.AddListener(settings, [where] {
        SettingsPanel& screen = OpenSettingsScreen(*where);
        // The menu's texts are made in the language of the moment: a new language needs a new menu.
        screen.onClosed.AddListener(&screen, [] {
            // Asks for the scene shown at the moment of closing and does nothing when there is
            // none. The load happens on every close, whether or not the language changed.
            if (Scene* shown = SceneManager::Current()) SceneManager::LoadScene(shown->name());
        });
    });
}

void BuildMainButtons(Scene& scene, Transform& root, Menu& menu, const MenuSceneSettings& settings) {
    // High enough off the bottom edge for the screenshot notice under them.
    menu.btnStore = BigButton(scene, root, "btnStore", kBottom, {360, 140}, {-190, 90}, kOrange, "Icon/Coin",
                              "SHOP", "МАГАЗИН");
    menu.btnChest = BigButton(scene, root, "btnChest", kBottom, {360, 140}, {190, 90}, kGreen, "Icon/Chest",
                              "Chest", "Сундук");
    for (Button* button : {menu.btnStore, menu.btnChest}) {
        RectTransform& rect = *button->GetComponent<RectTransform>();
        // Only the height changes, from 90 to 172; x is read back from the landscape placement so
        // that the pair stays side by side.
        PlaceWhenUpright(rect, {rect.anchoredPosition().x, 172});
    }
    Button* more = BigButton(scene, root, "btnMoreGames", {0, 0}, {260, kMenuTouchSide}, {40, 110}, kBlue,
                             nullptr, "More Games", "Больше Игр");
    // Upright, beside the title.
    ArrangeWhenUpright(*more->GetComponent<RectTransform>(), {kTopRight, {340, kMenuTouchSide}, {-40, -170}});
    auto* promotion = more->gameObject()->AddComponent<ZarvoCrossAd>();
    promotion->btnAd = more;
    promotion->address = settings.services.crossPromotionAddress;
}

Button* KeyButton(Scene& scene, Transform& parent, const std::string& caption) {
    // Size and offset stay empty because the grid in BuildChallenge gives each key its cell.
    RectTransform* key = MenuFramedBox(scene, parent, "key", {kCentre, {}, {}}, kCard);
    MenuLabel(scene, key->transform(), 50)->text = caption;
    return key->gameObject()->AddComponent<Button>();
}

// The challenge panel: the code typed so far, the reason a code was refused, a key for each
// character of the codes' alphabet, erase and play.
PanelChallenge* BuildChallenge(Scene& scene, Transform& root) {
    const Modal modal = MakeModal(scene, root, "panelChallenge", {1180, 1000}, "Challenge", "Вызов");
    auto* panel = modal.shade->gameObject()->AddComponent<PanelChallenge>();
    Transform& face = modal.panel->transform();
    RectTransform* field = MenuFramedBox(scene, face, "field", {kTop, {700, 100}, {0, -120}}, kBackdrop);
    panel->txtCode = MenuLabel(scene, field->transform(), 64);
    panel->txtCode->color = kGold;
    RectTransform* message = PlacedBox(scene, face, "message", {kTop, {1040, 70}, {0, -232}});
    panel->txtMessage = MenuLabel(scene, message->transform(), 34);
    panel->txtMessage->color = Color::Rgb(255, 140, 120);
    // Exactly four rows of eight keys: 8 * 126 + 7 * 10 = 1078 wide and 4 * 126 + 3 * 10 = 534
    // high. The alphabet may therefore have up to 32 characters before the keys leave this box.
    RectTransform* keys = PlacedBox(scene, face, "keys", {kBottom, {1078, 534}, {0, 150}});
    auto* grid = keys->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {kMenuTouchSide, kMenuTouchSide};
    grid->spacing = {10, 10};
    grid->columns = 8;
    // Upright, a column fewer and a row more in a narrower, taller panel.
    const Vec2 cell = grid->cellSize;
    // Seven columns take 7 * 126 + 6 * 10 = 942, and five rows take 5 * 126 + 4 * 10 = 670, room
    // for 35 keys. The panel grows to 1200 to hold the extra row.
    OrientedRect& arrangeKeys = ArrangeWhenUpright(*keys, {kBottom, {942, 670}, {0, 150}});
    ShapeGridWhenUpright(*grid, arrangeKeys, {cell, grid->spacing, kUprightKeyColumns});
    ArrangeWhenUpright(*modal.panel, {kCentre, {kUprightPanelWidth, 1200}, {0, 0}});
    // Goes through the alphabet byte by byte, so each of its characters must be a single byte.
    for (char c : std::string_view(kChallengeAlphabet)) {
        Button* key = KeyButton(scene, keys->transform(), std::string(1, c));
        // The character is captured by value, since the loop variable is gone by the time a key is
        // pressed.
        key->onClick.AddListener(panel, [panel, c] { panel->Type(c); });
    }
    panel->btnErase = BigButton(scene, face, "btnErase", kBottom, {360, kMenuTouchSide}, {-200, 12}, kGrey,
                                nullptr, "Erase", "Стереть");
    panel->btnPlay = BigButton(scene, face, "btnPlay", kBottom, {360, kMenuTouchSide}, {200, 12}, kGreen,
                               "Icon/Play", "Play", "Играть");
    // The language is asked for when a level starts, not when the panel is built.
    panel->start = [](const LevelTerms& terms) { return ChallengePlay::Start(terms, Language::Rus()); };
    AddMenuCloseButton(scene, *modal.panel, *modal.shade->gameObject());
    // Starts hidden; the handler in BuildChallengeButton shows the shade and then calls Open.
    modal.shade->gameObject()->SetActive(false);
    return panel;
}

// Said once, before the first mission a player starts: a defeat starts the profile anew.
void BuildDefeatWarning(Scene& scene, Transform& root, PanelMissions& missions) {
    const Modal modal = MakeModal(scene, root, "panelDefeatWarning", {1240, 560}, "Before your first fight",
                                  "Перед первым боем");
    RectTransform* body =
        PlacedBox(scene, modal.panel->transform(), "txtWarning", {kCentre, {1120, 240}, {0, 30}});
    // Only the English sentence is given, with no Russian beside it as in the captions, so the
    // translation has to come from Language::Text and the wording here must match what it knows.
    MenuLabel(scene, body->transform(), 46)->text = Language::Text(
        "A defeat starts your profile anew: its coins, cards, items and weapons are lost. A win keeps them.");
    // The mission panel gets both the button and the shade, so it can put the warning in front of
    // a start and go on once the player agrees.
    missions.btnWarnedPlay = BigButton(scene, modal.panel->transform(), "btnPlay", kBottom, {400, 110},
                                       {0, 36}, kGreen, "Icon/Play", "Play", "Играть");
    AddMenuCloseButton(scene, *modal.panel, *modal.shade->gameObject());
    missions.defeatWarning = modal.shade->gameObject();
}

void BuildChallengeButton(Scene& scene, Transform& root, Menu& menu) {
    // The left side lies at 690 + 320 = 1010 from the right edge, which is kTopBarWidth; move or
    // widen this button and that constant must follow, or the title runs under it. The right side
    // clears the coin counter by 30.
    Button* open = BigButton(scene, root, "btnChallenge", kTopRight, {320, kMenuTouchSide}, {-690, -9}, kBlue,
                             nullptr, "Challenge", "Вызов");
    // The panel is made later, so that it covers the menu's buttons, this one included.
    Ref<Menu> owner(&menu);
    // The panel is looked up through the menu at each press, because it is not yet set while this
    // listener is being made.
    open->onClick.AddListener(open, [owner] {
        if (!owner || !owner->panelChallenge) return;
        owner->panelChallenge->gameObject()->SetActive(true);
        owner->panelChallenge->Open();
    });
}

void BuildVersionCheck(Scene& scene, Transform& root, const MenuSceneSettings& settings) {
    RectTransform* notice =
        MenuFramedBox(scene, root, "newVersion", {{1, 0}, {460, 70}, {-40, 60}}, Color::Rgb(190, 90, 40));
    SayInBothLanguages(*MenuLabel(scene, notice->transform(), 32), "A new version is out",
                       "Вышла новая версия");
    notice->gameObject()->SetActive(false);
    // The check sits on an object of its own, which stays active while the notice is hidden. The
    // notice appears only when versionNotMatch fires.
    auto* check = scene.CreateObject("CheckGameVersion")->AddComponent<CheckGameVersion>();
    check->pageAddress = settings.services.versionPageAddress;
    check->companyName = settings.services.companyName;
    check->gameName = settings.services.gameName;
    Ref<GameObject> shown(notice->gameObject());
    check->versionNotMatch.AddListener(check, [shown] {
        if (shown) shown->SetActive(true);
    });
}

void BuildSaveTrouble(Scene& scene, Transform& root, Menu& menu) {
    RectTransform* notice =
        MenuFramedBox(scene, root, "saveTrouble", {{0.5f, 0}, {1100, 70}, {0, 200}}, Color::Rgb(150, 40, 40));
    // A notice, not a button: clicks go through it.
    notice->gameObject()->GetComponent<UiImage>()->raycastTarget = false;
    menu.txtSaveTrouble = MenuLabel(scene, notice->transform(), 30);
    // The menu gets the label and the box separately: no text is set here, and the box stays
    // hidden until it is shown through this pointer.
    menu.saveTrouble = notice->gameObject();
    notice->gameObject()->SetActive(false);
}

void BuildAdvertCard(Scene& scene, const MenuSceneSettings& settings) {
    auto* canvas = scene.CreateObject("Advert Canvas")->AddComponent<Canvas>();
    canvas->matchWidthOrHeight = 1;
    canvas->gameObject()->AddComponent<UprightCanvasScale>();
    // Puts the card over the menu's canvas, which sets no order of its own, whatever the order in
    // which the two were made.
    canvas->SetSortingOrder(100);
    // The view sits on the canvas and not on the card, so hiding the card leaves the view active
    // and able to show it again.
    auto* view = canvas->gameObject()->AddComponent<AdvertCardPanel>();
    // May be null when adverts are off; the card is built all the same and stays hidden at the end
    // of this function.
    view->adverts = settings.adverts;
    RectTransform* shade = ColorCover(scene, canvas->transform(), "card", Color::Rgb(4, 6, 12, 225));
    view->card = shade->gameObject();
    shade->gameObject()->AddComponent<InputScreen>();
    RectTransform* panel =
        MenuFramedBox(scene, shade->transform(), "panel", {kCentre, {1100, 620}, {0, 0}}, kPanel);
    FitInsideParent(*panel);
    RectTransform* header = PlacedBox(scene, panel->transform(), "header", {kTop, {900, 90}, {0, -20}});
    view->header = MenuLabel(scene, header->transform(), 56);
    view->header->color = kGold;
    Icon(scene, panel->transform(), "picture", {{0, 0.5f}, {220, 220}, {60, 10}}, "Icon/Chest");
    RectTransform* body = PlacedBox(scene, panel->transform(), "body", {{1, 0.5f}, {700, 300}, {-60, 10}});
    view->body = MenuLabel(scene, body->transform(), 44, TextAnchor::MiddleLeft);
    RectTransform* countdown =
        PlacedBox(scene, panel->transform(), "countdown", {kBottom, {900, 70}, {0, 40}});
    view->countdown = MenuLabel(scene, countdown->transform(), 38);
    // No listener is added here, unlike with the menu's other close buttons: the view holds the
    // button and the countdown label, and closing is left to it.
    view->btnClose = PictureButton(scene, panel->transform(), kMenuCloseButton,
                                   {kTopRight, {90, 90}, {-14, -14}}, "Icon/Close");
    shade->gameObject()->SetActive(false);
}

}  // namespace

void BuildMenuScene(Scene& scene, const MenuSceneSettings& settings) {
    // Whatever way a challenge level was left, the menu is the player's own again.
    ChallengePlay::End();
    // Stays open until the function returns, so it spans all the objects below, whose components
    // are added first and given their references afterwards.
    Scene::CreationBatch batch(scene);
    scene.CreateObject("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = {1920, 1080};
    canvas->matchWidthOrHeight = 1;  // the height holds; wider screens get more room at the sides
    canvas->gameObject()->AddComponent<UprightCanvasScale>();
    Transform& root = canvas->transform();
    auto* advertising = canvas->gameObject()->AddComponent<Advertising>();
    advertising->appKey = settings.services.advertsAppKey;

    BuildBackdrop(scene, root);
    // Must exist before the builders that fill it. It sits on the canvas object, which none of the
    // modals hides.
    auto* menu = canvas->gameObject()->AddComponent<Menu>();
    menu->panelMissions = BuildMissions(scene, root);
    BuildTopBar(scene, root, *menu);
    BuildMainButtons(scene, root, *menu, settings);
    BuildChallengeButton(scene, root, *menu);
    BuildVersionCheck(scene, root, settings);
    BuildSaveTrouble(scene, root, *menu);
    // From here on come the modals, after all the plain buttons and notices, so that each shade
    // covers them.
    menu->panelBuyCards = BuildCardOffers(scene, root, *menu);
    menu->panelChestReward = BuildChestReward(scene, root);
    menu->store = BuildStore(scene, root);
    menu->panelChallenge = BuildChallenge(scene, root);
    // Dereferences the mission panel, so it can only follow BuildMissions.
    BuildDefeatWarning(scene, root, *menu->panelMissions);
    BuildAdvertCard(scene, settings);
}

}  // namespace rb
