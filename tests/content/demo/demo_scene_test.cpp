/*
 * Builds the demo scene on a headless 1280 x 720 screen and plays it at 60 frames a second, with
 * pointer input fed from a script. The fixture brings up the graphics and names the active scene
 * before a test builds anything. One test lets the crates fall and clicks one of them; the other
 * clicks the drop button and looks for the joysticks.
 */
#include "content/demo/demo_scene.h"

#include <gtest/gtest.h>

#include "content/demo/crate_dropper.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/headless_backend.h"
#include "engine/render/screen.h"
#include "engine/ui/joystick.h"
#include "support/game_test.h"

namespace rb {
namespace {

class DemoSceneTest : public test::GameTest {
protected:
    void SetUp() override {
        Screen::width = 1280;
        Screen::height = 720;
        Graphics::Init(backend);
        Scene::SetActive(&scene);
        loop.pollInput = [] { Input::BeginFrame(); };
    }
    void TearDown() override { Graphics::Shutdown(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(scene, 1.0f / 60.0f);
    }
    std::vector<Rigidbody2D*> Crates() {
        std::vector<Rigidbody2D*> out;
        for (Rigidbody2D* body : scene.FindObjectsOfType<Rigidbody2D>())
            if (body->gameObject()->name() == "Box") out.push_back(body);
        return out;
    }
    // Input's pixels (from the top) of a world point as the main camera shows it.
    static Vec2 PixelsOf(Vec2 world) {
        const Vec2 screen = Camera::main()->WorldToScreenPoint(world);
        // Turns the height over, because the camera counts it from the bottom edge: a point 200
        // pixels up on the 720 pixel screen becomes 520 from the top.
        return {screen.x, static_cast<float>(Screen::height) - screen.y};
    }

    HeadlessBackend backend{{1280, 720}};
    Scene scene;
    FrameLoop loop;
};

TEST_F(DemoSceneTest, CratesLandOnTheFloorAndAClickKnocksOneUp) {
    BuildDemoScene(scene, {});
    scene.FindObjectOfType<CrateDropper>()->SetEnabled(false);  // only the starting crates
    Frames(240);
    const std::vector<Rigidbody2D*> crates = Crates();
    // An empty list would let the loop below pass without checking a crate, and front() needs an
    // element.
    ASSERT_FALSE(crates.empty());
    for (Rigidbody2D* crate : crates) {
        EXPECT_GT(crate->position().y, 3.3f) << "fell through the floor";
        EXPECT_LT(crate->position().y, 6.0f) << "did not come down";
    }
    Rigidbody2D* target = crates.front();
    ScriptedInput script;
    script.MovePointer(0, PixelsOf(target->position()));
    script.PressButton(0, 0);
    // Press and release fall on script frames 0 and 1, so the two frames run next cover the whole
    // click.
    script.ReleaseButton(1, 0);
    Frames(2);
    EXPECT_GT(target->velocity().y, 2.0f);
}

TEST_F(DemoSceneTest, TheButtonDropsACrateAndTheSticksShowOnlyWithTouchControls) {
    BuildDemoScene(scene, {});
    EXPECT_EQ(nullptr, scene.FindObjectOfType<Joystick>());
    scene.FindObjectOfType<CrateDropper>()->SetEnabled(false);
    Frames(2);
    const size_t before = Crates().size();
    // The button hangs 40 canvas units from the top-right corner: 2/3 of that at 1280 x 720.
    ScriptedInput script;
    // The margin comes to about 27 pixels, so a point 60 from the right edge and 50 from the top
    // lies inside the button.
    script.MovePointer(0, {1280 - 60, 50});
    script.PressButton(0, 0);
    script.ReleaseButton(1, 0);
    Frames(3);
    EXPECT_EQ(before + 1, Crates().size());

    Scene touchScene;
    BuildDemoScene(touchScene, {true, false});
    EXPECT_EQ(2u, touchScene.FindObjectsOfType<Joystick>().size());
}

}  // namespace
}  // namespace rb
