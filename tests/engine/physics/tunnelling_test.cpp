// Fast bodies against thin things: the sweep that stands in for Box2D's continuous collision.
#include "engine/physics/capsule_collider2d.h"
#include "physics_fixture.h"

namespace rb {
namespace {

class TunnellingTest : public PhysicsTest {
protected:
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
            EXPECT_LT(body->position().x, 0) << speed << " units/s, start offset " << offset;
            scene.Destroy(wall);
            scene.Destroy(debris);
            Step();
        }
    }
}

TEST_F(TunnellingTest, BulletsStopAtALimbAndPushIt) {
    for (float offset : {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) {
        GameObject* limb = scene.CreateObject("limb");
        limb->transform().SetPosition({0, 0});
        auto* limbBody = limb->AddComponent<Rigidbody2D>();
        limbBody->SetMass(3);
        limb->AddComponent<CapsuleCollider2D>()->SetSize({0.15f, 0.45f});
        GameObject* bullet = Box("bullet", {-3 - offset, 0}, {0.3f, 0.08f}, RigidbodyType2D::Dynamic, 0.05f);
        auto* bulletBody = bullet->GetComponent<Rigidbody2D>();
        bulletBody->AddForce({0.05f * 30, 0}, ForceMode2D::Impulse);  // mass x 30, as firearms shoot
        Step(15);
        EXPECT_LT(bulletBody->position().x, limbBody->position().x) << "start offset " << offset;
        EXPECT_GT(limbBody->velocity().x, 0.1f) << "the hit pushed the limb";
        scene.Destroy(limb);
        scene.Destroy(bullet);
        Step();
    }
}

TEST_F(TunnellingTest, SweepsLeaveSlowBodiesAlone) {
    Box("wall", {0, 0}, {1, 8}, RigidbodyType2D::Static);
    auto* body = Box("debris", {-4, 0}, {1, 1})->GetComponent<Rigidbody2D>();
    body->SetVelocity({10, 0});
    Step();
    EXPECT_EQ(PhysicsWorld::Find(scene)->lastStepStats().sweptBodies, 0);
    body->SetVelocity({100, 0});
    Step();
    EXPECT_EQ(PhysicsWorld::Find(scene)->lastStepStats().sweptBodies, 1);
}

}  // namespace
}  // namespace rb
