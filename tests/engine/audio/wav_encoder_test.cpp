/*
 * Encodes a five-sample clip and checks the WAV header fields and samples at their byte offsets.
 */
#include "engine/audio/wav_encoder.h"

#include <gtest/gtest.h>

#include <string>

namespace rb {
namespace {

// Reads a little-endian number by starting at its highest byte: 0x22, 0x56 becomes 0x5622, which
// is 22050.
uint32_t Read(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
    return v;
}

TEST(WavEncoderTest, WritesAMono16BitFileThatSaysItsOwnSize) {
    const AudioClip clip("c", 22050, {0.0f, 1.0f, -1.0f, 2.0f, 0.5f});
    const auto bytes = EncodeWav(clip);
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(Read(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    EXPECT_EQ(Read(bytes, 22, 2), 1u) << "channels";
    EXPECT_EQ(Read(bytes, 24, 4), 22050u);
    EXPECT_EQ(Read(bytes, 34, 2), 16u) << "bits";
    EXPECT_EQ(Read(bytes, 40, 4), 10u) << "data bytes";
    // Samples are clamped to -1..1 and scaled by 32767: 2.0 ends at 32767, and 0.5 gives 16383.5,
    // which rounds to 16384.
    const int16_t expected[] = {0, 32767, -32767, 32767, 16384};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(static_cast<int16_t>(Read(bytes, 44 + 2 * i, 2)), expected[i]) << "sample " << i;
}

}  // namespace
}  // namespace rb
