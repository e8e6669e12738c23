#pragma once
// What an input source reports happened since the previous frame, in order.
#include "engine/core/math.h"
#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"

namespace rb {

struct InputEvent {
    enum class Kind {
        Key,
        MouseButton,
        PointerMove,
        Scroll,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        GamepadButton,
        GamepadAxis,
        ReleaseAll
    };

    Kind kind = Kind::Key;
    KeyCode key = KeyCode::None;
    int button = 0;  // mouse button 0 left, 1 right, 2 middle; a GamepadButton or GamepadAxis
    int fingerId = 0;
    bool down = false;  // Key and MouseButton: pressed (true) or released
    Vec2 position;      // PointerMove and touches: screen pixels; Scroll: the wheel's delta in notches;
                        // GamepadAxis: the value in x

    static InputEvent KeyDown(KeyCode k) { return {Kind::Key, k, 0, 0, true, {}}; }
    static InputEvent KeyUp(KeyCode k) { return {Kind::Key, k, 0, 0, false, {}}; }
    static InputEvent ButtonDown(int b) { return {Kind::MouseButton, KeyCode::None, b, 0, true, {}}; }
    static InputEvent ButtonUp(int b) { return {Kind::MouseButton, KeyCode::None, b, 0, false, {}}; }
    static InputEvent PointerTo(Vec2 p) { return {Kind::PointerMove, KeyCode::None, 0, 0, false, p}; }
    static InputEvent Scroll(Vec2 notches) { return {Kind::Scroll, KeyCode::None, 0, 0, false, notches}; }
    static InputEvent TouchDown(int id, Vec2 p) { return {Kind::TouchDown, KeyCode::None, 0, id, true, p}; }
    static InputEvent TouchMove(int id, Vec2 p) { return {Kind::TouchMove, KeyCode::None, 0, id, true, p}; }
    static InputEvent TouchUp(int id, Vec2 p) { return {Kind::TouchUp, KeyCode::None, 0, id, false, p}; }
    static InputEvent TouchCancel(int id) { return {Kind::TouchCancel, KeyCode::None, 0, id, false, {}}; }
    static InputEvent PadButton(GamepadButton b, bool down) {
        return {Kind::GamepadButton, KeyCode::None, static_cast<int>(b), 0, down, {}};
    }
    static InputEvent PadAxis(GamepadAxis a, float value) {
        return {Kind::GamepadAxis, KeyCode::None, static_cast<int>(a), 0, false, {value, 0}};
    }
    // Everything held goes up, touches are cancelled: the window lost focus and will not see releases.
    static InputEvent ReleaseEverything() { return {Kind::ReleaseAll, KeyCode::None, 0, 0, false, {}}; }
};

}  // namespace rb
