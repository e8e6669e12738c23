#pragma once
// A gamepad by the layout of the common console pads: buttons by position (South is the bottom face
// button), sticks with x right and y UP, triggers 0 .. 1.
#include <cstddef>

namespace rb {

enum class GamepadButton {
    South,
    East,
    West,
    North,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count  // not a button: the number of them
};

enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

inline constexpr size_t kGamepadButtonCount = static_cast<size_t>(GamepadButton::Count);
inline constexpr size_t kGamepadAxisCount = static_cast<size_t>(GamepadAxis::Count);

}  // namespace rb
