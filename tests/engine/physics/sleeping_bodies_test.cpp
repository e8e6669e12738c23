#include <functional>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "physics_fixture.h"

namespace rb {
namespace {

// The step looks only at bodies that may be awake; whatever wakes a sleeping one must bring it back
// into the passes, so its Transform follows it again. Strict runs also check every step that no
// awake body is missing from that list.
class SleepingBodiesTest : public PhysicsTest {
protected:
    SleepingBodiesTest() { Physics2D::gravity = {0, -10}; }
    // A column of boxes on the ground, left to fall asleep.
    std::vector<Rigidbody2D*> Stack(int height, float x = 0) {
        std::vector<Rigidbody2D*> boxes;
        for (int i = 0; i < height; ++i)
            boxes.push_back(
                Box("box", {x, 0.5f + static_cast<float>(i)}, {1, 1})->GetComponent<Rigidbody2D>());
        return boxes;
    }
    void SettleAsleep(const std::vector<Rigidbody2D*>& boxes) {
        Step(150);
        for (const Rigidbody2D* box : boxes) ASSERT_TRUE(box->IsSleeping());
    }
    static void ExpectFollowed(const Rigidbody2D& body) {
        EXPECT_EQ(body.transform().position(), body.position());
        EXPECT_EQ(body.transform().rotation(), body.rotation());
    }
};

TEST_F(SleepingBodiesTest, WhateverWakesASleepingBodyItsTransformFollowsItAgain) {
    struct Waker {
        std::string name;
        std::function<void(Rigidbody2D& top)> wake;
    };
    const std::vector<Waker> wakers = {
        {"velocity",
         [](Rigidbody2D& b) {
             b.SetVelocity({4, 6});
         }},
        {"impulse",
         [](Rigidbody2D& b) {
             b.AddForce({3, 8}, ForceMode2D::Impulse);
         }},
        {"torque", [](Rigidbody2D& b) { b.AddTorque(5, ForceMode2D::Impulse); }},
        {"wake-up and a spin",
         [](Rigidbody2D& b) {
             b.WakeUp();
             b.SetAngularVelocity(90);
         }},
        {"teleport of its Transform",
         [](Rigidbody2D& b) {
             b.transform().SetPosition({2, 6});
         }},
        {"move",
         [](Rigidbody2D& b) {
             b.MovePosition(b.position() + Vec2{0.5f, 2});
         }},
        {"body type",
         [](Rigidbody2D& b) {
             b.SetBodyType(RigidbodyType2D::Kinematic);
             b.SetVelocity({1, 1});
         }},
    };
    Ground();
    for (const Waker& waker : wakers) {
        SCOPED_TRACE(waker.name);
        std::vector<Rigidbody2D*> boxes = Stack(3);
        SettleAsleep(boxes);
        const Vec2 was = boxes.back()->transform().position();
        waker.wake(*boxes.back());
        Step(5);
        EXPECT_NE(boxes.back()->transform().position(), was) << "the top box moved and its Transform with it";
        for (const Rigidbody2D* box : boxes) ExpectFollowed(*box);
        for (Rigidbody2D* box : boxes) scene.Destroy(box->gameObject());
        Step();
    }
}

TEST_F(SleepingBodiesTest, ABodyDroppedOnASleepingStackWakesTheWholeStackThroughTheStep) {
    Ground();
    std::vector<Rigidbody2D*> boxes = Stack(4);
    SettleAsleep(boxes);
    Rigidbody2D* dropped =
        Box("dropped", {0.4f, 8}, {1, 1}, RigidbodyType2D::Dynamic, 20)->GetComponent<Rigidbody2D>();
    bool bottomWoke = false;
    for (int i = 0; i < 60; ++i) {
        Step();
        bottomWoke |= boxes.front()->IsAwake();
        // The step a body falls asleep in leaves its Transform a step behind until it is drawn.
        for (const Rigidbody2D* box : boxes)
            if (box->IsAwake()) ExpectFollowed(*box);
    }
    EXPECT_TRUE(bottomWoke) << "woken through the boxes above it, none of which the game touched";
    ExpectFollowed(*dropped);
}

TEST_F(SleepingBodiesTest, ALayerChangedOnASleepingBodyTakesEffect) {
    CollisionMatrix::IgnoreLayerCollision(LayerMask::kDefault, LayerMask::kDebris);
    Ground();
    std::vector<Rigidbody2D*> boxes = Stack(1);
    SettleAsleep(boxes);
    boxes.front()->gameObject()->SetLayer(LayerMask::kDebris);
    Step(20);
    EXPECT_LT(boxes.front()->position().y, 0) << "no longer touching the ground, it falls through";
    ExpectFollowed(*boxes.front());
}

TEST_F(SleepingBodiesTest, AStandAloneColliderMovedByTheGameIsFollowedAfterManyStillSteps) {
    GameObject* wall = Box("wall", {0, 0}, {1, 4}, RigidbodyType2D::Static);
    Step(30);
    wall->transform().SetPosition({5, 0});
    Step();
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 1}));
    EXPECT_FALSE(Physics2D::OverlapPoint({0, 1}));
}

TEST_F(SleepingBodiesTest, ABodyThatFellAsleepIsDrawnAndLeftWhereItLies) {
    Ground();
    std::vector<Rigidbody2D*> boxes = Stack(2);
    Rigidbody2D* top = boxes.back();
    top->SetVelocity({0.5f, 0});
    // Several steps a frame, as a slow frame makes them: the step it falls asleep in writes nothing back.
    FrameLoop frameLoop;
    int drawn = 0;
    frameLoop.render = [&](Scene&) { ++drawn; };
    for (int i = 0; i < 60 && top->IsAwake(); ++i) Step(5);
    ASSERT_TRUE(top->IsSleeping());
    frameLoop.RunFrame(scene, 0.001f);
    ASSERT_EQ(drawn, 1);
    ExpectFollowed(*top);
}

}  // namespace
}  // namespace rb
