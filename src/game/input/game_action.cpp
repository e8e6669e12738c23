/*
 * Converts actions to their settings names and back through one table.
 */
#include "game/input/game_action.h"

namespace rb {

namespace {
// Indexed by the enum's value, so the order must match GameAction: Jump is 2 and gives "jump".
// Reordering one without the other would mix up saved bindings.
constexpr std::array<std::string_view, kGameActionCount> kNames = {
    "walk_left", "walk_right",  "jump",      "punch",      "take",       "throw", "aim",           "mirror",
    "limp",      "push_bodies", "add_coins", "screenshot", "fullscreen", "pause", "instant_replay"};
}  // namespace

std::string_view GameActionName(GameAction action) {
    return kNames[static_cast<size_t>(action)];
}

bool GameActionFromName(std::string_view name, GameAction& action) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] != name) continue;
        action = static_cast<GameAction>(i);
        return true;
    }
    // The caller's action is left unchanged here.
    return false;
}

}  // namespace rb
