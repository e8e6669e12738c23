/*
 * Checks TNT's blast: which bodies it pushes, whom it wounds or stuns, and that it goes off and
 * removes itself. Tests place bodies, fighters and a charge, run one frame so that everything has
 * started, and then mostly call Explosion2D by hand to read the result at once. Without gravity, a
 * body's velocity afterwards is just what the blast gave it.
 */
#include "game/explosives/tnt.h"

#include <gtest/gtest.h>

#include "engine/core/frame_loop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/tilemap/tilemap.h"
#include "engine/tilemap/tilemap_collider2d.h"
#include "game/ai/noob_ai_behaviour.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/flow/game_manager.h"
#include "support/game_test.h"

namespace rb {
namespace {

// One frame is not enough for a charge to go off by itself, so the explosions called by hand after
// a single Frame are the only ones that count.
class TntTest : public test::GameTest {
protected:
    void SetUp() override {
        Physics2D::gravity = {0, 0};
        Random::InitState(11);
    }
    // A fighter of `parts` bodies in a row from `at`, each with a health of 100.
    Player* Fighter(Vec2 at, int parts, bool ai) {
        // Builds just enough of a fighter for the blast to recognise. The circles are 0.3 wide and
        // 0.4 apart, so they do not push each other. Each bone is its own animated twin and so has
        // nothing to turn towards. `parts` must be at least 1, because the first bone serves as
        // both hip and head.
        GameObject* root = scene.CreateObject("Fighter");
        auto* ragdoll = scene.CreateObject("Ragdoll", &root->transform())->AddComponent<StickmanController>();
        ragdoll->startHP = 100;
        for (int i = 0; i < parts; ++i) {
            GameObject* bone = scene.CreateObject("Bone", &ragdoll->transform());
            bone->transform().SetPosition(at + Vec2{0.4f * static_cast<float>(i), 0});
            auto* body = bone->AddComponent<Rigidbody2D>();
            bone->AddComponent<CircleCollider2D>()->SetRadius(0.15f);
            bone->AddComponent<HealthComponent>();
            ragdoll->muscles.push_back(Muscle{body, &bone->transform(), 0, 100, 0, nullptr});
        }
        auto* player = root->AddComponent<Player>();
        player->ragdoll = ragdoll;
        player->hip = player->head = &ragdoll->muscles[0].bone->transform();
        // This is what separates the two kinds of fighter: an AI one has the behaviour and is hurt
        // through its body parts, while the user has a single health of 5 on the root.
        if (ai)
            player->noobAIBehaviour = root->AddComponent<NoobAIBehaviour>();
        else
            root->AddComponent<HealthComponent>()->maxHeath = 5;
        return player;
    }
    TNT* Charge(Vec2 at, int radius, bool useAsTNT) {
        GameObject* object = scene.CreateObject("TNT");
        object->transform().SetPosition(at);
        auto* tnt = object->AddComponent<TNT>();
        tnt->radius = radius;
        tnt->power = 10;
        tnt->useAsTNT = useAsTNT;
        return tnt;
    }
    void Frame() { loop.RunFrame(scene, 0.02f); }

    Scene scene;
    FrameLoop loop;
};

// Both boxes end up at speed 10, the charge's power, though one is 1 away and the other 3. Each
// moves straight away from the centre, right and down.
TEST_F(TntTest, PushesEveryBodyInRangeAwayWithTheSameImpulse) {
    GameObject* nearBox = scene.CreateObject("near");
    nearBox->transform().SetPosition({1, 0});
    auto* nearBody = nearBox->AddComponent<Rigidbody2D>();
    nearBox->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    GameObject* farBox = scene.CreateObject("far");
    farBox->transform().SetPosition({0, -3});
    auto* farBody = farBox->AddComponent<Rigidbody2D>();
    farBox->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    TNT* tnt = Charge({0, 0}, 5, false);
    Frame();
    tnt->Explosion2D(Vec2{0, 0});
    EXPECT_NEAR(nearBody->velocity().x, 10, 1e-3f);
    EXPECT_NEAR(nearBody->velocity().y, 0, 1e-3f);
    EXPECT_NEAR(farBody->velocity().y, -10, 1e-3f) << "no falloff with distance";
}

// The shield has a collider but no body, so it cannot be pushed itself yet still blocks the line
// to the box behind it. Simple mode ignores what is in between, so the same body passes CanUse
// there.
TEST_F(TntTest, AdaptiveModeSparesBodiesBehindOthers) {
    GameObject* shield = scene.CreateObject("shield");
    shield->transform().SetPosition({1, 0});
    shield->AddComponent<BoxCollider2D>()->SetSize({0.3f, 2});
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->transform().SetPosition({2, 0});
    auto* body = hidden->AddComponent<Rigidbody2D>();
    hidden->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    TNT* tnt = Charge({0, 0}, 5, false);
    tnt->mode = TNT::Mode::adaptive;
    Frame();
    EXPECT_FALSE(tnt->CanUse(Vec2{0, 0}, body));
    tnt->Explosion2D(Vec2{0, 0});
    EXPECT_EQ(body->velocity().x, 0);
    tnt->mode = TNT::Mode::simple;
    EXPECT_TRUE(tnt->CanUse(Vec2{0, 0}, body));
}

TEST_F(TntTest, AdaptiveModeSparesBodiesBehindAMovingBodyOrTerrain) {
    // Behind a loose crate to the right, behind a terrain cell below.
    GameObject* crate = scene.CreateObject("crate");
    crate->transform().SetPosition({1, 0});
    auto* crateBody = crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<BoxCollider2D>()->SetSize({0.3f, 2});
    GameObject* chunk = scene.CreateObject("chunk");
    auto* tiles = chunk->AddComponent<Tilemap>();
    tiles->SetTile({0, -2}, 0);
    chunk->AddComponent<TilemapCollider2D>();
    Rigidbody2D* hidden[2];
    // Each box shares a straight line with the charge at (0.5, 0): the first along y = 0 through
    // the crate, the second along x = 0.5 through the terrain cell. The crate starts at x = 0.85
    // and so does not touch the downward line.
    const Vec2 places[2] = {{2, 0}, {0.5f, -3.5f}};
    for (int i = 0; i < 2; ++i) {
        GameObject* box = scene.CreateObject("hidden");
        box->transform().SetPosition(places[i]);
        hidden[i] = box->AddComponent<Rigidbody2D>();
        box->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    }
    TNT* tnt = Charge({0.5f, 0}, 5, false);
    tnt->mode = TNT::Mode::adaptive;
    Frame();
    tnt->Explosion2D(Vec2{0.5f, 0});
    EXPECT_GT(crateBody->velocity().x, 9) << "the first body on the line is pushed";
    for (Rigidbody2D* body : hidden) EXPECT_EQ(body->velocity(), Vec2{}) << body->position().y;
}

// Every collider in range wounds the whole ragdoll by 50, not just its own part. Three colliders
// make 150 against a health of 100, which stops at 0; a single wound per blast would leave 50.
TEST_F(TntTest, AnAiFighterIsStunnedAndWoundedOncePerColliderInRange) {
    Player* zombie = Fighter({1, 0}, 3, true);
    TNT* tnt = Charge({0, 0}, 5, true);
    Frame();
    tnt->Explosion2D(Vec2{0, 0});
    EXPECT_TRUE(zombie->Ragdoll()->IsStuned);
    for (Muscle& muscle : zombie->Ragdoll()->muscles)
        EXPECT_EQ(muscle.healthComponent->Value(), 0) << "3 x 50 off 100";
}

// From 5, two charges at 2 each leave 1. Neither the three colliders in range nor the first
// charge's second explosion adds to that, because playerDamage is cleared once the user has been
// hurt.
TEST_F(TntTest, TheUserLosesHealthOncePerCharge) {
    Player* user = Fighter({1, 0}, 3, false);
    auto* health = user->GetComponent<HealthComponent>();
    TNT* first = Charge({0, 0}, 5, false);
    TNT* second = Charge({2, 0}, 5, false);
    Frame();
    first->playerDamage = second->playerDamage = true;
    GameManager::Wave = 15;
    first->Explosion2D(Vec2{0, 0});
    first->Explosion2D(Vec2{0, 0});
    second->Explosion2D(Vec2{2, 0});
    // Wave is static and shared beyond this test, so it is put back as soon as the blasts are
    // done.
    GameManager::Wave = 1;
    EXPECT_EQ(health->Value(), 1) << "2 per charge at wave 15, once each";
    EXPECT_FALSE(first->playerDamage);
    EXPECT_FALSE(user->Ragdoll()->IsStuned) << "only AI fighters are stunned";
}

// No explosion is called here; the charge has to go off within the first three frames on its own.
// The 510 frames after that make 10.2 s, just past the 10 s at which it is removed. A second push
// would bring the box to about 20, so the upper bound of 10.01 proves there was one.
TEST_F(TntTest, GoesOffOnceAndRemovesItself) {
    GameObject* box = scene.CreateObject("box");
    box->transform().SetPosition({1, 0});
    auto* body = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
    TNT* tnt = Charge({0, 0}, 5, false);
    // Becomes false once the object is destroyed, so it can still be tested at the end, when the
    // plain tnt pointer must no longer be used.
    Ref<GameObject> charge(tnt->gameObject());
    Frame();
    tnt->radius = 3;  // creators set it in the frame they make the charge
    Frame();
    Frame();
    EXPECT_GT(body->velocity().x, 9);
    for (int i = 0; i < 510; ++i) Frame();
    EXPECT_FALSE(charge) << "gone 10 s later";
    EXPECT_LT(body->velocity().x, 10.01f) << "pushed once";
}

}  // namespace
}  // namespace rb
