/*
 * Plays the fighter's animator controller on a real skeleton and checks what its states,
 * parameters and clip events do. The fixture builds the skeleton, then puts a recording component
 * on its root, so a test can play a state, step time and compare the recorded calls with a list.
 * Other tests look names up directly, fire pose triggers on layer 1, or check that layer 0 comes
 * back to idle. The names are plain strings, so a renamed state or parameter shows up here as a
 * failure.
 */
#include "content/fighter/fighter_animator_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fighter/fighter_rig_builder.h"
#include "engine/animation/animation_event_receiver.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "game/level/enums.h"

namespace rb {
namespace {

// Stands in for the fighter's animation events: records each call with its argument.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    EventLog() {
        AddAnimationEvent("Anim_Jump", this, &EventLog::Jump);
        AddAnimationEvent("Anim_Punch", this, &EventLog::Punch);
        AddAnimationEvent("PhysicsMove", this, &EventLog::PhysicsMove);
        // These events are logged by name alone. The lambda copies the pointer, which stays valid
        // after the loop because it points to a string literal.
        for (const char* name :
             {"ZombieAttack", "ThrowItem", "Anim_BackToPreviousState", "Anim_SetIdleState"})
            AddAnimationEvent(name,
                              Method([this, name](const AnimationEventArg&) { calls.push_back(name); }));
    }
    void Jump(JumpSet set) { calls.push_back("Anim_Jump " + std::to_string(static_cast<int>(set))); }
    // The cast drops the fraction, so a direction of -1.0 is logged as "Anim_Punch -1" and the
    // expected lists can be written as plain text.
    void Punch(float dir) { calls.push_back("Anim_Punch " + std::to_string(static_cast<int>(dir))); }
    void PhysicsMove(float dir) { calls.push_back("PhysicsMove " + std::to_string(static_cast<int>(dir))); }
};

class FighterAnimatorControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        skeleton = BuildAnimatedSkeleton(*scene.CreateObject("Fighter"), DefaultFighterRig(),
                                         FighterAnimatorController());
        log = skeleton.root->AddComponent<EventLog>();
    }
    // Plays one state for the given time and returns the events it fired. The log is cleared
    // first, so calls left by an earlier state don't count, and the result is a copy that the next
    // run can't change.
    std::vector<std::string> CallsOf(const char* state, float seconds, float dir = 1) {
        log->calls.clear();
        skeleton.animator->SetFloat("Dir", dir);
        skeleton.animator->Play(state, -1, 0);
        // Time goes in steps of a sixtieth, as in a running game: 0.7 seconds take about 42 steps.
        for (float t = 0; t < seconds; t += 1.0f / 60) skeleton.animator->Advance(1.0f / 60);
        return log->calls;
    }
    Scene scene;
    FighterSkeleton skeleton;
    EventLog* log = nullptr;
};

TEST_F(FighterAnimatorControllerTest, DefinesEveryNameTheDriversUse) {
    const AnimatorController& c = *FighterAnimatorController();
    for (const char* state : {"& Run", "& Zombie Walk", "& Idle", "& Bent Down", "& Throw Item", "Noob Jump",
                              "& Noob Jump Backflip", "& Axe Attack 1", "Noobick Long-Range", "$ One Punch",
                              "& Zombie Attack", "Dance 01", "Dance 02", "Dance 03", "Dance 04", "Dance 05"})
        EXPECT_GE(c.layers[0].FindState(state), 0) << state;
    EXPECT_GE(c.layers[1].FindState("Idle"), 0);
    for (const char* parameter : {"Dir", "Dir View", "Inverse", "Mirror", "IK Control", "Idle", "LROHP",
                                  "LRTP", "LRTHP", "MOHP", "MALRP", "TTHT", "TTHP"})
        EXPECT_GE(c.FindParameter(parameter), 0) << parameter;
    // No test code has set these yet, so they show the controller's own defaults: facing 1 until a
    // driver says otherwise.
    EXPECT_EQ(skeleton.animator->GetFloat("Dir"), 1);
    EXPECT_EQ(skeleton.animator->GetInteger("Dir View"), 1);
}

TEST_F(FighterAnimatorControllerTest, EachPoseTriggerLeadsToItsPose) {
    struct Case {
        const char* trigger;
        const char* pose;
    } cases[] = {{"LROHP", "Long Range One Hand Pose"},  {"LRTP", "Long Range Two Pose"},
                 {"LRTHP", "Long Range Two Hand Pose"},  {"MOHP", "Melee One Hand Pose"},
                 {"MALRP", "Melee And Long Range Pose"}, {"TTHT", "Throwen Two Hand Taking"},
                 {"TTHP", "Throwen Two Hand Pose"},      {"Idle", "Idle"}};
    // The cases share one animator, so each trigger starts from the pose the case before it left.
    // Idle comes last, when the layer has been moved away from it.
    for (const Case& c : cases) {
        skeleton.animator->SetTrigger(c.trigger);
        skeleton.animator->Advance(0.02f);
        EXPECT_EQ(skeleton.animator->GetCurrentAnimatorStateInfo(1).name, c.pose);
        // Leaves half a second between cases, so the next trigger doesn't arrive straight after
        // this one.
        skeleton.animator->Advance(0.5f);
    }
}

TEST_F(FighterAnimatorControllerTest, ClipsCallTheBodyEventsAtTheirMoments) {
    using Calls = std::vector<std::string>;
    // Comparing whole lists checks the order and the number of calls as well as their arguments; a
    // call too many fails just like a missing one.
    EXPECT_EQ(CallsOf("$ One Punch", 0.7f), (Calls{"Anim_Punch 1", "Anim_SetIdleState"}));
    EXPECT_EQ(CallsOf("$ One Punch", 0.7f, -1), (Calls{"Anim_Punch -1", "Anim_SetIdleState"}));
    EXPECT_EQ(CallsOf("& Zombie Attack", 0.9f), (Calls{"ZombieAttack", "Anim_SetIdleState"}));
    EXPECT_EQ(CallsOf("& Axe Attack 1", 0.8f), (Calls{"Anim_SetIdleState"}));
    EXPECT_EQ(CallsOf("Noob Jump", 1.0f), (Calls{"Anim_Jump 0", "Anim_BackToPreviousState"}));
    EXPECT_EQ(CallsOf("& Noob Jump Backflip", 1.1f), (Calls{"Anim_Jump 0", "Anim_BackToPreviousState"}));
    EXPECT_EQ(CallsOf("& Throw Item", 1.0f), (Calls{"ThrowItem"}));
    EXPECT_EQ(CallsOf("& Run", 0.72f, -1), (Calls{"PhysicsMove -1", "PhysicsMove -1"}));
    EXPECT_EQ(CallsOf("Dance 02", 3.0f), Calls{});
}

TEST_F(FighterAnimatorControllerTest, OneShotStatesReturnToIdle) {
    for (const char* state : {"$ One Punch", "& Zombie Attack", "& Axe Attack 1", "Noob Jump",
                              "& Noob Jump Backflip", "& Throw Item"}) {
        // The events are only recorded here and change no state, so the way back to idle has to
        // come from the controller itself.
        CallsOf(state, 1.5f);
        EXPECT_EQ(skeleton.animator->GetCurrentAnimatorStateInfo(0).name, "& Idle") << state;
    }
}

}  // namespace
}  // namespace rb
