#pragma once
// The settings screen, drawn over whatever the scene shows: sound, window, language, on-screen
// sticks and adverts on the left, every key binding on the right. The main menu and the pause menu
// both open it through OpenSettingsScreen; it closes itself (Back, Esc, a pad's East) and is gone.

namespace rb {

class Scene;
class SettingsPanel;

// Opens the screen in `scene`; listen to the panel's onClosed to know when it is gone.
SettingsPanel& OpenSettingsScreen(Scene& scene);

}  // namespace rb
