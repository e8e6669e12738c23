#pragma once
// Settings changed while the game runs take effect at once and are kept: sound, language, sticks,
// keys and the window (fullscreen, size, vsync); the adverts setting is read where adverts are
// asked for. The player's own choice in the game wins over the command line's --lang and
// --touch-ui from then on. The window's size is kept when the player resizes it, and the fullscreen
// key switches fullscreen through the settings, so both are remembered for the next start.
#include <memory>

#include "app/options.h"
#include "engine/platform/text_document.h"
#include "game/settings/settings.h"

namespace rb {

class Window;

class LiveSettings {
public:
    // Without a window only what needs none applies; without a document nothing is saved (headless
    // runs and scenarios never touch the player's file).
    LiveSettings(Options options, Window* window, std::unique_ptr<TextDocument> document);
    ~LiveSettings();
    LiveSettings(const LiveSettings&) = delete;
    LiveSettings& operator=(const LiveSettings&) = delete;

    // Once a frame, after the frame's input: the fullscreen key.
    void Update();

private:
    void Apply(const Settings& settings);
    void ApplyToWindow(const Settings& settings);
    void KeepWindowSize(int width, int height);

    Options options_;
    Window* window_;
    std::unique_ptr<TextDocument> document_;
    // What is in effect, to tell what a change changed.
    Settings applied_;
};

}  // namespace rb
