#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_picture.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

class OffscreenPicture : public test::EngineTest {
protected:
    void SetUp() override {
        backend = SdlRenderBackend::Offscreen({320, 180});
        ASSERT_NE(nullptr, backend);
        Graphics::Init(*backend);
        camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->SetTag("MainCamera");
        camera->backgroundColor = Color::Black();
    }
    void TearDown() override { Graphics::Shutdown(); }

    Image Render() {
        loop.RunFrame(scene, 1.0f / 60.0f);
        Image out;
        EXPECT_TRUE(DrawScenePicture(scene, out));
        return out;
    }
    // Pixels at `y` of the output whose red channel is above half.
    static int RedPixelsInRow(const Image& img, int y) {
        int n = 0;
        for (int x = 0; x < img.width; ++x) n += img.At(x, y).r > 128;
        return n;
    }

    std::unique_ptr<SdlRenderBackend> backend;
    Scene scene;
    FrameLoop loop;
    Camera* camera = nullptr;
};

TEST_F(OffscreenPicture, ABoxFarLargerThanTheViewStillFillsIt) {
    // A fill under the ground: thousands of units across, seen close up.
    camera->orthographicSize = 1;
    auto* fill = scene.CreateObject("fill")->AddComponent<SpriteRenderer>(SpriteShape::Box, Vec2{4000, 2000});
    fill->transform().SetPosition({0, -1000});
    fill->color = Color::Red();
    const Image img = Render();
    EXPECT_EQ(img.width, RedPixelsInRow(img, img.height - 2)) << "the bottom row, below y = 0";
    EXPECT_EQ(0, RedPixelsInRow(img, 2)) << "nothing above it";
}

TEST_F(OffscreenPicture, SortingOrderDecidesWhatIsOnTopNotCreationOrder) {
    auto* front = scene.CreateObject("front")->AddComponent<SpriteRenderer>(SpriteShape::Box, Vec2{2, 2});
    front->color = Color::Red();
    front->SetSortingOrder(5);
    auto* back = scene.CreateObject("back")->AddComponent<SpriteRenderer>(SpriteShape::Box, Vec2{4, 4});
    back->color = {0, 0, 1, 1};
    Image img = Render();
    EXPECT_EQ((Color32{255, 0, 0, 255}), img.At(160, 90));
    EXPECT_EQ((Color32{0, 0, 255, 255}), img.At(160 + 27, 90));

    front->SetSortingOrder(-1);
    img = Render();
    EXPECT_EQ((Color32{0, 0, 255, 255}), img.At(160, 90));
}

TEST_F(OffscreenPicture, DisabledOrTransparentSpritesDrawNothingAndNegativeScaleMirrors) {
    // 18 pixels a unit at size 5 on 180 rows: a 2-unit capsule is 36 pixels long.
    auto* limb =
        scene.CreateObject("limb")->AddComponent<SpriteRenderer>(SpriteShape::Capsule, Vec2{2, 0.5f});
    limb->color = Color::Red();
    limb->transform().SetPosition({1, 0});  // spans x 0..2 of the world
    Image img = Render();
    EXPECT_NEAR(36, RedPixelsInRow(img, 90), 2);
    EXPECT_EQ(0, img.At(150, 90).r);  // left of the world origin
    EXPECT_GT(img.At(170, 90).r, 200);

    limb->transform().SetLocalScale({-1, 1});  // mirrored about its own centre: same place
    limb->transform().SetPosition({-1, 0});
    img = Render();
    EXPECT_GT(img.At(150, 90).r, 200);

    limb->shapePivot = {0, 0.5f};  // hung from its left end: mirrored, it reaches left of the object
    limb->transform().SetPosition({0, 0});
    img = Render();
    EXPECT_GT(img.At(150, 90).r, 200);
    EXPECT_EQ(0, img.At(170, 90).r);

    limb->SetEnabled(false);
    EXPECT_EQ(0, RedPixelsInRow(Render(), 90));
    limb->SetEnabled(true);
    limb->color.a = 0;
    EXPECT_EQ(0, RedPixelsInRow(Render(), 90));
}

TEST_F(OffscreenPicture, RussianAndEnglishTextLeaveInk) {
    ASSERT_NE(nullptr, Graphics::Glyphs()) << "DejaVu Sans must be installed (fonts-dejavu-core)";
    for (const char* text : {"Привет, мир", "Hello, world"}) {
        auto* label =
            scene.CreateObject("label")->AddComponent<TextRenderer>(text, TextStyle{1, Color::White()});
        Image img = Render();
        int ink = 0;
        for (int y = 70; y < 110; ++y)
            for (int x = 0; x < 320; ++x) ink += img.At(x, y).g > 128;
        EXPECT_GT(ink, 150) << text;
        const Vec2 size = Text::Measure(text, label->style, 18);
        EXPECT_GT(size.x, 4);  // eleven or twelve glyphs of a one-unit font
        EXPECT_LT(size.x, 10);
        scene.Destroy(label->gameObject());
    }
}

}  // namespace
}  // namespace rb
