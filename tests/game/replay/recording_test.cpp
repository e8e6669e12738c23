// The recording's text: what is written reads back exactly, and anything but a whole recording is
// refused with the line at fault.
#include "game/replay/recording.h"

#include <gtest/gtest.h>

#include <string>

namespace rb {
namespace {

Recording Sample() {
    Recording r;
    r.build = "0.1.0+abc";
    r.seed = 18446744073709551615u;
    r.mission = 2;
    r.wave = 5;
    r.bot = true;
    r.touch = true;
    r.profile = R"({"Wave":5})";
    r.frames = {
        {1.0f / 60, false, 1280, 720, 2, 1}, {0.1f, true, 1280, 720, 0, 0}, {1e-7f, false, 800, 600, 1, 3}};
    // The last two numbers of the frames add up to the sizes of the two lists: 2 + 0 + 1 = 3
    // events and 1 + 0 + 3 = 4 commands. A change to either list has to keep those sums.
    r.events = {InputEvent::KeyDown(KeyCode::D), InputEvent::TouchMove(3, {-1.5f, 1e30f}),
                InputEvent::PadAxis(GamepadAxis::LeftX, -0.25f)};
    r.commands = {{ControlKind::Move, {1, 0}},
                  {ControlKind::Punch, {}},
                  {ControlKind::Start, {}},
                  {ControlKind::PlaceTnt, {-3.5f, 2.25f}}};
    r.checks = {{1, 0, 0xfedcba9876543210u}, {4, 2, 7}};
    return r;
}

// Equal text alone would not notice a field that the writer leaves out, so the fields are compared
// directly as well. The sizes are asserted first because the loops index both lists.
void ExpectSame(const Recording& a, const Recording& b) {
    EXPECT_EQ(WriteRecording(a), WriteRecording(b));
    ASSERT_EQ(a.events.size(), b.events.size());
    for (size_t i = 0; i < a.events.size(); ++i) {
        EXPECT_EQ(a.events[i].kind, b.events[i].kind);
        EXPECT_EQ(a.events[i].key, b.events[i].key);
        EXPECT_EQ(a.events[i].fingerId, b.events[i].fingerId);
        EXPECT_EQ(a.events[i].position, b.events[i].position);
    }
    EXPECT_EQ(a.commands, b.commands);
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (size_t i = 0; i < a.frames.size(); ++i) {
        EXPECT_EQ(a.frames[i].realDelta, b.frames[i].realDelta);
        EXPECT_EQ(a.frames[i].focusPaused, b.frames[i].focusPaused);
        EXPECT_EQ(a.frames[i].width, b.frames[i].width);
        EXPECT_EQ(a.frames[i].height, b.frames[i].height);
    }
    EXPECT_EQ(a.seed, b.seed);
    EXPECT_EQ(a.profile, b.profile);
}

TEST(Recording, ReadsBackExactlyWhatWasWritten) {
    const Recording sample = Sample();
    const ParsedRecording parsed = ParseRecording(WriteRecording(sample));
    ASSERT_TRUE(parsed.recording) << parsed.error;
    ExpectSame(sample, *parsed.recording);
    // ExpectSame sees the checks only through the written text, so two of their fields are looked
    // at here.
    ASSERT_EQ(parsed.recording->checks.size(), 2u);
    EXPECT_EQ(parsed.recording->checks[1].frame, 2);
    EXPECT_EQ(parsed.recording->checks[0].hash, 0xfedcba9876543210u);
}

// The cuts run from the empty text to one that lacks just its last character, so even that single
// loss has to be noticed.
TEST(Recording, EveryCutShortRecordingIsRefused) {
    const std::string text = WriteRecording(Sample());
    for (size_t size = 0; size < text.size(); ++size)
        EXPECT_FALSE(ParseRecording(text.substr(0, size)).recording) << "cut at " << size;
}

TEST(Recording, DamagedLinesAreRefusedNamingTheLine) {
    const std::string text = WriteRecording(Sample());
    // Each case replaces one piece of the sample's text and names the line that the error must
    // begin with. The line numbers follow from what Sample holds: one more event there moves the
    // later ones down. 3dcccccd is the bit pattern of 0.1f, the second frame's time.
    struct Case {
        std::string from, to, line;
    } cases[] = {
        {"ragbrawl recording 1", "ragbrawl recording 2", "line 1:"},
        {"ragbrawl recording", "a text", "line 1:"},
        {"mission 2", "mission 0", "line 4:"},
        {"wave 5", "wave five", "line 5:"},
        {"bot 1", "bot 2", "line 6:"},
        {"frame 3dcccccd 1", "frame 3dcccccd", "line 15:"},
        {"frame 3dcccccd 1", "frame 7fc00000 1", "line 15:"},  // not a number
        {"frame 3dcccccd 1", "frame bdcccccd 1", "line 15:"},  // a negative time
        {"input key", "input keys", "line 11:"},
        {"screen 800 600", "screen 0 600", "line 17:"},
        {"control punch", "control kick", "line 19:"},
        {"hash 4 ", "hash 1 ", "line 22:"},  // seconds go forward
        {"end 3", "end 4", "line 23:"},
        {"end 3\n", "end 3\nframe 3dcccccd 0\n", "line 24:"},
    };
    for (const Case& c : cases) {
        std::string damaged = text;
        const size_t at = damaged.find(c.from);
        // A case whose text is not in the sample would damage nothing, so it stops the test here.
        ASSERT_NE(at, std::string::npos) << c.from;
        damaged.replace(at, c.from.size(), c.to);
        const ParsedRecording parsed = ParseRecording(damaged);
        EXPECT_FALSE(parsed.recording) << c.to;
        EXPECT_EQ(parsed.error.rfind(c.line, 0), 0u) << c.to << ": " << parsed.error;
    }
}

}  // namespace
}  // namespace rb
