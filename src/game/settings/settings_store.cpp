/*
 * Load() only returns the settings; it does not make them Current(). Change() replaces the shared
 * Current() and then calls the applier, if one is set.
 */
#include "game/settings/settings_store.h"

#include "engine/core/log.h"

namespace rb {

Settings SettingsStore::Load(TextDocument& document) {
    Settings settings;
    // The first start writes the defaults, so the player finds every setting by name.
    if (!document.Exists()) {
        Save(document, settings);
        return settings;
    }
    const std::optional<std::string> text = document.Read();
    // A document that exists but cannot be read gives the defaults and is not overwritten here.
    if (!text) return settings;
    if (ParseSettings(*text, settings)) return settings;
    const std::string aside = document.KeepAside();
    Log::Error("Settings in {0} are damaged; kept as {1}, using the defaults", document.Name(),
               aside.empty() ? "they were" : aside);
    return Settings{};
}

bool SettingsStore::Save(TextDocument& document, const Settings& settings) {
    return document.Write(SettingsText(settings));
}

Settings& SettingsStore::Current() {
    static Settings settings;
    return settings;
}

namespace {
// A function-local static is built on first use, so SetApplier() does not depend on the
// initialisation order of globals.
std::function<void(const Settings&)>& Applier() {
    static std::function<void(const Settings&)> applier;
    return applier;
}
}  // namespace

void SettingsStore::Change(const Settings& settings) {
    // Stored first, so an applier that reads Current() finds the new values.
    Current() = settings;
    if (Applier()) Applier()(settings);
}

void SettingsStore::SetApplier(std::function<void(const Settings&)> applier) {
    Applier() = std::move(applier);
}

}  // namespace rb
