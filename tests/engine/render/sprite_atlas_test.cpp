/*
 * Packs forty pictures of mixed sizes into one atlas texture and checks where they landed.
 * Pictures are added first, Build then places them and creates the texture, and Find returns the
 * sprite whose uv rectangle is scaled back to atlas pixels.
 */
#include "engine/render/sprite_atlas.h"

#include <gtest/gtest.h>

#include "engine/render/headless_backend.h"

namespace rb {
namespace {

TEST(SpriteAtlas, PacksPicturesWithoutOverlapAndKeepsTheirPixels) {
    HeadlessBackend backend;
    SpriteAtlas atlas;
    for (int i = 0; i < 40; ++i) {
        const int w = 10 + (i * 13) % 90, h = 8 + (i * 29) % 70;
        // The red channel carries the index, so a pixel read from the atlas later tells which
        // picture it came from.
        Picture p{Image(w, h, {static_cast<uint8_t>(i), 100, 200, 255}), 32, {0.5f, 0}};
        atlas.Add("p" + std::to_string(i), std::move(p));
    }
    ASSERT_TRUE(atlas.Build(backend));
    EXPECT_EQ(atlas.size(), backend.TextureSize(atlas.texture()));
    std::vector<Rect> placed;
    for (int i = 0; i < 40; ++i) {
        const Sprite& s = atlas.Find("p" + std::to_string(i));
        ASSERT_TRUE(s.valid());
        EXPECT_EQ(atlas.texture(), s.texture);
        // World size is pixels divided by the picture's 32: for i = 0, 10 / 32 = 0.3125.
        EXPECT_FLOAT_EQ((10 + (i * 13) % 90) / 32.0f, s.size.x);
        EXPECT_EQ((Vec2{0.5f, 0}), s.pivot);
        const Rect r{s.uv.u0 * atlas.size().width, s.uv.v0 * atlas.size().height,
                     (s.uv.u1 - s.uv.u0) * atlas.size().width, (s.uv.v1 - s.uv.v0) * atlas.size().height};
        // Comparing with those already placed covers each pair once.
        for (const Rect& other : placed) EXPECT_FALSE(r.Overlaps(other)) << i;
        placed.push_back(r);
        const Vec2 centre = r.Center();
        EXPECT_EQ(i, atlas.pixels().At(static_cast<int>(centre.x), static_cast<int>(centre.y)).r);
    }
    EXPECT_TRUE(atlas.White().valid());
    EXPECT_FALSE(atlas.Find("missing").valid());
}

}  // namespace
}  // namespace rb
