#include "engine/ui/joystick.h"

#include <gtest/gtest.h>

#include "pointer_test_scene.h"

namespace rb {
namespace {

class JoystickTest : public PointerTestScene {
protected:
    void SetUp() override {
        PointerTestScene::SetUp();
        // A 200 x 200 stick, centre at (300, 300) on a canvas drawn at half scale.
        Canvas::SetScreenSize({960, 540});
        RectTransform* area = Element("stick");
        area->SetAnchors({0, 0}, {0, 0});
        area->SetSizeDelta({400, 400});
        area->SetAnchoredPosition({600, 600});
        area->gameObject()->AddComponent<Image>();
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
    Frame({Hold(centre + Vec2{0, 50}, 1), Press(centre + Vec2{-50, 0}, 2)});
    ExpectDirection({0, 0.5f});
    Frame({Hold(centre + Vec2{0, 50}, 1), Hold(centre + Vec2{-90, 0}, 2)});
    ExpectDirection({0, 0.5f});
    Frame({Hold(centre + Vec2{0, 50}, 1), Release(centre + Vec2{-90, 0}, 2)});
    ExpectDirection({0, 0.5f});
    // A touch that ends by vanishing from the list lets go as well.
    Frame({});
    ExpectDirection({0, 0});
}

TEST_F(JoystickTest, ATouchThatStartsOffTheStickLeavesItAtRest) {
    Frame({Press({800, 300}, 4)});
    Frame({Hold(centre, 4)});
    ExpectDirection({0, 0});
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(JoystickTest, TheMouseDrivesItLikeATouch) {
    Frame({Press(centre + Vec2{30, 40})});
    ExpectDirection({0.3f, 0.4f});
    Frame({Release(centre + Vec2{30, 40})});
    ExpectDirection({0, 0});
}

}  // namespace
}  // namespace rb
