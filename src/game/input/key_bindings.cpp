/*
 * Keeps one program-wide table from action to key and answers input questions through it. Held,
 * Pressed and Released look the key up on every call, so Bind and SetAll take effect at the next
 * query. The pad buttons come from a fixed switch that rebinding does not touch.
 */
#include "game/input/key_bindings.h"

#include "engine/input/input.h"

namespace rb {

namespace {
// Built from Defaults on the first call and kept until the program ends; the lookups and the
// setters all go through this reference.
KeyBindings::Map& Bindings() {
    static KeyBindings::Map map = KeyBindings::Defaults();
    return map;
}
}  // namespace

KeyBindings::Map KeyBindings::Defaults() {
    // An action's enum value is its slot, so it must stay below kGameActionCount; operator[] does
    // not check it.
    Map map{};
    map[static_cast<size_t>(GameAction::WalkLeft)] = KeyCode::A;
    map[static_cast<size_t>(GameAction::WalkRight)] = KeyCode::D;
    map[static_cast<size_t>(GameAction::Jump)] = KeyCode::Space;
    map[static_cast<size_t>(GameAction::Punch)] = KeyCode::F;
    map[static_cast<size_t>(GameAction::Take)] = KeyCode::E;
    map[static_cast<size_t>(GameAction::Throw)] = KeyCode::Q;
    map[static_cast<size_t>(GameAction::Aim)] = KeyCode::R;
    map[static_cast<size_t>(GameAction::MirrorAnimation)] = KeyCode::N;
    map[static_cast<size_t>(GameAction::LimpRagdolls)] = KeyCode::J;
    map[static_cast<size_t>(GameAction::PushBodies)] = KeyCode::V;
    map[static_cast<size_t>(GameAction::AddCoins)] = KeyCode::G;
    map[static_cast<size_t>(GameAction::Screenshot)] = KeyCode::F12;
    map[static_cast<size_t>(GameAction::Fullscreen)] = KeyCode::F11;
    map[static_cast<size_t>(GameAction::Pause)] = KeyCode::Escape;
    map[static_cast<size_t>(GameAction::InstantReplay)] = KeyCode::T;
    return map;
}

// Returns the live table, not a copy: a reference kept across Bind or SetAll sees the new keys.
const KeyBindings::Map& KeyBindings::Current() {
    return Bindings();
}

KeyCode KeyBindings::KeyFor(GameAction action) {
    return Bindings()[static_cast<size_t>(action)];
}

// Accepts a key that another action already has; both then answer to it until one is moved.
void KeyBindings::Bind(GameAction action, KeyCode key) {
    Bindings()[static_cast<size_t>(action)] = key;
}

void KeyBindings::SetAll(const Map& map) {
    Bindings() = map;
}

// Works on the map it is given, so a set of keys can be examined before SetAll installs it. Three
// actions on one key give three pairs.
std::vector<std::pair<GameAction, GameAction>> KeyBindings::Conflicts(const Map& map) {
    std::vector<std::pair<GameAction, GameAction>> conflicts;
    for (size_t a = 0; a < map.size(); ++a)
        for (size_t b = a + 1; b < map.size(); ++b)
            if (map[a] != KeyCode::None && map[a] == map[b])
                conflicts.emplace_back(static_cast<GameAction>(a), static_cast<GameAction>(b));
    return conflicts;
}

GamepadButton KeyBindings::PadButtonFor(GameAction action) {
    switch (action) {
        case GameAction::Jump:
            return GamepadButton::South;
        case GameAction::Punch:
            return GamepadButton::West;
        case GameAction::Take:
            return GamepadButton::North;
        case GameAction::Throw:
            return GamepadButton::East;
        case GameAction::Pause:
            return GamepadButton::Start;
        default:
            return GamepadButton::Count;
    }
}

// Key and pad button are asked separately and either is enough. An action without a pad button,
// such as Aim, passes GamepadButton::Count to Input.
bool KeyBindings::Held(GameAction action) {
    return Input::GetKey(KeyFor(action)) || Input::GetGamepadButton(PadButtonFor(action));
}
bool KeyBindings::Pressed(GameAction action) {
    return Input::GetKeyDown(KeyFor(action)) || Input::GetGamepadButtonDown(PadButtonFor(action));
}
bool KeyBindings::Released(GameAction action) {
    return Input::GetKeyUp(KeyFor(action)) || Input::GetGamepadButtonUp(PadButtonFor(action));
}

}  // namespace rb
