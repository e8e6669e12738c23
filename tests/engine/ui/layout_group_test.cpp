#include "engine/ui/layout_group.h"

#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_test_scene.h"

namespace rb {
namespace {

class LayoutGroupTest : public UiTestScene {
protected:
    // A 400 x 300 panel at the canvas centre: left edge 760, top edge 690.
    RectTransform* Panel() {
        RectTransform* panel = Element("panel");
        panel->SetSizeDelta({400, 300});
        return panel;
    }
    RectTransform* Child(RectTransform* parent, Vec2 size, float preferredAlongBoth = -1,
                         float flexible = -1) {
        RectTransform* child = Element("child", &parent->transform());
        child->SetSizeDelta(size);
        auto* element = child->gameObject()->AddComponent<LayoutElement>();
        element->preferredWidth = element->preferredHeight = preferredAlongBoth;
        element->flexibleWidth = element->flexibleHeight = flexible;
        return child;
    }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 20, 5, 0};
    group->spacing = 8;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    RectTransform* a = Child(panel, {100, 40});
    RectTransform* b = Child(panel, {50, 60});
    Layout();
    EXPECT_EQ(a->ScreenRect(), (Rect{770, 690 - 5 - 40, 100, 40}));
    EXPECT_EQ(b->ScreenRect(), (Rect{770, 690 - 5 - 40 - 8 - 60, 50, 60}));

    // Centred children: the column sits in the middle of the padded space, each row centred in it.
    group->childAlignment = TextAnchor::MiddleCenter;
    Layout();
    const float columnTop = 690 - 5 - (300 - 5 - 108) * 0.5f;
    EXPECT_EQ(a->ScreenRect(), (Rect{770 + (370 - 100) * 0.5f, columnTop - 40, 100, 40}));
    EXPECT_EQ(b->ScreenRect().x, 770 + (370 - 50) * 0.5f);
}

TEST_F(LayoutGroupTest, ControlledChildrenTakeTheirPreferredSizesAndShareWhatIsLeft) {
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    group->spacing = 10;
    RectTransform* a = Child(panel, {999, 999}, 100);
    RectTransform* b = Child(panel, {999, 999}, 50, 1);
    RectTransform* c = Child(panel, {999, 999}, 30, 3);
    Layout();
    // 400 - 180 preferred - 20 spacing = 200 left over, shared 1 : 3 by b and c.
    EXPECT_FLOAT_EQ(a->size().x, 100);
    EXPECT_FLOAT_EQ(b->size().x, 100);
    EXPECT_FLOAT_EQ(c->size().x, 180);
    EXPECT_FLOAT_EQ(b->ScreenRect().x, 760 + 110);
    EXPECT_FLOAT_EQ(c->ScreenRect().x, 760 + 220);
    // Across the row: preferred height unless flexible, which fills.
    EXPECT_FLOAT_EQ(a->size().y, 100);
    EXPECT_FLOAT_EQ(b->size().y, 300);

    // Force expand gives every child a share too.
    group->childForceExpandWidth = true;
    Layout();
    EXPECT_FLOAT_EQ(a->size().x, 100 + 200.0f / 5);
}

TEST_F(LayoutGroupTest, TooLittleRoomSqueezesChildrenBetweenMinAndPreferred) {
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childForceExpandWidth = false;
    RectTransform* a = Child(panel, {0, 10}, 300);
    RectTransform* b = Child(panel, {0, 10}, 300);
    a->GetComponent<LayoutElement>()->minWidth = 100;
    b->GetComponent<LayoutElement>()->minWidth = 200;
    Layout();
    // 400 of room for 300 of minimum and 600 preferred: one third of the way up from min.
    EXPECT_NEAR(a->size().x, 100 + 200 / 3.0f, 1e-3f);
    EXPECT_NEAR(b->size().x, 200 + 100 / 3.0f, 1e-3f);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoredChildrenTakeNoPlace) {
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    RectTransform* hidden = Child(panel, {10, 50});
    RectTransform* ignored = Child(panel, {10, 50});
    ignored->GetComponent<LayoutElement>()->ignoreLayout = true;
    ignored->SetAnchoredPosition({0, 0});
    RectTransform* shown = Child(panel, {10, 50});
    hidden->gameObject()->SetActive(false);
    Layout();
    EXPECT_FLOAT_EQ(shown->ScreenRect().y, 690 - 50);
    EXPECT_EQ(ignored->ScreenRect(), (Rect{955, 515, 10, 50}));
}

TEST_F(LayoutGroupTest, HeightControlFollowsTextsAndAFitterGrowsThePanel) {
    RectTransform* panel = Panel();
    auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    group->padding = {0, 0, 10, 10};
    auto* fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    auto* label = Element("label", &panel->transform())->gameObject()->AddComponent<UiText>();
    label->fontSize = 20;
    label->text = "one";
    Layout();
    // One line at the estimated 1.2 font sizes per line.
    EXPECT_FLOAT_EQ(label->rectTransform().size().y, 24);
    EXPECT_FLOAT_EQ(panel->size().y, 44);

    // A longer text wraps at the panel's 400 width (40 characters at 10 units each).
    label->text = std::string(30, 'a') + " " + std::string(30, 'b');
    Layout();
    EXPECT_FLOAT_EQ(label->rectTransform().size().y, 48);
    EXPECT_FLOAT_EQ(panel->size().y, 68);

    // Without height control the label keeps the height it was last given.
    group->childControlHeight = false;
    label->text = "one";
    Layout();
    EXPECT_FLOAT_EQ(label->rectTransform().size().y, 48);
}

}  // namespace
}  // namespace rb
