/*
 * Moves an on-screen stick with touches and the mouse and checks the direction it reports. The
 * pointer that presses on the stick owns it until it is released or disappears, wherever it goes
 * meanwhile; others are ignored. The direction is the pointer's offset from the centre divided by
 * the stick's radius and limited to length 1. Pointers come straight from the frame helper, or in
 * the last test through Input.
 */
#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "pointer_test_scene.h"

namespace rb {
namespace {

class JoystickTest : public PointerTestScene {
protected:
    void SetUp() override {
        PointerTestScene::SetUp();
        // A 200 x 200 stick, centre at (300, 300) on a canvas drawn at half scale.
        SetScreen(960, 540);
        RectTransform* area = Element("stick");
        area->SetAnchors({0, 0}, {0, 0});
        // 400 canvas units are 200 pixels at half scale, which gives a radius of 100 pixels.
        area->SetSizeDelta({400, 400});
        area->SetAnchoredPosition({600, 600});
        area->gameObject()->AddComponent<UiImage>();
        stick = area->gameObject()->AddComponent<Joystick>();
        handle = Box("handle", {0, 0}, {100, 100}, &area->transform())->GetComponent<RectTransform>();
        stick->SetHandle(handle);
        Frame({});
    }
    void ExpectDirection(Vec2 expected) {
        EXPECT_NEAR(stick->Direction().x, expected.x, 1e-4f);
        EXPECT_NEAR(stick->Direction().y, expected.y, 1e-4f);
    }
    Joystick* stick = nullptr;
    RectTransform* handle = nullptr;
    const Vec2 centre{300, 300};
};

TEST_F(JoystickTest, FollowsTheTouchThatStartedOnItClampedToLengthOne) {
    ExpectDirection({0, 0});
    Frame({Press(centre + Vec2{50, 0}, 3)});
    ExpectDirection({0.5f, 0});
    // The handle is placed in canvas units, so 50 screen pixels become 100.
    EXPECT_EQ(handle->anchoredPosition(), (Vec2{100, 0}));
    Frame({Hold(centre + Vec2{0, -80}, 3)});
    ExpectDirection({0, -0.8f});
    // Off the stick and beyond its rim: still followed, clamped to length 1.
    Frame({Hold(centre + Vec2{-600, 600}, 3)});
    ExpectDirection({-0.70710678f, 0.70710678f});
    Frame({Release(centre + Vec2{-600, 600}, 3)});
    ExpectDirection({0, 0});
    EXPECT_EQ(handle->anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(JoystickTest, OtherPointersDoNotMoveAHeldStick) {
    Frame({Press(centre + Vec2{0, 50}, 1)});
    // The second finger also lands on the stick, but the first one already holds it.
    Frame({Hold(centre + Vec2{0, 50}, 1), Press(centre + Vec2{-50, 0}, 2)});
    ExpectDirection({0, 0.5f});
    Frame({Hold(centre + Vec2{0, 50}, 1), Hold(centre + Vec2{-90, 0}, 2)});
    ExpectDirection({0, 0.5f});
    // Letting go of the other finger must not release the stick.
    Frame({Hold(centre + Vec2{0, 50}, 1), Release(centre + Vec2{-90, 0}, 2)});
    ExpectDirection({0, 0.5f});
    // A touch that ends by vanishing from the list lets go as well.
    Frame({});
    ExpectDirection({0, 0});
}

TEST_F(JoystickTest, ATouchThatStartsOffTheStickLeavesItAtRest) {
    // The stick covers x 200..400, so this press misses it, and sliding onto it afterwards does
    // not take hold.
    Frame({Press({800, 300}, 4)});
    Frame({Hold(centre, 4)});
    ExpectDirection({0, 0});
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickTest, TheMouseDrivesItLikeATouch) {
    Frame({Press(centre + Vec2{30, 40})});
    // 30 / 100 and 40 / 100: inside the rim the offset is not stretched to full length.
    ExpectDirection({0.3f, 0.4f});
    Frame({Release(centre + Vec2{30, 40})});
    ExpectDirection({0, 0});
}

TEST_F(JoystickTest, ScriptedTouchesReachItThroughInput) {
    events->pointerSource = nullptr;
    loop.pollInput = [] { Input::BeginFrame(); };
    // Input counts pixels from the top: the stick's centre (300, 300) is (300, 240) there.
    ScriptedInput script;
    script.TouchDown(0, 0, {900, 100});  // a first finger elsewhere drives the emulated mouse
    script.TouchDown(1, 1, {300 + 40, 240});
    // 100 pixels up from the centre, since smaller y is higher in Input.
    script.TouchMove(2, 1, {300, 240 - 100});
    // Input's (300, 400) offset is (300, -400) on screen, 500 long, so the clamped direction is
    // (0.6, -0.8).
    script.TouchMove(3, 1, {300 + 300, 240 + 400});
    script.TouchUp(4, 1, {300 + 300, 240 + 400});
    std::vector<Vec2> seen;
    for (int frame = 0; frame < 6; ++frame) {
        loop.RunFrame(scene, 1.0f / 60);
        seen.push_back(stick->Direction());
    }
    ASSERT_EQ(seen.size(), 6u);
    // In frame 0 just the finger elsewhere is down, and it leaves the stick at rest.
    EXPECT_EQ(seen[0], (Vec2{0, 0}));
    EXPECT_NEAR(seen[1].x, 0.4f, 1e-4f);
    EXPECT_NEAR(seen[2].y, 1.0f, 1e-4f);
    EXPECT_NEAR(seen[3].x, 0.6f, 1e-4f);
    EXPECT_NEAR(seen[3].y, -0.8f, 1e-4f);
    EXPECT_EQ(seen[4], (Vec2{0, 0}));
    // The first finger is still down here, yet it does not take over the released stick.
    EXPECT_EQ(seen[5], (Vec2{0, 0}));
}

}  // namespace
}  // namespace rb
