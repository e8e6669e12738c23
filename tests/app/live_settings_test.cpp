// Settings changed while the game runs take effect and are kept; the fullscreen key and a resized
// window go through the same path.
#include "app/live_settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/file_document.h"
#include "engine/platform/system_info.h"
#include "engine/window/window.h"
#include "game/input/key_bindings.h"
#include "game/settings/settings_store.h"
#include "support/game_test.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// Each test gets a settings file of its own and calls Start when it is ready for LiveSettings to
// follow the store. Member order matters: file is built from folder, and live, declared last, is
// destroyed first.
class LiveSettingsTest : public test::GameTest {
protected:
    // Reads the file again through a new document, so a test sees what was really written and not
    // what the store holds in memory.
    Settings Kept() {
        FileDocument document(file, FileLimits::kSettings);
        return SettingsStore::Load(document);
    }
    // One hand-made frame, as no FrameLoop runs here. Input is advanced first so that Update sees
    // the keys scripted for this frame.
    void Frame() {
        Input::BeginFrame();
        live->Update();
        ++Time::frameCount;
    }
    void Start(Options options, Window* window = nullptr) {
        live = std::make_unique<LiveSettings>(std::move(options), window,
                                              std::make_unique<FileDocument>(file, FileLimits::kSettings));
    }

    test::TempFolder folder;
    std::filesystem::path file = folder.path() / "settings.json";
    // A pointer, so that a test can end the following halfway with reset() and look at what
    // happens afterwards.
    std::unique_ptr<LiveSettings> live;
};

TEST_F(LiveSettingsTest, AChangeTakesEffectAndIsKeptAndThePlayersLanguageWinsOverTheCommandLine) {
    Options options;
    options.lang = "en";
    Start(options);
    // A copy: edits to it reach the game only when it is handed to Change.
    Settings settings = SettingsStore::Current();
    settings.keys[static_cast<size_t>(GameAction::Jump)] = KeyCode::W;
    settings.mute = true;
    SettingsStore::Change(settings);
    EXPECT_EQ(KeyBindings::KeyFor(GameAction::Jump), KeyCode::W);
    EXPECT_EQ(SystemInfo::language(), "en") << "until the player picks a language, --lang holds";
    EXPECT_EQ(Kept(), settings);

    settings.language = LanguageChoice::Russian;
    SettingsStore::Change(settings);
    EXPECT_EQ(SystemInfo::language(), "ru");
    EXPECT_EQ(Kept().language, LanguageChoice::Russian);

    // From here the store still takes changes but nobody follows them, so the file keeps the mute
    // = true written earlier.
    live.reset();
    settings.mute = false;
    SettingsStore::Change(settings);
    EXPECT_TRUE(Kept().mute) << "nothing is applied or saved once the game has stopped following";
}

TEST_F(LiveSettingsTest, TheFullscreenKeyGoesThroughTheBindingsAndIsKept) {
    Start(Options{});
    ScriptedInput script;
    script.PressKey(0, KeyCode::F11);
    Frame();
    EXPECT_TRUE(SettingsStore::Current().fullscreen);
    EXPECT_TRUE(Kept().fullscreen);

    Settings settings = SettingsStore::Current();
    settings.keys[static_cast<size_t>(GameAction::Fullscreen)] = KeyCode::F10;
    SettingsStore::Change(settings);
    // F11 has been down since the first frame, so it is let go now and pressed again a frame
    // later. Without a new press the check below would pass even if F11 were still bound. The two
    // frames that follow play one event each.
    script.ReleaseKey(script.frame(), KeyCode::F11);
    script.PressKey(script.frame() + 1, KeyCode::F11);
    Frame();
    Frame();
    EXPECT_TRUE(SettingsStore::Current().fullscreen) << "F11 is free once fullscreen moved to F10";
    // The same toggle from its new key: fullscreen was on, so one press turns it off.
    script.PressKey(script.frame(), KeyCode::F10);
    Frame();
    EXPECT_FALSE(SettingsStore::Current().fullscreen);
}

// SDL's dummy video driver stands in for a desktop where the player drags the window's edge.
TEST_F(LiveSettingsTest, AWindowThePlayerResizesKeepsItsSizeForTheNextStart) {
    // Set before the window opens, because SDL chooses its video driver when the video subsystem
    // starts.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::unique_ptr<Window> window = Window::Open({"test", 1280, 720, false});
    if (!window) GTEST_SKIP() << "no SDL video driver";
    Start(Options{}, window.get());
    // First a size that fits, then one too small on both sides, so the width and the height each
    // have to be raised to the minimum.
    for (const auto& size : {std::pair{1500, 800}, std::pair{300, 200}}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_RESIZED;
        // The event carries the id of this window, as a real one would. SDL_PushEvent copies the
        // event into its queue, so the local one may go out of scope.
        e.window.windowID = SDL_GetWindowID(window->handle());
        e.window.data1 = size.first;
        e.window.data2 = size.second;
        SDL_PushEvent(&e);
        window->PollEvents();
    }
    // The last was smaller than a settings file holds: the smallest it holds is kept.
    EXPECT_EQ(Kept().windowWidth, kMinWindowSide);
    EXPECT_EQ(Kept().windowHeight, kMinWindowSide);
    // Now the other way round: a size changed in the settings must resize the open window.
    Settings settings = SettingsStore::Current();
    settings.windowWidth = 1600;
    settings.windowHeight = 900;
    SettingsStore::Change(settings);
    int width = 0, height = 0;
    SDL_GetWindowSize(window->handle(), &width, &height);
    EXPECT_EQ(width, 1600);
    EXPECT_EQ(height, 900);
    // live was given a plain pointer to the window, so it goes before the window does.
    live.reset();
    window.reset();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
}

}  // namespace
}  // namespace rb
