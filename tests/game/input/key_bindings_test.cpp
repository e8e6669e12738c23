// Keys move between actions; two actions on one key are found for the settings screen.
#include "game/input/key_bindings.h"

#include <gtest/gtest.h>

#include "engine/input/key_names.h"

namespace rb {
namespace {

// The defaults must be free of conflicts first, or the single pair expected later could be one of
// theirs. Take and Throw then share None, which must not count as a shared key. The pair is
// expected with Jump first and Punch second.
TEST(KeyBindingsTest, ConflictsNameEachSharingPairOnceAndIgnoreUnboundActions) {
    KeyBindings::Map map = KeyBindings::Defaults();
    EXPECT_TRUE(KeyBindings::Conflicts(map).empty());
    map[static_cast<size_t>(GameAction::Jump)] = KeyCode::F;  // punch's key
    map[static_cast<size_t>(GameAction::Take)] = KeyCode::None;
    map[static_cast<size_t>(GameAction::Throw)] = KeyCode::None;
    const auto conflicts = KeyBindings::Conflicts(map);
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].first, GameAction::Jump);
    EXPECT_EQ(conflicts[0].second, GameAction::Punch);
}

TEST(KeyBindingsTest, EveryKeyAndActionNameReadsBack) {
    for (size_t i = 1; i < kKeyCodeCount; ++i) {
        const auto key = static_cast<KeyCode>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    EXPECT_EQ(KeyFromName("space"), KeyCode::Space);
    // A name that matches no key reads as None.
    EXPECT_EQ(KeyFromName("Spacebar"), KeyCode::None);
    for (size_t i = 0; i < kGameActionCount; ++i) {
        GameAction action;
        // `action` has no value until the lookup succeeds, so a failed lookup must stop the test
        // before the comparison.
        ASSERT_TRUE(GameActionFromName(GameActionName(static_cast<GameAction>(i)), action));
        EXPECT_EQ(action, static_cast<GameAction>(i));
    }
}

}  // namespace
}  // namespace rb
