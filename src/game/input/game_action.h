#pragma once
// What the player can do with a key or a gamepad button, whatever device they use.
#include <array>
#include <cstddef>
#include <string_view>

namespace rb {

enum class GameAction {
    WalkLeft,
    WalkRight,
    Jump,
    Punch,
    Take,
    Throw,
    Aim,  // held: aims at the mouse pointer and attacks that way
    MirrorAnimation,
    LimpRagdolls,
    PushBodies,
    AddCoins,
    Screenshot,
    Fullscreen,     // switches between fullscreen and a window
    Pause,          // opens the pause menu; in a menu, goes back
    InstantReplay,  // shows the last critical punch again
    Count           // not an action: the number of them
};

inline constexpr size_t kGameActionCount = static_cast<size_t>(GameAction::Count);

// The name settings files keep: "walk_left", "jump", ...
std::string_view GameActionName(GameAction action);
// False when no action has that name.
bool GameActionFromName(std::string_view name, GameAction& action);

}  // namespace rb
