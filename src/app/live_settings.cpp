/*
 * Turns a settings change into its effects and a saved document. The fullscreen key and a window
 * resize both go through SettingsStore::Change, and the constructor makes Apply the store's
 * applier. Apply compares the new settings with applied_, the ones already in effect, to find what
 * changed.
 */
#include "app/live_settings.h"

#include <algorithm>

#include "app/settings_setup.h"
#include "engine/core/log.h"
#include "engine/window/window.h"
#include "game/input/key_bindings.h"
#include "game/settings/settings_store.h"

namespace rb {

LiveSettings::LiveSettings(Options options, Window* window, std::unique_ptr<TextDocument> document)
    : options_(std::move(options)),
      window_(window),
      document_(std::move(document)),
      applied_(SettingsStore::Current()) {
    // Both callbacks capture this, so the destructor has to take them back before the object goes.
    SettingsStore::SetApplier([this](const Settings& settings) { Apply(settings); });
    if (window_) window_->onWindowedResize.AddListener([this](int w, int h) { KeepWindowSize(w, h); });
}

LiveSettings::~LiveSettings() {
    SettingsStore::SetApplier(nullptr);
    // Clears every listener of the resize event, not just the one added here.
    if (window_) window_->onWindowedResize.RemoveAllListeners();
}

void LiveSettings::Update() {
    if (!KeyBindings::Pressed(GameAction::Fullscreen)) return;
    Settings settings = SettingsStore::Current();
    settings.fullscreen = !settings.fullscreen;
    SettingsStore::Change(settings);
}

void LiveSettings::Apply(const Settings& settings) {
    // A command-line override is dropped only when its own setting changes; a change of window
    // size, say, leaves both in place.
    if (settings.language != applied_.language) options_.lang.clear();
    if (settings.onScreenSticks != applied_.onScreenSticks) options_.touchUi = false;
    ApplySettings(settings, options_);
    if (window_) ApplyToWindow(settings);
    // Updated only after ApplyToWindow, which still needs the old values to compare with.
    applied_ = settings;
    if (document_ && !SettingsStore::Save(*document_, settings))
        Log::Warning("Settings could not be kept in {0}; they hold until the game closes", document_->Name());
}

void LiveSettings::ApplyToWindow(const Settings& settings) {
    if (settings.windowWidth != applied_.windowWidth || settings.windowHeight != applied_.windowHeight)
        window_->SetSize(settings.windowWidth, settings.windowHeight);
    // Compared with the window's actual state, not with applied_, so a window already in the
    // wanted mode is left alone.
    if (settings.fullscreen != window_->fullscreen()) window_->SetFullscreen(settings.fullscreen);
    if (settings.vsync != applied_.vsync) window_->SetVsync(settings.vsync);
}

void LiveSettings::KeepWindowSize(int width, int height) {
    Settings settings = SettingsStore::Current();
    // The window may be made smaller than a file accepts; the nearest size it accepts is kept.
    settings.windowWidth = std::clamp(width, kMinWindowSide, kMaxWindowSide);
    settings.windowHeight = std::clamp(height, kMinWindowSide, kMaxWindowSide);
    // If the clamped size is the one already kept, there is nothing to change or save.
    if (settings == SettingsStore::Current()) return;
    // The window already has this size: it is only kept, not set again.
    applied_.windowWidth = settings.windowWidth;
    applied_.windowHeight = settings.windowHeight;
    SettingsStore::Change(settings);
}

}  // namespace rb
