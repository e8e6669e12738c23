/*
 * Turns the player's stored settings into live state at start-up. LoadSettings fills the shared
 * current settings and hands them to ApplySettings, which passes them on to the language, touch
 * controls, sound and key bindings. The window's values take another way: WindowSettingsOf only
 * copies them into a struct for its caller.
 */
#include "app/settings_setup.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/input/key_names.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/file_document.h"
#include "engine/platform/system_info.h"
#include "game/effects/audio_manager.h"
#include "game/input/key_bindings.h"
#include "game/settings/settings_store.h"

namespace rb {

namespace {
constexpr const char* kSettingsFile = "settings.json";

// Choices other than the two named languages give an empty code, which ApplySettings passes on as
// it is unless the command line names a language.
std::string_view LanguageCode(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::English:
            return "en";
        case LanguageChoice::Russian:
            return "ru";
        default:
            return "";
    }
}

TouchUiMode TouchUiOf(SticksChoice choice) {
    switch (choice) {
        case SticksChoice::On:
            return TouchUiMode::On;
        case SticksChoice::Off:
            return TouchUiMode::Off;
        default:
            return TouchUiMode::Auto;
    }
}
}  // namespace

std::unique_ptr<TextDocument> OpenSettingsDocument(const Options& options) {
    const auto folder = ResolveConfigFolder(options.configDir);
    if (folder.empty()) return nullptr;
    return std::make_unique<FileDocument>(folder / kSettingsFile, FileLimits::kSettings);
}

void LoadSettings(const Options& options, bool headless) {
    Settings& current = SettingsStore::Current();
    // Reset first, so a headless run or one without a folder ends up with the defaults whatever
    // the shared settings held before. As current is a reference, the assignments here change the
    // shared object itself.
    current = Settings{};
    if (!headless) {
        if (auto document = OpenSettingsDocument(options))
            current = SettingsStore::Load(*document);
        else
            Log::Warning("No folder for the settings (HOME is not set); using the defaults");
    }
    // Outside the branch, so headless runs apply the defaults too, together with the command
    // line's choices.
    ApplySettings(current, options);
    // Once, for a file edited by hand; the settings screen shows its own conflicts as they happen.
    for (const auto& conflict : KeyBindings::Conflicts(current.keys))
        Log::Warning("Settings: {0} and {1} share the key {2}", GameActionName(conflict.first),
                     GameActionName(conflict.second),
                     KeyName(current.keys[static_cast<size_t>(conflict.first)]));
}

void ApplySettings(const Settings& settings, const Options& options) {
    SystemInfo::SetLanguageOverride(options.lang.empty() ? LanguageCode(settings.language) : options.lang);
    // The option can only force the touch controls on; without it the saved choice decides.
    SystemInfo::SetTouchUiMode(options.touchUi ? TouchUiMode::On : TouchUiOf(settings.onScreenSticks));
    Audio::SetMasterVolume(settings.masterVolume);
    Audio::SetChannelVolume(AudioChannel::Effects, settings.effectsVolume);
    Audio::SetChannelVolume(AudioChannel::Voice, settings.voiceVolume);
    AudioManager::SetMute(settings.mute);
    KeyBindings::SetAll(settings.keys);
}

// Fields of WindowSettings not set here keep their own defaults.
WindowSettings WindowSettingsOf(const Settings& settings) {
    WindowSettings window;
    window.width = settings.windowWidth;
    window.height = settings.windowHeight;
    window.vsync = settings.vsync;
    window.fullscreen = settings.fullscreen;
    return window;
}

}  // namespace rb
