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
    std::string refusal;
    const std::optional<std::string> text = document.Read(refusal);
    if (!text && refusal.empty()) return settings;  // gone since it was looked at
    if (text && ParseSettings(*text, settings)) return settings;
    // Out of the way, so that the next save neither fails on it nor writes over what the player had.
    const std::string aside = document.KeepAside();
    Log::Error("The settings file {0} {1}; kept it as {2}, using the defaults", document.Name(),
               text ? "is damaged" : refusal, aside.empty() ? "it was" : aside);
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
