/*
 * Checks when an AudioSource starts, how long it plays and how loud it is, with and without an
 * output device. Sounds are advanced by running frames of fixed length, so durations are checked
 * by counting frames instead of waiting. The sources share the static Audio state, which holds the
 * listener, the volumes, the pause flag and the count of playing sounds.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

constexpr float kFrame = 0.02f;

// A clip of `seconds` of a quiet tone.
AudioClipRef Tone(float seconds) {
    // At 1000 samples a second the number of samples fixes the clip's length.
    std::vector<float> samples(static_cast<size_t>(seconds * 1000), 0.25f);
    return std::make_shared<AudioClip>("tone", 1000, std::move(samples));
}

// The parameter says whether to open a device, so each TEST_P body runs once in either mode with
// the same expectations.
class AudioSourceTest : public test::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        // Both ways must behave the same: without a device, and with OpenAL's silent output.
        if (GetParam()) {
            // A fatal failure here makes GoogleTest skip the test body, so nothing runs in the
            // wrong mode.
            ASSERT_TRUE(Audio::OpenDevice("No Output"));
        }
    }

    AudioSource* MakeSource(AudioClipRef clip, const std::string& name = "speaker") {
        auto* source = scene.CreateObject(name)->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        return source;
    }
    // Frames until the source stops, at most `limit`.
    int FramesUntilSilent(const AudioSource* source, int limit = 1000) {
        // The limit ends the loop for a source that never stops; the count returned is then the
        // limit itself.
        int frames = 0;
        while (source->isPlaying() && frames < limit) {
            loop.RunFrame(scene, kFrame);
            ++frames;
        }
        return frames;
    }

    Scene scene;
    FrameLoop loop;
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthOverPitch) {
    // Frames are length / pitch / 0.02, so one second at pitch 2 takes 0.5 / 0.02 = 25. One frame
    // of tolerance covers rounding at the end.
    const struct {
        float pitch;
        int frames;
    } table[] = {{1, 50}, {2, 25}, {0.5f, 100}};
    for (const auto& row : table) {
        AudioSource* source = MakeSource(Tone(1.0f));
        source->pitch = row.pitch;
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(FramesUntilSilent(source), row.frames, 1) << "pitch " << row.pitch;
    }
}

TEST_P(AudioSourceTest, RealTimeDrivesPlaybackSoPauseDoesNotHoldIt) {
    // Game time stands still, yet the half second must still be over after 25 frames.
    Time::timeScale = 0;
    AudioSource* source = MakeSource(Tone(0.5f));
    source->Play();
    EXPECT_NEAR(FramesUntilSilent(source), 25, 1);
}

TEST_P(AudioSourceTest, LoopKeepsPlayingUntilStopped) {
    AudioSource* source = MakeSource(Tone(0.1f));
    source->loop = true;
    source->Play();
    // 0.8 s is eight rounds of the clip, and the play position must wrap to stay below its length.
    for (int i = 0; i < 40; ++i) loop.RunFrame(scene, kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.1f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, NothingToPlayOrNowhereToPlayItDoesNotStart) {
    // Play must do nothing both without a clip and on an inactive object.
    AudioSource* empty = MakeSource(nullptr);
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
    AudioSource* hidden = MakeSource(Tone(1));
    hidden->gameObject()->SetActive(false);
    hidden->Play();
    EXPECT_FALSE(hidden->isPlaying());
}

TEST_P(AudioSourceTest, StopAllSilencesEverySource) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 3; ++i) {
        sources.push_back(MakeSource(Tone(5), "s" + std::to_string(i)));
        sources.back()->Play();
    }
    EXPECT_EQ(Audio::playingCount(), 3);
    Audio::StopAll();
    EXPECT_EQ(Audio::playingCount(), 0);
    for (auto* s : sources) EXPECT_FALSE(s->isPlaying());
}

TEST_P(AudioSourceTest, DisablingTheObjectStopsItsSound) {
    AudioSource* source = MakeSource(Tone(5));
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_P(AudioSourceTest, OneShotRemovesItsObjectWhenDone) {
    AudioSource* shot = AudioSource::PlayClipAtPoint(scene, Tone(0.2f), {3, 4}, 0.5f);
    EXPECT_TRUE(shot->isPlaying());
    EXPECT_EQ(shot->transform().position(), Vec2(3, 4));
    EXPECT_NE(scene.Find("One shot audio"), nullptr);
    // 12 frames are 0.24 s, which leaves a little time after the 0.2 s clip for the object to be
    // removed.
    for (int i = 0; i < 12; ++i) loop.RunFrame(scene, kFrame);
    EXPECT_EQ(scene.Find("One shot audio"), nullptr);
}

TEST_P(AudioSourceTest, PlayOnAwakeStartsWithTheObject) {
    // The clip and the flag are set while the template builds the object, and the sound must
    // already be playing when Instantiate returns, before any frame.
    Template tmpl{"voice", [](GameObject& root) {
                      auto* source = root.AddComponent<AudioSource>();
                      source->clip = Tone(1);
                      source->playOnAwake = true;
                  }};
    GameObject* voice = scene.Instantiate(tmpl, {0, 0}, 0);
    EXPECT_TRUE(voice->GetComponent<AudioSource>()->isPlaying());
}

TEST_P(AudioSourceTest, ManyVoicesAtOnceNeverFail) {
    // More than the device's voices: the extra ones are skipped by the device, not by the game.
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 100; ++i) {
        sources.push_back(MakeSource(Tone(0.1f)));
        sources.back()->spatialBlend = 1;
        sources.back()->transform().SetPosition({static_cast<float>(i), 0});
        sources.back()->Play();
    }
    // Sounds are counted by the game, so the count does not depend on how many the device can
    // play. All of them end on time as well, 0.2 s being twice their length.
    EXPECT_EQ(Audio::playingCount(), 100);
    for (int i = 0; i < 10; ++i) loop.RunFrame(scene, kFrame);
    EXPECT_EQ(Audio::playingCount(), 0);
}

TEST_P(AudioSourceTest, PlacedSoundsFadeFromTheEarsOnceThereAreEars) {
    AudioSource* far = MakeSource(Tone(5));
    far->spatialBlend = 1;
    far->volume = 0.8f;
    far->transform().SetPosition({100, 0});
    far->Play();
    EXPECT_FLOAT_EQ(far->mix().gain, 0.8f) << "no listener yet: heard flat";

    Audio::SetListenerPosition({0, 0});
    loop.RunFrame(scene, kFrame);
    EXPECT_FLOAT_EQ(far->mix().gain, 0) << "beyond maxDistance";
    // The source is now 3 away, close enough to be heard at its full volume of 0.8.
    Audio::SetListenerPosition({97, 0});
    loop.RunFrame(scene, kFrame);
    EXPECT_FLOAT_EQ(far->mix().gain, 0.8f) << "within minDistance";
    EXPECT_GT(far->mix().pan, 0) << "to the right of the ears";
}

TEST_P(AudioSourceTest, PausedSoundHoldsItsPlaceAndGoesOnAfter) {
    AudioSource* source = MakeSource(Tone(1.0f));
    source->Play();
    loop.RunFrame(scene, kFrame);
    const float heard = source->time();
    Audio::SetPaused(true);
    // Two seconds of frames, twice the clip's length, would finish the sound if the pause did not
    // hold it. It still counts as playing, and its position must not move at all.
    for (int i = 0; i < 100; ++i) loop.RunFrame(scene, kFrame);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), heard);
    Audio::SetPaused(false);
    // One of the 50 frames was heard before the pause, which leaves 49.
    EXPECT_NEAR(FramesUntilSilent(source), 49, 1);  // the rest of the second, not more
}

TEST_P(AudioSourceTest, MasterAndChannelVolumesScaleWhatIsHeard) {
    AudioSource* effect = MakeSource(Tone(1.0f), "effect");
    AudioSource* voice = MakeSource(Tone(1.0f), "voice");
    voice->channel = AudioChannel::Voice;
    effect->Play();
    voice->Play();
    loop.RunFrame(scene, kFrame);
    const float full = effect->mix().gain;
    // With a gain of 0 the scaled comparisons below would hold whatever the volumes did.
    ASSERT_GT(full, 0);
    Audio::SetMasterVolume(0.5f);
    Audio::SetChannelVolume(AudioChannel::Voice, 0.5f);
    loop.RunFrame(scene, kFrame);
    // The effect is scaled by the master volume alone; the voice also by its channel, 0.5 * 0.5 =
    // 0.25.
    EXPECT_FLOAT_EQ(effect->mix().gain, full * 0.5f);
    EXPECT_FLOAT_EQ(voice->mix().gain, full * 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Output, AudioSourceTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return param.param ? "SilentOpenAl" : "NoDevice";
                         });

using AudioDeviceTest = test::EngineTest;

TEST_F(AudioDeviceTest, MissingDeviceMeansSilenceAndOneLogLine) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(Audio::OpenDevice("no such device"));
    // The second attempt fails as well but must not log again.
    EXPECT_FALSE(Audio::OpenDevice("no such device"));
    Log::SetSink({});
    EXPECT_FALSE(Audio::hasDevice());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silently"), std::string::npos);
}

}  // namespace
}  // namespace rb
