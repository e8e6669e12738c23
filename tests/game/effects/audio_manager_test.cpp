/*
 * Checks how a sound request with a transform becomes a playing audio source, and how the mute
 * flag gates it. SetUp supplies the manager with a template and clips; the tests call it directly,
 * run no frames, and then inspect the sources found in the scene and the captured log lines. The
 * mute flag is static and outlives a fixture, so it is reset both before and after a test.
 */
#include "game/effects/audio_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "support/game_test.h"

namespace rb {
namespace {

class AudioManagerTest : public test::GameTest {
protected:
    void SetUp() override {
        Random::InitState(2);
        AudioManager::SetMute(false);
        manager = scene.CreateObject("Audio")->AddComponent<AudioManager>();
        manager->audioTemplate = Template{"Sound", [](GameObject& root) {
                                              root.AddComponent<AudioSource>()->destroyObjectWhenDone = true;
                                          }};
        auto clip = std::make_shared<AudioClip>("test", 8000, std::vector<float>(8000, 0.1f));
        // All seven lists share one clip, so whichever list a request draws from has something to
        // play and the choice of clip cannot affect a result.
        for (auto* clips :
             {&manager->screems, &manager->explosions, &manager->noobSpawn, &manager->noobVShoke,
              &manager->zombies, &manager->rockStrickes, &manager->popadanieVSkaly})
            clips->push_back(clip);
        fighter = scene.CreateObject("Fighter");
        Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        // The sink set in SetUp captures this fixture, so it has to be detached before the fixture
        // and its line buffer are destroyed.
        Log::SetSink({});
        AudioManager::SetMute(false);
    }
    std::vector<AudioSource*> Sources() { return scene.FindObjectsOfType<AudioSource>(); }

    Scene scene;
    AudioManager* manager = nullptr;
    GameObject* fighter = nullptr;
    std::vector<std::string> lines;
};

TEST_F(AudioManagerTest, SoundsFollowTheirObjectWithTheirVoice) {
    manager->Screem(fighter->transform());
    manager->ZombieSpawn(fighter->transform());
    manager->NoobVShoke(fighter->transform());
    auto sources = Sources();
    ASSERT_EQ(sources.size(), 3u);
    for (AudioSource* source : sources) {
        EXPECT_EQ(source->transform().parent(), &fighter->transform());
        EXPECT_TRUE(source->isPlaying());
    }
    // The indices follow the order of the calls above: scream, zombie spawn, then the choke sound,
    // whose pitch is checked as a range instead of one value.
    EXPECT_FLOAT_EQ(sources[0]->pitch, 1.1f);
    EXPECT_FLOAT_EQ(sources[1]->volume, 0.5f);
    EXPECT_GE(sources[2]->pitch, 0.7f);
    EXPECT_LE(sources[2]->pitch, 1.3f);
    EXPECT_EQ(sources[2]->spatialBlend, 0);
}

TEST_F(AudioManagerTest, SpawnSoundsHaveTheirPitchesAndTheSpawnLogsTheMuteFlag) {
    manager->NoobSpawn(fighter->transform());
    manager->ZombieSpawn(fighter->transform());
    auto sources = Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_FLOAT_EQ(sources[0]->pitch, 1.3f);
    EXPECT_FLOAT_EQ(sources[1]->pitch, 1.1f);
    // Two spawn calls leave a single line, so just one of them logs.
    EXPECT_EQ(lines, std::vector<std::string>{"False"});
}

TEST_F(AudioManagerTest, MutedNothingStartsButTheSpawnSoundStillLogs) {
    AudioManager::SetMute(true);
    manager->Screem(fighter->transform());
    manager->Explosion(fighter->transform());
    manager->RockStrinke(fighter->transform());
    manager->ZombieSpawn(fighter->transform());
    manager->NoobVShoke(fighter->transform());
    manager->NoobSpawn(fighter->transform());
    EXPECT_TRUE(Sources().empty());
    EXPECT_EQ(lines, std::vector<std::string>{"True"});
}

TEST_F(AudioManagerTest, UnmutingStopsWhatPlayedBefore) {
    manager->Screem(fighter->transform());
    AudioSource* before = Sources().at(0);
    AudioManager::SetMute(true);
    EXPECT_TRUE(before->isPlaying()) << "muting lets running sounds finish";
    AudioManager::SetMute(false);
    // No frame runs here, so the source's object, which is set to destroy itself when done, can
    // still be read after the stop.
    EXPECT_FALSE(before->isPlaying());
    EXPECT_FALSE(AudioManager::Mute());
}

}  // namespace
}  // namespace rb
