/*
 * Draws a canvas through the render system on a headless backend and counts triangles and batches.
 * Inactive boxes add nothing, and a disabled canvas neither draws nor takes part in raycasts.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "ui_test_scene.h"

namespace rb {
namespace {

using CanvasTest = UiTestScene;

TEST_F(CanvasTest, DrawsItsImagesThroughTheRenderSystemOverTheWorld) {
    Box("a", {0, 0}, {100, 100});
    Box("b", {0, 0}, {50, 50})->gameObject()->SetActive(false);
    UiImage* sprite = Box("c", {200, 0}, {50, 50});
    sprite->sprite.texture = 7;
    HeadlessBackend backend({1920, 1080});
    RenderSystem::Of(scene).Draw(backend);
    // Two triangles for each of the two active images; the inactive one is left out.
    EXPECT_EQ(backend.lastFrame().triangles, 4);
    // A plain quad and a textured one cannot share a batch.
    EXPECT_EQ(RenderSystem::Of(scene).lastList().BatchCount(), 2);

    canvas->SetEnabled(false);
    RenderSystem::Of(scene).Draw(backend);
    EXPECT_EQ(backend.lastFrame().triangles, 0);
    EXPECT_TRUE(UiSystem::Of(scene).RaycastAll({960, 540}).empty());
}

}  // namespace
}  // namespace rb
