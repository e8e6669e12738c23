/*
 * Checks what UiSystem finds under a screen point and what it hands to a painter. Boxes are placed
 * around the canvas centre, which is pixel (960, 540) at the default window size, and hits are
 * compared by name from topmost to bottommost. The last test halves the window and reads the
 * recorded quads and text in pixels.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_text.h"
#include "ui_test_scene.h"

namespace rb {
namespace {

using UiRaycastTest = UiTestScene;

// Keeps the order of the hits, so one comparison checks both which elements were hit and how they
// stack.
std::vector<std::string> Names(const std::vector<UiRaycastHit>& hits) {
    std::vector<std::string> names;
    for (const UiRaycastHit& hit : hits) names.push_back(hit.gameObject->name());
    return names;
}

TEST_F(UiRaycastTest, ReportsElementsUnderThePointTopmostFirstOnTheInterfaceLayer) {
    UiImage* back = Box("back", {0, 0}, {400, 400});
    Box("front", {50, 0}, {200, 200});
    Box("child", {0, 0}, {50, 50}, &back->transform());  // drawn after back, before front
    Box("elsewhere", {-600, 0}, {100, 100});

    // At x 980 the point is inside back (760 to 1160), front (910 to 1110) and child (935 to 985),
    // but not elsewhere (310 to 410).
    auto hits = UiSystem::Of(scene).RaycastAll({960 + 20, 540});
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"front", "child", "back"}));
    for (const UiRaycastHit& hit : hits) EXPECT_EQ(hit.layer, kInterfaceLayer);
    // x 810 is left of front and child, so back alone remains.
    EXPECT_EQ(Names(UiSystem::Of(scene).RaycastAll({960 - 150, 540})), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(UiSystem::Of(scene).RaycastAll({10, 10}).empty());
}

TEST_F(UiRaycastTest, SkipsHiddenDisabledAndNonTargetGraphics) {
    Box("back", {0, 0}, {400, 400});
    // Three separate ways to drop out of the hits: an inactive object, a disabled component and a
    // cleared raycastTarget. Each box would otherwise cover back at this point.
    Box("hidden", {0, 0}, {100, 100})->gameObject()->SetActive(false);
    Box("disabled", {0, 0}, {100, 100})->SetEnabled(false);
    Box("decor", {0, 0}, {100, 100})->raycastTarget = false;
    EXPECT_EQ(Names(UiSystem::Of(scene).RaycastAll({960, 540})), (std::vector<std::string>{"back"}));
}

TEST_F(UiRaycastTest, HigherCanvasesAreHitFirstAndAMovedLayerIsReported) {
    Box("low", {0, 0}, {100, 100});
    auto* overlay = scene.CreateObject("Overlay")->AddComponent<Canvas>();
    overlay->SetSortingOrder(10);
    RectTransform* popup = Element("popup", &overlay->transform());
    popup->SetSizeDelta({100, 100});
    popup->gameObject()->SetLayer(2);
    // The popup has a text and no image, so this also shows that texts can be hit.
    popup->gameObject()->AddComponent<UiText>()->text = "hi";

    auto hits = UiSystem::Of(scene).RaycastAll({960, 540});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"popup", "low"}));
    EXPECT_EQ(hits[0].layer, 2);
    EXPECT_EQ(hits[0].sortingOrder, 10);
    EXPECT_EQ(hits[1].layer, kInterfaceLayer);
}

TEST_F(UiRaycastTest, DrawsBackToFrontInScreenPixels) {
    SetScreen(960, 540);
    Box("back", {0, 0}, {400, 400})->color = Color::Red();
    auto* label = Element("label")->gameObject()->AddComponent<UiText>();
    label->rectTransform().SetSizeDelta({200, 100});
    label->text = "Menu";
    label->fontSize = 20;
    label->alignment = TextAnchor::MiddleCenter;
    RecordingPainter painter;
    UiSystem::Of(scene).Draw(painter);
    ASSERT_EQ(painter.quads.size(), 1u);
    // 400 units become 200 pixels around the centre (480, 270), giving 380 to 580 across and 170
    // to 370 up. Corners 0 and 2 are the lower left and upper right.
    EXPECT_EQ(painter.quads[0].corners[0], (Vec2{380, 170}));
    EXPECT_EQ(painter.quads[0].corners[2], (Vec2{580, 370}));
    EXPECT_EQ(painter.quads[0].color, Color::Red());
    ASSERT_EQ(painter.lines.size(), 1u);
    // 4 characters of 10 units by one line of 24, centred, at half scale.
    EXPECT_EQ(painter.lines[0].text, "Menu");
    // The painter receives the size in pixels: font size 20 times the scale 0.5.
    EXPECT_FLOAT_EQ(painter.lines[0].pixelSize, 10);
    EXPECT_FLOAT_EQ(painter.lines[0].topLeft.x, 480 - 10);
    EXPECT_FLOAT_EQ(painter.lines[0].topLeft.y, 270 + 6);
}

}  // namespace
}  // namespace rb
