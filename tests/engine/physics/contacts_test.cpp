// Collision and trigger calls: what each side learns, when, and what a callback may do.
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "physics_fixture.h"

namespace rb {
namespace {

// Shared by the listeners of a test, so `lines` shows the order of calls across both sides.
// `enters` keeps copies of the collisions, which lets a test examine them after the step that
// reported them.
struct Journal {
    std::vector<std::string> lines;
    std::vector<Collision2D> enters;
};

// Writes each call as "own name, event, other's name". On request it also destroys or creates
// objects from inside the enter call, while the step that reported the contact is still running.
class Listener : public Component {
public:
    explicit Listener(Journal& journal) : journal_(journal) {}
    void OnCollisionEnter2D(const Collision2D& c) override {
        journal_.lines.push_back(gameObject()->name() + " enter " + c.gameObject->name());
        journal_.enters.push_back(c);
        if (destroyOtherOnHit) {
            // Cleared before acting, so only the first hit destroys something; spawnOnHit works
            // the same way.
            destroyOtherOnHit = false;
            scene().Destroy(c.gameObject);
        }
        if (spawnOnHit) {
            spawnOnHit = false;
            GameObject* spawned = scene().CreateObject("spawned");
            spawned->transform().SetPosition(transform().position());
            spawned->AddComponent<Rigidbody2D>();
            spawned->AddComponent<BoxCollider2D>();
        }
    }
    void OnCollisionExit2D(const Collision2D& c) override {
        journal_.lines.push_back(gameObject()->name() + " exit " + c.gameObject->name());
    }
    void OnTriggerEnter2D(Collider2D& other) override {
        journal_.lines.push_back(gameObject()->name() + " trigger-enter " + other.gameObject()->name());
    }
    void OnTriggerStay2D(Collider2D& other) override {
        journal_.lines.push_back(gameObject()->name() + " trigger-stay " + other.gameObject()->name());
    }
    void OnTriggerExit2D(Collider2D& other) override {
        journal_.lines.push_back(gameObject()->name() + " trigger-exit " + other.gameObject()->name());
    }
    bool destroyOtherOnHit = false;
    bool spawnOnHit = false;

private:
    Journal& journal_;
};

class ContactsTest : public PhysicsTest {
protected:
    // A box of side 1 whose bottom is 0.1 above the ground's top, moving down at `speed`.
    Rigidbody2D* DropBox(float speed) {
        // Without gravity the box keeps exactly the speed it was given until it hits, so the tests
        // can compare the reported speed with it.
        Physics2D::gravity = {0, 0};
        ground = Ground(0);
        ground->AddComponent<Listener>(journal);
        GameObject* box = Box("box", {0, 0.6f}, {1, 1});
        box->AddComponent<Listener>(journal);
        auto* body = box->GetComponent<Rigidbody2D>();
        body->SetVelocity({0, -speed});
        return body;
    }
    Journal journal;
    GameObject* ground = nullptr;
};

TEST_F(ContactsTest, BothSidesGetTheRelativeVelocityBeforeTheSolverAndNormalsIntoThemselves) {
    DropBox(12.5f);
    // A step is 0.02 s, so at 12.5 units/s the box covers 0.25 per step and closes the gap of 0.1
    // within the first one.
    Step(3);
    ASSERT_EQ(journal.enters.size(), 2u);
    for (const Collision2D& c : journal.enters) {
        EXPECT_NEAR(c.relativeVelocity.Magnitude(), 12.5f, 12.5f * 0.02f);
        ASSERT_GE(c.contactCount, 1);
        const bool isBox = c.thisCollider->gameObject()->name() == "box";
        EXPECT_NEAR(c.GetContact(0).normal.y, isBox ? 1.0f : -1.0f, 1e-4f) << "from the other into this";
        // The relative velocity is the other's minus one's own: the box gets 0 - (-12.5) = 12.5
        // and the ground gets -12.5.
        EXPECT_NEAR(c.relativeVelocity.y, isBox ? 12.5f : -12.5f, 0.25f)
            << "the other's velocity seen from this";
        EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.1f);
        // `rigidbody` is the other side's body, so it is null in the box's report and set in the
        // ground's.
        EXPECT_EQ(c.rigidbody != nullptr, !isBox) << "the ground has no body, the box has";
    }
}

// A resting contact has long begun: asked now, it reads like its enter call, with today's velocities.
TEST_F(ContactsTest, ABodyListsWhatItTouchesNowAndLeavesTriggersOut) {
    Rigidbody2D* body = DropBox(2);
    // Overlaps the box both where it starts and where it rests, so it would turn up in the list if
    // triggers were not left out.
    Ball("sensor", {0, 0.6f}, 0.3f, true);
    Step(50);
    std::vector<Collision2D> touching;
    body->GetContacts(touching);
    ASSERT_EQ(touching.size(), 1u) << "the ground only";
    const Collision2D& c = touching[0];
    EXPECT_EQ(c.gameObject, ground);
    EXPECT_EQ(c.thisRigidbody, body);
    ASSERT_GE(c.contactCount, 1);
    EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(c.GetContact(0).point.y, 0.0f, 0.05f);
    body->SetVelocity({0, -3});
    // No step has run since SetVelocity, so the relative velocity must be worked out at the time
    // of the call: 0 - (-3) = 3. The vector still held the earlier result, and the size of 1 shows
    // that it is replaced, not added to.
    body->GetContacts(touching);
    ASSERT_EQ(touching.size(), 1u);
    EXPECT_NEAR(touching[0].relativeVelocity.y, 3.0f, 1e-3f) << "the ground rushing up, seen from the box";

    body->SetPosition({0, 5});
    // The list follows the contacts of the last step, so the move has to be stepped before the
    // ground drops out of it.
    Step();
    body->GetContacts(touching);
    EXPECT_TRUE(touching.empty());
}

TEST_F(ContactsTest, ABodyTheSweepHeldBackMeetsTheContactAtItsFullSpeed) {
    // At these speeds the box would travel 0.8 or 1.8 in one step, far more than the gap of 0.1.
    // The sweep stops it at the ground, yet the reported speed must be the one it had before that.
    for (float speed : {40.0f, 90.0f}) {
        journal.enters.clear();
        Rigidbody2D* body = DropBox(speed);
        Step(3);
        ASSERT_EQ(journal.enters.size(), 2u) << speed;
        for (const Collision2D& c : journal.enters)
            EXPECT_NEAR(c.relativeVelocity.Magnitude(), speed, speed * 0.02f) << speed << " units/s";
        scene.Destroy(body->gameObject());
        scene.Destroy(ground);
        Step();
    }
}

TEST_F(ContactsTest, PairsThatBothTurnedContactEventsOffCallNothing) {
    // The box's collider has its events off in both rounds. With the ground's on, both sides are
    // still called, hence two enters; only when both are off is there silence.
    for (bool groundReports : {false, true}) {
        journal.enters.clear();
        journal.lines.clear();
        Rigidbody2D* body = DropBox(5);
        body->GetComponent<Collider2D>()->SetContactEvents(false);
        ground->GetComponent<Collider2D>()->SetContactEvents(groundReports);
        Step(3);
        EXPECT_EQ(journal.enters.size(), groundReports ? 2u : 0u);
        EXPECT_LT(body->position().y, 0.6f);
        // The box starts at 0.6 and rests at 0.5 with its side of 1, so this range means it moved
        // down and was stopped.
        EXPECT_GT(body->position().y, 0.45f) << "the box still lands on the ground";
        scene.Destroy(body->gameObject());
        scene.Destroy(ground);
        Step();
    }
}

TEST_F(ContactsTest, EnterOncePerPairAndExitWhenTheyPart) {
    Rigidbody2D* body = DropBox(5);
    Step(3);
    // Comparing the whole list checks count and order at once: the contact lasts over several
    // steps but gives one enter for each side.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ground enter box", "box enter ground"}));
    journal.lines.clear();
    // At 0.1 per step the box rises 0.3 in three steps, enough to end the contact.
    body->SetVelocity({0, 5});
    Step(3);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"ground exit box", "box exit ground"}));
}

TEST_F(ContactsTest, ACallbackMayDestroyAndCreateObjects) {
    DropBox(5);
    // Both happen in the same call, the first one the ground receives: the box is destroyed and a
    // new object with body and collider is created.
    ground->GetComponent<Listener>()->destroyOtherOnHit = true;
    ground->GetComponent<Listener>()->spawnOnHit = true;
    Step(3);
    EXPECT_EQ(scene.Find("box"), nullptr);
    GameObject* spawned = scene.Find("spawned");
    ASSERT_NE(spawned, nullptr);
    Step(2);
    // The collider was added during a callback, and must still have found the body on its own
    // object.
    EXPECT_NE(spawned->GetComponent<BoxCollider2D>()->attachedRigidbody(), nullptr);
}

TEST_F(ContactsTest, CollidersOnChildrenBelongToTheBodyAndItsObjectHearsToo) {
    Physics2D::gravity = {0, 0};
    Ground(0);
    GameObject* root = scene.CreateObject("fighter");
    root->transform().SetPosition({0, 2});
    auto* body = root->AddComponent<Rigidbody2D>();
    // The listener sits on the object with the body while the collider is on the child, so the
    // call must go to the body's object.
    root->AddComponent<Listener>(journal);
    GameObject* foot = scene.CreateObject("foot", &root->transform());
    foot->transform().SetLocalPosition({0, -1});
    auto* footCollider = foot->AddComponent<BoxCollider2D>();
    footCollider->SetSize({0.5f, 0.5f});
    body->SetVelocity({0, -5});
    // The foot's lower edge starts at 2 - 1 - 0.25 = 0.75 and sinks by 0.1 per step, so it reaches
    // the ground in the eighth step.
    Step(10);
    EXPECT_EQ(footCollider->attachedRigidbody(), body);
    ASSERT_FALSE(journal.lines.empty());
    EXPECT_EQ(journal.lines[0], "fighter enter ground");
    EXPECT_NEAR(foot->transform().position().y, 0.25f, 0.05f) << "the foot stands on the ground";
}

TEST_F(ContactsTest, AChildColliderMovedOnItsBodyIsRebuiltWhereItNowIs) {
    Physics2D::gravity = {0, 0};
    GameObject* root = Box("weapon", {0, 0}, {1, 0.2f});
    GameObject* blade = scene.CreateObject("blade", &root->transform());
    blade->transform().SetLocalPosition({1, 0});
    blade->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    Step();
    // The root's own box ends at x = 0.5, so only the blade can be found at this point.
    EXPECT_NE(Physics2D::OverlapPoint({1, 0}), nullptr);
    // The body itself stays where it is; only the child moves. After one step the old place must
    // be empty and the new one filled, with the collider still belonging to the same body.
    blade->transform().SetLocalPosition({0, 2});
    Step();
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), nullptr);
    Collider2D* found = Physics2D::OverlapPoint({0, 2});
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->attachedRigidbody(), root->GetComponent<Rigidbody2D>());
}

TEST_F(ContactsTest, IgnoredPairsPassThroughUntilToldOtherwise) {
    Physics2D::gravity = {0, 0};
    GameObject* wall = Box("wall", {0, 0}, {1, 4}, RigidbodyType2D::Static);
    GameObject* box = Box("box", {-2, 0}, {1, 1});
    auto* body = box->GetComponent<Rigidbody2D>();
    Physics2D::IgnoreCollision(box->GetComponent<Collider2D>(), wall->GetComponent<Collider2D>());
    EXPECT_TRUE(
        Physics2D::GetIgnoreCollision(box->GetComponent<Collider2D>(), wall->GetComponent<Collider2D>()));
    body->SetVelocity({5, 0});
    // 40 steps of 0.1 take the box from x = -2 to about 2, right through the wall between -0.5 and
    // 0.5.
    Step(40);
    EXPECT_GT(body->position().x, 1.5f) << "passed through the wall";
    Physics2D::IgnoreCollision(box->GetComponent<Collider2D>(), wall->GetComponent<Collider2D>(), false);
    body->SetVelocity({-5, 0});
    Step(40);
    // On the way back the box is stopped with its centre near x = 1, the wall's edge at 0.5 plus
    // half its own width. Without the wall it would get back to about -2.
    EXPECT_GT(body->position().x, 0.9f) << "stopped by the wall again";
}

TEST_F(ContactsTest, LayerMatrixKeepsLayersApartAndNoticesALayerChange) {
    Physics2D::gravity = {0, 0};
    Box("wall", {0, 0}, {1, 4}, RigidbodyType2D::Static);
    GameObject* box = Box("box", {-2, 0}, {1, 1});
    Physics2D::IgnoreLayerCollision(LayerMask::kDefault, LayerMask::kDebris);
    box->SetLayer(LayerMask::kDebris);
    auto* body = box->GetComponent<Rigidbody2D>();
    body->SetVelocity({5, 0});
    Step(40);
    EXPECT_GT(body->position().x, 1.5f);
    // The layer changes on a box that is already being simulated, so its collisions have to
    // follow: the way back ends at the wall, near x = 1.
    box->SetLayer(LayerMask::kDefault);
    body->SetVelocity({-5, 0});
    Step(40);
    EXPECT_GT(body->position().x, 0.9f);
}

TEST_F(ContactsTest, TriggersReportEnterThenStayEveryStepThenExit) {
    Physics2D::gravity = {0, 0};
    Ball("area", {0, 0}, 1, true)->AddComponent<Listener>(journal);
    GameObject* box = Box("box", {-3, 0}, {0.5f, 0.5f});
    auto* body = box->GetComponent<Rigidbody2D>();
    body->SetVelocity({10, 0});  // 0.2 per step: inside for about 12 steps
    std::vector<std::string> perStep;
    int stays = 0;
    bool entered = false, exited = false;
    for (int i = 0; i < 40; ++i) {
        // Emptied before each step, so the lines below belong to that step alone.
        journal.lines.clear();
        Step();
        for (const std::string& line : journal.lines) {
            if (line == "area trigger-enter box") entered = true;
            if (line == "area trigger-exit box") exited = true;
        }
        const bool stayed =
            std::count(journal.lines.begin(), journal.lines.end(), "area trigger-stay box") == 1;
        if (entered && !exited && stayed) ++stays;
        if (entered && !exited && !stayed) {
            EXPECT_EQ(journal.lines[0], "area trigger-enter box") << "only the entering step has no stay";
        }
    }
    EXPECT_TRUE(entered);
    EXPECT_TRUE(exited);
    // Box and area overlap from x = -1.25 to 1.25, which at 0.2 per step is about 12 steps; 10
    // leaves room for the steps at the edges.
    EXPECT_GE(stays, 10);
    EXPECT_NEAR(body->velocity().x, 10, 1e-4f) << "triggers push nothing";
}

TEST_F(ContactsTest, DisablingAColliderInsideATriggerReportsTheExitAtOnce) {
    Physics2D::gravity = {0, 0};
    Ball("area", {0, 0}, 1, true)->AddComponent<Listener>(journal);
    GameObject* box = Box("box", {0, 0}, {0.5f, 0.5f});
    // Lets the overlap begin, so that the enter and stay lines are out of the way before the
    // journal is emptied.
    Step(2);
    journal.lines.clear();
    box->SetActive(false);
    // No step runs after SetActive, so the exit has to be reported from within that call, and only
    // once.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"area trigger-exit box"}));
}

}  // namespace
}  // namespace rb
