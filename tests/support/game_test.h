#pragma once
// The fresh-statics fixture for tests of the game and above: the engine's state and the game's.
#include "game/statics/game_statics.h"
#include "support/fresh_statics_test.h"

namespace rb::test {

using GameTest = FreshStaticsTest<&GameStatics::Reset>;

}  // namespace rb::test
