/*
 * Checks how the user's fighter takes its values from the saved profile, gives health back to it,
 * reports defeat and turns keys into movement. SetUp stores a profile and builds the fighter but
 * runs no frame, so a test can still choose the wave or alter the profile before the behaviour
 * starts. Destroying the scene is what triggers saving, so tests about carried health reset it
 * themselves and then read the profile.
 */
#include "game/fighters/player_behaviour.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/animation_events.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "game/level/events_holder.h"
#include "game/profile/user.h"
#include "support/game_test.h"

namespace rb {
namespace {

class PlayerBehaviourTest : public test::GameTest {
protected:
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        User profile;
        profile.maxHP = 10;
        // Health of 7 out of 10 lets a test tell a fighter started at full health from one that
        // carried its health over.
        profile.currentHP = 7;
        profile.critPower = 9;
        profile.punchPower = 3;
        profile.stunThresold = 55;
        profile.jumpPower = 1.4f;
        User::SetData(profile);
        // Held by pointer so that a test can destroy the scene halfway and look at what was saved.
        scene = std::make_unique<Scene>();
        GameObject* root = scene->CreateObject("Player");
        auto* ragdoll =
            scene->CreateObject("Ragdoll", &root->transform())->AddComponent<StickmanController>();
        GameObject* hip = scene->CreateObject("Hip", &ragdoll->transform());
        auto* body = hip->AddComponent<Rigidbody2D>();
        hip->AddComponent<CircleCollider2D>();
        ragdoll->muscles.push_back(Muscle{body, &hip->transform(), 0, 100, 0, nullptr});
        player = root->AddComponent<Player>();
        player->ragdoll = ragdoll;
        player->hip = player->head = &hip->transform();
        events = root->AddComponent<AnimationEvents>();
        hp = root->AddComponent<HealthComponent>();
        control = root->AddComponent<PlayerBehaviour>();
        loop.pollInput = [] { Input::BeginFrame(); };
        // Must be added before the first frame, because that is when the spawn is announced.
        EventsHolder::playerSpawnedMine.AddListener([this](Player* p) { spawned = p; });
        EventsHolder::onMissionDefeat.AddListener([this] { ++defeats; });
    }
    // Takes the scene down while the fixture's members still exist, since the listeners write to
    // them. A test that has already reset it leaves nothing to do here.
    void TearDown() override { scene.reset(); }
    void Frame() { loop.RunFrame(*scene, 1.0f / 60.0f); }

    std::unique_ptr<Scene> scene;
    FrameLoop loop;
    Player* player = nullptr;
    AnimationEvents* events = nullptr;
    HealthComponent* hp = nullptr;
    PlayerBehaviour* control = nullptr;
    Player* spawned = nullptr;
    int defeats = 0;
};

TEST_F(PlayerBehaviourTest, TheFirstWaveStartsAtFullHealthAndStoresNothing) {
    GameManager::Wave = 1;
    Frame();
    EXPECT_EQ(spawned, player);
    // The values are checked after a second frame, one later than the spawn event.
    Frame();
    EXPECT_EQ(hp->MaxValue(), 10);
    EXPECT_EQ(hp->Value(), 10);
    EXPECT_EQ(player->critPower, 9);
    EXPECT_EQ(player->punchPower, 3);
    EXPECT_EQ(player->Ragdoll()->stunThresold, 55);
    EXPECT_FLOAT_EQ(events->jumpPower, 1.4f);
    hp->SetValue(2);
    scene.reset();
    // The fighter ended with 2, but on wave 1 the profile keeps its 7.
    EXPECT_EQ(User::Data().currentHP, 7);
}

TEST_F(PlayerBehaviourTest, LaterWavesCarryTheHealthOver) {
    GameManager::Wave = 3;
    Frame();
    Frame();
    EXPECT_EQ(hp->MaxValue(), 10);
    EXPECT_EQ(hp->Value(), 7);
    hp->SetValue(4.9f);
    scene.reset();
    // Health is saved as a whole number: 4.9 becomes 4.
    EXPECT_EQ(User::Data().currentHP, 4);
}

// A won level whose fighter was knocked out after the win leaves no health in the profile; the next
// wave must not begin with a fighter already out.
TEST_F(PlayerBehaviourTest, ALaterWaveNeverStartsOutOfHealth) {
    // Changes the stored profile in place, before the first frame reads it.
    User::Data().currentHP = 0;
    GameManager::Wave = 4;
    Frame();
    Frame();
    EXPECT_EQ(hp->Value(), 10) << "a fighter out of health comes back at full";
    EXPECT_EQ(defeats, 0);
}

TEST_F(PlayerBehaviourTest, DefeatAtNoHealthLeft) {
    Frame();
    Frame();
    hp->SetValue(0.5f);
    EXPECT_EQ(defeats, 0);
    hp->SetValue(0);
    EXPECT_EQ(defeats, 1);
    EXPECT_TRUE(player->Ragdoll()->IsDestroyed);
    hp->SetValue(-3);
    EXPECT_EQ(defeats, 2) << "reported again on every change at 0";
}

TEST_F(PlayerBehaviourTest, AFighterKnockedOutWithHealthLeftLosesTheLevel) {
    Frame();
    Frame();
    // A null player is not this fighter, so the event must leave the count alone.
    EventsHolder::onStickmanDestroyed.Invoke(nullptr);
    EXPECT_EQ(defeats, 0) << "another fighter's knock-out";
    EventsHolder::onStickmanDestroyed.Invoke(player);
    EXPECT_EQ(defeats, 1);
    // Health reaching 0 reports a defeat of its own, raising the count to 2. The knock-out sent
    // next finds no health left and adds nothing.
    hp->SetValue(0);
    EventsHolder::onStickmanDestroyed.Invoke(player);
    EXPECT_EQ(defeats, 2) << "once more by the health, not again by the knock-out";
}

TEST_F(PlayerBehaviourTest, KeysBecomeMovementEvents) {
    // Lets the fighter start before listening, so the list holds moves caused by the keys.
    Frame();
    std::vector<Vec2> moves;
    EventsHolder::leftJoystickMoved.AddListener([&](Vec2 dir) { moves.push_back(dir); });
    ScriptedInput script;
    // Both keys go down in the same frame. They do not cancel out: each sends its own event, and
    // the order is D then A although A is not pressed later.
    script.PressKey(0, KeyCode::D);
    script.PressKey(0, KeyCode::A);
    Frame();
    EXPECT_EQ(moves, (std::vector<Vec2>{{1, 0}, {-1, 0}})) << "D first, then A";
    EXPECT_EQ(player->PlayerState, PlayerState::Walk);
}

}  // namespace
}  // namespace rb
