#pragma once
// The fighter range with one fighter of the default role standing at the origin, 20 frames after
// it was made.
#include "content/fighter/fighter_builder.h"
#include "game/fighters/player.h"
#include "helpers/fighter_range_test.h"

namespace rb {

class StandingFighterTest : public FighterRangeTest {
protected:
    void SetUp() override {
        FighterRangeTest::SetUp();
        fighter = SpawnFighter(*scene, {0, 0}, FighterRole{});
        Frames(20);
    }

    Player* fighter = nullptr;
};

}  // namespace rb
