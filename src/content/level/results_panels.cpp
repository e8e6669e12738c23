/*
 * Assembles the two panels out of plain scene objects and hands back the component that drives
 * each. Both builders follow one path: a shade over the canvas that carries the panel component, a
 * window inside it, then texts and buttons whose pointers are stored in the component's fields,
 * and last the shade is switched off. Fixed captions are written here, while lines built with an
 * empty text are left for the component to fill. Perk cards and stat lines are handed over as
 * templates, so none exist until one is made from them.
 */
#include "content/level/results_panels.h"

#include "content/ui/ui_buttons.h"
#include "content/ui/ui_labels.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input_screen.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/interface/perks/panel_perks.h"
#include "game/interface/perks/perk_view.h"
#include "game/interface/results/panel_complete.h"
#include "game/interface/results/panel_defeat.h"
#include "game/level/language.h"

namespace rb {

namespace {

const Color kShade{0, 0, 0, 0.55f};
const Color kCard = Color::Rgb(34, 40, 56);
const Color kGo = Color::Rgb(74, 168, 84);
const Color kStop = Color::Rgb(196, 64, 52);
// Shared by the row of cards and the detail view that covers it, so the two stay in step. The
// width holds three cards of 300 with two gaps of 40, 900 + 80 = 980, and the height is that of a
// card.
constexpr Placement kPerkRow{{0.5f, 0}, {980, 340}, {0, 50}};

// The level dims behind a panel, and a tap beside the panel, a key or the wheel reaches nothing
// behind it.
RectTransform* Shade(Scene& scene, const char* name, Transform& canvas) {
    RectTransform* shade = ColorCover(scene, canvas, name, kShade);
    shade->gameObject()->AddComponent<InputScreen>();
    return shade;
}

UiText* Line(Scene& scene, Transform& parent, const Placement& at, const std::string& text, float size) {
    UiText* label = CoverLabel(scene, PlacedBox(scene, parent, "line", at)->transform(), size);
    label->text = text;
    return label;
}

// Only describes a card: the function runs on the root of each card made from the template. The
// back image and the main button sit on that root, while btnInfo is a child with a click of its
// own.
Template PerkCardTemplate() {
    return Template{
        "Perk", [](GameObject& root) {
            Scene& scene = root.scene();
            RequireRectTransform(root).SetSizeDelta({300, 340});
            auto* view = root.AddComponent<PerkView>();
            view->back = root.AddComponent<UiImage>();
            view->btnPerk = root.AddComponent<Button>();
            view->title = Line(scene, root.transform(), {{0.5f, 0.5f}, {250, 150}, {0, 85}}, "", 40);
            // Large enough for a finger where the panel shrinks on a phone held upright.
            view->btnInfo = CaptionButton(scene, root.transform(), "btnInfo",
                                          {{0.5f, 0}, {200, 150}, {0, 10}}, kCard, "?");
        }};
}

PerkInfo* BuildPerkInfo(Scene& scene, Transform& panel) {
    // Over the whole row of cards, which it hides while it shows.
    RectTransform* box = ColorBox(scene, panel, "PerkInfo", kPerkRow, kCard);
    auto* info = box->gameObject()->AddComponent<PerkInfo>();
    info->back = box->gameObject()->GetComponent<UiImage>();
    info->title = Line(scene, box->transform(), {{0.5f, 1}, {900, 80}, {0, -30}}, "", 46);
    info->txtDescr = Line(scene, box->transform(), {{0.5f, 0}, {900, 180}, {0, 40}}, "", 36);
    // Tapping the detail view closes it again.
    Ref<GameObject> shown(box->gameObject());
    // The handler keeps a Ref and tests it before use, so it does not depend on a bare pointer
    // still being good when the tap comes.
    box->gameObject()->AddComponent<Button>()->onClick.AddListener(box->gameObject(), [shown] {
        if (shown) shown->SetActive(false);
    });
    box->gameObject()->SetActive(false);
    return info;
}

PanelPerks* BuildPerkCards(Scene& scene, Transform& panel) {
    auto* rect = scene.CreateObject("panelPerks", &panel)->AddComponent<RectTransform>();
    rect->SetAnchors(kPerkRow.anchor, kPerkRow.anchor);
    rect->SetPivot(kPerkRow.anchor);
    rect->SetSizeDelta(kPerkRow.size);
    rect->SetAnchoredPosition(kPerkRow.offset);
    auto* row = rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 40;
    // Without forced expansion the cards keep their own width and the gap of 40, even when fewer
    // than three are offered.
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto* perks = rect->gameObject()->AddComponent<PanelPerks>();
    perks->perksParent = &rect->transform();
    perks->perkViewTemplate = PerkCardTemplate();
    // The detail view goes under the window and not under the row, where the layout group would
    // line it up as one more card. It is created after the row, so it comes later among the
    // window's children and lies on top.
    perks->perkInfo = BuildPerkInfo(scene, panel);
    return perks;
}

}  // namespace

PanelDefeat* BuildPanelDefeat(Scene& scene, Transform& canvas) {
    RectTransform* shade = Shade(scene, "panelDefeat", canvas);
    RectTransform* box =
        ColorBox(scene, shade->transform(), "window", {{0.5f, 0.5f}, {1100, 660}, {0, 0}}, kCard);
    FitInsideParent(*box);
    // Both wordings are given here and the choice between them is made once, when the panel is
    // built.
    Line(scene, box->transform(), {{0.5f, 1}, {1060, 130}, {0, -30}},
         Language::Say("GAME OVER", "КОНЕЦ ИГРЫ"), 84);
    // The component sits on the shade, the root of the panel, so switching its object on or off
    // takes the dimming, the input screen and the window together.
    auto* panel = shade->gameObject()->AddComponent<PanelDefeat>();
    // This line and the next two are placed from the window's centre, up being positive. The wave
    // line spans 80 to 160, the text below it -35 to 75 and the code -103 to -47, so a taller box
    // needs new offsets.
    panel->txtWave = Line(scene, box->transform(), {{0.5f, 0.5f}, {1060, 80}, {0, 120}}, "", 54);
    panel->txtLost = Line(scene, box->transform(), {{0.5f, 0.5f}, {1040, 110}, {0, 20}}, "", 38);
    panel->txtLost->color = Color::Rgb(255, 196, 120);
    panel->txtCode = Line(scene, box->transform(), {{0.5f, 0.5f}, {1060, 56}, {0, -75}}, "", 40);
    panel->btnRestart = CaptionButton(scene, box->transform(), "btnRestart", {{0.5f, 0}, {420, 130}, {0, 50}},
                                      kStop, Language::Say("Restart", "Заново"));
    shade->gameObject()->SetActive(false);
    return panel;
}

PanelComplete* BuildPanelComplete(Scene& scene, Transform& canvas) {
    RectTransform* shade = Shade(scene, "panelComplete", canvas);
    RectTransform* box =
        ColorBox(scene, shade->transform(), "window", {{0.5f, 0.5f}, {1240, 900}, {0, 0}}, kCard);
    FitInsideParent(*box);
    Transform& window = box->transform();
    auto* panel = shade->gameObject()->AddComponent<PanelComplete>();
    panel->txtComplete = Line(scene, window, {{0.5f, 1}, {1200, 120}, {0, -30}}, "", 80);

    // Two stat lines of 60 take 120 of the 150 height and leave 30 for spacing; a third would need
    // 180 and run past the box.
    auto* stats = scene.CreateObject("stats", &window)->AddComponent<RectTransform>();
    stats->SetAnchors({0, 1}, {0, 1});
    stats->SetPivot({0, 1});
    stats->SetSizeDelta({700, 150});
    stats->SetAnchoredPosition({60, -170});
    auto* column = stats->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childForceExpandHeight = false;
    column->childControlWidth = true;
    panel->statsParent = &stats->transform();
    panel->layoutsToFix = {column};
    panel->labelStatTemplate = Template{"stat", [](GameObject& root) {
                                            RequireRectTransform(root).SetSizeDelta({700, 60});
                                            auto* label = root.AddComponent<UiText>();
                                            label->fontSize = 44;
                                            label->alignment = TextAnchor::MiddleLeft;
                                            label->raycastTarget = false;
                                        }};

    Icon(scene, window, "coin", {{1, 1}, {80, 80}, {-360, -180}}, "Icon/Coin");
    panel->labelCoin = Line(scene, window, {{1, 1}, {220, 80}, {-120, -180}}, "", 54);
    panel->labelCards = Line(scene, window, {{1, 1}, {220, 80}, {-120, -270}}, "", 54);
    Line(scene, window, {{1, 1}, {160, 80}, {-360, -270}}, Language::Say("Cards", "Карты"), 40);
    panel->txtCode = Line(scene, window, {{0.5f, 1}, {1200, 56}, {0, -340}}, "", 40);
    // The offset is the code line's 340 plus that line's height of 56, so the two belong together
    // when either moves.
    panel->txtSaveTrouble = Line(scene, window, {{0.5f, 1}, {1200, 36}, {0, -396}}, "", 28);
    panel->txtSaveTrouble->color = Color::Rgb(230, 90, 80);

    // Only the object is kept, not the text: the wording is settled here, and the panel has just
    // to show or hide the prompt.
    panel->labelToDoChoose = Line(scene, window, {{0.5f, 0}, {1200, 80}, {0, 410}},
                                  Language::Say("Choose a perk", "Выберите улучшение"), 50)
                                 ->gameObject();
    panel->panelPerks = BuildPerkCards(scene, window);
    // Shares the bottom centre of the window with the row of cards, so moving or resizing one
    // affects the other.
    panel->btnNext = CaptionButton(scene, window, "btnNext", {{0.5f, 0}, {420, 130}, {0, 60}}, kGo,
                                   Language::Say("Next", "Дальше"));
    shade->gameObject()->SetActive(false);
    return panel;
}

}  // namespace rb
