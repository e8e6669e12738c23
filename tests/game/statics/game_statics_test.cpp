/*
 * Dirties static state in events, wave, bullet flag, sound, profile and time scale, then checks
 * that a single GameStatics::Reset() call puts it back to its starting values.
 */
#include "game/statics/game_statics.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/effects/audio_manager.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"

namespace rb {
namespace {

TEST(GameStaticsTest, ResetLeavesWhatAFreshProcessHas) {
    EventsHolder::onMissionComplete.AddListener([] {});
    GameManager::Wave = 9;
    GameManager::DESTROY_BULLET = true;
    AudioManager::SetMute(true);
    User profile;
    profile.golda = 500;
    User::SetData(profile);
    Time::timeScale = 0;
    GameStatics::Reset();
    EXPECT_FALSE(EventsHolder::onMissionComplete.HasListeners());
    EXPECT_EQ(GameManager::Wave, 1);
    EXPECT_FALSE(GameManager::DESTROY_BULLET);
    EXPECT_FALSE(AudioManager::Mute());
    // Compared with a newly built User rather than a number, so the check holds whatever golda a
    // new profile starts with.
    EXPECT_EQ(User::Data().golda, User{}.golda);
    EXPECT_EQ(Time::timeScale, 1.0f) << "the engine's statics too";
}

}  // namespace
}  // namespace rb
