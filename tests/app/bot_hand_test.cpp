/*
 * Steps a BotHand by 0.1 s at a time and records the commands it gives, to check that a carry
 * starts with a Drag at its origin, moves along each leg at that leg's speed and ends with a Drop.
 */
#include "app/bot_hand.h"

#include <gtest/gtest.h>

#include <vector>

namespace rb {
namespace {

TEST(BotHand, TakesCarriesEachLegAtItsSpeedAndLetsGo) {
    BotHand hand;
    std::vector<ControlCommand> given;
    const BotHand::Give give = [&given](const ControlCommand& command) { given.push_back(command); };
    hand.Step(0.1f, give);
    EXPECT_TRUE(given.empty()) << "idle until it has something to carry";
    hand.Carry({0, 0}, {{{1, 0}, 5}, {{1, 4}, 20}});
    EXPECT_TRUE(hand.Busy());
    while (hand.Busy() && given.size() < 100) hand.Step(0.1f, give);
    ASSERT_GE(given.size(), 4u);
    EXPECT_EQ(given.front(), (ControlCommand{ControlKind::Drag, {0, 0}})) << "taken where it lies";
    EXPECT_EQ(given[1], (ControlCommand{ControlKind::Drag, {0.5f, 0}})) << "5 units a second";
    EXPECT_EQ(given[2], (ControlCommand{ControlKind::Drag, {1, 0}}));
    // 20 units a second for 0.1 s is 2 units, half of the leg from (1, 0) to (1, 4).
    EXPECT_EQ(given[3], (ControlCommand{ControlKind::Drag, {1, 2}})) << "the next leg at 20";
    EXPECT_EQ(given[given.size() - 2], (ControlCommand{ControlKind::Drag, {1, 4}}));
    EXPECT_EQ(given.back().kind, ControlKind::Drop);
}

}  // namespace
}  // namespace rb
