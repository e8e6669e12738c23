/*
 * Checks that PhysicsWorld::StateHash gives equal numbers for equal simulations and different ones
 * otherwise. The tests fill scenes through Body and Pile, advance them with Run and compare the
 * hashes. Building and stepping must be the same on both sides of an EXPECT_EQ, since creation
 * order, step count and the last bit of a float all count.
 */
#include <box2d/box2d.h>

#include <cmath>
#include <limits>

#include "physics_fixture.h"

namespace rb {
namespace {

class StateHashTest : public PhysicsTest {
protected:
    Rigidbody2D* Body(Scene& into, Vec2 position, Vec2 velocity, float spin) {
        GameObject* object = into.CreateObject("body");
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider2D>()->SetSize({1, 0.5f});
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        body->SetAngularVelocity(spin);
        return body;
    }
    // A floor and a few boxes falling and tumbling onto it and each other.
    void Pile(Scene& into) {
        // The floor gets a collider but no Rigidbody2D and a name of its own, so Find("body")
        // lands on a falling box.
        GameObject* floor = into.CreateObject("floor");
        floor->transform().SetPosition({0, -0.5f});
        floor->AddComponent<BoxCollider2D>()->SetSize({40, 1});
        // Each box differs in height, drift and spin, so no two share a state: i = 4 starts at
        // (0.3, 4.2) with velocity 1.5 and spin 160. The 0.8 spacing exceeds the box height of
        // 0.5, so they start apart.
        for (int i = 0; i < 6; ++i)
            Body(into, {0.3f * static_cast<float>(i % 3), 1.0f + 0.8f * static_cast<float>(i)},
                 {static_cast<float>(i) - 2.5f, 0}, 40.0f * static_cast<float>(i));
    }
    void Run(Scene& which, int steps) {
        // Every frame is given exactly one fixed step of time, so `steps` counts physics steps.
        for (int i = 0; i < steps; ++i) loop.RunFrame(which, Time::fixedDeltaTime);
    }
};

TEST_F(StateHashTest, WorldsBuiltAndSteppedAlikeAgreeAndEveryStepChangesIt) {
    Scene twin{"twin"};
    Pile(scene);
    Pile(twin);
    Run(scene, 90);
    Run(twin, 90);
    const uint64_t hash = PhysicsWorld::StateHash(scene);
    EXPECT_EQ(hash, PhysicsWorld::StateHash(twin));
    EXPECT_NE(hash, PhysicsWorld::StateHash(Scene{"no physics"}));
    Run(twin, 1);
    EXPECT_NE(hash, PhysicsWorld::StateHash(twin));
}

TEST_F(StateHashTest, TheLeastChangeToAnyPartOfABodysStateChangesIt) {
    Pile(scene);
    Run(scene, 30);
    b2Body& body = *scene.Find("body")->GetComponent<Rigidbody2D>()->body();
    const uint64_t hash = PhysicsWorld::StateHash(scene);
    const b2Vec2 p = body.GetPosition(), v = body.GetLinearVelocity();
    const float angle = body.GetAngle(), spin = body.GetAngularVelocity();
    // Moves a float to its next representable neighbour, the smallest change there is: 1.0f
    // becomes about 1.0000001f.
    auto up = [](float x) { return std::nextafter(x, std::numeric_limits<float>::infinity()); };
    struct Nudge {
        const char* what;
        b2Vec2 position, velocity;
        float angle, spin;
    };
    const Nudge nudges[] = {
        {"x", {up(p.x), p.y}, v, angle, spin},
        {"y", {p.x, up(p.y)}, v, angle, spin},
        {"angle", p, v, up(angle), spin},
        {"velocity x", p, {up(v.x), v.y}, angle, spin},
        {"velocity y", p, {v.x, up(v.y)}, angle, spin},
        {"spin", p, v, angle, up(spin)},
    };
    for (const Nudge& n : nudges) {
        // All of the state is written each round, which also undoes the previous nudge, so exactly
        // one number differs from the hashed state.
        body.SetTransform(n.position, n.angle);
        body.SetLinearVelocity(n.velocity);
        body.SetAngularVelocity(n.spin);
        EXPECT_NE(hash, PhysicsWorld::StateHash(scene)) << n.what;
    }
    body.SetTransform(p, angle);
    body.SetLinearVelocity(v);
    body.SetAngularVelocity(spin);
    // Going through the setters and back must restore the hash, so traces they leave in the body
    // besides these values may not count.
    EXPECT_EQ(hash, PhysicsWorld::StateHash(scene)) << "nothing but the state goes in";
}

TEST_F(StateHashTest, BodiesCountInTheOrderTheyJoinedTheWorld) {
    // Removing the first body moves the last into its slot; the hash must not see that.
    Physics2D::gravity = {0, 0};
    Scene fresh{"fresh"}, swapped{"swapped"};
    // Created before the loop below, so it is the first body in `scene` and its removal leaves the
    // gap.
    GameObject* gone = Body(scene, {-20, 0}, {}, 0)->gameObject();
    for (Scene* s : {&scene, &fresh}) {
        Body(*s, {0, 0}, {1, 0}, 10);
        Body(*s, {5, 0}, {0, 2}, -30);
    }
    // The same two bodies as in `fresh`, joined in reverse. They are 5 units apart and do not
    // meet, so order is the only difference.
    Body(swapped, {5, 0}, {0, 2}, -30);
    Body(swapped, {0, 0}, {1, 0}, 10);
    scene.Destroy(gone);
    Run(scene, 1);
    Run(fresh, 1);
    Run(swapped, 1);
    EXPECT_EQ(PhysicsWorld::StateHash(scene), PhysicsWorld::StateHash(fresh));
    EXPECT_NE(PhysicsWorld::StateHash(fresh), PhysicsWorld::StateHash(swapped));
}

}  // namespace
}  // namespace rb
