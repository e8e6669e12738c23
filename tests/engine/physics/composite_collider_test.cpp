#include "engine/physics/composite_collider2d.h"

#include <cmath>

#include "physics_fixture.h"

namespace rb {
namespace {

class CompositeColliderTest : public PhysicsTest {
protected:
    // A sword lying along x: a long thin blade, a guard across it, a round pommel.
    CompositeCollider2D* Sword(Vec2 at) {
        GameObject* object = scene.CreateObject("sword");
        object->transform().SetPosition(at);
        object->AddComponent<Rigidbody2D>()->SetMass(2);
        auto* collider = object->AddComponent<CompositeCollider2D>();
        collider->SetParts({{ColliderPart2D::Kind::Capsule, {0.4f, 0}, {1.2f, 0.1f}},
                            {ColliderPart2D::Kind::Box, {-0.2f, 0}, {0.06f, 0.3f}},
                            {ColliderPart2D::Kind::Circle, {-0.45f, 0}, {0.12f, 0.12f}}});
        return collider;
    }
};

TEST_F(CompositeColliderTest, EveryPartIsOneColliderOfOneBody) {
    CompositeCollider2D* sword = Sword({0, 2});
    Step();
    EXPECT_GE(sword->shapeCount(), 3);
    const Rect box = sword->bounds();
    EXPECT_NEAR(box.Min().x, -0.51f, 0.02f);
    EXPECT_NEAR(box.Max().x, 1.0f, 0.02f);
    EXPECT_NEAR(box.height, 0.3f, 0.03f) << "the guard is the tallest part";
    EXPECT_EQ(sword->attachedRigidbody()->GetAttachedColliders().size(), 1u);
    // Each part answers a ray as the same collider.
    for (float x : {0.8f, -0.2f, -0.45f}) {
        RaycastHit2D hit = Physics2D::Raycast({x, 3}, Vec2::down(), 2);
        EXPECT_EQ(hit.collider, sword) << "part at x " << x;
    }
}

TEST_F(CompositeColliderTest, RestsOnItsWidestPartAndIgnoringCoversAllParts) {
    Ground();
    CompositeCollider2D* sword = Sword({0, 1});
    GameObject* ball = Ball("ball", {-0.2f, 1.6f}, 0.1f);
    ball->AddComponent<Rigidbody2D>();
    Physics2D::IgnoreCollision(sword, ball->GetComponent<Collider2D>());
    Step(150);
    // The guard stands 0.15 below the axis, so the sword settles on it or on its side.
    EXPECT_LT(sword->bounds().Min().y, 0.05f);
    EXPECT_GT(sword->bounds().Min().y, -0.05f);
    EXPECT_LT(ball->transform().position().y, 0.2f) << "the ball fell through the guard it ignores";
}

}  // namespace
}  // namespace rb
