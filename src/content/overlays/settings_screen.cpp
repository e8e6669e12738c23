/*
 * Builds the settings screen in one of two layouts and hands its parts to the SettingsPanel
 * component on the canvas object. With a pointer, general settings fill the left column and key
 * bindings the right; on a phone only the general rows show, larger and in one or two columns. The
 * panel's size is worked out from the row count on a phone and is fixed otherwise. The component's
 * Init runs after every row and button has been stored, and the parts a touch screen doesn't use
 * are switched off after that.
 */
#include "content/overlays/settings_screen.h"

#include <vector>

#include "content/overlays/overlay_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/platform/system_info.h"
#include "engine/ui/button.h"
#include "engine/ui/oriented_rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/interface/settings/settings_panel.h"

namespace rb {

namespace {

// Canvas units of the 1080-high screen.
constexpr float kDesktopPanelHeight = 1030;
// The margin and the top offset apply to both layouts; kTop leaves room for the title above the
// first row.
constexpr float kMargin = 40;
constexpr float kTop = 100;
constexpr float kColumnWidth = 800;
constexpr float kKeyWidth = 250;
constexpr float kGap = 24;

// Rows as a pointer or keys use them, and as large as a finger needs on a phone (44 CSS pixels of a
// 390-high screen), where the keys are left out: a touch screen has none.
struct Rows {
    // The pitch is the distance from one row's top to the next, so it has to exceed the height:
    // desktop rows of 48 at a pitch of 58 leave 10 units between them.
    float pitch, height, font, stepWidth, moreWidth, valueWidth;
};
constexpr Rows kDesktopRows{58, 48, 30, 56, 48, 250};
constexpr Rows kTouchRows{136, 126, 40, 126, 126, 190};
// Above the pause menu's 150, which may be open underneath.
constexpr int kSettingsOrder = 200;

// Widths are taken from the right edge inwards, and the label gets what is left. On the desktop
// the value starts at 800 - 250 - 48 - 8 = 494, Less at 430 and More at 752, ending exactly at
// 800; the label keeps 422.
SettingsPanel::Row GeneralRow(Transform& panel, const SettingRow& setting, Vec2 at, const Rows& look) {
    SettingsPanel::Row row;
    row.setting = setting;
    row.marker = &Marker(panel, at, {kColumnWidth, look.height});
    const float step = look.stepWidth;
    const float valueAt = kColumnWidth - look.valueWidth - look.moreWidth - 8;
    row.label =
        &Label(panel, "Label", at, {valueAt - step - 16, look.height}, look.font, TextAnchor::MiddleLeft);
    const TextButton less =
        MakeButton(panel, "Less", at + Vec2{valueAt - step - 8, 0}, {step, look.height}, look.font);
    const TextButton value =
        MakeButton(panel, "Value", at + Vec2{valueAt, 0}, {look.valueWidth, look.height}, look.font);
    const TextButton more = MakeButton(panel, "More", at + Vec2{valueAt + look.valueWidth + 8, 0},
                                       {look.moreWidth, look.height}, look.font);
    less.caption->text = "<";
    more.caption->text = ">";
    row.less = less.button;
    row.more = more.button;
    row.value = value.button;
    row.valueText = value.caption;
    return row;
}

// A binding has no Less or More, so those fields keep their defaults and the value itself is the
// button. The label gets 534 units and the key starts at 550. Desktop sizes are fixed here because
// touch screens show no key rows.
SettingsPanel::Row KeyRow(Transform& panel, const SettingRow& setting, Vec2 at) {
    SettingsPanel::Row row;
    row.setting = setting;
    const Rows& look = kDesktopRows;
    row.marker = &Marker(panel, at, {kColumnWidth, look.height});
    row.label = &Label(panel, "Label", at, {kColumnWidth - kKeyWidth - 16, look.height}, look.font,
                       TextAnchor::MiddleLeft);
    const TextButton value =
        MakeButton(panel, "Key", at + Vec2{kColumnWidth - kKeyWidth, 0}, {kKeyWidth, look.height}, look.font);
    row.value = value.button;
    row.valueText = value.caption;
    return row;
}

// Draws its caption 4 units larger than the rows' text.
SettingsPanel::Action ActionButton(Transform& panel, const char* name, Vec2 at, Vec2 size, float font) {
    SettingsPanel::Action action;
    action.marker = &Marker(panel, at, size);
    const TextButton button = MakeButton(panel, name, at, size, font + 4);
    action.button = button.button;
    action.text = button.caption;
    return action;
}

}  // namespace

SettingsPanel& OpenSettingsScreen(Scene& scene) {
    const bool touch = SystemInfo::isPhone();
    const Rows& look = touch ? kTouchRows : kDesktopRows;
    const std::vector<SettingRow> general = GeneralRows();
    // On a touch screen the rows take two columns side by side, one held upright.
    const int columns = touch ? (ScreenIsUpright() ? 1 : 2) : 1;
    // Rounds up, so the last column takes the shortfall: seven rows in two columns give four and
    // three.
    const int perColumn = (static_cast<int>(general.size()) + columns - 1) / columns;
    const float columnsHeight = kTop + static_cast<float>(perColumn) * look.pitch + kGap;
    const float actionHeight = touch ? kTouchRows.height : 60;
    // On a phone each column adds its width and a margin: one column makes the panel 880 wide, two
    // make it 1720. The desktop panel is always 1760 x 1030.
    const Vec2 panelSize = touch ? Vec2{kMargin + static_cast<float>(columns) * (kColumnWidth + kMargin),
                                        columnsHeight + actionHeight + kMargin}
                                 : Vec2{2 * kColumnWidth + 3 * kMargin + 40, kDesktopPanelHeight};
    RectTransform& dim = OverlayCanvas(scene, "Settings Screen", kSettingsOrder);
    RectTransform& panel = OverlayPanel(dim, panelSize);
    Transform& box = panel.transform();

    auto* screen = dim.parentRect()->gameObject()->AddComponent<SettingsPanel>();
    screen->title =
        &Label(box, "Title", {kMargin, 20}, {panelSize.x - 2 * kMargin, 64}, 52, TextAnchor::MiddleCenter);
    for (size_t i = 0; i < general.size(); ++i) {
        // Fills one column from top to bottom before starting the next. With no rows perColumn is
        // 0, but then the loop doesn't run and nothing is divided by it.
        const int column = static_cast<int>(i) / perColumn, place = static_cast<int>(i) % perColumn;
        const Vec2 at{kMargin + static_cast<float>(column) * (kColumnWidth + kMargin),
                      kTop + static_cast<float>(place) * look.pitch};
        screen->rows.push_back(GeneralRow(box, general[i], at, look));
    }
    float y = columnsHeight;
    screen->resetKeys = ActionButton(box, "Reset Keys", {kMargin, y}, {kColumnWidth, 60}, look.font);
    // On a touch screen Back takes the place of Reset keys, under the last column.
    if (!touch) y += 84;
    // With two touch columns Back starts at 1720 - 40 - 800 = 880, where the second column begins;
    // with one it starts at 40. On the desktop it stays on the left, 84 units below Reset Keys.
    screen->back = ActionButton(box, "Back", {touch ? panelSize.x - kMargin - kColumnWidth : kMargin, y},
                                {kColumnWidth, actionHeight}, look.font);
    const float right = panelSize.x - kMargin - kColumnWidth;
    float keysY = kTop;
    if (!touch)
        for (const SettingRow& setting : KeyRows()) {
            // Key rows follow the general ones in the same list, so their order there matches the
            // screen: left column first, then right.
            screen->rows.push_back(KeyRow(box, setting, {right, keysY}));
            keysY += look.pitch;
        }
    // keysY has moved past the last key row by now, so the line lands just below the bindings
    // however many there are.
    screen->notice =
        &Label(box, "Conflict", {right, keysY + 4}, {kColumnWidth, 40}, 28, TextAnchor::MiddleLeft);
    screen->notice->color = screen->conflictColor;
    // Under the left column, clear of the conflict line under the keys.
    screen->hint = &Label(box, "Hint", {kMargin, y + 76}, {kColumnWidth, 72}, 24, TextAnchor::UpperCenter);
    screen->hint->color = Color{1, 1, 1, 0.6f};
    // Needs the rows, buttons and texts in place. The touch layout creates the key-related parts
    // too and hides them only afterwards, so Init finds the same fields filled in both layouts.
    screen->Init();
    // Keys, their conflicts and how to use the keys say nothing on a touch screen.
    if (touch)
        for (GameObject* part : {screen->resetKeys.button->gameObject(), screen->resetKeys.marker,
                                 screen->notice->gameObject(), screen->hint->gameObject()})
            part->SetActive(false);
    return *screen;
}

}  // namespace rb
