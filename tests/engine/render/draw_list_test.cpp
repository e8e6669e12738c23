#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/headless_backend.h"

namespace rb {
namespace {

TEST(DrawList, RunsOfOneTextureAndClipBecomeOneCall) {
    HeadlessBackend backend;
    DrawList list;
    list.SetView(View::Screen(backend.OutputSize()));
    for (int i = 0; i < 10; ++i) list.Rectangle(1, {float(i), 0, 1, 1}, {}, {});
    list.Rectangle(2, {0, 0, 1, 1}, {}, {});
    list.Rectangle(1, {0, 0, 1, 1}, {}, {});
    const Rect clip{0, 0, 5, 5};
    list.SetClip(&clip);
    list.Rectangle(1, {0, 0, 1, 1}, {}, {});
    EXPECT_EQ(4, list.BatchCount());
    backend.BeginFrame(Color::Black());
    list.Submit(backend);
    EXPECT_EQ(4, backend.lastFrame().drawCalls);
    EXPECT_EQ(13 * 2, backend.lastFrame().triangles);
}

TEST(View, CameraMapsWorldOntoPixelsWithYUp) {
    // Size 5 on 720 pixels: 72 pixels a unit; the centre lands mid-screen.
    const View view = View::Camera({10, 2}, 5, {1280, 720});
    EXPECT_FLOAT_EQ(72, view.scale);
    const Vec2 centre = view.ToPixels({10, 2});
    EXPECT_FLOAT_EQ(640, centre.x);
    EXPECT_FLOAT_EQ(360, centre.y);
    EXPECT_FLOAT_EQ(360 - 72, view.ToPixels({10, 3}).y);
    const Vec2 back = view.FromPixels({100, 50});
    EXPECT_NEAR(100, view.ToPixels(back).x, 1e-3);
    EXPECT_NEAR(50, view.ToPixels(back).y, 1e-3);
    EXPECT_NEAR(10, view.Visible().height, 1e-4);
}

}  // namespace
}  // namespace rb
