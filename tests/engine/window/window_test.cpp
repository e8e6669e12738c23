/*
 * Drives a real Window by pushing made-up SDL events into the queue and polling them. The tests
 * follow these events to the listeners, to the open state, to the pause that stops game time, and
 * to the resize notice. A pushed event has no effect until PollEvents() runs, either called
 * directly or through the frame loop's pollInput.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/game_pause.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

// SDL's dummy video driver needs no display, so the window's event handling runs anywhere.
class WindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        // The hint has to be in place before the window opens, as SDL picks its driver when video
        // starts.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window = Window::Open({"test", 640, 360, false});
        // Skipping here keeps the test body from running with a null window; TearDown still runs
        // and copes with null.
        if (!window) GTEST_SKIP() << "no SDL video driver";
    }
    void TearDown() override {
        window.reset();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
    }
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, PassesEveryEventOnAndClosesOnQuit) {
    EXPECT_EQ(640, Screen::width);
    EXPECT_EQ(360, Screen::height);
    int seen = 0;
    // The comparison adds 1 for a key press and 0 for other events, so unrelated events in the
    // queue do not disturb the count.
    window->onSdlEvent.AddListener([&](const SDL_Event& e) { seen += e.type == SDL_KEYDOWN; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    EXPECT_TRUE(window->PollEvents());
    EXPECT_EQ(1, seen);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PollEvents());
    EXPECT_FALSE(window->IsOpen());
}

// Game time stands still from the focus loss until the window has it back; real time goes on.
TEST_F(WindowTest, LosingFocusOrBeingMinimisedPausesTheFrameLoopsGameTime) {
    Scene scene;
    FrameLoop loop;
    loop.pollInput = [&] { window->PollEvents(); };
    auto windowEvent = [&](SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        // The event carries this window's own ID, as a real one would.
        e.window.windowID = SDL_GetWindowID(window->handle());
        SDL_PushEvent(&e);
    };
    loop.RunFrame(scene, 0.1f);
    const double running = Time::time;
    EXPECT_GT(running, 0.0);

    // Each way of leaving is paired with its own return below: focus lost with gained, minimised
    // with restored.
    for (SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        windowEvent(away);
        // Polling before the readings are taken puts the pause in place first, so the ten frames
        // that follow, one second in all, must add neither time nor fixed steps.
        window->PollEvents();
        const double before = Time::time;
        const int64_t steps = Time::fixedStepCount;
        for (int i = 0; i < 10; ++i) loop.RunFrame(scene, 0.1f);
        EXPECT_EQ(Time::time, before) << away;
        EXPECT_EQ(Time::fixedStepCount, steps) << away;
        EXPECT_TRUE(GamePause::active());
        windowEvent(away == SDL_WINDOWEVENT_FOCUS_LOST ? SDL_WINDOWEVENT_FOCUS_GAINED
                                                       : SDL_WINDOWEVENT_RESTORED);
        window->PollEvents();
        loop.RunFrame(scene, 0.1f);
        EXPECT_GT(Time::time, before) << away;
    }
    // A pause of its own (a menu) outlives the window's focus coming back.
    GamePause::Hold(PauseReason::Menu);
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    window->PollEvents();
    const double paused = Time::time;
    loop.RunFrame(scene, 0.1f);
    EXPECT_EQ(Time::time, paused);
}

// Only a resize made from outside while windowed is news: the desktop's size in fullscreen is not
// the window's own.
TEST_F(WindowTest, AResizeFromOutsideIsPassedOnOnlyWhileWindowed) {
    std::vector<std::pair<int, int>> sizes;
    window->onWindowedResize.AddListener([&](int w, int h) { sizes.emplace_back(w, h); });
    auto resized = [&](int w, int h) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_RESIZED;
        e.window.windowID = SDL_GetWindowID(window->handle());
        e.window.data1 = w;
        e.window.data2 = h;
        SDL_PushEvent(&e);
        // Polls at once, so the listener has already been called when the helper returns.
        window->PollEvents();
    };
    resized(1000, 600);
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1000, 600}}));
    window->SetFullscreen(true);
    // Without real fullscreen the next resize would count as a windowed one, so the rest would
    // prove nothing.
    if (!window->fullscreen()) GTEST_SKIP() << "this video driver refuses fullscreen";
    resized(1920, 1080);
    // The list still holds just the 1000 x 600 entry from before.
    EXPECT_EQ(sizes.size(), 1u);
    window->SetFullscreen(false);
    EXPECT_FALSE(window->fullscreen());
}

}  // namespace
}  // namespace rb
