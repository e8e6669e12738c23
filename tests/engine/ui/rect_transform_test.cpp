/*
 * Checks the path from anchors, pivot, offsets and canvas scale to rectangles on the screen. The
 * tests set an element up in canvas units, run Layout(), and compare ScreenRect(), which is in
 * pixels with y growing upwards. Changes to the window or to a parent are followed by another
 * Layout() before the next comparison. The scale and layer tests need no layout, as they read
 * their values straight from the canvas and the object.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "ui_test_scene.h"

namespace rb {
namespace {

// Compares each side within a thousandth, since scaling and anchor arithmetic may leave small
// rounding errors.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

using RectTransformTest = UiTestScene;

struct ScaleCase {
    Vec2 screen;
    float match;
    float scale;
};

TEST_F(RectTransformTest, CanvasScalesWithTheWindowMatchingWidthOrHeight) {
    // Match 0 follows the width and 1 the height: 2400 / 1920 gives 1.25, 1080 / 1080 gives 1. In
    // between, the ratios blend by powers, so 3840 x 540 at 0.5 is the root of 2 x 0.5, which is
    // 1; a plain average would give 1.25.
    const ScaleCase cases[] = {
        {{1920, 1080}, 0.5f, 1},  {{960, 540}, 0.5f, 0.5f}, {{3840, 2160}, 0, 2},
        {{2400, 1080}, 0, 1.25f}, {{2400, 1080}, 1, 1},     {{3840, 540}, 0.5f, 1},
    };
    for (const ScaleCase& c : cases) {
        SetScreen(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scale(), c.scale, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // The window is still 3840 x 540 here, yet only scaleFactor counts in this mode.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(canvas->scale(), 1.5f);
}

TEST_F(RectTransformTest, ElementsKeepTheirAnchorsAtTwoWindowSizes) {
    // A 200 x 100 button hung 50 units inside the top-right corner, and a bar stretched along the
    // bottom with 10 units of margin and 80 units of height.
    RectTransform* corner = Element("corner");
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({200, 100});
    corner->SetAnchoredPosition({-50, -50});
    RectTransform* bar = Element("bar");
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetPivot({0.5f, 0});
    bar->SetOffsetMin({10, 10});
    bar->SetOffsetMax({-10, 90});

    Layout();
    // The pivot is the element's own top-right corner, so its right edge is at 1920 - 50 and its
    // left edge 200 further in, at 1670.
    ExpectRect(corner->ScreenRect(), {1920 - 250, 1080 - 150, 200, 100});
    ExpectRect(bar->ScreenRect(), {10, 10, 1900, 80});

    // Half the reference size: everything scales by one half.
    SetScreen(960, 540);
    Layout();
    ExpectRect(corner->ScreenRect(), {960 - 125, 540 - 75, 100, 50});
    ExpectRect(bar->ScreenRect(), {5, 5, 950, 40});
    // rect() stays in canvas units around the pivot: half of 1900 lies left of it, nothing below
    // it, and the half scale does not show.
    ExpectRect(bar->rect(), {-950, 0, 1900, 80});

    // A wider window at match 0.5 and scale 1: the bar stretches, the corner button follows the edge.
    SetScreen(3840, 540);
    Layout();
    ExpectRect(corner->ScreenRect(), {3840 - 250, 540 - 150, 200, 100});
    ExpectRect(bar->ScreenRect(), {10, 10, 3820, 80});
}

TEST_F(RectTransformTest, ChildrenAreLaidOutInsideTheirParent) {
    RectTransform* panel = Element("panel");
    panel->SetSizeDelta({400, 300});
    panel->SetAnchoredPosition({100, 0});
    RectTransform* child = Element("child", &panel->transform());
    // Each call fixes one axis, so the two together place the child completely.
    child->SetInsetAndSizeFromParentEdge(RectEdge::Left, 20, 60);
    child->SetInsetAndSizeFromParentEdge(RectEdge::Top, 30, 40);
    Layout();
    // The panel's left edge is at 960 + 100 - 200, its top at 540 + 150.
    ExpectRect(child->ScreenRect(), {860 + 20, 690 - 30 - 40, 60, 40});
    // The child spans 880 to 940 across and 620 to 660 up, so 879 is just outside its left edge.
    EXPECT_TRUE(child->ContainsScreenPoint({900, 640}));
    EXPECT_FALSE(child->ContainsScreenPoint({879, 640}));

    // Moving the parent moves the child with it.
    panel->SetAnchoredPosition({0, 0});
    Layout();
    ExpectRect(child->ScreenRect(), {760 + 20, 620, 60, 40});
}

TEST_F(RectTransformTest, OffsetsAndSizeDeltaDescribeTheSameRectangle) {
    RectTransform* rect = Element("rect");
    rect->Stretch();
    // An off-centre pivot shows that the offsets read back the same wherever the pivot lies.
    rect->SetPivot({0.25f, 0.75f});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    EXPECT_EQ(rect->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rect->offsetMax(), (Vec2{-30, -40}));
    // The size delta is offsetMax minus offsetMin: -30 - 10 and -40 - 20.
    EXPECT_EQ(rect->sizeDelta(), (Vec2{-40, -60}));
    Layout();
    ExpectRect(rect->ScreenRect(), {10, 20, 1920 - 40, 1080 - 60});
}

TEST_F(RectTransformTest, NewElementsGoOnTheInterfaceLayerUnlessMovedOnPurpose) {
    EXPECT_EQ(Element("plain")->gameObject()->layer(), kInterfaceLayer);
    GameObject* chosen = scene.CreateObject("chosen", &canvas->transform());
    // The layer is chosen before the RectTransform arrives, and adding that component must not
    // overwrite it.
    chosen->SetLayer(9);
    chosen->AddComponent<RectTransform>();
    EXPECT_EQ(chosen->layer(), 9);
}

}  // namespace
}  // namespace rb
