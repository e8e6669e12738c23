/*
 * Builds SDL events by hand, passes them to SdlInput::HandleSdlEvent and reads the outcome from
 * Input. An event shows up only after the next BeginFrame, so each check is preceded by one.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

// Only the scancode is filled in and the keycode stays zero, so a key is recognised here by its
// physical position alone.
SDL_Event Key(uint32_t type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// A `which` of SDL_TOUCH_MOUSEID marks a mouse event that SDL made out of a touch; the default 0
// stands for an ordinary mouse.
SDL_Event Button(uint32_t type, uint8_t button, int x, int y, uint32_t which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

class SdlInputTest : public test::EngineTest {
protected:
};

TEST_F(SdlInputTest, KeysByPhysicalPosition) {
    SdlInput sdl;
    const struct {
        SDL_Scancode code;
        KeyCode key;
    } table[] = {
        {SDL_SCANCODE_A, KeyCode::A},           {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_0, KeyCode::Alpha0},      {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_F11, KeyCode::F11},       {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape}, {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    };
    for (const auto& row : table) {
        EXPECT_TRUE(sdl.HandleSdlEvent(Key(SDL_KEYDOWN, row.code)));
        // Press and release each get a frame of their own, so every row starts with the key before
        // it already up.
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyDown(row.key)) << SDL_GetScancodeName(row.code);
        sdl.HandleSdlEvent(Key(SDL_KEYUP, row.code));
        Input::BeginFrame();
        EXPECT_TRUE(Input::GetKeyUp(row.key)) << SDL_GetScancodeName(row.code);
    }
}

TEST_F(SdlInputTest, KeyRepeatIsNotAPress) {
    SdlInput sdl;
    sdl.HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_D));
    Input::BeginFrame();
    sdl.HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_D, true));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::D));
}

TEST_F(SdlInputTest, MouseButtonsMapAndTouchCopiesAreDropped) {
    SdlInput sdl;
    sdl.HandleSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 40, 60));
    // Sent after the right button's event, so if this copy were not dropped it would press button
    // 0 and also move the pointer to {400, 600}. SDL numbers the right button 3, while Input calls
    // it 1.
    sdl.HandleSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 400, 600, SDL_TOUCH_MOUSEID));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "SDL's mouse copy of a touch";
    EXPECT_EQ(Input::mousePosition(), Vec2(40, 60));
}

TEST_F(SdlInputTest, WheelFollowsTheUsersDirection) {
    SdlInput sdl;
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // Only the precise value is set and the whole-step y stays 0, so the delta has to come from
    // preciseY. The flipped direction turns its sign: 1 becomes -1.
    e.wheel.preciseY = 1;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    sdl.HandleSdlEvent(e);
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, -1));
}

TEST_F(SdlInputTest, FocusLossReleasesHeldKeys) {
    SdlInput sdl;
    sdl.HandleSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_A));
    Input::BeginFrame();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // No key-up event follows, so the release seen below comes from the focus loss alone.
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_TRUE(sdl.HandleSdlEvent(e));
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

}  // namespace
}  // namespace rb
