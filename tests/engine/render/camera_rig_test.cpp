#include "engine/render/camera_rig.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

class CameraRigTest : public test::EngineTest {
protected:
    void SetUp() override {
        camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->gameObject()->SetTag("MainCamera");
        target = scene.CreateObject("target");
    }
    VirtualCamera* MakeVirtual(int priority, float size) {
        auto* vcam = scene.CreateObject("vcam")->AddComponent<VirtualCamera>();
        vcam->Priority = priority;
        vcam->orthographicSize = size;
        return vcam;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(scene, 1.0f / 60.0f);
    }
    Scene scene;
    FrameLoop loop;
    Camera* camera = nullptr;
    GameObject* target = nullptr;
};

TEST_F(CameraRigTest, HighestPriorityIsLiveAndTheMainCameraCopiesIt) {
    VirtualCamera* low = MakeVirtual(9, 4);
    VirtualCamera* high = MakeVirtual(10, 7);
    low->transform().SetPosition({-3, 0});
    high->transform().SetPosition({8, 1});
    Frames(1);
    EXPECT_EQ(high, CameraRig::Of(scene).Live());
    EXPECT_EQ((Vec2{8, 1}), camera->transform().position());
    EXPECT_FLOAT_EQ(7, camera->orthographicSize);

    low->Priority = 11;  // a switch blends over blendTime
    Frames(2);
    EXPECT_GT(camera->transform().position().x, -3);
    Frames(60);
    EXPECT_EQ((Vec2{-3, 0}), camera->transform().position());
    EXPECT_FLOAT_EQ(4, camera->orthographicSize);

    low->SetEnabled(false);
    Frames(60);
    EXPECT_EQ(high, CameraRig::Of(scene).Live());

    VirtualCamera* twin = MakeVirtual(10, 3);  // same priority: the one enabled last wins
    EXPECT_EQ(twin, CameraRig::Of(scene).Live());
}

TEST_F(CameraRigTest, FollowClosesTheGapWithDampingOrAtOnceWithout) {
    VirtualCamera* vcam = MakeVirtual(10, 5);
    vcam->Follow(&target->transform());
    target->transform().SetPosition({10, 0});
    Frames(1);
    const float afterOne = vcam->transform().position().x;
    EXPECT_GT(afterOne, 0);
    EXPECT_LT(afterOne, 10);
    Frames(120);
    EXPECT_NEAR(10, vcam->transform().position().x, 0.01);

    vcam->damping = {0, 0};
    target->transform().SetPosition({-4, 2});
    Frames(1);
    EXPECT_EQ((Vec2{-4, 2}), vcam->transform().position());

    scene.Destroy(target);  // a lost target leaves the camera where it was
    Frames(2);
    EXPECT_EQ(nullptr, vcam->followTarget());
    EXPECT_EQ((Vec2{-4, 2}), vcam->transform().position());
}

TEST_F(CameraRigTest, ScreenAndWorldPointsConvertBothWays) {
    camera->transform().SetPosition({2, 3});
    EXPECT_FLOAT_EQ(5, camera->orthographicSize);
    const Vec2 centre = camera->WorldToScreenPoint({2, 3});
    EXPECT_FLOAT_EQ(640, centre.x);
    EXPECT_FLOAT_EQ(360, centre.y);
    const Vec2 top = camera->WorldToScreenPoint({2, 8});  // the top edge at size 5
    EXPECT_FLOAT_EQ(720, top.y);
    const Vec2 world = camera->ScreenToWorldPoint({0, 0});
    EXPECT_NEAR(2 - 5 * 1280.0f / 720.0f, world.x, 1e-4);
    EXPECT_NEAR(-2, world.y, 1e-4);
}

}  // namespace
}  // namespace rb
