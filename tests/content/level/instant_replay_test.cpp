// The instant replay in a mission level: offered once a critical punch's slow motion is over,
// played by its key from the pose ring with the simulation held still, drawn only, and the level
// goes on from where it stood.
#include "game/replay/instant_replay.h"

#include <gtest/gtest.h>

#include "content/missions/mission_catalog.h"
#include "content/missions/mission_scene.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_pause.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/input/key_bindings.h"
#include "game/level/events_holder.h"
#include "support/game_test.h"

namespace rb {
namespace {

class InstantReplayTest : public test::GameTest {
protected:
    InstantReplayTest() {
        Scene::SetActive(&scene);
        BuildMission(scene, *MissionCatalog::Find(1));
        replay = scene.FindObjectOfType<InstantReplay>();
        loop.pollInput = [] { Input::BeginFrame(); };
        // What the picture shows of the user's fighter's first bone, against the simulation.
        loop.render = [this](Scene&) {
            const Rigidbody2D* bone = GameManager::Instance->LocalPlayer()->Ragdoll()->muscles[0].bone;
            drawnAway = drawnAway || Vec2::Distance(bone->transform().position(), bone->position()) > 0.05f;
        };
    }
    ~InstantReplayTest() override { Scene::SetActive(nullptr); }

    // Frames until `done` holds, at most `limit`; false when it never did.
    template <typename Done>
    bool RunUntil(Done done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            loop.RunFrame(scene, 1.0f / 60.0f);
        }
        return done();
    }

    Scene scene{"Mission 1"};
    ScriptedInput keys;
    FrameLoop loop;
    InstantReplay* replay = nullptr;
    bool drawnAway = false;
};

TEST_F(InstantReplayTest, ACriticalPunchIsShownAgainWithTheGameHeldStill) {
    ASSERT_NE(replay, nullptr);
    // The level's wait and its first enemies, moving.
    RunUntil([] { return false; }, 360);
    EXPECT_EQ(replay->state(), InstantReplay::State::Watching);
    Player* user = GameManager::Instance->LocalPlayer();
    // Through the user's walk, so the punch's poses differ from those at the replay.
    EventsHolder::leftJoystickMoved.Invoke(Vec2::right());
    EventsHolder::onCritPunch.Invoke(user);
    EXPECT_EQ(replay->state(), InstantReplay::State::SlowMotion);
    ASSERT_TRUE(RunUntil([&] { return replay->offered(); }, 1200)) << "offered after the slow motion";
    EXPECT_GT(replay->ring().size(), 100);

    keys.PressKey(keys.frame(), KeyBindings::KeyFor(GameAction::InstantReplay));
    keys.ReleaseKey(keys.frame() + 1, KeyBindings::KeyFor(GameAction::InstantReplay));
    loop.RunFrame(scene, 1.0f / 60.0f);
    ASSERT_TRUE(replay->playing());
    const uint64_t hash = PhysicsWorld::StateHash(scene);
    const double gameTime = Time::time;
    EXPECT_TRUE(GamePause::IsHeld(PauseReason::Replay));
    int frames = 0;
    ASSERT_TRUE(RunUntil([&] { return ++frames, !replay->playing(); }, 1200));
    // 1.5 game seconds at a quarter of their speed.
    EXPECT_NEAR(frames, 1.5 / InstantReplay::kReplayRate * 60, 10);
    EXPECT_TRUE(drawnAway) << "the punch's poses were drawn";
    EXPECT_EQ(PhysicsWorld::StateHash(scene), hash) << "the simulation stood still";
    EXPECT_EQ(Time::time, gameTime);
    EXPECT_FALSE(GamePause::active());

    drawnAway = false;
    loop.RunFrame(scene, 1.0f / 60.0f);
    EXPECT_GT(Time::time, gameTime) << "and goes on";
    EXPECT_FALSE(drawnAway) << "drawn as simulated again";
    EXPECT_FALSE(replay->offered()) << "offered once";
}

TEST_F(InstantReplayTest, TheKeyEndsAReplayEarlyAndDoesNothingWithoutAPunch) {
    RunUntil([] { return false; }, 200);
    const KeyCode key = KeyBindings::KeyFor(GameAction::InstantReplay);
    keys.PressKey(keys.frame(), key);
    keys.ReleaseKey(keys.frame() + 1, key);
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(replay->state(), InstantReplay::State::Watching);
    EXPECT_FALSE(GamePause::active());

    EventsHolder::onCritPunch.Invoke(GameManager::Instance->LocalPlayer());
    ASSERT_TRUE(RunUntil([&] { return replay->offered(); }, 1200));
    replay->Toggle();
    RunUntil([] { return false; }, 10);
    ASSERT_TRUE(replay->playing());
    keys.PressKey(keys.frame(), key);
    keys.ReleaseKey(keys.frame() + 1, key);
    RunUntil([] { return false; }, 2);
    EXPECT_FALSE(replay->playing());
    EXPECT_FALSE(GamePause::active());
}

}  // namespace
}  // namespace rb
