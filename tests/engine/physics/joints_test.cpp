/*
 * Hangs and swings bodies on fixed and hinge joints and checks the forces and angles the joints
 * report, where the bodies end up, and what is heard or logged when a joint breaks or loses a
 * body. The fixed joint tests share one helper that builds an anchor, a block and the joint
 * between them, with a listener on each body writing to one list. The hinge tests build their own
 * bodies. Joints are set up first and read after stepping, and destruction too takes effect only
 * during the steps that follow it.
 */
#include <vector>

#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "physics_fixture.h"

namespace rb {
namespace {

// Writes the listener's own object first and the joint's object second, so "anchor heard block"
// means the anchor was told about the joint on the block. Both bodies share the list, which makes
// the order of the calls visible.
class BreakListener : public Component {
public:
    explicit BreakListener(std::vector<std::string>& heard) : heard_(heard) {}
    void OnJointBreak2D(Joint2D& joint) override {
        heard_.push_back(gameObject()->name() + " heard " + joint.gameObject()->name());
    }

private:
    std::vector<std::string>& heard_;
};

class JointsTest : public PhysicsTest {
protected:
    // Gravity of 10 makes a weight ten times the mass, which the break forces below are chosen
    // around.
    void SetUp() override { Physics2D::gravity = {0, -10}; }
    // A block of `mass` hanging by a fixed joint under a static-like kinematic anchor body.
    FixedJoint2D* Hang(float mass, float breakForce) {
        anchor = Box("anchor", {0, 5}, {1, 1}, RigidbodyType2D::Kinematic);
        block = Box("block", {0, 4}, {1, 1}, RigidbodyType2D::Dynamic, mass);
        // The joint belongs to the block and only refers to the anchor: without its block it goes
        // too, without its anchor it stays as an unconnected component.
        auto* joint = block->AddComponent<FixedJoint2D>();
        joint->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
        joint->breakForce = breakForce;
        anchor->AddComponent<BreakListener>(heard);
        block->AddComponent<BreakListener>(heard);
        return joint;
    }
    // Both point at the pair from the latest Hang and are stale once that pair is destroyed.
    GameObject* anchor = nullptr;
    GameObject* block = nullptr;
    std::vector<std::string> heard;
};

TEST_F(JointsTest, FixedJointHoldsBelowItsBreakForce) {
    FixedJoint2D* joint = Hang(10, 110);  // weight 100
    Step(50);
    EXPECT_TRUE(joint->isConnected());
    EXPECT_NEAR(joint->reactionForce().Magnitude(), 100, 2);
    EXPECT_NEAR(block->transform().position().y, 4, 0.01f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(JointsTest, FixedJointBreaksAboveItsBreakForceAndTellsBothBodies) {
    // The weight of 100 is above the limit of 90, so the joint gives way within the first steps.
    Hang(10, 90);
    Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"block heard block", "anchor heard block"}));
    EXPECT_EQ(block->GetComponent<FixedJoint2D>(), nullptr) << "the broken joint is destroyed";
    Step(20);
    EXPECT_LT(block->transform().position().y, 3) << "the block falls";
    // A break is told once; falling on adds nothing to the list.
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(JointsTest, HingeAutoConfiguresTheConnectedAnchorAndKeepsItWhenSwitchedOff) {
    GameObject* arm = Box("arm", {2, 3}, {0.25f, 1}, RigidbodyType2D::Kinematic);
    GameObject* weapon = Box("weapon", {2.5f, 2.5f}, {1, 0.2f});
    auto* hinge = weapon->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(arm->GetComponent<Rigidbody2D>());
    hinge->SetAnchor({-0.5f, 0});
    hinge->SetConnectedAnchor({9, 9});  // overridden while automatic
    Step();
    // The weapon's anchor lies at (2.5 - 0.5, 2.5) = (2, 2.5) in the world. Seen from the arm at
    // (2, 3) that is (0, -0.5), which replaces the (9, 9).
    EXPECT_NEAR(hinge->connectedAnchor().x, 0, 1e-4f);
    EXPECT_NEAR(hinge->connectedAnchor().y, -0.5f, 1e-4f);
    hinge->SetAutoConfigureConnectedAnchor(false);
    // Switching off keeps the computed value and does not bring back the one set by hand.
    EXPECT_NEAR(hinge->connectedAnchor().y, -0.5f, 1e-4f);
    Step(50);
    Vec2 pivot = weapon->transform().TransformPoint({-0.5f, 0});
    EXPECT_NEAR(pivot.x, 2, 0.02f);
    EXPECT_NEAR(pivot.y, 2.5f, 0.02f) << "the weapon swings about the arm's end";
}

TEST_F(JointsTest, HingeLimitsHoldTheAngle) {
    GameObject* upper = Box("upper", {0, 5}, {0.25f, 1}, RigidbodyType2D::Kinematic);
    GameObject* lower = Box("lower", {0.5f, 4.5f}, {1, 0.25f});
    auto* hinge = lower->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(upper->GetComponent<Rigidbody2D>());
    hinge->SetAnchor({-0.5f, 0});
    hinge->SetUseLimits(true);
    hinge->SetLimits({-30, 30});
    Step(100);
    // The lower box's centre lies half a unit to the right of the pivot, so its weight turns it
    // clockwise, to the negative limit. The upper box is not rotated, so joint angle and world
    // rotation agree.
    EXPECT_NEAR(hinge->jointAngle(), -30, 1.5f);
    EXPECT_NEAR(lower->transform().rotation(), -30, 1.5f);
}

TEST_F(JointsTest, NestedBonesHangTogetherAndTheirTransformsMatchTheBodies) {
    // A leg as the rig builds it: each bone a child object of the one above, each with its body.
    GameObject* hip = Box("hip", {0, 5}, {0.3f, 0.3f}, RigidbodyType2D::Kinematic);
    Transform* parent = &hip->transform();
    std::vector<HingeJoint2D*> hinges;
    for (int i = 0; i < 3; ++i) {
        GameObject* bone = scene.CreateObject("bone" + std::to_string(i), parent);
        bone->transform().SetLocalPosition({0, -0.5f});
        bone->AddComponent<Rigidbody2D>()->SetMass(3);
        bone->AddComponent<BoxCollider2D>()->SetSize({0.15f, 0.45f});
        auto* hinge = bone->AddComponent<HingeJoint2D>();
        hinge->SetConnectedBody(parent->gameObject()->GetComponent<Rigidbody2D>());
        // Bones are 0.5 apart, so 0.25 above a bone's centre is halfway to the one it hangs from.
        hinge->SetAnchor({0, 0.25f});
        hinges.push_back(hinge);
        parent = &bone->transform();
    }
    // An impulse of 30 on a mass of 3 adds 10 units per second sideways at the free end, a hard
    // pull on every joint above.
    hinges.back()->GetComponent<Rigidbody2D>()->AddForce({30, 0}, ForceMode2D::Impulse);
    for (int i = 0; i < 100; ++i) {
        Step();
        for (HingeJoint2D* hinge : hinges) {
            const Vec2 own = hinge->transform().TransformPoint(hinge->anchor());
            const Vec2 other = hinge->connectedBody()->transform().TransformPoint(hinge->connectedAnchor());
            ASSERT_LT(Vec2::Distance(own, other), 0.05f) << "step " << i;
            auto* body = hinge->GetComponent<Rigidbody2D>();
            // A child transform inherits its parent's motion while its body moves by itself;
            // counting that motion twice would show up here.
            ASSERT_LT(Vec2::Distance(body->position(), hinge->transform().position()), 1e-3f);
        }
    }
}

TEST_F(JointsTest, DestroyingEitherSideInAnyOrderLeavesNothingDangling) {
    for (int order = 0; order < 3; ++order) {
        // With no force able to break it, only destruction can part the pair.
        FixedJoint2D* joint = Hang(1, Mathf::Infinity);
        Step();
        ASSERT_TRUE(joint->isConnected());
        if (order == 0) scene.Destroy(anchor);
        if (order == 1) scene.Destroy(block);
        if (order == 2) scene.Destroy(joint);
        Step(3);  // destruction at the end of the first frame, then steps on what is left
        if (order == 0) {
            EXPECT_FALSE(joint->isConnected());
            EXPECT_LT(block->transform().position().y, 4);
        }
        // Looked up by name because the fixture's pointers may be stale; the leftovers go so that
        // the next round finds only its own pair.
        for (GameObject* left : {scene.Find("anchor"), scene.Find("block")})
            if (left) scene.Destroy(left);
        Step();
    }
}

// A blade stuck in a fighter that goes, or a dragged body that leaves the world: Box2D drops the
// joint with the body, and the joint cannot be made again; the block hangs by nothing and nothing
// is reported.
TEST_F(JointsTest, AJointWhoseConnectedBodyGoesLetsGoQuietly) {
    enum class Going { Destroyed, HiddenThenDestroyed, RemadeWhileGoing, BeforeItIsMade };
    for (const Going going :
         {Going::Destroyed, Going::HiddenThenDestroyed, Going::RemadeWhileGoing, Going::BeforeItIsMade}) {
        FixedJoint2D* joint = Hang(1, Mathf::Infinity);
        // Without this step the anchor is marked for destruction before the joint was ever made.
        if (going != Going::BeforeItIsMade) {
            Step();
            ASSERT_TRUE(joint->isConnected());
        }
        if (going == Going::HiddenThenDestroyed) anchor->SetActive(false);
        scene.Destroy(anchor);
        // Changing the anchor point calls for a new joint while the body it connects to is already
        // on its way out.
        if (going == Going::RemadeWhileGoing) joint->SetAnchor({0, 0.1f});
        Step(3);
        EXPECT_FALSE(joint->isConnected());
        EXPECT_LT(block->transform().position().y, 4) << "falls free";
        EXPECT_TRUE(logged.empty()) << (logged.empty() ? "" : logged.front());
        scene.Destroy(block);
        Step();
        logged.clear();
    }
}

TEST_F(JointsTest, AJointGivenABodyAlreadyGoingIsReported) {
    FixedJoint2D* joint = Hang(1, Mathf::Infinity);
    Step();
    scene.Destroy(anchor);
    // The order matters: the body is handed over after it was marked, so this counts as a mistake
    // to log, unlike a body that goes while connected.
    joint->SetConnectedBody(anchor->GetComponent<Rigidbody2D>());
    Step(2);
    EXPECT_FALSE(joint->isConnected());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged.front().find("its connected body is gone"), std::string::npos) << logged.front();
}

}  // namespace
}  // namespace rb
