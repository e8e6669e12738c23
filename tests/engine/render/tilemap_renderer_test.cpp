#include "engine/render/tilemap_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/tilemap/tilemap.h"

namespace rb {
namespace {

class TilemapRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        GameObject* grid = scene.CreateObject("chunk");
        map = grid->AddComponent<Tilemap>();
        renderer = grid->AddComponent<TilemapRenderer>();
        Sprite tile;
        tile.texture = 7;
        renderer->palette = {tile, tile};
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) map->SetTile({x, y}, (x + y) % 2);
    }
    void Draw() { RenderSystem::Of(scene).Draw(backend); }

    Scene scene;
    HeadlessBackend backend{{1280, 720}};
    Camera* camera = nullptr;
    Tilemap* map = nullptr;
    TilemapRenderer* renderer = nullptr;
};

TEST_F(TilemapRendererTest, GeometryIsRebuiltOnlyWhereCellsChange) {
    camera->orthographicSize = 40;  // sees the whole 64 x 64 map
    camera->transform().SetPosition({32, 32});
    Draw();
    EXPECT_EQ(16, renderer->blocksRebuiltLastDraw());
    EXPECT_EQ(64 * 64 * 2, backend.lastFrame().triangles);

    Draw();
    EXPECT_EQ(0, renderer->blocksRebuiltLastDraw());

    map->ClearTile({20, 20});
    map->SetTile({40, 3}, 1);  // same id as before: nothing to redo there
    Draw();
    EXPECT_EQ(1, renderer->blocksRebuiltLastDraw());
    EXPECT_EQ(64 * 64 * 2 - 2, backend.lastFrame().triangles);

    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) map->ClearTile({x, y});  // an emptied block is dropped
    Draw();
    EXPECT_EQ(0, renderer->blocksRebuiltLastDraw());
    EXPECT_EQ(15, renderer->blocksDrawnLastDraw());

    map->RefreshTile({30, 30});  // a picture changed somewhere: the cells cannot tell where
    Draw();
    EXPECT_EQ(15, renderer->blocksRebuiltLastDraw());
}

TEST_F(TilemapRendererTest, BlocksOutsideTheCameraAreNotDrawn) {
    camera->transform().SetPosition({8, 8});  // size 5: 17.8 x 10 units around the first block
    Draw();
    EXPECT_EQ(2, renderer->blocksDrawnLastDraw());  // the view crosses x = 16 into the next block
    camera->transform().SetPosition({-100, 0});
    Draw();
    EXPECT_EQ(0, renderer->blocksDrawnLastDraw());
    EXPECT_EQ(0, backend.lastFrame().triangles);
}

}  // namespace
}  // namespace rb
