#pragma once
// The frame's view of keyboard, mouse and touches. State changes only in BeginFrame, which the frame
// loop calls in its input phase, so every component sees the same picture during one frame.
//
// Conventions:
// - mousePosition and touch positions are screen pixels of the drawable, as the platform gives
//   them: origin at the top-left corner, x right, y DOWN. Cameras convert to world points.
// - "Down" and "Up" are true only in the frame the change is seen. A press and its release that
//   arrive within one frame are split: the press shows in this frame (Down and held), the release
//   in the next, so no tap is lost.
// - The first finger down drives mouse button 0 and the pointer until it lifts (touch emulation of
//   the mouse); later fingers only show as touches.
// - While a screen lies on top (InputFocus), components beneath it read presses, held switches, the
//   wheel, touches and the gamepad as idle; releases and the pointer's position reach everyone.
#include <vector>

#include "engine/core/math.h"
#include "engine/input/gamepad.h"
#include "engine/input/input_event.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

namespace rb {

class InputRecorder;
class InputSource;

class Input {
public:
    static constexpr int kMouseButtonCount = 3;
    // The wheel as an axis: one notch away from the user gives +0.1.
    static constexpr float kWheelAxisPerNotch = 0.1f;

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // 0 left, 1 right, 2 middle; other numbers read as never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();
    // Wheel movement in this frame in notches; y > 0 away from the user, x > 0 to the right.
    static Vec2 mouseScrollDelta();
    static float mouseWheelAxis() { return mouseScrollDelta().y * kWheelAxisPerNotch; }

    // Fingers of this frame, in the order they went down, including those that ended in it.
    static int touchCount();
    static const Touch& GetTouch(int index);
    static bool touchSupported();

    // Any attached gamepad; several pads add up as one.
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    // -1 .. 1 for sticks (y up), 0 .. 1 for triggers; 0 without a pad.
    static float GetGamepadAxis(GamepadAxis axis);
    static Vec2 leftStick() {
        return {GetGamepadAxis(GamepadAxis::LeftX), GetGamepadAxis(GamepadAxis::LeftY)};
    }
    static Vec2 rightStick() {
        return {GetGamepadAxis(GamepadAxis::RightX), GetGamepadAxis(GamepadAxis::RightY)};
    }

    // Applies what the sources report and what was held back from the last frame.
    static void BeginFrame();
    // Queues an event for the next BeginFrame, as if a source had reported it.
    static void Push(const InputEvent& event);

    static void AddSource(InputSource* source);
    static void RemoveSource(InputSource* source);
    static void AddRecorder(InputRecorder* recorder);
    static void RemoveRecorder(InputRecorder* recorder);
    // Forgets all state, queued events, sources and recorders (tests, restarts of a replay).
    static void Reset();
};

}  // namespace rb
