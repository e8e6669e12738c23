#include "engine/ui/ui_text.h"

#include <gtest/gtest.h>

#include "ui_test_scene.h"

namespace rb {
namespace {

class UiTextTest : public UiTestScene {
protected:
    UiText* Label(const std::string& text, Vec2 size) {
        RectTransform* rect = Element("label");
        rect->SetSizeDelta(size);
        auto* label = rect->gameObject()->AddComponent<UiText>();
        label->text = text;
        return label;
    }
};

TEST_F(UiTextTest, BestFitShrinksALongTextIntoItsRectangle) {
    // 48 characters; the estimate gives each half the size in width and lines of 1.2 sizes.
    UiText* label = Label("= 1х за одну пройденную волну бесконечного уровня", {400, 100});
    label->fontSize = 40;
    EXPECT_FLOAT_EQ(label->shownFontSize(), 40) << "without best fit the size stays";
    label->bestFit = true;
    label->minSize = 8;
    label->maxSize = 40;
    const float size = label->shownFontSize();
    const TextBlock block = label->Layout();
    EXPECT_LT(size, 40);
    EXPECT_LE(block.width, 400);
    EXPECT_LE(block.height, 100);
    EXPECT_GT(block.lines.size(), 1u) << "wrapping lets it stay larger than one line would";
    label->text = "Menu";
    EXPECT_FLOAT_EQ(label->shownFontSize(), 40) << "a short text takes the largest size";
}

TEST_F(UiTextTest, AlignmentPlacesTheLinesInTheRectangle) {
    UiText* label = Label("ab\nabcd", {200, 100});
    label->fontSize = 10;  // lines of 12, 5 per character
    label->alignment = TextAnchor::LowerRight;
    RecordingPainter painter;
    UiSystem::Of(scene).Draw(painter);
    ASSERT_EQ(painter.lines.size(), 2u);
    // The rectangle spans 860..1060 by 490..590; the block of two lines sits on its bottom edge.
    EXPECT_EQ(painter.lines[0].topLeft, (Vec2{1060 - 10, 490 + 24}));
    EXPECT_EQ(painter.lines[1].topLeft, (Vec2{1060 - 20, 490 + 12}));
}

}  // namespace
}  // namespace rb
