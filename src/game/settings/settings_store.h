#pragma once
// The settings of this process and the text they are kept in.
#include <functional>

#include "engine/platform/text_document.h"
#include "game/settings/settings.h"

namespace rb {

class SettingsStore {
public:
    // Reads the settings from `document`; writes the defaults there when it holds none. A text that is not a
    // settings document, or one the document refuses (a folder, a FIFO, too large), is moved aside
    // with one log line and the defaults are used: nothing the player had is lost and the game
    // still starts.
    static Settings Load(TextDocument& document);
    static bool Save(TextDocument& document, const Settings& settings);

    // The settings the game runs with; the defaults until start-up loads them.
    static Settings& Current();

    // A change made while the game runs (the settings screen, F11, a resized window): it becomes
    // Current() and goes to the applier, which puts it into effect and keeps it.
    static void Change(const Settings& settings);
    // The one applier, set by the application; none (tests, headless runs) only changes Current().
    static void SetApplier(std::function<void(const Settings&)> applier);
};

}  // namespace rb
