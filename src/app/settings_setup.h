#pragma once
// The player's settings at start-up: read from settings.json in --config-dir, else the config
// folder, and applied to the window, language, sound, on-screen sticks and keys. Headless runs keep
// the defaults, so a scenario gives the same figures on every machine.
#include <memory>

#include "app/options.h"
#include "engine/platform/text_document.h"
#include "engine/window/window.h"
#include "game/settings/settings.h"

namespace rb {

// Where the settings are kept; null when no folder is known (HOME unset).
std::unique_ptr<TextDocument> OpenSettingsDocument(const Options& options);
// Loads SettingsStore::Current() from the document (windowed runs only) and applies what does not
// need a window. The command line's --lang and --touch-ui win over the file.
void LoadSettings(const Options& options, bool headless);
void ApplySettings(const Settings& settings, const Options& options);
WindowSettings WindowSettingsOf(const Settings& settings);

}  // namespace rb
