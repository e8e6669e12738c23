// A pad plugged in while the game runs walks and punches the fighter like the keys and the
// on-screen sticks do. The pad is SDL's virtual joystick, so no hardware is needed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "content/fighter/fighter_builder.h"
#include "engine/input/input.h"
#include "engine/input/sdl_gamepad.h"
#include "game/fighters/player.h"
#include "helpers/fighter_range_test.h"

namespace rb {
namespace {

// The fixture owns the SDL side as well as the fighter: the pad list, the virtual device and its
// open handle. No pad is attached in SetUp, so each test plugs one in while the loop is already
// running.
class PlayerGamepadTest : public FighterRangeTest {
protected:
    void SetUp() override {
        // The dummy driver needs no display. It has to be chosen before SDL_Init, which reads the
        // variable.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        FighterRangeTest::SetUp();
        pads = std::make_unique<SdlGamepads>();
        // The pads take in every waiting SDL event before the input frame opens, so a stick or
        // button set by a test counts in the very next frame.
        loop.pollInput = [this] {
            SDL_PumpEvents();
            SDL_Event event;
            while (SDL_PollEvent(&event)) pads->HandleSdlEvent(event);
            Input::BeginFrame();
        };
        FighterRole setup;
        setup.localControl = true;
        fighter = SpawnFighter(*scene, {0, 0}, setup);
        Frames(20);
        RestedFists(*fighter);
    }
    void TearDown() override {
        // The handle is closed before its device is detached, and the pads go before SDL's
        // subsystems quit, since they depend on SDL. The guards skip whatever a test has already
        // closed.
        if (joystick) SDL_JoystickClose(joystick);
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        pads.reset();
        FighterRangeTest::TearDown();
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK);
    }
    void PlugIn() {
        // The device gets all the axes and buttons of a standard controller. The call returns a
        // device index, or a negative number on failure.
        device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
    }

    std::unique_ptr<SdlGamepads> pads;
    Player* fighter = nullptr;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(PlayerGamepadTest, APluggedInPadWalksWithTheLeftStickAndPunchesWithItsButton) {
    ASSERT_EQ(pads->count(), 0);
    PlugIn();
    Frames(1);
    ASSERT_EQ(pads->count(), 1);

    // Taken before the stick moves, so that the walk is measured as a distance and not only as a
    // state.
    const float startX = fighter->Hip()->position().x;
    // SDL axes are signed 16-bit numbers, so 32767 is the stick fully to the right.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Frames(60);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Walk);
    EXPECT_EQ(fighter->Dir(), 1);
    EXPECT_GT(fighter->Hip()->position().x, startX + 0.5f);

    // 3000 of 32767 is about 0.09 of full travel. A stick that is not quite centred must count as
    // released.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    Frames(1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);

    // SDL names buttons by the Xbox layout, where X is the left one of the four.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_X, 1);
    Frames(1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Attack);
}

TEST_F(PlayerGamepadTest, TheSouthButtonJumps) {
    PlugIn();
    Frames(1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    Frames(1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Jump);
}

TEST_F(PlayerGamepadTest, TheAimStickAttacksAndAnUnpluggedPadLetsEverythingGo) {
    PlugIn();
    Frames(1);
    // A stick and a button are both held when the pad goes, so the test can see that each of them
    // is let go.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_RIGHTX, -32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    Frames(1);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Attack);
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::East));

    // The fields are cleared along with the device, otherwise TearDown would close and detach it a
    // second time.
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(device);
    device = -1;
    Frames(2);
    EXPECT_EQ(pads->count(), 0);
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::East));
    EXPECT_EQ(Input::rightStick().x, 0);
    EXPECT_EQ(fighter->PlayerState, PlayerState::Idle);
}

}  // namespace
}  // namespace rb
