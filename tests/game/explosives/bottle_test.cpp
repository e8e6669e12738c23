/*
 * Checks how a bottle takes damage from impacts and breaks into shards. SetUp builds it with 12
 * health and two child shards, then runs one frame so that its start-up code can hide them. The
 * tests pass made-up collisions straight to the handler, so no real crash has to be simulated.
 */
#include "game/explosives/bottle.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/body/health_component.h"
#include "support/game_test.h"

namespace rb {
namespace {

class BottleTest : public test::GameTest {
protected:
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        GameObject* root = scene.CreateObject("Bottle");
        bottle = root->AddComponent<Bottle>();
        bottle->mainBody = root->AddComponent<Rigidbody2D>();
        bottle->mainCollider = root->AddComponent<BoxCollider2D>();
        bottle->mainSprite = root->AddComponent<SpriteRenderer>();
        health = root->AddComponent<HealthComponent>();
        health->maxHeath = 12;
        for (int i = 0; i < 2; ++i) {
            GameObject* shard = scene.CreateObject("Shard", &root->transform());
            shard->AddComponent<BoxCollider2D>()->SetSize({0.1f, 0.1f});
            bottle->splits.push_back(shard->AddComponent<Rigidbody2D>());
        }
        FrameLoop().RunFrame(scene, 0.02f);
    }
    // Builds a downward hit of the given speed with one contact point just below the centre.
    Collision2D Impact(float speed) {
        Collision2D c;
        c.relativeVelocity = {0, -speed};
        c.contacts[0].point = {0, -0.2f};
        c.contactCount = 1;
        return c;
    }
    Scene scene;
    Bottle* bottle = nullptr;
    HealthComponent* health = nullptr;
};

TEST_F(BottleTest, ShardsHideUntilItBreaks) {
    for (Rigidbody2D* shard : bottle->splits) EXPECT_FALSE(shard->gameObject()->activeSelf());
}

TEST_F(BottleTest, OnlyImpactsFasterThanFiveHurt) {
    // The limit itself is harmless: 5 leaves all 12 health, while 25 costs 10 and leaves the
    // bottle whole.
    bottle->OnCollisionEnter2D(Impact(5));
    EXPECT_EQ(health->Value(), 12);
    bottle->OnCollisionEnter2D(Impact(25));
    EXPECT_NEAR(health->Value(), 2, 1e-4f);
    EXPECT_TRUE(bottle->mainBody->simulated());
}

TEST_F(BottleTest, AtNoHealthItShatters) {
    bottle->OnCollisionEnter2D(Impact(40));
    EXPECT_EQ(health->Value(), 0);
    // The intact bottle is checked through its body, collider and sprite, because the shards hang
    // under the same root and must now be active.
    EXPECT_FALSE(bottle->mainBody->simulated());
    EXPECT_FALSE(bottle->mainCollider->enabled());
    EXPECT_FALSE(bottle->mainSprite->enabled());
    for (Rigidbody2D* shard : bottle->splits) EXPECT_TRUE(shard->gameObject()->activeSelf());
}

}  // namespace
}  // namespace rb
