/*
 * Lays out the pause menu and wires its parts to the PauseMenu component. The component sits on
 * the canvas object, and the dimming layer under it is the panel it shows and hides. Four equal
 * choices are stacked under the title, and Settings opens its own screen through a callback.
 */
#include "content/overlays/pause_menu.h"

#include "content/overlays/overlay_widgets.h"
#include "content/overlays/settings_screen.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/interface/pause/pause_menu.h"

namespace rb {

namespace {

// Buttons a finger hits on a phone, 44 CSS pixels of a 390-high screen.
constexpr Vec2 kPanelSize{640, 720};
constexpr Vec2 kButtonSize{520, 126};
constexpr float kFirstButton = 140;
// Rows start at 140, 280, 420 and 560, 14 units apart; the last ends at 686, inside the 720-high
// panel.
constexpr float kButtonPitch = 140;
constexpr float kFont = 40;
// Below the settings screen's 200, so settings opened from here cover this menu.
constexpr int kOrder = 150;

// Marker and button share one rectangle, centred across the panel: (640 - 520) / 2 puts it at x =
// 60.
PauseMenu::Choice Choice(Transform& panel, const char* name, int index) {
    const Vec2 at{(kPanelSize.x - kButtonSize.x) / 2,
                  kFirstButton + kButtonPitch * static_cast<float>(index)};
    PauseMenu::Choice choice;
    choice.item.marker = &Marker(panel, at, kButtonSize);
    const TextButton button = MakeButton(panel, name, at, kButtonSize, kFont);
    choice.item.button = button.button;
    choice.text = button.caption;
    return choice;
}

}  // namespace

PauseMenu& AddPauseMenu(Scene& scene) {
    RectTransform& dim = OverlayCanvas(scene, "Pause Menu", kOrder);
    // On the canvas, which stays active while the dimmed screen with the panel comes and goes.
    auto* menu = dim.parentRect()->gameObject()->AddComponent<PauseMenu>();
    menu->panel = dim.gameObject();
    RectTransform& panel = OverlayPanel(dim, kPanelSize);
    menu->title =
        &Label(panel.transform(), "Title", {0, 30}, {kPanelSize.x, 80}, 60, TextAnchor::MiddleCenter);
    menu->resume = Choice(panel.transform(), "Resume", 0);
    menu->settings = Choice(panel.transform(), "Settings", 1);
    menu->restart = Choice(panel.transform(), "Restart", 2);
    menu->leave = Choice(panel.transform(), "Leave", 3);
    // Holds the scene by reference, so the menu must not outlive it.
    menu->openSettings = [&scene]() -> SettingsPanel& { return OpenSettingsScreen(scene); };
    // Runs last, once the title, the choices and the callback are all set.
    menu->Init();
    return *menu;
}

}  // namespace rb
