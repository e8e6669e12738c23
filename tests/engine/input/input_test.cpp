/*
 * Feeds events to Input, either directly with Push or through a ScriptedInput that delivers them
 * at given frame indices, and checks the state after each BeginFrame. A state stays readable until
 * the next BeginFrame, so the tests call it once per frame and then read keys, buttons, pointer
 * and touches. Switches are compared as three-letter words, and whole frames as one string when a
 * recorded run is compared with its replay.
 */
#include "engine/input/input.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_recorder.h"
#include "engine/input/scripted_input.h"
#include "support/fresh_statics_test.h"

namespace rb {
namespace {

// "down held up" of a switch in this frame as a short word for tables: "DH-", "-H-", "--U", "---".
std::string SwitchWord(bool down, bool held, bool up) {
    return std::string{down ? 'D' : '-', held ? 'H' : '-', up ? 'U' : '-'};
}
std::string KeyStateOf(KeyCode key) {
    return SwitchWord(Input::GetKeyDown(key), Input::GetKey(key), Input::GetKeyUp(key));
}
std::string ButtonStateOf(int button) {
    return SwitchWord(Input::GetMouseButtonDown(button), Input::GetMouseButton(button),
                      Input::GetMouseButtonUp(button));
}

class InputTest : public test::EngineTest {
protected:
    static std::string KeyState(KeyCode key) { return KeyStateOf(key); }
    static std::string ButtonState(int button) { return ButtonStateOf(button); }
};

TEST_F(InputTest, KeyIsDownOnceHeldWhileDownAndUpOnce) {
    ScriptedInput script;
    script.PressKey(1, KeyCode::F);
    script.ReleaseKey(3, KeyCode::F);
    // The index is the frame: the press at 1 gives "DH-", the release at 3 gives "--U". A key no
    // longer counts as held in the frame where it goes up.
    const char* expected[] = {"---", "DH-", "-H-", "--U", "---"};
    for (const char* frame : expected) {
        Input::BeginFrame();
        // BeginFrame has already moved the script on, so the frame being checked is script.frame()
        // - 1.
        EXPECT_EQ(KeyState(KeyCode::F), frame) << "frame " << script.frame() - 1;
        EXPECT_EQ(KeyState(KeyCode::D), "---") << "other keys stay up";
    }
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameAreSeenInTwoFrames) {
    ScriptedInput script;
    script.PressKey(0, KeyCode::Space);
    script.ReleaseKey(0, KeyCode::Space);
    script.PressKey(0, KeyCode::Space);
    script.ReleaseKey(0, KeyCode::Space);
    // A key changes at most once per frame and later changes wait their turn, so the four events
    // of frame 0 fill frames 0 to 3 and no press is lost.
    const char* expected[] = {"DH-", "--U", "DH-", "--U", "---"};
    for (const char* frame : expected) {
        Input::BeginFrame();
        EXPECT_EQ(KeyState(KeyCode::Space), frame) << "frame " << script.frame() - 1;
    }
}

TEST_F(InputTest, RepeatedPressOfAHeldKeyChangesNothing) {
    Input::Push(InputEvent::KeyDown(KeyCode::A));
    Input::BeginFrame();
    // The key is already held, so a second KeyDown must not give another "D".
    Input::Push(InputEvent::KeyDown(KeyCode::A));
    Input::BeginFrame();
    EXPECT_EQ(KeyState(KeyCode::A), "-H-");
    EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, UnknownButtonsAndKeysReadAsUp) {
    // Neither event may leave a trace: button 7 does not read as held and KeyCode::None does not
    // count for anyKey. Reading with -1 or KeyCode::Count is allowed too and gives false.
    Input::Push(InputEvent::ButtonDown(7));
    Input::Push(InputEvent::KeyDown(KeyCode::None));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, WheelCountsOnlyItsFrame) {
    ScriptedInput script;
    script.Scroll(0, {0, 1});
    script.Scroll(0, {0, 2});
    Input::BeginFrame();
    // Turns within one frame add up, 1 + 2 = 3, and the axis is a tenth of that. The next
    // BeginFrame starts again from zero.
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 3));
    EXPECT_FLOAT_EQ(Input::mouseWheelAxis(), 0.3f);
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 0));
}

TEST_F(InputTest, FirstTouchDrivesMouseButtonZeroAndPointer) {
    ScriptedInput script;
    script.TouchDown(0, 0, {10, 20});
    script.TouchMove(1, 0, {15, 20});
    script.TouchDown(2, 1, {300, 40});  // a second finger: a touch, not the mouse
    script.TouchMove(3, 1, {310, 40});
    script.TouchUp(4, 0, {16, 21});
    script.TouchUp(5, 1, {310, 40});

    struct Frame {
        const char* button;
        Vec2 pointer;
        int touches;
    };
    // The second finger raises the count in frame 2 but leaves the pointer at {15, 20}. A lifted
    // finger still counts in the frame where it ends, so frame 4 has two touches and frame 5 has
    // one, and the pointer stays where the first finger left it.
    const Frame expected[] = {
        {"DH-", {10, 20}, 1}, {"-H-", {15, 20}, 1}, {"-H-", {15, 20}, 2},
        {"-H-", {15, 20}, 2}, {"--U", {16, 21}, 2}, {"---", {16, 21}, 1},
    };
    for (const Frame& f : expected) {
        Input::BeginFrame();
        const int frame = script.frame() - 1;
        EXPECT_EQ(ButtonState(0), f.button) << "frame " << frame;
        EXPECT_EQ(Input::mousePosition(), f.pointer) << "frame " << frame;
        EXPECT_EQ(Input::touchCount(), f.touches) << "frame " << frame;
    }
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0) << "an ended touch is gone a frame later";
}

TEST_F(InputTest, TouchPhasesAndMovementPerFrame) {
    ScriptedInput script;
    script.TouchDown(0, 0, {100, 100});
    script.TouchMove(1, 0, {104, 100});
    script.TouchMove(1, 0, {110, 103});  // two moves in one frame add up
    script.TouchUp(3, 0, {112, 103});

    struct Frame {
        TouchPhase phase;
        Vec2 position, delta;
    };
    // The delta covers the whole frame: both moves of frame 1 lead from {100, 100} to {110, 103},
    // which is {10, 3}. Frame 2 has no event and reads as Stationary. The lift in frame 3 brings a
    // last movement of {2, 0} with it.
    const Frame expected[] = {
        {TouchPhase::Began, {100, 100}, {0, 0}},
        {TouchPhase::Moved, {110, 103}, {10, 3}},
        {TouchPhase::Stationary, {110, 103}, {0, 0}},
        {TouchPhase::Ended, {112, 103}, {2, 0}},
    };
    for (const Frame& f : expected) {
        Input::BeginFrame();
        // GetTouch throws for an index outside the list, so the test stops here if the touch is
        // missing.
        ASSERT_EQ(Input::touchCount(), 1);
        const Touch& t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, f.phase) << "frame " << script.frame() - 1;
        EXPECT_EQ(t.position, f.position);
        EXPECT_EQ(t.deltaPosition, f.delta);
    }
}

TEST_F(InputTest, TapWithinOneFrameBeginsThenEnds) {
    ScriptedInput script;
    script.TouchDown(0, 0, {5, 5});
    script.TouchUp(0, 0, {5, 5});
    script.TouchDown(0, 0, {50, 50});  // the same id again at once: a new tap, after the first
    // All three events are due in frame 0 but are spread over three frames, so a reader that looks
    // once per frame sees both the tap and the new touch. Mouse button 0 follows in the same
    // rhythm.
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began};
    const Vec2 positions[] = {{5, 5}, {5, 5}, {50, 50}};
    const char* buttons[] = {"DH-", "--U", "DH-"};
    for (int frame = 0; frame < 3; ++frame) {
        Input::BeginFrame();
        ASSERT_EQ(Input::touchCount(), 1) << "frame " << frame;
        EXPECT_EQ(Input::GetTouch(0).phase, expected[frame]) << "frame " << frame;
        EXPECT_EQ(Input::GetTouch(0).position, positions[frame]) << "frame " << frame;
        EXPECT_EQ(ButtonState(0), buttons[frame]) << "frame " << frame;
    }
}

TEST_F(InputTest, PointerFollowsNoFingerAfterTheFirstLifts) {
    ScriptedInput script;
    script.TouchDown(0, 0, {1, 1});
    script.TouchDown(0, 1, {200, 200});
    script.TouchUp(1, 0, {1, 1});
    script.TouchMove(2, 1, {250, 250});
    // Runs frames 0 to 2. The first finger lifts in frame 1, so by frame 2 the button is fully up,
    // and the second finger's move to {250, 250} leaves the pointer at {1, 1}.
    for (int i = 0; i < 3; ++i) Input::BeginFrame();
    EXPECT_EQ(ButtonState(0), "---");
    EXPECT_EQ(Input::mousePosition(), Vec2(1, 1));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
}

TEST_F(InputTest, LosingFocusReleasesKeysButtonsAndCancelsTouches) {
    ScriptedInput script;
    script.PressKey(0, KeyCode::D);
    script.PressButton(0, 1);
    script.TouchDown(0, 0, {30, 30});
    // Due in frame 2, when everything has been held for two frames. Button 0 was never pressed by
    // itself: the touch drove it, so it goes up together with the canceled touch, which keeps its
    // last position.
    script.Add(2, InputEvent::ReleaseEverything());
    for (int i = 0; i < 3; ++i) Input::BeginFrame();
    EXPECT_EQ(KeyState(KeyCode::D), "--U");
    EXPECT_EQ(ButtonState(1), "--U");
    EXPECT_EQ(ButtonState(0), "--U");
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(30, 30));
}

TEST_F(InputTest, ScriptedDragReachesItsEndAndSourcesLeaveWhenDestroyed) {
    {
        ScriptedInput script;
        script.SetTouchSupported(true);
        EXPECT_TRUE(Input::touchSupported());
        // Down in frame 0, moves in frames 1 to 4 and up in frame 5 make the six frames counted
        // below.
        script.TouchDrag(0, 0, {0, 0}, {40, -20}, 4);
        Vec2 last;
        int frames = 0;
        while (!script.finished()) {
            Input::BeginFrame();
            ++frames;
            last = Input::GetTouch(0).position;
        }
        EXPECT_EQ(frames, 6) << "down, four moves, up";
        EXPECT_EQ(last, Vec2(40, -20));
        // No BeginFrame has run since the loop ended, so the ended touch can still be read.
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    }
    // Touch support was reported by the script, so it goes when the script is destroyed.
    EXPECT_FALSE(Input::touchSupported());
    Input::BeginFrame();  // a destroyed source is no longer asked
    EXPECT_EQ(Input::touchCount(), 0);
}

// The whole picture of one frame, for comparing runs.
std::string Snapshot() {
    // Keys, button, pointer and each touch go into one string, so a difference in any of them
    // makes the comparison of two runs fail.
    std::string s = KeyStateOf(KeyCode::A) + KeyStateOf(KeyCode::Space) + ButtonStateOf(0);
    s += fmt::format(" {},{} {}:", Input::mousePosition().x, Input::mousePosition().y, Input::touchCount());
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch& t = Input::GetTouch(i);
        s += fmt::format(" {}@{},{}/{}", t.fingerId, t.position.x, t.position.y, static_cast<int>(t.phase));
    }
    return s;
}

TEST_F(InputTest, ARecordedRunReplaysToTheSameStates) {
    std::vector<std::string> live, replayed;
    // Created before the first event and outside the player's block, so it sees the whole run and
    // is still there to replay it.
    InputRecorder recorder;
    {
        ScriptedInput player;
        player.PressKey(0, KeyCode::A);
        player.ReleaseKey(0, KeyCode::A);  // held back a frame, which the replay must do by itself
        // Together with the two lines above this gives down, up, down in frames 0 to 2; the
        // release in frame 5 then ends the second hold.
        player.PressKey(0, KeyCode::A);
        player.ReleaseKey(5, KeyCode::A);
        player.TouchDrag(1, 0, {10, 10}, {50, 30}, 3);
        player.TouchDown(2, 1, {200, 200});
        player.TouchUp(3, 1, {210, 200});
        // Comes through Push and not from the player. The snapshot contains Space, so the
        // recording must have caught this event as well.
        Input::Push(InputEvent::KeyDown(KeyCode::Space));
        for (int i = 0; i < 8; ++i) {
            Input::BeginFrame();
            live.push_back(Snapshot());
        }
    }
    EXPECT_EQ(recorder.frames(), 8);
    // Space is still held from the live run. Without the reset it would not read as newly pressed
    // in the first replayed frame, and the runs would differ.
    Input::Reset();
    ScriptedInput replay;
    recorder.ReplayInto(replay);
    for (int i = 0; i < 8; ++i) {
        Input::BeginFrame();
        replayed.push_back(Snapshot());
    }
    EXPECT_EQ(replayed, live);
}

TEST_F(InputTest, GetTouchOutsideTheListThrows) {
    Input::BeginFrame();
    // With no touch the list is empty, so even index 0 is outside it; callers have to look at
    // touchCount first.
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

}  // namespace
}  // namespace rb
