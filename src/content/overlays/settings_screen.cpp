#include "content/overlays/settings_screen.h"

#include "content/overlays/overlay_widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text.h"
#include "game/interface/settings/settings_panel.h"

namespace rb {

namespace {

// Canvas units of the 1080-high screen.
constexpr Vec2 kSettingsPanelSize{1720, 1010};
constexpr float kMargin = 40;
constexpr float kTop = 100;
constexpr float kRowPitch = 58;
constexpr float kRowHeight = 48;
constexpr float kSettingsFont = 30;
constexpr float kColumnWidth = 800;
constexpr float kStepWidth = 56;
constexpr float kValueWidth = 250;
constexpr float kKeyWidth = 250;
constexpr int kSettingsOrder = 200;

SettingsPanel::Row GeneralRow(Transform& panel, const SettingRow& setting, Vec2 at) {
    SettingsPanel::Row row;
    row.setting = setting;
    row.marker = &Marker(panel, at, {kColumnWidth, kRowHeight});
    const float valueAt = kColumnWidth - kValueWidth - kStepWidth;
    row.label = &Label(panel, "Label", at, {valueAt - kStepWidth - 16, kRowHeight}, kSettingsFont,
                       TextAnchor::MiddleLeft);
    const TextButton less = MakeButton(panel, "Less", at + Vec2{valueAt - kStepWidth - 8, 0},
                                       {kStepWidth, kRowHeight}, kSettingsFont);
    const TextButton value =
        MakeButton(panel, "Value", at + Vec2{valueAt, 0}, {kValueWidth, kRowHeight}, kSettingsFont);
    const TextButton more = MakeButton(panel, "More", at + Vec2{valueAt + kValueWidth + 8, 0},
                                       {kStepWidth - 8, kRowHeight}, kSettingsFont);
    less.caption->text = "<";
    more.caption->text = ">";
    row.less = less.button;
    row.more = more.button;
    row.value = value.button;
    row.valueText = value.caption;
    return row;
}

SettingsPanel::Row KeyRow(Transform& panel, const SettingRow& setting, Vec2 at) {
    SettingsPanel::Row row;
    row.setting = setting;
    row.marker = &Marker(panel, at, {kColumnWidth, kRowHeight});
    row.label = &Label(panel, "Label", at, {kColumnWidth - kKeyWidth - 16, kRowHeight}, kSettingsFont,
                       TextAnchor::MiddleLeft);
    const TextButton value = MakeButton(panel, "Key", at + Vec2{kColumnWidth - kKeyWidth, 0},
                                        {kKeyWidth, kRowHeight}, kSettingsFont);
    row.value = value.button;
    row.valueText = value.caption;
    return row;
}

SettingsPanel::Action ActionButton(Transform& panel, const char* name, Vec2 at, Vec2 size) {
    SettingsPanel::Action action;
    action.marker = &Marker(panel, at, size);
    const TextButton button = MakeButton(panel, name, at, size, kSettingsFont + 4);
    action.button = button.button;
    action.text = button.caption;
    return action;
}

}  // namespace

SettingsPanel& OpenSettingsScreen(Scene& scene) {
    RectTransform& dim = OverlayCanvas(scene, "Settings Screen", kSettingsOrder);
    RectTransform& panel = OverlayPanel(dim, kSettingsPanelSize);
    Transform& box = panel.transform();

    auto* screen = dim.parentRect()->gameObject()->AddComponent<SettingsPanel>();
    screen->title = &Label(box, "Title", {kMargin, 20}, {kSettingsPanelSize.x - 2 * kMargin, 64}, 52,
                           TextAnchor::MiddleCenter);
    float y = kTop;
    for (const SettingRow& setting : GeneralRows()) {
        screen->rows.push_back(GeneralRow(box, setting, {kMargin, y}));
        y += kRowPitch;
    }
    y += 24;
    screen->resetKeys = ActionButton(box, "Reset Keys", {kMargin, y}, {kColumnWidth, 60});
    screen->back = ActionButton(box, "Back", {kMargin, y + 84}, {kColumnWidth, 60});
    const float right = kSettingsPanelSize.x - kMargin - kColumnWidth;
    y = kTop;
    for (const SettingRow& setting : KeyRows()) {
        screen->rows.push_back(KeyRow(box, setting, {right, y}));
        y += kRowPitch;
    }
    screen->notice = &Label(box, "Conflict", {right, y + 4}, {kColumnWidth, 40}, 28, TextAnchor::MiddleLeft);
    screen->notice->color = screen->conflictColor;
    screen->hint = &Label(box, "Hint", {kMargin, kSettingsPanelSize.y - 50},
                          {kSettingsPanelSize.x - 2 * kMargin, 36}, 24, TextAnchor::MiddleCenter);
    screen->hint->color = Color{1, 1, 1, 0.6f};
    screen->Init();
    return *screen;
}

}  // namespace rb
