// Fast bodies against thin things: the sweep that stands in for Box2D's continuous collision.
#include "engine/physics/capsule_collider2d.h"
#include "physics_fixture.h"

namespace rb {
namespace {

class TunnellingTest : public PhysicsTest {
protected:
    // Without gravity a body keeps its height and its given speed until it hits something, so what
    // follows depends on the collision alone.
    void SetUp() override { Physics2D::gravity = {0, 0}; }
};

TEST_F(TunnellingTest, DebrisNeverPassesAOneCellWallAtTheSpeedsBlastsGive) {
    for (float speed : {25.0f, 50.0f, 100.0f, 150.0f}) {
        for (float offset : {0.0f, 0.13f, 0.37f, 0.61f, 0.89f}) {  // different phases of the step
            GameObject* wall = Box("wall", {0, 0}, {1, 8}, RigidbodyType2D::Static);
            GameObject* debris = Box("debris", {-4 - offset, 0}, {1, 1});
            auto* body = debris->GetComponent<Rigidbody2D>();
            body->SetVelocity({speed, 0});
            Step(20);
            // The wall is centred on x = 0 and the debris comes from the left. Stopped at the near
            // face its centre stays negative; a positive x means it got through.
            EXPECT_LT(body->position().x, 0) << speed << " units/s, start offset " << offset;
            scene.Destroy(wall);
            scene.Destroy(debris);
            // A step between rounds comes after both Destroy calls and before new boxes are put in
            // the same place.
            Step();
        }
    }
}

TEST_F(TunnellingTest, BulletsAndDebrisStopAtALimbAndPushIt) {
    struct Mover {
        const char* name;
        Vec2 size;
        float mass;
        float speed;
    } movers[] = {{"bullet", {0.3f, 0.08f}, 0.05f, 30}, {"debris", {1, 1}, 1, 50}};
    for (const Mover& m : movers) {
        for (int start = 0; start < 20; ++start) {  // every phase of the step
            const float offset = 0.05f * static_cast<float>(start);
            GameObject* limb = scene.CreateObject("limb");
            auto* limbBody = limb->AddComponent<Rigidbody2D>();
            limbBody->SetMass(3);
            limb->AddComponent<CapsuleCollider2D>()->SetSize({0.15f, 0.45f});
            GameObject* mover = Box(m.name, {-3 - offset, 0}, m.size, RigidbodyType2D::Dynamic, m.mass);
            // An impulse of mass times speed sets a resting body moving at that speed: 0.05 * 30 =
            // 1.5 gives the bullet 30 units/s.
            mover->GetComponent<Rigidbody2D>()->AddForce({m.mass * m.speed, 0}, ForceMode2D::Impulse);
            Step(15);
            // The speed both share if they move on together, by conservation of momentum: 1.5 /
            // 3.05 is about 0.49 for the bullet, 50 / 4 = 12.5 for the debris. A mover that
            // slipped through would leave the limb at 0.
            const float hitSpeed = m.mass * m.speed / (m.mass + 3);
            EXPECT_NEAR(limbBody->velocity().x, hitSpeed, hitSpeed * 0.05f)
                << m.name << ", start offset " << offset;
            scene.Destroy(limb);
            scene.Destroy(mover);
            Step();
        }
    }
}

TEST_F(TunnellingTest, SweepsLeaveSlowBodiesAlone) {
    Box("wall", {0, 0}, {1, 8}, RigidbodyType2D::Static);
    auto* body = Box("debris", {-4, 0}, {1, 1})->GetComponent<Rigidbody2D>();
    body->SetVelocity({10, 0});
    Step();
    // The count covers the last step only, so the two readings do not add up. The same box goes
    // unswept at 10 units/s and is swept at 100; the static wall is not counted in either.
    EXPECT_EQ(PhysicsWorld::Find(scene)->lastStepStats().sweptBodies, 0);
    body->SetVelocity({100, 0});
    Step();
    EXPECT_EQ(PhysicsWorld::Find(scene)->lastStepStats().sweptBodies, 1);
}

}  // namespace
}  // namespace rb
