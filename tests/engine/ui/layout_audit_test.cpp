/*
 * Builds small canvases by hand, runs the layout audit over them and compares the faults it names.
 * The helpers place buttons and labels, Faults lays the canvas out and turns each fault into one
 * string, and the tests match those strings. Positions are offsets from the centre, so the
 * expected overlaps follow from the numbers in each test. Later siblings are drawn over earlier
 * ones, which makes the order of creation matter.
 */
#include "engine/ui/layout_audit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/scale_to_fit.h"
#include "engine/ui/ui_text.h"
#include "ui_test_scene.h"

namespace rb {
namespace {

class LayoutAuditTest : public UiTestScene {
protected:
    Button* Control(const std::string& name, Vec2 position, Vec2 size, Transform* parent = nullptr) {
        UiImage* image = Box(name, position, size, parent);
        return image->gameObject()->AddComponent<Button>();
    }
    UiText* Caption(Transform& button, const std::string& text, float size) {
        RectTransform* rect = Element("label", &button);
        // The label's box is the whole button, so a word wider than the button is also larger than
        // its own box.
        rect->Stretch();
        auto* label = rect->gameObject()->AddComponent<UiText>();
        label->text = text;
        label->fontSize = size;
        label->alignment = TextAnchor::MiddleCenter;
        return label;
    }
    std::vector<std::string> Faults(float minTarget = 0) {
        // Brings the rectangles up to date with what the test just built or changed, before the
        // audit measures them.
        Layout();
        std::vector<std::string> found;
        for (const LayoutFault& fault : AuditLayout(scene, {minTarget, {}}))
            found.push_back(fault.kind + ": " + fault.element +
                            (fault.other.empty() ? "" : " / " + fault.other));
        return found;
    }
};

TEST_F(LayoutAuditTest, ALabelOnItsOwnButtonInsideItsPanelIsNoFault) {
    RectTransform* panel = &Box("panel", {0, 0}, {800, 600})->rectTransform();
    Button* ok = Control("ok", {0, 0}, {300, 120}, &panel->transform());
    Caption(ok->transform(), "OK", 40);
    EXPECT_TRUE(Faults(44).empty());
}

TEST_F(LayoutAuditTest, ControlsLyingOverOneAnotherAreNamedOnceNotAgainForTheirLabels) {
    // This one spans -75..75 and the camera 40..160 on both axes, so they share a 35 x 35 corner.
    Button* take = Control("take", {0, 0}, {150, 150});
    Caption(take->transform(), "Take", 30);
    Control("camera", {100, 100}, {120, 120});
    EXPECT_EQ(Faults(), std::vector<std::string>{"overlaps: Canvas/take / Canvas/camera"});
}

TEST_F(LayoutAuditTest, AnOpaqueFillBetweenThemHidesTheLowerOneAndATranslucentOneDoesNot) {
    Control("under", {0, 0}, {200, 200});
    // Created between the two buttons and so drawn between them; its -300..300 span covers the
    // whole lower button.
    UiImage* cover = Box("cover", {0, 0}, {600, 600});
    Control("over", {50, 50}, {200, 200});
    EXPECT_TRUE(Faults().empty());
    cover->color = Color{0, 0, 0, 0.6f};
    EXPECT_EQ(Faults(), std::vector<std::string>{"overlaps: Canvas/under / Canvas/over"});
}

TEST_F(LayoutAuditTest, FindsWhatReachesPastTheScreenTextTooBigForItsBoxAndSmallTargets) {
    // Spans 800..1000 from the centre, 40 past the right edge of a screen 1920 wide.
    Control("edge", {900, 0}, {200, 100});
    Button* word = Control("word", {0, 200}, {200, 100});
    // 25 characters at half of size 40 need about 500 units where the box has 200.
    Caption(word->transform(), "Unbreakablewordthatiswide", 40);
    Control("tiny", {-400, -300}, {30, 30});
    const std::vector<std::string> found = Faults(44);
    for (const char* expected :
         {"outside the screen: Canvas/edge", "text larger than its box: Canvas/word/label",
          "text touching its button's edge: Canvas/word/label", "touch target too small: Canvas/tiny"})
        EXPECT_NE(std::find(found.begin(), found.end(), expected), found.end()) << expected;
    EXPECT_EQ(found.size(), 4u);
}

TEST_F(LayoutAuditTest, AMarkDrawnOverEveryCanvasCountsPicturesUnderIt) {
    UiImage* heart = Box("heart", {-900, 500}, {60, 60});
    heart->sprite.texture = 3;
    Layout();
    // Called directly because Faults passes no marks. The heart covers 30..90 by 1010..1070 on the
    // screen and the mark 0..400 by 1000..1040, so they meet between 1010 and 1040.
    const std::vector<LayoutFault> faults = AuditLayout(scene, {0, {{"notice", Rect{0, 1000, 400, 40}}}});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].element, "Canvas/heart");
    EXPECT_EQ(faults[0].other, "notice");
}

TEST_F(LayoutAuditTest, APanelTooWideForANarrowScreenShrinksToFitWhole) {
    SetScreen(800, 1080);
    RectTransform* panel = &Box("panel", {0, 0}, {1600, 400})->rectTransform();
    panel->gameObject()->AddComponent<ScaleToFit>()->margin = 16;
    // Flush with the panel's right edge (760 + 40 = 800, half of 1600), so it fits only if
    // children shrink with the panel.
    Control("close", {760, 160}, {80, 80}, &panel->transform());
    // Layout alone leaves the panel too wide; the frame run next is what shrinks it.
    EXPECT_FALSE(Faults().empty());
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_TRUE(Faults().empty());
    // The margin is in the canvas's units.
    EXPECT_NEAR(panel->ScreenRect().width, 800 - 32 * canvas->scale(), 1);
}

}  // namespace
}  // namespace rb
