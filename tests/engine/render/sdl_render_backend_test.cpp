/*
 * Draws through a DrawList into an offscreen SDL target and reads the pixels back, so the checks
 * compare colours that were really produced. Quads are queued first, then BeginFrame clears to
 * black, Submit draws the list and ReadPixels fills an Image. Against the black clear, a missing
 * quad or a gap shows up.
 */
#include "engine/render/sdl_render_backend.h"

#include <gtest/gtest.h>

#include "engine/render/draw_list.h"

namespace rb {
namespace {

TEST(SdlRenderBackend, OffscreenTargetReadsBackWhatWasDrawn) {
    auto backend = SdlRenderBackend::Offscreen({64, 32});
    ASSERT_NE(nullptr, backend);
    EXPECT_EQ((PixelSize{64, 32}), backend->OutputSize());
    const Image checker = [] {
        Image img(2, 1);
        img.Set(0, 0, {0, 255, 0, 255});
        img.Set(1, 0, {0, 0, 255, 255});
        return img;
    }();
    const TextureId texture = backend->CreateTexture(2, 1, checker.rgba.data(), TextureFilter::Nearest);
    ASSERT_NE(0u, texture);

    DrawList list;
    list.SetView(View::Screen(backend->OutputSize()));
    list.Rectangle(0, {0, 0, 16, 32}, {}, {255, 0, 0, 255});             // untextured, left quarter
    list.Rectangle(texture, {32, 0, 32, 32}, {}, {255, 255, 255, 255});  // green | blue
    const Rect clip{0, 0, 8, 32};
    list.SetClip(&clip);
    list.Rectangle(0, {0, 0, 64, 32}, {}, {255, 255, 255, 128});  // half white, clipped to x < 8
    backend->BeginFrame(Color::Black());
    list.Submit(*backend);
    Image out;
    ASSERT_TRUE(backend->ReadPixels(out));

    // x = 12 lies under the white rectangle but past the clip edge at 8, so plain red shows that
    // the clip held. x = 20 is beyond the red quarter and keeps the clear colour.
    EXPECT_EQ((Color32{255, 0, 0, 255}), out.At(12, 10));
    EXPECT_EQ((Color32{0, 0, 0, 255}), out.At(20, 10));
    EXPECT_EQ((Color32{0, 255, 0, 255}), out.At(36, 10));
    EXPECT_EQ((Color32{0, 0, 255, 255}), out.At(60, 10));
    const Color32 blended = out.At(3, 10);
    EXPECT_NEAR(255, blended.r, 2);
    // Green rises from 0 to 255 * 128 / 255 = 128, give or take rounding.
    EXPECT_NEAR(128, blended.g, 3);
}

// Tiles a hair wider than their cells at a scale of fractional pixels, as the tile map draws them.
TEST(SdlRenderBackend, TexturedQuadsThatMeetLeaveNoColumnBetweenThem) {
    auto backend = SdlRenderBackend::Offscreen({200, 8});
    ASSERT_NE(nullptr, backend);
    const Image white(1, 1, {255, 255, 255, 255});
    const TextureId texture = backend->CreateTexture(1, 1, white.rgba.data(), TextureFilter::Linear);
    DrawList list;
    list.SetView(View::Screen(backend->OutputSize()));
    // Neighbours overlap by 2 * hair = 0.45 pixel: the first tile ends at 26.025, the second
    // starts at 25.575.
    const float cell = 22.5f, hair = 0.225f, first = 3.3f;
    constexpr int kTiles = 8;
    for (int i = 0; i < kTiles; ++i)
        list.Rectangle(texture, {first + cell * i - hair, 0, cell + 2 * hair, 8}, {}, {255, 255, 255, 255});
    backend->BeginFrame(Color::Black());
    list.Submit(*backend);
    Image out;
    ASSERT_TRUE(backend->ReadPixels(out));
    // Leaves out the outer columns, which the edges at 3.075 and 183.525 cover in part.
    for (int x = 4; x < static_cast<int>(first + cell * kTiles) - 1; ++x)
        EXPECT_EQ((Color32{255, 255, 255, 255}), out.At(x, 4)) << "column " << x;
}

}  // namespace
}  // namespace rb
