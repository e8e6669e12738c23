/*
 * Checks that a clip given a function in place of samples does not run it on construction, and
 * runs it only once afterwards.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

TEST(AudioClip, MadeOnDemandItsSamplesAreMadeOnceWhenFirstAskedFor) {
    int made = 0;
    const AudioClip clip("hum", 100, std::function<std::vector<float>()>([&made] {
                             ++made;
                             return std::vector<float>(50, 0.25f);
                         }));
    EXPECT_EQ(made, 0) << "nothing is made before the sound is wanted";
    // At a rate of 100 a second, the 50 samples last 0.5 s.
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_EQ(clip.samples(), std::vector<float>(50, 0.25f));
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace rb
