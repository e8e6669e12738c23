#pragma once
// Which key does what. The game's keyboard is read only through here, so a rebinding moves an
// action to its new key everywhere at once. A gamepad's buttons do the same actions: South jumps,
// West punches, North takes, East throws, Start pauses.
#include <array>
#include <utility>
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/key_code.h"
#include "game/input/game_action.h"

namespace rb {

class KeyBindings {
public:
    using Map = std::array<KeyCode, kGameActionCount>;

    // A and D walk, Space jumps, F punches, E takes, Q throws, R held aims, N mirrors, J limps, V pushes, G
    // adds coins in the menu, F12 takes a screenshot, F11 switches fullscreen, Esc pauses, T shows the
    // last critical punch again.
    static Map Defaults();
    static const Map& Current();
    static KeyCode KeyFor(GameAction action);
    static void Bind(GameAction action, KeyCode key);
    static void SetAll(const Map& map);
    static void Reset() { SetAll(Defaults()); }

    // Every pair of actions that share a key, each pair once, in action order; KeyCode::None
    // (unbound) never conflicts.
    static std::vector<std::pair<GameAction, GameAction>> Conflicts(const Map& map);

    // The pad button that also does the action; GamepadButton::Count for none.
    static GamepadButton PadButtonFor(GameAction action);

    // The action's key or pad button, read through Input.
    static bool Held(GameAction action);
    static bool Pressed(GameAction action);
    static bool Released(GameAction action);
};

}  // namespace rb
