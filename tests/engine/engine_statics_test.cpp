/*
 * Changes process-wide engine state (active scene, clock, gravity, screen width, language, random
 * generator, pause and audio), then checks that one call to EngineStatics::Reset brings the
 * starting values back. Expected values that are not constants are read before anything is
 * changed.
 */
#include "engine/engine_statics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/game_pause.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/platform/system_info.h"
#include "engine/render/screen.h"

namespace rb {
namespace {

TEST(EngineStaticsTest, ResetLeavesWhatAFreshProcessHas) {
    Random::InitState(Random::kStartSeed);
    // Drawing moves the generator on, so the last check can match this value only if Reset seeds
    // it again.
    const uint64_t firstDraw = Random::NextBits();
    const std::string systemLanguage = SystemInfo::language();
    {
        Scene scene;
        Scene::SetActive(&scene);
        Time::timeScale = 0.1f;
        Time::time = 12;
        Physics2D::gravity = {0, 0};
        Screen::width = 300;
        // The override has to differ from the system's own language, or one left behind would go
        // unnoticed.
        SystemInfo::SetLanguageOverride(systemLanguage == "ja" ? "de" : "ja");
        Random::InitState(99);
        GamePause::Hold(PauseReason::Menu);
        Audio::SetMasterVolume(0.2f);
        Audio::SetPaused(true);
        Scene::SetActive(nullptr);
    }
    EngineStatics::Reset();
    EXPECT_EQ(Scene::Active(), nullptr);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Time::time, 0.0);
    EXPECT_EQ(Physics2D::gravity, (Vec2{0, -9.81f}));
    EXPECT_EQ(Screen::width, Screen::kStartWidth);
    EXPECT_EQ(SystemInfo::language(), systemLanguage) << "no override left";
    EXPECT_FALSE(GamePause::active());
    EXPECT_EQ(Audio::GainOf(AudioChannel::Effects), 1.0f);
    EXPECT_FALSE(Audio::paused());
    EXPECT_EQ(Random::NextBits(), firstDraw) << "the generator starts over from the process's seed";
}

}  // namespace
}  // namespace rb
