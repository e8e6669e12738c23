/*
 * Runs DepthSortingFitter through the four combinations of its two switches and checks what
 * reaches the sprites. The test builds two sprites with sorting order 3, lists them in a fitter
 * inside a Template, and instantiates that template, which is when the fitter does its work.
 * Sorting is the master switch: without it order, tint and skin stay as they were, even when
 * disableSkin is set.
 */
#include "game/body/depth_sorting_fitter.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace rb {
namespace {

// The two switches going in, then what must come out: whether order and tint change, and whether
// the sprites stay enabled and skinned.
struct FitterCase {
    bool enableSorting;
    bool disableSkin;
    bool expectChanged;
    bool expectShown;
};

class DepthSortingFitterTest : public ::testing::TestWithParam<FitterCase> {};

TEST_P(DepthSortingFitterTest, AppliesOrderTintAndSkinOnlyWhenSortingIsOn) {
    const FitterCase c = GetParam();
    Scene scene;
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 2; ++i) {
        auto* s = scene.CreateObject("bone")->AddComponent<SpriteRenderer>(SpriteShape::Box, Vec2{1, 1});
        s->SetSortingOrder(3);
        sprites.push_back(s);
    }
    const Template fighter{"fighter", [&](GameObject& root) {
                               auto* fitter = root.AddComponent<DepthSortingFitter>();
                               fitter->depth = -7;
                               fitter->color = {255, 0, 51, 128};
                               fitter->enableSorting = c.enableSorting;
                               fitter->disableSkin = c.disableSkin;
                               for (SpriteRenderer* s : sprites) fitter->spritesAnimated.push_back(s);
                               fitter->spritesAnimated.push_back(nullptr);  // an empty slot is skipped
                           }};
    // No frame is run afterwards, so the fitter must have finished by the time Instantiate
    // returns. It must also read its fields later than AddComponent, because the template fills
    // them in after that call.
    scene.Instantiate(fighter, {0, 0}, 0);
    for (SpriteRenderer* s : sprites) {
        EXPECT_EQ(c.expectChanged ? -7 : 3, s->sortingOrder());
        EXPECT_EQ(c.expectShown, s->enabled());
        EXPECT_EQ(c.expectShown, s->skinned);
        if (c.expectChanged) {
            EXPECT_FLOAT_EQ(1, s->color.r);
            EXPECT_FLOAT_EQ(0, s->color.g);
            // Byte channels become fractions of 255: 255 gives 1, 51 gives 51 / 255 = 0.2.
            EXPECT_FLOAT_EQ(0.2f, s->color.b);
            EXPECT_FLOAT_EQ(128 / 255.0f, s->color.a);
        } else {
            EXPECT_EQ(Color::White(), s->color);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Switches, DepthSortingFitterTest,
                         ::testing::Values(FitterCase{false, false, false, true},
                                           FitterCase{false, true, false, true},  // skin stays on
                                           FitterCase{true, false, true, true},
                                           FitterCase{true, true, true, false}),
                         [](const ::testing::TestParamInfo<FitterCase>& param) {
                             return std::string(param.param.enableSorting ? "Sorting" : "NoSorting") +
                                    (param.param.disableSkin ? "DisableSkin" : "KeepSkin");
                         });

}  // namespace
}  // namespace rb
