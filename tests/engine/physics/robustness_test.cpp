// Box2D aborts on bad input (Debian builds it with assertions): every way in answers a log line
// and a safe no-op instead.
#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/fixed_joint2d.h"
#include "engine/physics/hinge_joint2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "physics_fixture.h"

namespace rb {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Finite, so a check for NaN and infinity alone lets it through; it takes a range check to refuse
// it.
constexpr float kHuge = 1e30f;

class RobustnessTest : public PhysicsTest {
protected:
    // Has no collider until a test adds one. Every body gets the same name, which matters when one
    // is looked up by name.
    GameObject* Body(Vec2 position = {0, 5}) {
        GameObject* object = scene.CreateObject("body");
        object->transform().SetPosition(position);
        object->AddComponent<Rigidbody2D>();
        return object;
    }
};

// `rejected` stands for two results at once: a line was logged and the collider ended up without
// shapes.
struct ShapeCase {
    const char* name;
    std::function<Collider2D*(GameObject&)> make;
    bool rejected;
};

TEST_F(RobustnessTest, BadShapesAreLeftOutWithALogLineAndGoodOnesWork) {
    const ShapeCase cases[] = {
        {"zero box",
         [](GameObject& o) {
             auto* c = o.AddComponent<BoxCollider2D>();
             c->SetSize({0, 0});
             return c;
         },
         true},
        {"flat box",
         [](GameObject& o) {
             auto* c = o.AddComponent<BoxCollider2D>();
             // Not zero, but too thin to be accepted as a shape.
             c->SetSize({1, 0.001f});
             return c;
         },
         true},
        {"NaN box",
         [](GameObject& o) {
             auto* c = o.AddComponent<BoxCollider2D>();
             c->SetSize({kNaN, 1});
             return c;
         },
         true},
        {"huge box",
         [](GameObject& o) {
             auto* c = o.AddComponent<BoxCollider2D>();
             c->SetSize({kHuge, 1});
             return c;
         },
         true},
        {"zero circle",
         [](GameObject& o) {
             auto* c = o.AddComponent<CircleCollider2D>();
             c->SetRadius(0);
             return c;
         },
         true},
        {"NaN offset",
         [](GameObject& o) {
             auto* c = o.AddComponent<CircleCollider2D>();
             // The radius keeps its default, so the offset alone is to blame for the rejection.
             c->SetOffset({kNaN, 0});
             return c;
         },
         true},
        {"zero capsule",
         [](GameObject& o) {
             auto* c = o.AddComponent<CapsuleCollider2D>();
             c->SetSize({0, 0});
             return c;
         },
         true},
        {"collinear polygon",
         [](GameObject& o) {
             auto* c = o.AddComponent<PolygonCollider2D>();
             // Three corners on one line enclose no area.
             c->SetPoints({{0, 0}, {1, 1}, {2, 2}});
             return c;
         },
         true},
        {"two-point polygon",
         [](GameObject& o) {
             auto* c = o.AddComponent<PolygonCollider2D>();
             c->SetPoints({{0, 0}, {1, 0}});
             return c;
         },
         true},
        {"bow tie",
         [](GameObject& o) {
             auto* c = o.AddComponent<PolygonCollider2D>();
             // The edge from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) at (0.5, 0.5).
             c->SetPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
             return c;
         },
         true},
        {"repeated corners",
         [](GameObject& o) {
             auto* c = o.AddComponent<PolygonCollider2D>();
             // The second corner repeats the first and the fourth lies 0.0001 from the third.
             // Without them (0, 0), (1, 0) and (1, 1) remain, a proper triangle.
             c->SetPoints({{0, 0}, {0, 0}, {1, 0}, {1, 0.0001f}, {1, 1}});
             return c;
         },
         false},
        {"L shape",
         [](GameObject& o) {
             auto* c = o.AddComponent<PolygonCollider2D>();
             // The corner at (1, 1) points inwards, and a single Box2D polygon must be convex, so
             // the outline cannot be passed on as it stands.
             c->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
             return c;
         },
         false},
        {"round 20-gon",
         [](GameObject& o) {
             std::vector<Vec2> points;
             // Twenty corners 18 degrees apart close the circle, more than the eight that Box2D
             // allows one polygon by default.
             for (int i = 0; i < 20; ++i) points.push_back(Vec2::FromAngle(18.0f * i));
             auto* c = o.AddComponent<PolygonCollider2D>();
             c->SetPoints(points);
             return c;
         },
         false},
        {"one-point edge",
         [](GameObject& o) {
             auto* c = o.AddComponent<EdgeCollider2D>();
             // The two points are so close that they count as one, which leaves no edge to build.
             c->SetPoints({{0, 0}, {0.001f, 0}});
             return c;
         },
         true},
        {"edge with repeats",
         [](GameObject& o) {
             auto* c = o.AddComponent<EdgeCollider2D>();
             // Dropping the repeat leaves two edges. That they lie on one line is no problem here,
             // unlike for a polygon.
             c->SetPoints({{0, 0}, {0, 0}, {1, 0}, {2, 0}});
             return c;
         },
         false},
    };
    for (const ShapeCase& c : cases) {
        // Each case starts with an empty log, so a line from an earlier one cannot pass for its
        // own.
        logged.clear();
        GameObject* object = Body();
        Collider2D* collider = c.make(*object);
        Step(3);
        // Both checks compare with the same flag: a bad shape must log and stay empty, a good one
        // must do neither.
        EXPECT_EQ(!logged.empty(), c.rejected) << c.name;
        EXPECT_EQ(collider->shapeCount() == 0, c.rejected) << c.name;
        // The next body is made at the same spot, so this one has to be gone by then.
        scene.Destroy(object);
        Step();
    }
}

TEST_F(RobustnessTest, BadBodyInputIsIgnoredWithALogLine) {
    auto* body = Body()->GetComponent<Rigidbody2D>();
    body->gameObject()->AddComponent<BoxCollider2D>();
    Step();
    const Vec2 before = body->position();
    // Each call has one bad argument or pair, and between them they cover velocity, forces,
    // torque, moves, position, mass and gravity scale.
    const std::function<void()> calls[] = {
        [&] {
            body->SetVelocity({kNaN, 0});
        },
        [&] {
            body->AddForce({kHuge, 0}, ForceMode2D::Impulse);
        },
        [&] {
            body->AddForceAtPosition({1, 0}, {kNaN, kNaN});
        },
        [&] { body->AddTorque(std::numeric_limits<float>::infinity()); },
        [&] {
            body->MovePosition({kNaN, 1});
        },
        [&] { body->MoveRotation(kNaN); },
        [&] {
            body->SetPosition({kHuge, 0});
        },
        [&] { body->SetMass(kNaN); },
        [&] { body->SetGravityScale(kNaN); },
    };
    for (const auto& call : calls) {
        logged.clear();
        call();
        // Counted right after the call with no step between, so the refusal must come from the
        // setter itself, and in one line.
        EXPECT_EQ(logged.size(), 1u);
    }
    // The transform is another way in: here the line is looked for only after stepping, when the
    // body takes over the transform's position.
    body->transform().SetPosition({kNaN, 0});
    Step(2);
    EXPECT_FALSE(logged.empty());
    EXPECT_TRUE(std::isfinite(body->position().x));
    // Only x is compared, since the body is free to fall.
    EXPECT_NEAR(body->position().x, before.x, 1e-3f);
    body->SetMass(0);
    EXPECT_GT(body->mass(), 0) << "a zero mass is raised to the smallest one";
}

TEST_F(RobustnessTest, BadQueriesFindNothing) {
    // Covers x from -2 to 2 and y from -0.5 to 0.5, so the ray from (-5, 0) to the right hits it
    // when its input is good.
    Box("ground", {0, 0}, {4, 1}, RigidbodyType2D::Static);
    EXPECT_TRUE(Physics2D::RaycastAll({kNaN, 0}, {1, 0}, 10).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {kNaN, 0}, 10).empty());
    EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {0, 0}, 10).empty())
        << "no direction: only a start inside counts";
    // Infinity is accepted as a distance, unlike NaN.
    EXPECT_EQ(Physics2D::RaycastAll({-5, 0}, {1, 0}, Mathf::Infinity).size(), 1u);
    EXPECT_TRUE(Physics2D::CircleCastAll({0, 0}, kNaN, {1, 0}, 1).empty());
    EXPECT_TRUE(Physics2D::CircleCastAll({0, 0}, -1, {1, 0}, 1).empty());
    // No size and no travel, but the point lies inside the ground, and that counts as an overlap.
    EXPECT_EQ(Physics2D::BoxCastAll({0, 0}, {0, 0}, 0, {0, 0}, 0).size(), 1u)
        << "a point-sized box still overlaps";
    EXPECT_TRUE(Physics2D::BoxCastAll({0, 0}, {kHuge, 1}, 0, {1, 0}, 1).empty());
    // Going down from y 3 with a radius of 0.5, the circle would touch the ground after 2 units,
    // so the NaN distance is what keeps the result empty.
    EXPECT_EQ(Physics2D::CircleCastAll({0, 3}, 0.5f, {0, -1}, kNaN).size(), 0u)
        << "NaN distance is no distance";
}

TEST_F(RobustnessTest, JointsThatCannotBeMadeSayWhyAndDoNothing) {
    GameObject* lonely = scene.CreateObject("no body");
    // The first of three joints that cannot be made: this one has no body of its own, the next
    // connects a body to itself, and the third is given a body already marked for destruction.
    lonely->AddComponent<FixedJoint2D>();
    GameObject* self = Body();
    self->AddComponent<BoxCollider2D>();
    self->AddComponent<HingeJoint2D>()->SetConnectedBody(self->GetComponent<Rigidbody2D>());
    GameObject* gone = Body({3, 5});
    GameObject* holder = Body({5, 5});
    auto* late = holder->AddComponent<FixedJoint2D>();
    scene.Destroy(gone);
    late->SetConnectedBody(gone->GetComponent<Rigidbody2D>());  // given a body already going
    // Never given a connected body, which is allowed and ties it to the world.
    auto* hinge = holder->AddComponent<HingeJoint2D>();
    hinge->SetLimits({40, -40});  // swapped into order
    // Read before any step, so the limits are put in order by the setter.
    EXPECT_EQ(hinge->limits().min, -40);
    Step(3);
    // A lower bound, since each of the three has to be reported at least once.
    EXPECT_GE(logged.size(), 3u);
    EXPECT_FALSE(late->isConnected());
    EXPECT_TRUE(hinge->isConnected()) << "joined to the world";
}

TEST_F(RobustnessTest, DestroyingTwiceOrInAnyOrderIsSafe) {
    GameObject* a = Body();
    a->AddComponent<BoxCollider2D>();
    GameObject* b = Body({0, 7});
    b->AddComponent<CircleCollider2D>();
    auto* joint = b->AddComponent<HingeJoint2D>();
    joint->SetConnectedBody(a->GetComponent<Rigidbody2D>());
    Step();
    // All these requests pile up before one step: the body goes from under a joint that still
    // refers to it, then the object that owned the body, then the joint.
    scene.Destroy(a->GetComponent<Rigidbody2D>());
    scene.Destroy(a->GetComponent<Rigidbody2D>());
    scene.Destroy(a);
    scene.Destroy(a);
    scene.Destroy(joint);
    Step(3);
    // Both objects were named "body", but the first is gone by now, so the lookup can only reach
    // the one that held the joint.
    EXPECT_EQ(scene.Find("body")->GetComponent<HingeJoint2D>(), nullptr);
    scene.Destroy(b);
    Step();
}

TEST_F(RobustnessTest, ABodyRemovedUnderItsCollidersHandsThemOn) {
    GameObject* parent = Body({0, 5});
    GameObject* child = scene.CreateObject("child", &parent->transform());
    // Gives the child a body of its own below a parent that has one too, so its collider has two
    // to choose from and takes the nearer.
    child->AddComponent<Rigidbody2D>();
    auto* collider = child->AddComponent<BoxCollider2D>();
    Step();
    EXPECT_EQ(collider->attachedRigidbody(), child->GetComponent<Rigidbody2D>());
    // Removes the component only; the child object and its collider stay.
    scene.Destroy(child->GetComponent<Rigidbody2D>());
    Step(2);
    EXPECT_EQ(collider->attachedRigidbody(), parent->GetComponent<Rigidbody2D>());
    // Exactly one shape shows that the collider moved over to the parent's body without leaving a
    // second one behind.
    EXPECT_EQ(collider->shapeCount(), 1);
}

// A body pushed out of the world every step would print a line per step: stderr gets a few and a count.
TEST_F(RobustnessTest, ABodyFarOffEveryStepCannotFloodStderr) {
    GameObject* runaway = Box("runaway", {0, 5}, {1, 1});
    Step();
    // While the capture is in place, lines go to the test's list and stderr would stay empty.
    Log::SetSink({});  // the real outputs, not the test's capture
    ::testing::internal::CaptureStderr();
    for (int step = 0; step < 1000; ++step) {
        runaway->transform().SetPosition({1e9f + static_cast<float>(step), 0});
        Step();
    }
    // Has to come before the captured text is read, so that output still held back is in it.
    Log::Flush();
    const std::string err = ::testing::internal::GetCapturedStderr();
    int lines = 0;
    for (char c : err) lines += c == '\n';
    // Ten lines and a count per ten seconds; a slow build may see a second window, never a flood.
    EXPECT_LE(lines, 30) << err;
    // The summary has to name the kind of line it stands for, so a reader can tell which object
    // caused it.
    EXPECT_NE(std::string::npos, err.find("more line(s) like: Rigidbody2D 'runaway'")) << err;
}

}  // namespace
}  // namespace rb
