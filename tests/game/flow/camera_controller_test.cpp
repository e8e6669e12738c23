/*
 * Raises game events by hand in a sandbox scene and checks which fighter each camera follows and
 * which view ends up on screen. Listeners run inside Invoke, so follow targets and priorities are
 * read straight after the event, with no frame between. Frames are run only where time matters:
 * for the return after a critical punch and for the shown camera's move to another view.
 */
#include "game/flow/camera_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "game/body/stickman_controller.h"
#include "helpers/sandbox_test.h"

namespace rb {
namespace {

class CameraControllerTest : public SandboxTest {
protected:
    void SetUp() override {
        SandboxTest::SetUp();
        Frames(2);
        controller = scene->FindObjectOfType<CameraController>();
        // A fatal failure here makes gtest skip the test body, so the tests can use the controller
        // without checking it again.
        ASSERT_NE(controller, nullptr);
        player = Fighter(true);
        dummy = Fighter(false);
    }
    // The camera's delays run on game time, which a critical punch's slow motion stretches.
    void GameSeconds(float seconds) {
        // The small margin keeps rounding in the summed frame times from costing one more frame.
        const double end = Time::time + seconds - 1e-4;
        while (Time::time < end) Frames(1);
    }
    CameraController* controller = nullptr;
    Player* player = nullptr;
    Player* dummy = nullptr;
};

TEST_F(CameraControllerTest, MainFollowsThePlayerAndEnemyCameraTheLivingEnemy) {
    EXPECT_EQ(controller->cam->followTarget(), player->Hip());
    EXPECT_EQ(controller->enemyCam->followTarget(), dummy->Hip());
    // The flag is set before the event, because the listener picks the new target while Invoke
    // runs.
    dummy->Ragdoll()->IsDestroyed = true;
    EventsHolder::onStickmanDestroyed.Invoke(dummy);
    EXPECT_EQ(controller->enemyCam->followTarget(), player->Hip()) << "no living enemy: the player";
}

TEST_F(CameraControllerTest, CriticalPunchSwingsOntoTheVictimForThreeSeconds) {
    EventsHolder::onCritPunch.Invoke(dummy);
    EXPECT_EQ(controller->cam->followTarget(), dummy->Hip());
    GameSeconds(1);
    // A second punch re-targets; the first one's return still comes at its own time.
    EventsHolder::onCritPunch.Invoke(player);
    EXPECT_EQ(controller->cam->followTarget(), player->Hip());
    EventsHolder::onCritPunch.Invoke(dummy);
    GameSeconds(1.9f);
    EXPECT_EQ(controller->cam->followTarget(), dummy->Hip());
    // 1 + 1.9 + 0.2 = 3.1 s after the first punch, but only 2.1 s after the later two, so this
    // return can only be the first one's.
    GameSeconds(0.2f);
    EXPECT_EQ(controller->cam->followTarget(), player->Hip()) << "back on the player 3 s after the first";
}

TEST_F(CameraControllerTest, CameraButtonTogglesTheEnemyView) {
    struct Case {
        // From 9 a press raises the priority to 11; from 10 or 11 it drops to 9, so 10 is left for
        // good after one press.
        int start, first, second;
    } cases[] = {{9, 11, 9}, {10, 9, 11}, {11, 9, 11}};
    for (const Case& c : cases) {
        controller->enemyCam->Priority = c.start;
        EventsHolder::onBtnCamClicked.Invoke();
        EXPECT_EQ(controller->enemyCam->Priority, c.first) << "from " << c.start;
        EventsHolder::onBtnCamClicked.Invoke();
        EXPECT_EQ(controller->enemyCam->Priority, c.second) << "from " << c.start;
    }
}

TEST_F(CameraControllerTest, TheShownViewIsTheEnemyOnceTheButtonIsPressed) {
    Seconds(1);
    const float playerX = player->Hip()->position().x;
    EventsHolder::onBtnCamClicked.Invoke();
    Seconds(1.5f);
    const Camera* eye = Camera::main();
    ASSERT_NE(eye, nullptr);
    // Without the distance check that follows, this would also pass if both cameras stood at the
    // player.
    EXPECT_NEAR(eye->transform().position().x, controller->enemyCam->transform().position().x, 0.05f);
    EXPECT_GT(std::abs(controller->enemyCam->transform().position().x - playerX), 0.3f)
        << "the enemy camera looks at the dummy, not at the player";
}

}  // namespace
}  // namespace rb
