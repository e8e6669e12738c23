/*
 * Drives an Animator through small clips and a two-layer controller written as JSON, then checks
 * states, bone poses and the events received. AnimatorTest covers transitions, fades, event order,
 * mirroring and layers; ArmIkTest covers the arm correction laid over the animated pose. Most
 * tests set parameters or call Play and then step time by hand with Advance, since a parameter
 * only takes effect when the animator next advances. Expected angles come straight from the key
 * values, in degrees.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animation_json.h"
#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

using nlohmann::json;

// The turn clip lasts one second, so its normalised times equal seconds. The loop clip also takes
// one second a round although its last key is at 0.5, and its events are listed out of time order
// on purpose for the ordering test.
const char* kClips = R"({"clips": [
  {"name": "still", "loop": true, "bones": {"A": {"rotation": [[0, 10]]}}},
  {"name": "turn", "interpolation": "linear", "bones": {"A": {"rotation": [[0, 0], [1, 90]]}},
   "events": [{"time": 0.25, "function": "Mark", "int": 1}, {"time": 0.5, "function": "Mark", "int": 2},
              {"time": 0.75, "function": "Mark", "int": 3}]},
  {"name": "wrap", "interpolation": "linear", "bones": {"A": {"rotation": [[0, 350], [1, 10]]}}},
  {"name": "loop", "loop": true, "bones": {"A": {"rotation": [[0, 0], [0.5, 20]]}},
   "events": [{"time": 0.7, "function": "Step", "string": "right"}, {"time": 0.2, "function": "Step", "string": "left"}]},
  {"name": "punch", "bones": {"A": {"rotation": [[0, 30]], "position": [[0, 0.5, 0.25]]}},
   "events": [{"time": 0.5, "function": "Punch", "float": 1, "mirror": true}]},
  {"name": "arm", "loop": true, "bones": {"B": {"rotation": [[0, 45]]}}}
]})";

// Upper names no default state and starts in its first one, Empty. Dir is listed under mirror and
// defaults to 1, so poses are unmirrored until a test sets it to -1.
const char* kController = R"({
  "parameters": [{"name": "f", "type": "float"}, {"name": "go", "type": "trigger"}, {"name": "on", "type": "bool"},
                 {"name": "n", "type": "int"}, {"name": "Dir", "type": "float", "default": 1}],
  "mirror": ["Dir"],
  "layers": [
    {"name": "Base", "default": "Still", "states": [
      {"name": "Still", "clip": "still", "transitions": [
        {"to": "Turn", "conditions": [{"parameter": "go"}], "duration": 0.5},
        {"to": "Loop", "conditions": [{"parameter": "on"}], "duration": 0},
        {"to": "Wrap", "conditions": [{"parameter": "f", "mode": "greater", "threshold": 0.5}], "duration": 0}]},
      {"name": "Turn", "clip": "turn", "transitions": [{"to": "Still", "exitTime": 1, "duration": 0}]},
      {"name": "Wrap", "clip": "wrap"},
      {"name": "Loop", "clip": "loop"},
      {"name": "Punch", "clip": "punch"},
      {"name": "Solo", "clip": "still", "exclusive": true}]},
    {"name": "Upper", "states": [{"name": "Empty"}, {"name": "Arm", "clip": "arm"}],
     "anyState": [{"to": "Arm", "conditions": [{"parameter": "n", "mode": "equals", "threshold": 1}], "duration": 0}]}
  ]})";

// Writes down the events it receives as text, so that a test can compare both their order and
// their arguments. The handlers are bound by the function names used in the clips, with one
// argument type each: int, string and float.
class Recorder : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    Animator* replayOnFirstMark = nullptr;
    Recorder() {
        AddAnimationEvent("Mark", this, &Recorder::Mark);
        AddAnimationEvent("Step", this, &Recorder::Step);
        AddAnimationEvent("Punch", this, &Recorder::Punch);
    }
    void Mark(int n) {
        calls.push_back("Mark " + std::to_string(n));
        // Changes state from inside the animator's own event dispatch, the case in which events
        // still waiting belong to a state that has been left.
        if (replayOnFirstMark && n == 1) replayOnFirstMark->Play("Loop");
    }
    void Step(const std::string& foot) { calls.push_back("Step " + foot); }
    void Punch(float dir) { calls.push_back("Punch " + std::to_string(static_cast<int>(dir))); }
};

class AnimatorTest : public test::EngineTest {
protected:
    // Builds a rig with B as a child of A, since mirroring treats a bone on the root and a child
    // bone differently. Some tests call this again inside a loop: it adds a new rig and points the
    // members at it, so parameters and recorded calls start fresh.
    void SetUp() override {
        GameObject* rig = scene.CreateObject("Rig");
        a = &scene.CreateObject("A", &rig->transform())->transform();
        b = &scene.CreateObject("B", a->gameObject() ? &a->gameObject()->transform() : nullptr)->transform();
        b->SetLocalPosition({1, 0});
        recorder = rig->AddComponent<Recorder>();
        animator = rig->AddComponent<Animator>();
        animator->SetController(ControllerFromJson(json::parse(kController), {json::parse(kClips)}));
    }
    std::string State(int layer = 0) const {
        return std::string(animator->GetCurrentAnimatorStateInfo(layer).name);
    }
    float A() const { return a->localRotation(); }

    Scene scene;
    Transform* a = nullptr;
    Transform* b = nullptr;
    Recorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerIsConsumedOnlyByTheTransitionItFires) {
    animator->SetTrigger("go");
    animator->Advance(0.01f);
    // The new state is reported as current as soon as the transition starts, although the fade has
    // 0.49 s left.
    EXPECT_EQ(State(), "Turn");
    EXPECT_FALSE(animator->IsTriggerSet("go"));

    animator->Play("Loop");
    animator->SetTrigger("go");
    animator->Advance(0.5f);
    EXPECT_EQ(State(), "Loop");
    EXPECT_TRUE(animator->IsTriggerSet("go")) << "no transition of Loop tests it";
}

TEST_F(AnimatorTest, BoolFloatAndIntConditionsChooseTheirTransitions) {
    // Lambdas without captures convert to plain function pointers, which keeps the table simple.
    // The float mode is strict: exactly 0.5 does not pass a threshold of 0.5, while 0.6 does.
    struct Case {
        const char* what;
        void (*set)(Animator&);
        const char* state;
        int layer;
    } cases[] = {
        {"bool", [](Animator& an) { an.SetBool("on", true); }, "Loop", 0},
        {"float at threshold", [](Animator& an) { an.SetFloat("f", 0.5f); }, "Still", 0},
        {"float above", [](Animator& an) { an.SetFloat("f", 0.6f); }, "Wrap", 0},
        {"int equal", [](Animator& an) { an.SetInteger("n", 1); }, "Arm", 1},
        {"int other", [](Animator& an) { an.SetInteger("n", 2); }, "Empty", 1},
    };
    for (const Case& c : cases) {
        SetUp();
        c.set(*animator);
        animator->Advance(0.01f);
        EXPECT_EQ(State(c.layer), c.state) << c.what;
    }
}

TEST_F(AnimatorTest, ACrossFadeBlendsFromTheOldPoseToTheNew) {
    animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(A(), 10);
    animator->SetTrigger("go");
    // A step of zero takes the transition without using up any of the fade, so the next step lands
    // exactly half way.
    animator->Advance(0.0f);
    EXPECT_TRUE(animator->IsInTransition(0));
    animator->Advance(0.25f);  // half way through the 0.5 s fade; Turn is at 22.5 degrees
    // Half of Still's 10 degrees and half of Turn's 22.5 give 16.25. Turn's own clock runs during
    // the fade.
    EXPECT_NEAR(A(), (10 + 22.5f) / 2, 1e-3);
    animator->Advance(0.3f);
    EXPECT_FALSE(animator->IsInTransition(0));
    // 0.25 + 0.3 = 0.55 s into Turn, with the fade over, leaves Turn alone at 49.5 degrees.
    EXPECT_NEAR(A(), 0.55f * 90, 1e-3);
}

TEST_F(AnimatorTest, ExitTimeLeavesAOneShotStateWhenItEnds) {
    // 0.9 + 0.05 is still short of the exit time of 1; another 0.06 makes 1.01 and passes it.
    animator->Play("Turn", 0, 0.9f);
    animator->Advance(0.05f);
    EXPECT_EQ(State(), "Turn");
    animator->Advance(0.06f);
    EXPECT_EQ(State(), "Still");
}

TEST_F(AnimatorTest, PlayingAtANormalisedTimePosesThereAndSkipsEarlierEvents) {
    animator->Play("Turn", 0, 0.6f);
    animator->Advance(0);
    // 0.6 of the way to 90 degrees. The marks at 0.25 and 0.5 lie behind the start and must not
    // fire; moving from 0.7 to 0.8 then crosses the one at 0.75.
    EXPECT_NEAR(A(), 54, 1e-3);
    animator->Advance(0.1f);
    EXPECT_TRUE(recorder->calls.empty());
    animator->Advance(0.1f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Mark 3"}));

    recorder->calls.clear();
    animator->Play("Turn", 0, 0.5f);
    animator->Advance(0.01f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Mark 2"}))
        << "an event at the start time is not skipped";
}

TEST_F(AnimatorTest, PlayingTheCurrentStateWithoutATimeLetsItRunOn) {
    animator->Play("Loop");
    animator->Advance(0.3f);
    // Without a time, Play on the state already running changes nothing. Passing an explicit 0
    // restarts it.
    animator->Play("Loop");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3f, 1e-5);
    animator->Play("Loop", 0, 0);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-5);
}

TEST_F(AnimatorTest, EventsFireOnceEachLoopInOrderWhateverTheStep) {
    // In 2.3 s the steps fall at 0.2, 0.7, 1.2, 1.7 and 2.2; the next would come at 2.7.
    const std::vector<std::string> expected = {"Step left", "Step right", "Step left", "Step right",
                                               "Step left"};
    // The steps range from 1/60 s to the whole 2.3 s at once, which crosses the end of the loop
    // twice in a single Advance and must still fire both rounds in full.
    for (int steps : {23, 138, 5, 2, 1}) {
        SetUp();
        animator->Play("Loop");
        float step = 2.3f / static_cast<float>(steps);
        for (int i = 0; i < steps; ++i) animator->Advance(step);
        EXPECT_EQ(recorder->calls, expected) << steps << " steps";
    }
}

TEST_F(AnimatorTest, AnEventThatChangesStateDropsTheOldStatesLaterEvents) {
    recorder->replayOnFirstMark = animator;
    animator->Play("Turn", 0, 0);
    // One step over the whole clip crosses all three marks. The first one switches to Loop, so
    // marks 2 and 3 are dropped, and the rest of the step fires none of Loop's events either.
    animator->Advance(1.0f);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Mark 1"}));
    EXPECT_EQ(State(), "Loop");
}

TEST_F(AnimatorTest, KeysAreJoinedTheShortestWayRound) {
    // From 350 to 10 is 20 degrees forwards through 360, not 340 back. Half way is 0 and a quarter
    // of the way is 355; DeltaAngle makes the check blind to whole turns.
    animator->Play("Wrap", 0, 0.5f);
    // Poses the bones at the current time without advancing it, so no event or transition
    // interferes.
    animator->ApplyPose();
    EXPECT_NEAR(Mathf::DeltaAngle(A(), 0), 0, 1e-3);
    animator->Play("Wrap", 0, 0.25f);
    animator->ApplyPose();
    EXPECT_NEAR(Mathf::DeltaAngle(A(), 355), 0, 1e-3);
}

TEST_F(AnimatorTest, FacingLeftMirrorsThePoseAndDirectionArguments) {
    animator->SetFloat("Dir", -1);
    // Brings in the Arm state on the upper layer, which is what bends B to 45 degrees.
    animator->SetInteger("n", 1);
    animator->Play("Punch", 0, 0);
    animator->Advance(0.6f);
    EXPECT_NEAR(Mathf::DeltaAngle(A(), 180 - 30), 0, 1e-3) << "a bone on the root turns to 180 - angle";
    EXPECT_EQ(a->localPosition(), Vec2(-0.5f, 0.25f));
    EXPECT_NEAR(b->localRotation(), -45, 1e-3) << "a child bends the other way";
    // The event carries 1 and is marked to mirror, so it arrives with the sign of Dir.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Punch -1"}));
}

TEST_F(AnimatorTest, AnExclusiveStateHidesTheLayersAbove) {
    animator->SetInteger("n", 1);
    animator->Advance(0.01f);
    animator->Advance(0.01f);
    EXPECT_NEAR(b->localRotation(), 45, 1e-3);
    animator->Play("Solo");
    animator->Advance(0.01f);
    // Only the upper layer animates B, so with that layer hidden the bone goes back to its
    // unrotated rest pose.
    EXPECT_NEAR(b->localRotation(), 0, 1e-3);
}

TEST_F(AnimatorTest, ADisabledAnimatorKeepsItsPose) {
    FrameLoop loop;
    animator->Play("Turn", 0, 0);
    // Ten frames are about 0.17 s, before the first mark at 0.25. Ten more would pass it, so the
    // empty call list below shows that the clip's clock stands still too, not just the pose.
    for (int i = 0; i < 10; ++i) loop.RunFrame(scene, 1.0f / 60);
    animator->SetEnabled(false);
    float frozen = A();
    EXPECT_GT(frozen, 0);
    for (int i = 0; i < 10; ++i) loop.RunFrame(scene, 1.0f / 60);
    EXPECT_FLOAT_EQ(A(), frozen);
    EXPECT_TRUE(recorder->calls.empty());
    animator->SetEnabled(true);
    loop.RunFrame(scene, 1.0f / 60);
    EXPECT_GT(A(), frozen);
}

TEST_F(AnimatorTest, UnknownNamesAreIgnored) {
    animator->SetFloat("nope", 1);
    // The name exists but belongs to a float, so setting it as a trigger is ignored like an
    // unknown name.
    animator->SetTrigger("f");
    animator->Play("Nowhere");
    EXPECT_EQ(State(), "Still");
    EXPECT_FLOAT_EQ(animator->GetFloat("nope"), 0);
}

// An arm of two bones, 0.34 and 0.32 long, with a target for the hand. The target has a parent of
// its own so that a test can hide it or use that parent as the anchor.
class ArmIkTest : public test::EngineTest {
protected:
    void SetUp() override {
        GameObject* rig = scene.CreateObject("Rig");
        upper = &scene.CreateObject("Upper", &rig->transform())->transform();
        upper->SetLocalRotation(-90);
        lower = &scene.CreateObject("Lower", upper)->transform();
        lower->SetLocalPosition({0.34f, 0});
        lower->SetLocalRotation(10);
        targetParent = scene.CreateObject("Target Parent", &rig->transform());
        target = &scene.CreateObject("Target", &targetParent->transform())->transform();
        // The one clip holds the same angles the bones start with, -90 and 10, so any other angle
        // must come from the arm correction. Its weight is tied to the IK parameter, which is on
        // by default.
        auto controller = ControllerFromJson(
            json::parse(R"({"parameters": [{"name": "IK", "type": "bool", "default": true}],
            "layers": [{"states": [{"name": "Pose", "clip": "pose"}]}]})"),
            {json::parse(
                R"({"name": "pose", "bones": {"Upper": {"rotation": [[0, -90]]}, "Lower": {"rotation": [[0, 10]]}}})")});
        animator = rig->AddComponent<Animator>();
        animator->SetController(controller);
    }
    void AddIk(Transform* anchor = nullptr) {
        animator->AddArmIk({upper, lower, target, anchor, 0.32f, "IK", 1});
    }
    // The hand is not an object but the point at the far end of the lower bone, in world space.
    Vec2 Hand() const { return lower->TransformPoint({0.32f, 0}); }

    Scene scene;
    Transform* upper = nullptr;
    Transform* lower = nullptr;
    GameObject* targetParent = nullptr;
    Transform* target = nullptr;
    Animator* animator = nullptr;
};

TEST_F(ArmIkTest, CarriesTheHandToAReachableTarget) {
    AddIk();
    // The goals are about 0.36, 0.5 and 0.61 from the shoulder, inside the reach of 0.66.
    for (Vec2 goal : {Vec2{0.3f, 0.2f}, Vec2{-0.4f, -0.3f}, Vec2{0.1f, -0.6f}}) {
        target->SetPosition(goal);
        animator->Advance(0.02f);
        EXPECT_LT(Vec2::Distance(Hand(), goal), 0.01f) << goal.x << "," << goal.y;
    }
}

TEST_F(ArmIkTest, PointsTheArmAtATargetOutOfReach) {
    AddIk();
    target->SetPosition({3, 3});
    animator->Advance(0.02f);
    EXPECT_NEAR(Mathf::DeltaAngle(upper->rotation(), 45), 0, 0.01);
    EXPECT_NEAR(Mathf::DeltaAngle(lower->rotation(), 45), 0, 0.01);
}

TEST_F(ArmIkTest, AHiddenTargetOrAClearedWeightLeavesTheAnimatedArm) {
    AddIk();
    target->SetPosition({0.3f, 0.2f});
    targetParent->SetActive(false);
    animator->Advance(0.02f);
    EXPECT_NEAR(upper->rotation(), -90, 1e-3);

    targetParent->SetActive(true);
    animator->SetBool("IK", false);
    // 0.4 s is long enough for the weight to fade out completely.
    for (int i = 0; i < 20; ++i) animator->Advance(0.02f);
    EXPECT_NEAR(upper->rotation(), -90, 1e-3);
    animator->SetBool("IK", true);
    // After 0.1 s the hand is still on its way; 0.3 s in total brings it to the target.
    animator->Advance(0.1f);
    float halfway = Vec2::Distance(Hand(), {0.3f, 0.2f});
    EXPECT_GT(halfway, 0.01f) << "the weight fades in over ikBlendTime";
    animator->Advance(0.2f);
    EXPECT_LT(Vec2::Distance(Hand(), {0.3f, 0.2f}), 0.01f);
}

TEST_F(ArmIkTest, AnAnchoredTargetRestsOnTheAnimatedHandAndAFollowedPointIsReached) {
    AddIk(&targetParent->transform());
    // Nobody has moved the target yet, so it is put on the animated hand and the correction has
    // nothing to change.
    animator->Advance(0.02f);
    Vec2 animatedHand = Hand();
    EXPECT_NEAR(upper->rotation(), -90, 1e-3);
    EXPECT_LT(Vec2::Distance(target->position(), animatedHand), 1e-4);
    // A hilt follower sets the target's world position between updates, as the reach routine does.
    const Vec2 hilt{0.35f, -0.2f};
    for (int frame = 0; frame < 3; ++frame) {
        // Set again before every Advance, because an anchored target left alone goes back to the
        // animated hand.
        target->SetPosition(hilt);
        animator->Advance(0.02f);
    }
    EXPECT_LT(Vec2::Distance(Hand(), hilt), 0.01f);
}

}  // namespace
}  // namespace rb
