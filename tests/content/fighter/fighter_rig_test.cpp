/*
 * Checks the fighter's rig data, both as shipped and with values broken on purpose, and the
 * skeleton built from it. The broken values go into a loaded copy of the JSON, which is then read
 * while the log is captured, so the defaults and the warnings can be checked together. The
 * remaining tests hold the rig to things that depend on its numbers and names: total mass, arm
 * bones and standing height.
 */
#include "content/fighter/fighter_rig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/assets/asset_loader.h"
#include "content/fighter/fighter_animator_controller.h"
#include "content/fighter/fighter_rig_builder.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "support/captured_log.h"

namespace rb {
namespace {

TEST(FighterRigTest, FlooredMassesLiftAThrowableOfPowerThirty) {
    int floors = 0;
    // Each mass is rounded down before it is added: 2.9 and 1.5 would count as 2 + 1 = 3, not 4.
    for (const FighterBodyDef& body : DefaultFighterRig().ragdoll.bodies)
        floors += static_cast<int>(std::floor(body.mass));
    EXPECT_GT(floors, 30);
}

TEST(FighterRigTest, BrokenTunablesKeepTheirDefaultsWithAWarningNamingTheField) {
    nlohmann::json rig = LoadJsonAsset("fighter/rig.json");
    rig["ragdoll"]["moveDelay"] = -0.3;  // a walk step would never end
    rig["ragdoll"]["bodies"][1]["mass"] = 0;
    rig["ragdoll"]["bodies"][2]["mass"] = -4;
    rig["ragdoll"]["bodies"][3]["collider"]["radius"] = NAN;
    rig["bones"][0]["length"] = INFINITY;
    test::CapturedLog log;
    const FighterRig read = FighterRig::FromJson(rig);
    // Freshly made definitions supply the expected fallbacks, so the test follows a changed
    // default by itself.
    const FighterRagdollDef ragdoll;
    const FighterBodyDef body;
    EXPECT_EQ(read.ragdoll.moveDelay, ragdoll.moveDelay);
    EXPECT_EQ(read.ragdoll.bodies[1].mass, body.mass);
    EXPECT_EQ(read.ragdoll.bodies[2].mass, body.mass);
    EXPECT_EQ(read.ragdoll.bodies[3].collider.radius, body.collider.radius);
    EXPECT_EQ(read.bones[0].length, 0);
    EXPECT_EQ(read.ragdoll.bodies[0].mass, DefaultFighterRig().ragdoll.bodies[0].mass) << "good values stay";
    std::vector<std::string> fields;
    for (const test::CapturedLine& line : log.lines()) {
        EXPECT_EQ(line.level, LogLevel::Warning);
        // rfind from position 0 matches only at the start, which makes this a check of the prefix.
        EXPECT_EQ(line.text.rfind("fighter/rig.json: ", 0), 0u) << line.text;
        // The prefix is 18 characters long, so this cuts out the field name between it and " is ".
        fields.push_back(line.text.substr(18, line.text.find(" is ") - 18));
    }
    // The warnings come in the order the reader goes through the data, bones first, and not in the
    // order the values were broken above.
    EXPECT_EQ(fields,
              (std::vector<std::string>{"bones[0].length", "ragdoll.moveDelay", "ragdoll.bodies[1].mass",
                                        "ragdoll.bodies[2].mass", "ragdoll.bodies[3].collider.radius"}));
}

TEST(FighterRigTest, ArmBonesAndOnlyThemCarryArmInTheirNames) {
    const FighterRig& rig = DefaultFighterRig();
    int arms = 0;
    // Adds 1 for each body whose bone name contains "Arm"; the search is case-sensitive.
    for (const FighterBodyDef& body : rig.ragdoll.bodies) arms += body.bone.find("Arm") != std::string::npos;
    EXPECT_EQ(arms, 4);
    for (const char* part :
         {"Head", "Torso", "Hip", "Right Hand", "Left Hand", "Right Lower Leg", "Left Upper Leg"})
        EXPECT_NE(rig.FindBone(part), nullptr) << part;
}

TEST(FighterRigTest, SkeletonStandsAboutTwoCellsTallWithTheHipUnderOneCell) {
    Scene scene;
    GameObject* fighter = scene.CreateObject("Fighter");
    FighterSkeleton skeleton =
        BuildAnimatedSkeleton(*fighter, DefaultFighterRig(), FighterAnimatorController());
    ASSERT_NE(skeleton.animator, nullptr);
    ASSERT_NE(skeleton.rightWeapon, nullptr);
    ASSERT_NE(skeleton.leftArmIK, nullptr);
    EXPECT_EQ(skeleton.rightArmIK->parent()->gameObject()->name(), "Right Arm IK");
    skeleton.animator->Play("& Idle", 0, 0);
    // Puts the idle pose on the bones without any time passing; the measurements below need it.
    skeleton.animator->ApplyPose();
    float lowest = 0, highest = 0;
    for (Transform* bone : skeleton.bones) {
        // A bone runs along its own x axis, so its tip lies at its length on that axis. The lookup
        // result is used unchecked: every skeleton bone must have its name in the rig.
        Vec2 tip =
            bone->TransformPoint({DefaultFighterRig().FindBone(bone->gameObject()->name())->length, 0});
        // Both ends are measured, since a bone may point up or down.
        lowest = std::min({lowest, tip.y, bone->position().y});
        highest = std::max({highest, tip.y, bone->position().y});
    }
    EXPECT_GT(-lowest, 0.7f);
    EXPECT_LT(-lowest, 0.9f);
    // Accepts a total height from 1.70 to 2.00.
    EXPECT_NEAR(highest - lowest, 1.85f, 0.15f);
}

}  // namespace
}  // namespace rb
