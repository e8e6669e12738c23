/*
 * Checks how the shared AudioClips registry finds clips by exact name or by numbered variant, and
 * what it does with unknown and repeated names.
 */
#include "engine/audio/audio_clips.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace rb {
namespace {

AudioClipRef Clip(const std::string& name) {
    return std::make_shared<AudioClip>(name, 8000, std::vector<float>(8, 0.1f));
}

class AudioClipsTest : public ::testing::Test {
protected:
    // The registry is static, so it is emptied on both sides of a test to keep clips from leaking
    // between tests.
    void SetUp() override { AudioClips::Clear(); }
    void TearDown() override { AudioClips::Clear(); }
};

TEST_F(AudioClipsTest, GroupsVariantsInNumberOrder) {
    // Only the bare name and names with a number after the underscore belong to the group. Numbers
    // are compared as numbers, so 2 comes before 10.
    for (const char* name : {"hit_10", "hit_2", "hit", "hitch", "hit_x", "hit_", "hi"})
        AudioClips::Register(Clip(name));
    std::vector<std::string> names;
    for (const auto& clip : AudioClips::Group("hit")) names.push_back(clip->name());
    EXPECT_EQ(names, (std::vector<std::string>{"hit", "hit_2", "hit_10"}));
}

TEST_F(AudioClipsTest, GetPrefersTheExactNameThenTheFirstVariant) {
    AudioClips::Register(Clip("boom_1"));
    AudioClips::Register(Clip("boom_0"));
    EXPECT_EQ(AudioClips::Get("boom")->name(), "boom_0");
    EXPECT_EQ(AudioClips::Get("boom_1")->name(), "boom_1");
}

TEST_F(AudioClipsTest, UnknownNameIsNullWithAWarning) {
    int warnings = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    EXPECT_EQ(AudioClips::Get("nothing"), nullptr);
    // The sink refers to a local variable and must be removed before the test returns.
    Log::SetSink({});
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioClipsTest, RegisteringAgainReplaces) {
    auto first = Clip("x");
    AudioClips::Register(first);
    auto second = Clip("x");
    AudioClips::Register(second);
    EXPECT_EQ(AudioClips::Get("x"), second);
    EXPECT_EQ(AudioClips::Names(), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace rb
