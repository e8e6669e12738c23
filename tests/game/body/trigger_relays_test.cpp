// TriggerCallbacks, TriggerComponent and IgnoreCollision over the physics layer.
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/physics_fixture.h"
#include "game/body/ignore_collision.h"
#include "game/body/trigger_callbacks.h"
#include "game/body/trigger_component.h"

namespace rb {
namespace {

// Adds a moving box to the physics fixture. Without gravity it crosses the area in a straight line
// at constant speed, so the number of steps spent inside can be worked out.
class TriggerRelaysTest : public PhysicsTest {
protected:
    void SetUp() override { Physics2D::gravity = {0, 0}; }
    // A box that enters the area at x = 0 from the left and leaves it, moving 0.2 per step.
    Rigidbody2D* Runner(std::string name, float startX = -3) {
        auto* body = Box(std::move(name), {startX, 0}, {0.5f, 0.5f})->GetComponent<Rigidbody2D>();
        body->SetVelocity({10, 0});
        return body;
    }
};

TEST_F(TriggerRelaysTest, TriggerCallbacksMakesItsColliderATriggerAndRelaysEveryNotice) {
    GameObject* area = Ball("area", {0, 0}, 1);
    auto* relay = area->AddComponent<TriggerCallbacks>();
    // The ball was created as an ordinary collider, and no step has run yet, so adding the
    // component must already have switched it to a trigger.
    EXPECT_TRUE(area->GetComponent<Collider2D>()->isTrigger());
    std::vector<std::string> heard;
    relay->onTriggered.AddListener([&](Collider2D* c) { heard.push_back("in " + c->gameObject()->name()); });
    // Stay arrives on many steps, so repeats are folded into one entry. Calling back() needs a
    // non-empty list, which relies on the enter notice coming first.
    relay->triggerStay.AddListener([&](Collider2D*) {
        if (heard.back() != "stay") heard.push_back("stay");
    });
    relay->deTriggered.AddListener([&](Collider2D* c) { heard.push_back("out " + c->gameObject()->name()); });
    Runner("runner");
    // 40 steps of 0.2 carry the runner from -3 to 5, well beyond the area.
    Step(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"in runner", "stay", "out runner"}));
}

TEST_F(TriggerRelaysTest, TriggerCallbacksWithoutSubscribersIsQuiet) {
    Ball("area", {0, 0}, 1)->AddComponent<TriggerCallbacks>();
    Runner("runner");
    Step(40);
    EXPECT_TRUE(logged.empty());
}

TEST_F(TriggerRelaysTest, TriggerComponentTimesTheStayAndRestartsAfterEveryExit) {
    GameObject* area = Ball("blade", {0, 0}, 1, true);
    auto* sensor = area->AddComponent<TriggerComponent>();
    // The sensor is told which collider is its own; the tests set this before the first step.
    sensor->MineCollider = area->GetComponent<Collider2D>();
    Runner("runner");
    float longest = 0;
    bool sawReset = false;
    for (int i = 0; i < 40; ++i) {
        Step();
        longest = std::max(longest, sensor->triggeredDuration);
        // The duration also starts at 0, so a zero counts as a reset only after some time has been
        // measured.
        if (longest > 0 && sensor->triggeredDuration == 0) sawReset = true;
    }
    EXPECT_FALSE(sensor->triggered);
    // Leaving clears triggered but keeps collision, which still names the last collider that took
    // part.
    EXPECT_EQ(sensor->collision->gameObject()->name(), "runner");
    // The overlap lasts while the runner's centre goes from -1.25 to 1.25, the radius plus half a
    // box on either side. That is 2.5 units at 10 per second, about 0.25 s.
    EXPECT_NEAR(longest, 0.24f, 0.05f) << "about 12 steps of 0.02 inside";
    EXPECT_TRUE(sawReset);
    EXPECT_EQ(sensor->triggeredDuration, 0);
}

TEST_F(TriggerRelaysTest, AnyExitClearsTriggeredUntilTheNextStay) {
    GameObject* area = Ball("sensor", {0, 0}, 1, true);
    auto* sensor = area->AddComponent<TriggerComponent>();
    sensor->MineCollider = area->GetComponent<Collider2D>();
    Box("stayer", {0, 0}, {0.5f, 0.5f});
    // The leaver starts inside the area. After two steps it is near 0.9 and still overlaps, and it
    // gets out once its centre passes 1.25.
    Rigidbody2D* leaver = Runner("leaver", 0.5f);
    Step(2);
    ASSERT_TRUE(sensor->triggered);
    bool clearedOnce = false;
    for (int i = 0; i < 10 && !clearedOnce; ++i) {
        // Frames run one at a time because the cleared state is brief: the stayer's next stay sets
        // the flag again.
        loop.RunFrame(scene, 0.02f);
        clearedOnce = !sensor->triggered;
    }
    EXPECT_TRUE(clearedOnce) << "the leaver's exit cleared it";
    EXPECT_EQ(sensor->collision->gameObject()->name(), "leaver");
    Step();
    EXPECT_TRUE(sensor->triggered) << "the stayer's next stay set it again";
    // The leaver's position confirms that it really was the one to go out.
    EXPECT_GT(leaver->position().x, 1);
}

TEST_F(TriggerRelaysTest, AColliderInIgnoresNeverTriggers) {
    GameObject* area = Ball("blade", {0, 0}, 1, true);
    auto* sensor = area->AddComponent<TriggerComponent>();
    sensor->MineCollider = area->GetComponent<Collider2D>();
    Rigidbody2D* owner = Runner("owner");
    // The list is filled before the first step, so the owner is already ignored when it arrives.
    sensor->ignores.push_back(owner->GetComponent<Collider2D>());
    for (int i = 0; i < 40; ++i) {
        Step();
        EXPECT_FALSE(sensor->triggered);
    }
    // An ignored collider is not recorded either, so collision stays null for the whole crossing.
    EXPECT_FALSE(sensor->collision);
}

TEST_F(TriggerRelaysTest, IgnoreCollisionTurnsOffExactlyThePairsAmongItsColliders) {
    struct Case {
        int count;
        // A group of n colliders has n * (n - 1) / 2 pairs: none for 1, one for 2 and three for 3.
        int ignoredPairs;
    } cases[] = {{1, 0}, {2, 1}, {3, 3}};
    for (const Case& c : cases) {
        std::vector<Collider2D*> group;
        for (int i = 0; i <= c.count; ++i)  // one more, outside the group
            group.push_back(Box("part" + std::to_string(i), {static_cast<float>(i) * 3, 10}, {1, 1})
                                ->GetComponent<Collider2D>());
        GameObject* holder = scene.CreateObject("holder");
        auto* ignore = holder->AddComponent<IgnoreCollision>();
        // The colliders are added after the component but before the step, so the pairs are
        // expected to be switched off once the scene runs.
        for (int i = 0; i < c.count; ++i) ignore->colliders.push_back(group[static_cast<size_t>(i)]);
        Step();
        int ignored = 0;
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t j = i + 1; j < group.size(); ++j) {
                const bool pair = Physics2D::GetIgnoreCollision(group[i], group[j]);
                ignored += pair;
                // The outsider is last in the group and j is greater than i, so its pairs are
                // exactly those where j is the last index.
                if (j == group.size() - 1) {
                    EXPECT_FALSE(pair) << "the outsider collides with all";
                }
            }
        EXPECT_EQ(ignored, c.ignoredPairs) << c.count;
        // The next case reuses the same names and positions, so this one removes its objects
        // first.
        for (Collider2D* collider : group) scene.Destroy(collider->gameObject());
        scene.Destroy(holder);
        Step();
    }
}

TEST_F(TriggerRelaysTest, IgnoreCollisionLogsItsNameOnEveryCollision) {
    std::vector<std::string> info;
    Log::SetSink([&](LogLevel, std::string_view line) { info.emplace_back(line); });
    Ground(0);
    // The crate's lower edge starts 0.1 above the ground and moves 0.1 per step, so it lands
    // within the five steps.
    GameObject* crate = Box("crate", {0, 0.6f}, {1, 1});
    crate->AddComponent<IgnoreCollision>();
    crate->GetComponent<Rigidbody2D>()->SetVelocity({0, -5});
    Step(5);
    // One entry for the landing: steps on which the crate merely stays in contact add no further
    // lines.
    EXPECT_EQ(info, (std::vector<std::string>{"crate"}));
}

}  // namespace
}  // namespace rb
