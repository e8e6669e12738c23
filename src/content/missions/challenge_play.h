#pragma once
// A challenge played from the menu: the level its code names, on the code's terms and from a
// fresh profile at its wave, as --challenge plays it. It leaves the player's saved profile as it
// was: while it lasts the process-wide store is a copy in memory of the player's (settings and
// all), and the player's store and profile come back when the menu is built again.
#include <string>

#include "game/replay/challenge_code.h"

namespace rb {

namespace ChallengePlay {

// Asks for the level's scene. Empty when it did; otherwise, for the player, why not (the code
// names no mission of this game).
std::string Start(const LevelTerms& terms, bool russian);
// Puts the player's store back and reads the player's profile from it; nothing when no challenge
// is on.
void End();
bool Active();

}  // namespace ChallengePlay

}  // namespace rb
