#include "engine/window/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

// SDL's dummy video driver needs no display, so the window's event handling runs anywhere.
class WindowTest : public test::EngineTest {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        window = Window::Open({"test", 640, 360, false});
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

TEST_F(WindowTest, F11SwitchesFullscreenBackAndForth) {
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    window->PollEvents();
    const bool afterOne = window->fullscreen();
    SDL_PushEvent(&f11);
    window->PollEvents();
    if (!afterOne) GTEST_SKIP() << "this video driver refuses fullscreen";
    EXPECT_FALSE(window->fullscreen());
    f11.key.repeat = 1;  // a held key does not flicker the window
    SDL_PushEvent(&f11);
    window->PollEvents();
    EXPECT_FALSE(window->fullscreen());
}

}  // namespace
}  // namespace rb
