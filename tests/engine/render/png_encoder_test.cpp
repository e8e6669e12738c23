#include "engine/render/png_encoder.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// Reads back what the encoder writes: chunks in order, stored deflate blocks, Adler-32.
std::vector<uint8_t> DecodeStoredPng(const std::vector<uint8_t>& png, int& width, int& height) {
    std::vector<uint8_t> zlib;
    size_t at = 8;
    while (at < png.size()) {
        const uint32_t len = BigEndian(png, at);
        const std::string type(png.begin() + static_cast<long>(at) + 4,
                               png.begin() + static_cast<long>(at) + 8);
        const size_t data = at + 8;
        if (type == "IHDR") {
            width = static_cast<int>(BigEndian(png, data));
            height = static_cast<int>(BigEndian(png, data + 4));
        }
        if (type == "IDAT")
            zlib.insert(zlib.end(), png.begin() + static_cast<long>(data),
                        png.begin() + static_cast<long>(data + len));
        at = data + len + 4;
    }
    std::vector<uint8_t> raw;
    size_t z = 2;
    for (bool last = false; !last;) {
        last = zlib[z] & 1;
        const size_t len = zlib[z + 1] | (zlib[z + 2] << 8);
        EXPECT_EQ(len ^ 0xFFFF, size_t(zlib[z + 3] | (zlib[z + 4] << 8)));
        raw.insert(raw.end(), zlib.begin() + static_cast<long>(z) + 5,
                   zlib.begin() + static_cast<long>(z + 5 + len));
        z += 5 + len;
    }
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ((b << 16) | a, BigEndian(zlib, z));
    return raw;
}

TEST(PngEncoder, PixelsSurviveInRowsBehindFilterBytes) {
    // 130 x 130 RGBA is larger than one stored block, so the block split is exercised.
    Image image(130, 130);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.Set(x, y,
                      {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, static_cast<uint8_t>(x ^ y)});
    const std::vector<uint8_t> png = EncodePng(image);
    ASSERT_EQ(0x89, png[0]);
    EXPECT_EQ('P', png[1]);
    int w = 0, h = 0;
    const std::vector<uint8_t> raw = DecodeStoredPng(png, w, h);
    ASSERT_EQ(130, w);
    ASSERT_EQ(130, h);
    ASSERT_EQ(size_t(130 * (130 * 4 + 1)), raw.size());
    const size_t row = 130 * 4 + 1;
    EXPECT_EQ(0, raw[row * 5]);                  // filter byte of row 5
    EXPECT_EQ(9, raw[row * 5 + 1 + 9 * 4]);      // red of (9, 5)
    EXPECT_EQ(5, raw[row * 5 + 1 + 9 * 4 + 1]);  // green of (9, 5)
    EXPECT_EQ(9 ^ 5, raw[row * 5 + 1 + 9 * 4 + 3]);
}

TEST(PngEncoder, ChunkChecksumsMatchTheKnownHeader) {
    // The IHDR CRC of a 1 x 1 RGBA picture is a fixed, well-known value.
    const uint8_t pixel[4] = {255, 0, 0, 255};
    const std::vector<uint8_t> png = EncodePng(1, 1, pixel);
    EXPECT_EQ(0x1F15C489u, BigEndian(png, 8 + 8 + 13));
}

}  // namespace
}  // namespace rb
