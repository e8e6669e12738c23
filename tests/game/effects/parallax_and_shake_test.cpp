/*
 * Covers two effects that move transforms frame by frame: background layers that trail the camera,
 * and a camera shake that returns to rest. The fixture owns an active scene with a tagged main
 * camera, and the tests step it with fixed frame times, so the expected offsets can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/effects/camera_shake.h"
#include "game/effects/parallax_2d_background.h"
#include "support/game_test.h"

namespace rb {
namespace {

class BackdropTest : public test::GameTest {
protected:
    void SetUp() override {
        scene = std::make_unique<Scene>();
        Scene::SetActive(scene.get());
        eye = scene->CreateObject("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>();
    }
    void TearDown() override {
        // The scene is destroyed while still active; clearing the active pointer afterwards keeps
        // it from pointing at a dead scene.
        scene.reset();
        Scene::SetActive(nullptr);
    }
    void Frame(float dt) { loop.RunFrame(*scene, dt); }

    std::unique_ptr<Scene> scene;
    GameObject* eye = nullptr;
    FrameLoop loop;
};

TEST_F(BackdropTest, LayersFollowTheCameraByTheirDepth) {
    auto* parallax = scene->CreateObject("Parallax")->AddComponent<Parallax2DBackground>();
    GameObject* still = scene->CreateObject("at depth 0");
    GameObject* far = scene->CreateObject("far");
    GameObject* both = scene->CreateObject("both axes");
    // The entry without an object must be skipped without disturbing the layers around it.
    parallax->backgrounds = {{still, 0}, {nullptr, 5}, {far, 10}};
    Frame(0.02f);
    eye->transform().SetPosition({2, 1});
    Frame(0.02f);
    EXPECT_EQ(still->transform().position(), Vec2::zero()) << "depth 0 does not move";
    // 1 % of the way to (0 + 2 x 10, 0): horizontal mode leaves y alone.
    EXPECT_NEAR(far->transform().position().x, 0.2f, 1e-5);
    EXPECT_FLOAT_EQ(far->transform().position().y, 0);

    parallax->parallaxMode = Parallax2DBackground::Mode::HorizontalAndVertical;
    parallax->backgrounds.push_back({both, 10});
    // A layer added after the start needs its own scale, the negated depth. The camera then moves
    // by (2, 1), which times 10 is (20, 10), and 1 % of that is (0.2, 0.1).
    parallax->scales.push_back(-10);
    eye->transform().SetPosition({4, 2});
    Frame(0.02f);
    EXPECT_NEAR(both->transform().position().x, 0.2f, 1e-5);
    EXPECT_NEAR(both->transform().position().y, 0.1f, 1e-5);
}

TEST_F(BackdropTest, ShakeFadesAndEndsExactlyAtRest) {
    Random::InitState(3);
    GameObject* lens = scene->CreateObject("lens", &eye->transform());
    lens->transform().SetLocalPosition({1, 2});
    lens->AddComponent<CameraShake>();
    Frame(0.02f);
    CameraShake::Shake(0.5f, 1, CameraShake::ShakeMode::OnlyX);
    // The largest offset is kept because a single random frame may lie close to rest.
    float biggest = 0;
    for (int i = 0; i < 10; ++i) {
        Frame(0.02f);
        EXPECT_FLOAT_EQ(lens->transform().localPosition().y, 2) << "only x moves";
        biggest = std::max(biggest, std::abs(lens->transform().localPosition().x - 1));
    }
    EXPECT_GT(biggest, 0.05f);
    // A second shake during the first keeps the first one's rest position.
    CameraShake::Shake(0.2f, 2);
    // Thirty frames make 0.6 s, enough to outlast both shakes.
    for (int i = 0; i < 30; ++i) Frame(0.02f);
    EXPECT_EQ(lens->transform().localPosition(), Vec2(1, 2));
    EXPECT_FLOAT_EQ(CameraShake::percentComplete, 1);
}

}  // namespace
}  // namespace rb
