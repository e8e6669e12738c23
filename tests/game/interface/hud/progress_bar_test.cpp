/*
 * Drives a bar 200 units wide through real frames and checks its front fill, its back fill and its
 * glow. A test sets the value and then runs frames, since the bar reacts to the change during a
 * frame. On a fall the front jumps and the back slides after it; on a rise with two layers the
 * back jumps and the front grows. The glow flashes on a fall if enabled, or when called directly.
 */
#include "game/interface/hud/progress_bar.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "support/game_test.h"

namespace rb {
namespace {

class ProgressBarTest : public test::GameTest {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>();
        canvas = scene->CreateObject("Canvas")->AddComponent<Canvas>();
    }
    ProgressBar* MakeBar(InitialFilling filling, bool twoLayers = true) {
        // The batch lasts until the function returns, so the layers, the filling and the value are
        // assigned within one creation step and not after the bar has come alive.
        Scene::CreationBatch batch(*scene);
        GameObject* root = scene->CreateObject("bar", &canvas->transform());
        RequireRectTransform(*root).SetSizeDelta({200, 20});
        auto* bar = root->AddComponent<ProgressBar>();
        auto layer = [&](const char* name) {
            GameObject* child = scene->CreateObject(name, &root->transform());
            RequireRectTransform(*child).SetAnchors(Vec2::zero(), Vec2::one());
            return child->AddComponent<UiImage>();
        };
        bar->hiddenBar = layer("hiddenBar");
        bar->bar = layer("bar");
        bar->glow = layer("glow");
        bar->initFilling = filling;
        bar->twoLayerFill = twoLayers;
        bar->value = 0.5f;  // the template's value is not used
        return bar;
    }
    void Seconds(float s) {
        // Cuts down to whole frames: 0.1 s runs 6, and a time shorter than one frame runs none.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) loop.RunFrame(*scene, 1.0f / 60.0f);
    }
    static float Width(UiImage* image) { return RequireRectTransform(*image->gameObject()).rect().width; }
    static float Left(UiImage* image) {
        return RequireRectTransform(*image->gameObject()).GetWorldCorners()[0].x;
    }

    std::unique_ptr<Scene> scene;
    Canvas* canvas = nullptr;
    FrameLoop loop;
};

TEST_F(ProgressBarTest, StartsAsItsFillingSays) {
    ProgressBar* full = MakeBar(InitialFilling::Full);
    ProgressBar* empty = MakeBar(InitialFilling::Empty);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(full->sizeX, 200);
    EXPECT_NEAR(Width(full->bar), 200, 1e-3);
    EXPECT_NEAR(Width(empty->bar), 0, 1e-3);
    // The filling decides the starting value, replacing the 0.5 that MakeBar set.
    EXPECT_FLOAT_EQ(empty->value, 0);
}

TEST_F(ProgressBarTest, FallJumpsTheFrontAndSlidesTheBackThenRiseGrowsTheFront) {
    ProgressBar* bar = MakeBar(InitialFilling::Full);
    Seconds(0.1f);
    const float left = Left(bar->bar);
    bar->value = 0.25f;
    Seconds(1.0f / 60);
    // Width is the value times the full width: 0.25 of 200 is 50. After the same single frame the
    // back is still above 150.
    EXPECT_NEAR(Width(bar->bar), 50, 1e-3) << "the front drops at once";
    EXPECT_NEAR(Left(bar->bar), left, 1e-3) << "keeping its left edge";
    EXPECT_GT(Width(bar->hiddenBar), 150);
    Seconds(0.5f);
    EXPECT_GT(Width(bar->hiddenBar), 50.5f) << "the back is still sliding";
    Seconds(10);  // a critically damped approach is slow to end within a millionth
    EXPECT_NEAR(Width(bar->hiddenBar), 50, 0.01f);
    // The slide has to end by itself and clear its flag, or the bar would go on working towards a
    // width it has reached.
    EXPECT_FALSE(bar->smoothDecline);

    bar->value = 3;  // clamped to 1
    Seconds(1.0f / 60);
    EXPECT_FLOAT_EQ(bar->value, 1);
    EXPECT_NEAR(Width(bar->hiddenBar), 200, 1e-3) << "with two layers the back jumps up";
    // The front starts from 50 and has had one frame, so it is still far from 200 while the back
    // is already there.
    EXPECT_LT(Width(bar->bar), 100);
    Seconds(5);
    EXPECT_NEAR(Width(bar->bar), 200, 0.01f);
    EXPECT_FALSE(bar->smoothFilling);
}

TEST_F(ProgressBarTest, GlowFlashesOnAFallAndRestartsInTheNewColour) {
    ProgressBar* bar = MakeBar(InitialFilling::Full);
    bar->glowDecline = true;
    // The colour's own alpha is 0, yet the glow must pass 0.1 below: the flash drives the alpha
    // and takes the rest from this colour.
    bar->colorGlowDecline = Color{1, 0, 0, 0};
    Seconds(0.1f);
    EXPECT_FALSE(bar->glow->gameObject()->activeSelf());
    bar->value = 0.5f;
    Seconds(0.2f);
    EXPECT_TRUE(bar->glow->gameObject()->activeSelf());
    EXPECT_GT(bar->glow->color.a, 0.1f);
    // Called in the middle of a flash. The new colour shows without waiting for a frame, and the
    // restarted flash must still fade, hide its object and clear glowStart.
    bar->Glow(Color{0, 0, 1, 0});
    EXPECT_FLOAT_EQ(bar->glow->color.b, 1);
    Seconds(8);
    EXPECT_FALSE(bar->glow->gameObject()->activeSelf()) << "hidden once faded";
    EXPECT_FALSE(bar->glowStart);
}

}  // namespace
}  // namespace rb
