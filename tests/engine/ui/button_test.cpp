/*
 * Drives a button with scripted pointer frames and checks its clicks, states and tints. A click
 * needs a press and a release that both land on the button; they may come in separate frames or in
 * the same one. Most tests hand pointers straight to the frame helper, while the last one lets
 * them arrive through Input. Positions are screen pixels with the origin at the bottom left,
 * except in Input, which counts from the top.
 */
#include "engine/ui/button.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/ui_text.h"
#include "pointer_test_scene.h"

namespace rb {
namespace {

class ButtonTest : public PointerTestScene {
protected:
    void SetUp() override {
        PointerTestScene::SetUp();
        // Centred on the 1920 x 1080 screen, so it covers x 860..1060 and y 490..590.
        image = Box("button", {0, 0}, {200, 100});
        button = image->gameObject()->AddComponent<Button>();
        auto* label = Element("label", &image->transform())->gameObject()->AddComponent<UiText>();
        label->text = "Play";
        // The label covers the whole button, so a pointer on the button meets the label first.
        label->rectTransform().Stretch();
        // Runs one frame without pointers before a test begins.
        Frame({});
    }
    void Click(Vec2 at) {
        Frame({Press(at)});
        Frame({Release(at)});
    }
    UiImage* image = nullptr;
    Button* button = nullptr;
    const Vec2 centre{960, 540};
};

TEST_F(ButtonTest, ClickThroughTheLabelReachesTheButton) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Click(centre);
    EXPECT_EQ(clicks, 1);
    // A tap within one frame counts too.
    Frame({{kMousePointerId, centre, true, true, true}});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ReleaseAwayFromTheButtonIsNoClick) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Frame({Press(centre)});
    // The pointer leaves while held, so the release lands outside the button that took the press.
    Frame({Hold({10, 10})});
    Frame({Release({10, 10})});
    EXPECT_EQ(clicks, 0);
    // A press that starts elsewhere and ends on the button is none either.
    Frame({Press({10, 10})});
    Frame({Release(centre)});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, RemovingAllListenersLeavesOnlyTheOneAddedAfter) {
    std::vector<std::string> calls;
    button->onClick.AddListener([&] { calls.push_back("first"); });
    button->onClick.AddListener([&] { calls.push_back("second"); });
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([&] { calls.push_back("third"); });
    Click(centre);
    EXPECT_EQ(calls, (std::vector<std::string>{"third"}));
}

TEST_F(ButtonTest, ShowsItsStateByTintAndIgnoresClicksWhenNotInteractable) {
    button->colors.highlightedColor = Color{0.9f, 0.9f, 0.9f, 1};
    button->colors.pressedColor = Color{0.5f, 0.5f, 0.5f, 1};
    button->colors.disabledColor = Color{0.2f, 0.2f, 0.2f, 0.5f};
    image->color = Color{1, 0, 0, 1};
    EXPECT_EQ(button->state(), SelectionState::Normal);
    Frame({Hover(centre)});
    EXPECT_EQ(button->state(), SelectionState::Highlighted);
    Frame({Press(centre)});
    EXPECT_EQ(button->state(), SelectionState::Pressed);
    // The tint multiplies the image's own colour channel by channel: (1, 0, 0, 1) * (0.5, 0.5,
    // 0.5, 1).
    EXPECT_EQ(image->drawnColor(), (Color{0.5f, 0, 0, 1}));
    Frame({Release(centre)});
    // After the release the pointer still rests on the button; moving it away brings back Normal.
    Frame({Hover({10, 10})});
    EXPECT_EQ(button->state(), SelectionState::Normal);

    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    // The disabled tint shows at once, with no frame in between, and scales alpha too: 1 * 0.5.
    EXPECT_EQ(image->drawnColor(), (Color{0.2f, 0, 0, 0.5f}));
    Click(centre);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    Click(centre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AnElementOnTopCatchesThePointer) {
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Added after the button, so it lies on top, covering x 935..985. The later click at x = 1040
    // misses it but is still on the button.
    Box("cover", {0, 0}, {50, 50});
    Click(centre);
    EXPECT_EQ(clicks, 0);
    Click(centre + Vec2{80, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ATapThroughInputClicksOnceAndLeavesNothingHighlighted) {
    // With no pointer source set, the event system takes its pointers from Input, which the loop
    // has to poll at the start of a frame.
    events->pointerSource = nullptr;
    loop.pollInput = [] { Input::BeginFrame(); };
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    ScriptedInput script;
    // Input counts pixels from the top-left; the screen is 1920 x 1080.
    script.TouchDown(0, 0, {960, 1080 - 540});
    script.TouchUp(1, 0, {960, 1080 - 540});
    // The finger lifts in frame 1; the frames after it would reveal a highlight or a second click
    // left behind by the touch.
    for (int frame = 0; frame < 4; ++frame) loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->state(), SelectionState::Normal);

    // A real mouse moving in afterwards does hover it.
    script.MovePointer(script.frame(), {970, 1080 - 540});
    // The move was scheduled for the script's current frame, so this run picks it up.
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_EQ(button->state(), SelectionState::Highlighted);
}

}  // namespace
}  // namespace rb
