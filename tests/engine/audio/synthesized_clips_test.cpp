/*
 * Measures the synthesized sounds against a table of what each one should be: how many variants,
 * how long, and whether it strikes at once. AudioClips is a registry shared through static calls,
 * so the suite fills it once before its tests and empties it afterwards. The tests fetch clips by
 * base name, or by base name and variant number, and compare measured levels, raw samples and
 * identity.
 */
#include "engine/audio/synthesized_clips.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clips.h"
#include "engine/audio/clip_stats.h"

namespace rb {
namespace {

struct Expectation {
    const char* baseName;
    size_t variants;
    float shortest, longest;  // seconds
    bool struck;              // an impact: loudest right at the start
};

// What the game asks for: quick impacts, cries of about a second, long blasts.
const Expectation kSounds[] = {
    {"punch", 3, 0.15f, 0.5f, true},    {"scream", 4, 0.6f, 1.5f, false},
    {"explosion", 3, 1.5f, 3.0f, true}, {"rock_strike", 3, 0.2f, 0.6f, true},
    {"rock_hit", 2, 0.15f, 0.5f, true}, {"spawn", 2, 0.3f, 1.0f, false},
    {"zombie", 3, 0.8f, 2.0f, false},   {"knockout", 1, 0.4f, 1.2f, true},
    {"wind_up", 1, 0.12f, 0.3f, false},
};

class SynthesizedClipsTest : public ::testing::Test {
protected:
    // Clearing first matters because registering keeps clips that are already there, so one left
    // by another suite could be measured in place of the synthesized one.
    static void SetUpTestSuite() {
        AudioClips::Clear();
        RegisterSynthesizedClips();
    }
    static void TearDownTestSuite() { AudioClips::Clear(); }
};

TEST_F(SynthesizedClipsTest, EverySoundIsAudibleCleanAndOfItsLength) {
    for (const Expectation& e : kSounds) {
        const auto group = AudioClips::Group(e.baseName);
        ASSERT_EQ(group.size(), e.variants) << e.baseName;
        for (const auto& clip : group) {
            SCOPED_TRACE(clip->name());
            const ClipStats stats = MeasureClip(*clip);
            EXPECT_EQ(stats.nonFinite, 0);
            EXPECT_EQ(stats.clipped, 0);
            EXPECT_GT(stats.peak, 0.5f) << "loud enough to mix with the rest";
            EXPECT_LT(stats.peak, 0.99f);
            EXPECT_GT(stats.rms, 0.03f) << "more than a click";
            EXPECT_LT(stats.tailRms, 0.01f) << "ends in silence, not a click";
            EXPECT_GE(clip->length(), e.shortest);
            EXPECT_LE(clip->length(), e.longest);
            // A struck sound has to peak within its first 0.1 s; for the others the time of the
            // peak is left open.
            if (e.struck) {
                EXPECT_LT(stats.peakTime, 0.1f);
            }
        }
    }
}

TEST_F(SynthesizedClipsTest, VariantsSoundDifferentAndBaseNamesFindTheFirst) {
    for (const Expectation& e : kSounds) {
        const auto group = AudioClips::Group(e.baseName);
        EXPECT_EQ(AudioClips::Get(e.baseName), group.front()) << e.baseName;
        for (size_t i = 1; i < group.size(); ++i)
            EXPECT_NE(group[i]->samples(), group[0]->samples()) << group[i]->name();
    }
}

TEST_F(SynthesizedClipsTest, SameSoundOnEveryRunAndRegisteringTwiceKeepsTheClips) {
    const auto before = AudioClips::Get("scream_2");
    RegisterSynthesizedClips();
    // Compares the clip itself, not its samples: registering again must not replace one that is
    // already in use.
    EXPECT_EQ(AudioClips::Get("scream_2"), before);
    // Making variant 0 afresh must match the registered samples exactly, so a recipe may not
    // depend on the clock, an unseeded random source or what was synthesized before.
    for (const SoundRecipe& recipe : SoundRecipes())
        EXPECT_EQ(recipe.synthesize(0), AudioClips::Get(recipe.baseName + "_0")->samples())
            << recipe.baseName;
}

}  // namespace
}  // namespace rb
