/*
 * Checks how a fighter's head turns hits into stuns and lost health into a knock-out. The fixture
 * puts a CollisionHandler and a HeadCollision on one head object and runs a frame so that they
 * link up. Tests then invoke the handler's onCollision event with a chosen strength, which
 * bypasses the physics and the handler's own rules, or set the head's health directly. Results are
 * read from the ragdoll's flags, its muscle force and the recorded knock-outs.
 */
#include "game/fighters/head_collision.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/body/test_fighter_tunables.h"
#include "game/fighters/collision_handler.h"
#include "game/fighters/player.h"
#include "game/level/events_holder.h"
#include "support/game_test.h"

namespace rb {
namespace {

class HeadCollisionTest : public test::GameTest {
protected:
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        // The length of a stun varies between 3 and 5 s; the seed makes it the same on each run.
        Random::InitState(5);
        GameObject* root = scene.CreateObject("Fighter");
        ragdoll = scene.CreateObject("Ragdoll", &root->transform())->AddComponent<StickmanController>();
        test::GiveTestTunables(*ragdoll);
        GameObject* headObject = scene.CreateObject("Head", &ragdoll->transform());
        auto* body = headObject->AddComponent<Rigidbody2D>();
        headObject->AddComponent<CircleCollider2D>();
        headObject->AddComponent<HealthComponent>();
        handler = headObject->AddComponent<CollisionHandler>();
        head = headObject->AddComponent<HeadCollision>();
        ragdoll->muscles.push_back(Muscle{body, &headObject->transform(), 0, 100, 0, nullptr});
        player = root->AddComponent<Player>();
        player->ragdoll = ragdoll;
        player->hip = player->head = &headObject->transform();
        Frame();
        // Added after the first frame, so the list holds knock-outs caused by the test itself.
        EventsHolder::onStickmanDestroyed.AddListener([this](Player* p) { destroyed.push_back(p); });
    }
    void Frame(float dt = 0.02f) { loop.RunFrame(scene, dt); }

    Scene scene;
    FrameLoop loop;
    StickmanController* ragdoll = nullptr;
    CollisionHandler* handler = nullptr;
    HeadCollision* head = nullptr;
    Player* player = nullptr;
    std::vector<Player*> destroyed;
};

TEST_F(HeadCollisionTest, FindsItsPartsAtStart) {
    // The fixture assigns none of these three; the head looks them up during the first frame.
    EXPECT_EQ(head->handler, handler);
    EXPECT_EQ(head->ragdoll, ragdoll);
    EXPECT_EQ(head->hp, handler->GetComponent<HealthComponent>());
}

TEST_F(HeadCollisionTest, OnlyAHitAboveTheThresholdStuns) {
    handler->onCollision.Invoke(30);
    EXPECT_FALSE(ragdoll->IsStuned) << "exactly the threshold does not stun";
    handler->onCollision.Invoke(30.5f);
    EXPECT_TRUE(ragdoll->IsStuned);
    EXPECT_EQ(ragdoll->muscles[0].force, 0);
}

TEST_F(HeadCollisionTest, StunWearsOffAfterThreeToFiveSeconds) {
    handler->onCollision.Invoke(60);
    // 145 frames end at 2.9 s, before the shortest stun is over. The 115 further on bring the
    // total to 5.2 s, past the longest.
    for (int i = 0; i < 145; ++i) Frame();  // 2.9 s
    EXPECT_TRUE(ragdoll->IsStuned);
    for (int i = 0; i < 115; ++i) Frame();  // 5.2 s
    EXPECT_FALSE(ragdoll->IsStuned);
    EXPECT_GT(ragdoll->muscles[0].force, 0) << "standing up over 5 s";
}

TEST_F(HeadCollisionTest, NoStunWhenNotAvailable) {
    head->stunAvailable = false;
    // Three times the threshold of 30, so strength cannot be why the stun fails to come.
    handler->onCollision.Invoke(90);
    EXPECT_FALSE(ragdoll->IsStuned);
}

TEST_F(HeadCollisionTest, TheHeadDestroysTheFighterOnce) {
    head->hp->SetValue(0.5f);
    head->hp->SetValue(0);
    // The head is already out of health when this hit above the threshold arrives, and the list
    // must still hold a single entry.
    handler->onCollision.Invoke(40);
    EXPECT_TRUE(ragdoll->IsDestroyed);
    EXPECT_EQ(destroyed, std::vector<Player*>{player});
}

}  // namespace
}  // namespace rb
