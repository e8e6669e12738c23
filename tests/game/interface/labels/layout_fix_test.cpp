/*
 * Follows a layout group's control flag while the fix switches it off, on, off and on again.
 * Activation starts the fix and StartFix does so by hand; the first switch comes at once, and the
 * frame loop then makes one more each frame. The handle is set while the routine runs and empty
 * once it ends. Run writes down the flag's states as one string, so a test compares the whole
 * sequence.
 */
#include "game/interface/labels/layout_fix.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/frame_loop.h"
#include "engine/core/scene.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"
#include "support/game_test.h"

namespace rb {
namespace {

class LayoutFixTest : public test::GameTest {
protected:
    // "on"/"off" of the group's height (or width) control over the next frames.
    std::string Run(LayoutGroup& group, int frames, bool height = true) {
        // The state before the first frame is recorded too, so a run of 3 frames gives 4 words.
        std::string seen = Control(group, height);
        for (int i = 0; i < frames; ++i) {
            loop.RunFrame(scene, 1.0f / 60);
            seen += " " + Control(group, height);
        }
        return seen;
    }
    static std::string Control(const LayoutGroup& group, bool height) {
        return (height ? group.childControlHeight : group.childControlWidth) ? "on" : "off";
    }
    template <typename Group>
    std::pair<Group*, LayoutFix*> Make(bool active = true) {
        GameObject* object = scene.CreateObject("taskLayout");
        // Set before the components are added, so with false the fix is attached to an inactive
        // object and does not start.
        object->SetActive(active);
        Scene::CreationBatch batch(scene);
        auto* group = object->AddComponent<Group>();
        // Both axes start on, so an "off" seen later comes from the fix, and the axis it should
        // leave alone can be checked.
        group->childControlHeight = group->childControlWidth = true;
        return {group, object->AddComponent<LayoutFix>()};
    }

    Scene scene;
    FrameLoop loop;
};

TEST_F(LayoutFixTest, SwitchesHeightControlOffAndOnOverThreeFramesThenEnds) {
    auto [group, fix] = Make<VerticalLayoutGroup>();
    // Becoming active already ran a fix; let it finish.
    EXPECT_EQ(Run(*group, 3), "off on off on");
    EXPECT_FALSE(fix->fixRoutine);

    fix->StartFix();
    EXPECT_TRUE(fix->fixRoutine);
    // The fourth frame lies past the end of the fix and shows that the flag stays on.
    EXPECT_EQ(Run(*group, 4), "off on off on on");
    EXPECT_FALSE(fix->fixRoutine);
    EXPECT_TRUE(group->childControlWidth) << "the other axis is left alone";
}

TEST_F(LayoutFixTest, WidthModeActsOnWidths) {
    auto [group, fix] = Make<HorizontalLayoutGroup>();
    fix->Height = false;
    // Lets the fix begun by activation finish first; while it runs, StartFix below would start
    // nothing.
    Run(*group, 3);
    fix->StartFix();
    EXPECT_EQ(Run(*group, 3, false), "off on off on");
    EXPECT_TRUE(group->childControlHeight);
}

TEST_F(LayoutFixTest, ASecondStartWhileRunningStartsNoOther) {
    auto [group, fix] = Make<VerticalLayoutGroup>();
    const RoutineHandle first = fix->fixRoutine;
    loop.RunFrame(scene, 1.0f / 60);
    fix->StartFix();
    // The same handle and a single routine show that the call was ignored. The sequence also goes
    // on from "on"; a restart would have begun with "off" again.
    EXPECT_EQ(fix->fixRoutine, first);
    EXPECT_EQ(scene.routines().Count(), 1u);
    EXPECT_EQ(Run(*group, 2), "on off on");
}

TEST_F(LayoutFixTest, StartOnAnInactiveObjectWaitsForItsActivation) {
    auto [group, fix] = Make<VerticalLayoutGroup>(false);
    fix->StartFix();
    EXPECT_FALSE(fix->fixRoutine);
    EXPECT_EQ(Run(*group, 2), "on on on");

    // Activation starts the fix by itself, without another StartFix.
    fix->gameObject()->SetActive(true);
    EXPECT_TRUE(fix->fixRoutine);
    EXPECT_EQ(Run(*group, 3), "off on off on");
}

TEST_F(LayoutFixTest, DeactivationClearsTheRunningFix) {
    auto [group, fix] = Make<VerticalLayoutGroup>();
    // Interrupts the fix while the flag is off. The routine has to go along with its handle, so
    // that the next activation can run the full sequence from the start.
    fix->gameObject()->SetActive(false);
    EXPECT_FALSE(fix->fixRoutine);
    EXPECT_EQ(scene.routines().Count(), 0u);
    fix->gameObject()->SetActive(true);
    EXPECT_EQ(Run(*group, 3), "off on off on");
}

}  // namespace
}  // namespace rb
