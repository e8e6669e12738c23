#pragma once
// The player's settings: sound, window, language, on-screen sticks, keys and adverts. Kept apart
// from the profile in their own text, read tolerantly: a value that is missing, unknown or out of
// range keeps its default (with a log line), so an old or hand-edited file never stops the game.
#include <string>

#include "game/input/key_bindings.h"

namespace rb {

enum class LanguageChoice { System, English, Russian };
enum class SticksChoice { Auto, On, Off };

struct Settings {
    float masterVolume = 1;  // 0 .. 1
    float effectsVolume = 1;
    float voiceVolume = 1;
    bool mute = false;
    bool fullscreen = false;
    int windowWidth = 1280;  // points
    int windowHeight = 720;
    bool vsync = true;
    LanguageChoice language = LanguageChoice::System;
    SticksChoice onScreenSticks = SticksChoice::Auto;
    KeyBindings::Map keys = KeyBindings::Defaults();
    bool adverts = true;

    bool operator==(const Settings&) const = default;
};

// The smallest and largest window the settings accept, in points.
inline constexpr int kMinWindowSide = 320;
inline constexpr int kMaxWindowSide = 16384;

// The settings `text` holds over the defaults. False when the text is not a settings document at
// all (not JSON, or not an object): the caller keeps the file aside.
bool ParseSettings(const std::string& text, Settings& settings);
// Indented JSON, every setting by name.
std::string SettingsText(const Settings& settings);

}  // namespace rb
