/*
 * Pins down how a body turns forces, impulses and move requests into motion, and how its pose and
 * its transform's are kept in line. Gravity starts at zero so that one cause acts at a time; tests
 * that need weight or a fall set it themselves. Impulses show in velocity() at once, while forces,
 * move requests and changes to the transform are checked after a Step. Expected values come from
 * the step length, 0.02 s at 50 Hz.
 */
#include "engine/physics/rigidbody2d.h"

#include <cmath>

#include "engine/physics/hinge_joint2d.h"

#include "physics_fixture.h"

namespace rb {
namespace {

class Rigidbody2DTest : public PhysicsTest {
protected:
    void SetUp() override { Physics2D::gravity = {0, 0}; }
};

TEST_F(Rigidbody2DTest, ImpulseChangesVelocityByImpulseOverMass) {
    auto* body = Box("b", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, 4)->GetComponent<Rigidbody2D>();
    body->AddForce({8, -2}, ForceMode2D::Impulse);
    // 8 / 4 = 2 and -2 / 4 = -0.5, read before any step has run.
    EXPECT_NEAR(body->velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().y, -0.5f, 1e-5f);
    Step();
    EXPECT_NEAR(body->transform().position().x, 2.0f * Time::fixedDeltaTime, 1e-5f);
}

TEST_F(Rigidbody2DTest, AnImpulseRightAfterReactivationMeetsTheBodysOwnMass) {
    GameObject* object = Box("pooled", {0, 0}, {0.1f, 0.2f}, RigidbodyType2D::Dynamic, 0.05f);
    Step();
    object->SetActive(false);
    object->SetActive(true);  // its shapes are made again before the next step
    auto* body = object->GetComponent<Rigidbody2D>();
    body->AddForce({1.5f, 0}, ForceMode2D::Impulse);
    // 1.5 / 0.05 = 30. Box2D gives a dynamic body without shapes a mass of 1, which would make
    // this 1.5 while the shapes are still to be made.
    EXPECT_NEAR(body->velocity().x, 30.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ForceActsForOneStepAsForceOverMassTimesStep) {
    auto* body = Box("b", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, 2)->GetComponent<Rigidbody2D>();
    body->AddForce({10, 0});
    Step();
    // 10 / 2 * 0.02 = 0.1. A force that stayed on the body would bring the next reading to 0.2.
    EXPECT_NEAR(body->velocity().x, 10.0f / 2 * Time::fixedDeltaTime, 1e-5f);
    Step();
    EXPECT_NEAR(body->velocity().x, 10.0f / 2 * Time::fixedDeltaTime, 1e-5f) << "forces last one step";
}

TEST_F(Rigidbody2DTest, MassIsTheBodysWhateverItsColliders) {
    GameObject* object = Box("b", {0, 0}, {3, 2}, RigidbodyType2D::Dynamic, 5);
    GameObject* child = scene.CreateObject("child", &object->transform());
    child->transform().SetLocalPosition({4, 0});
    // The child has no body of its own, so its collider counts towards the parent's body. The mass
    // must still be 5 and not grow with the second box.
    child->AddComponent<BoxCollider2D>()->SetSize({3, 2});
    auto* body = object->GetComponent<Rigidbody2D>();
    Step();
    EXPECT_FLOAT_EQ(body->mass(), 5);
    EXPECT_NEAR(body->centerOfMass().x, 2.0f, 1e-4f) << "two equal boxes: the centre lies between them";
    body->AddForce({5, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, TheInertiaScaleMultipliesTheTurnAboutTheCentreAndSurvivesAMassChange) {
    auto* body = Box("b", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, 1)->GetComponent<Rigidbody2D>();
    Step();
    const float plain = body->inertia();
    body->SetInertiaScale(3);
    EXPECT_NEAR(body->inertia(), 3 * plain, 1e-5f);
    body->SetMass(2);
    // Inertia grows with mass, so doubling the mass under a scale of 3 gives 2 * 3 = 6 times the
    // plain value.
    EXPECT_NEAR(body->inertia(), 6 * plain, 1e-5f) << "twice the mass, the same scale";
    body->SetInertiaScale(0);
    // Zero is refused outright: the scale keeps its former value and is not raised to some
    // minimum.
    EXPECT_FLOAT_EQ(body->inertiaScale(), 3) << "a body needs some inertia";
}

TEST_F(Rigidbody2DTest, ImpulseAtAPointAlsoSpinsAboutTheCentre) {
    auto* body = Box("b", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic, 1)->GetComponent<Rigidbody2D>();
    body->AddForceAtPosition({0, 1}, {0.5f, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(body->velocity().y, 1.0f, 1e-5f);
    // Inertia of a unit box of mass 1 is 1/6: angular velocity 0.5 / (1/6) = 3 rad/s.
    EXPECT_NEAR(body->angularVelocity(), 3.0f * Mathf::Rad2Deg, 0.01f);
}

TEST_F(Rigidbody2DTest, MoveRotationReachesTheTargetInOneStepWithoutResidualSpin) {
    Physics2D::gravity = {0, -9.81f};
    auto* body = Box("bone", {0, 5}, {0.25f, 1}, RigidbodyType2D::Dynamic, 3)->GetComponent<Rigidbody2D>();
    // The last target is 215 degrees, the same direction as -145. DeltaAngle compares on the
    // circle, so it does not matter which of the two the body reports.
    for (float target : {60.0f, -30.0f, 170.0f + 45.0f}) {
        float before = body->angularVelocity();
        body->MoveRotation(target);
        Step();
        EXPECT_NEAR(Mathf::DeltaAngle(body->rotation(), target), 0.0f, 0.01f) << target;
        EXPECT_NEAR(Mathf::DeltaAngle(body->transform().rotation(), target), 0.0f, 0.01f);
        // Turning 60 degrees within 0.02 s takes 3000 degrees per second. That speed must be gone
        // after the step, and the spin found before the call must be back.
        EXPECT_NEAR(body->angularVelocity(), before, 0.01f) << "no spin left behind";
    }
}

TEST_F(Rigidbody2DTest, AHeldTurnAgainstAJointLeavesNoSpinToFlingTheBodyWhenItStops) {
    // A forearm held level on its elbow: every step gravity and the hinge pull it down and the
    // turn puts it back.
    Physics2D::gravity = {0, -9.81f};
    GameObject* upper = Box("upper", {0, 5}, {0.25f, 1}, RigidbodyType2D::Kinematic);
    GameObject* lower = Box("lower", {0.5f, 4.5f}, {1, 0.25f}, RigidbodyType2D::Dynamic, 2);
    auto* hinge = lower->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(upper->GetComponent<Rigidbody2D>());
    hinge->SetAnchor({-0.5f, 0});
    auto* body = lower->GetComponent<Rigidbody2D>();
    // 200 steps are four seconds, long enough for even a small spin left over from each step to
    // pile up visibly.
    for (int step = 0; step < 200; ++step) {
        body->MoveRotation(0);
        Step();
    }
    EXPECT_NEAR(body->angularVelocity(), 0, 1.0f) << "no spin piled up while held";
    // This step has no MoveRotation before it, so the arm is free for the first time and any
    // stored spin would show now.
    Step();
    EXPECT_LT(std::fabs(body->angularVelocity()), 90.0f) << "let go, it only starts to fall";
}

TEST_F(Rigidbody2DTest, MovePositionReachesTheTargetAndLeavesTheVelocityItFound) {
    Physics2D::gravity = {0, -9.81f};
    auto* body = Box("hook", {0, 0}, {0.2f, 0.2f}, RigidbodyType2D::Dynamic, 50)->GetComponent<Rigidbody2D>();
    body->SetDrag(2);
    // Gravity alone would shift the body by 9.81 * 0.02 * 0.02, about 0.004, in a step, far over
    // the tolerance of 1e-4. Neither it nor drag may disturb the move, and the speed needed to
    // arrive, about 28 units per second for the first target, must not stay behind.
    for (Vec2 target : {Vec2{0.5f, 0.25f}, Vec2{1, 2}, Vec2{-3, 2}}) {
        body->MovePosition(target);
        Step();
        EXPECT_NEAR(body->position().x, target.x, 1e-4f);
        EXPECT_NEAR(body->position().y, target.y, 1e-4f);
        EXPECT_NEAR(body->velocity().Magnitude(), 0, 1e-3f);
    }
}

TEST_F(Rigidbody2DTest, TransformFollowsTheBodyAndMovingTheTransformTeleports) {
    auto* body = Box("b", {0, 0}, {1, 1})->GetComponent<Rigidbody2D>();
    // Without drag the turn is exact: 90 degrees per second over ten steps, 0.2 s, makes 18
    // degrees.
    body->SetAngularDrag(0);
    body->SetVelocity({5, 0});
    body->SetAngularVelocity(90);
    Step(10);
    EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(body->transform().rotation(), 18.0f, 1e-3f);
    body->transform().SetPositionAndRotation({-10, 3}, 0);
    Step();
    // The step starts from the new place and still moves the body on by 5 * 0.02 = 0.1.
    EXPECT_NEAR(body->position().x, -10 + 0.1f, 1e-4f) << "teleported, velocity kept";
    EXPECT_NEAR(body->position().y, 3, 1e-4f);
}

TEST_F(Rigidbody2DTest, TeleportingASleepingBodyWakesItAndTheTransformFollows) {
    Physics2D::gravity = {0, -10};
    Ground(0);
    auto* body = Box("b", {0, 0.5f}, {1, 1})->GetComponent<Rigidbody2D>();
    Step(100);
    // The rest of the test means nothing unless the body really sleeps, so this stops it
    // otherwise.
    ASSERT_TRUE(body->IsSleeping());
    body->SetPosition({5, 3});
    Step();
    EXPECT_NEAR(body->transform().position().x, 5, 1e-4f);
    // A body that was moved but left asleep would hang at y 3.
    EXPECT_LT(body->transform().position().y, 3) << "awake, so it falls";
}

TEST_F(Rigidbody2DTest, ChildBodiesKeepTheirOwnPoseWhenTheParentBodyMoves) {
    GameObject* parent = Box("thigh", {0, 0}, {1, 1});
    GameObject* child = scene.CreateObject("calf", &parent->transform());
    child->transform().SetLocalPosition({0, -2});
    child->AddComponent<Rigidbody2D>();
    child->AddComponent<BoxCollider2D>();
    parent->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Step(5);
    EXPECT_NEAR(parent->transform().position().x, 0.5f, 1e-4f);
    // Holding world x at 0 while the parent moves to 0.5 means the child's local x has to become
    // about -0.5.
    EXPECT_NEAR(child->transform().position().x, 0.0f, 1e-4f) << "the calf does not ride along";
    EXPECT_NEAR(child->transform().position().y, -2.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, OutOfTheSimulationABodyKeepsItsStateAndTouchesNothing) {
    auto* body = Box("b", {0, 0}, {1, 1})->GetComponent<Rigidbody2D>();
    body->SetVelocity({3, 0});
    body->SetSimulated(false);
    Step(5);
    EXPECT_FLOAT_EQ(body->position().x, 0);
    // Taking the body out also hides its collider from queries, not just from the simulation.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    body->SetSimulated(true);
    // The velocity set before the pause is still there, so motion goes on without being set again.
    EXPECT_FLOAT_EQ(body->velocity().x, 3);
    Step();
    EXPECT_GT(body->position().x, 0);
}

TEST_F(Rigidbody2DTest, TimeScaleZeroRunsNoStepAndSlowMotionRunsSmallSteps) {
    Physics2D::gravity = {0, -10};
    auto* body = Box("b", {0, 0}, {1, 1})->GetComponent<Rigidbody2D>();
    Time::timeScale = 0;
    // Calls RunFrame with a fixed real time because Step passes fixedDeltaTime as the frame
    // length, and that changes further down.
    for (int i = 0; i < 10; ++i) loop.RunFrame(scene, 0.02f);
    EXPECT_FLOAT_EQ(body->position().y, 0);
    EXPECT_FLOAT_EQ(body->velocity().y, 0);
    Time::timeScale = 0.1f;
    Time::fixedDeltaTime = 0.002f;
    // 50 frames of 0.02 s at a scale of 0.1 give 0.1 s of game time, one step of 0.002 s per
    // frame. Gravity of 10 then brings the speed to 10 * 0.1 = 1.
    for (int i = 0; i < 50; ++i) loop.RunFrame(scene, 0.02f);  // one real second
    EXPECT_NEAR(body->velocity().y, -1.0f, 0.03f) << "a tenth of a second of game time";
}

TEST_F(Rigidbody2DTest, KinematicBodiesIgnoreForcesAndGravity) {
    Physics2D::gravity = {0, -10};
    auto* body = Box("k", {0, 0}, {1, 1}, RigidbodyType2D::Kinematic)->GetComponent<Rigidbody2D>();
    body->AddForce({100, 0});
    Step(5);
    // Compared without slack: neither the push nor five steps of gravity may move the body at all.
    EXPECT_FLOAT_EQ(body->position().x, 0);
    EXPECT_FLOAT_EQ(body->position().y, 0);
}

}  // namespace
}  // namespace rb
