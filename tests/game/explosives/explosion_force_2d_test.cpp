/*
 * Checks that a right click pushes the bodies around the pointer's place in the world. The path
 * runs from a scripted pointer position in pixels, through the main camera, to a blast with the
 * tool's radius and power. Gravity is off, so a body's velocity after the frame comes from the
 * blast.
 */
#include "game/explosives/explosion_force_2d.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "support/game_test.h"

namespace rb {
namespace {

// The push tool on a camera at the origin, in zero gravity.
class ExplosionForce2DTest : public test::GameTest {
protected:
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        GameObject* eye = scene.CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
        tool = eye->AddComponent<ExplosionForce2D>();
        tool->power = 3;
        loop.pollInput = [] { Input::BeginFrame(); };
        script = std::make_unique<ScriptedInput>();  // after the reset, which forgets every source
    }
    Rigidbody2D* Body(Vec2 at) {
        GameObject* object = scene.CreateObject("body");
        object->transform().SetPosition(at);
        object->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
        return object->AddComponent<Rigidbody2D>();
    }
    // A right click `unitsUp` above the middle of the screen; the pointer counts pixels from the top.
    void RightClick(float unitsUp) {
        // The view is twice the orthographic size high. With a height of 1000 and a size of 5, one
        // unit is 100 pixels, and two units up means y = 500 - 200 = 300.
        const float pixelsPerUnit = Screen::height / (2 * Camera::kDefaultOrthographicSize);
        script->MovePointer(0, {Screen::width / 2.0f, Screen::height / 2.0f - unitsUp * pixelsPerUnit});
        script->PressButton(0, 1);
        loop.RunFrame(scene, 0.02f);
    }

    Scene scene;
    FrameLoop loop;
    std::unique_ptr<ScriptedInput> script;
    ExplosionForce2D* tool = nullptr;
};

TEST_F(ExplosionForce2DTest, TheRightButtonBlastsAroundThePointer) {
    tool->radius = 2;
    Rigidbody2D* near = Body({1, 0});
    Rigidbody2D* far = Body({4, 0});
    RightClick(0);
    EXPECT_NEAR(near->velocity().x, 3, 1e-3f);
    EXPECT_EQ(far->velocity().x, 0) << "out of range";
}

TEST_F(ExplosionForce2DTest, APointerHighOnTheScreenBlastsHighInTheWorld) {
    tool->radius = 1;
    // The body is 0.5 from the click at height 2. With the vertical axis flipped, the blast would
    // land at -2, 4.5 away and out of range. The push is still the full 3, so the distance does
    // not scale it.
    Rigidbody2D* above = Body({0, 2.5f});
    RightClick(2);
    EXPECT_NEAR(above->velocity().y, 3, 1e-3f);
}

}  // namespace
}  // namespace rb
