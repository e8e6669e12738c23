/*
 * Tests the repeat limit by itself with times passed in by hand, then the log as a whole through
 * its outputs. A line's level and template form the key that the limit counts by, and lines beyond
 * the allowance are held back and later reported as a count with the newest text. The fixture
 * watches two outputs, the record callback and captured stderr, which differ in the levels they
 * accept.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log_repeat_limit.h"

namespace rb {
namespace {

TEST(LogRepeatLimitTest, LetsABurstThroughPerWindowThenCountsTheRest) {
    // Three lines per key in each window of 10 seconds.
    LogRepeatLimit limit(3, 10.0);
    int written = 0;
    for (int i = 0; i < 100; ++i)
        written += limit.Admit(LogLevel::Error, "far {0}", std::to_string(i), 1.0).write;
    EXPECT_EQ(3, written);
    // The next window opens with the count of what the last one held back, and its newest line.
    const auto verdict = limit.Admit(LogLevel::Error, "far {0}", "100", 11.0);
    EXPECT_TRUE(verdict.write);
    // 100 lines less the 3 written leaves 97. The window opened at 1.0, so 11.0 is exactly its end
    // and already counts as the next one.
    EXPECT_EQ(97, verdict.leftOut);
    EXPECT_EQ("99", verdict.lastLeftOut);
    // The count was handed over with the previous line, so it starts again from zero.
    EXPECT_EQ(0, limit.Admit(LogLevel::Error, "far {0}", "101", 11.5).leftOut);
}

TEST(LogRepeatLimitTest, KeysAndLevelsCountApart) {
    LogRepeatLimit limit(1, 10.0);
    EXPECT_TRUE(limit.Admit(LogLevel::Debug, "a", "a", 0).write);
    EXPECT_FALSE(limit.Admit(LogLevel::Debug, "a", "a", 0).write);
    EXPECT_TRUE(limit.Admit(LogLevel::Error, "a", "a", 0).write);
    EXPECT_TRUE(limit.Admit(LogLevel::Debug, "b", "b", 0).write);
}

TEST(LogRepeatLimitTest, HandsOverWhatIsHeldBackOnce) {
    LogRepeatLimit limit(1, 10.0);
    // The first line passes and the other four are held back; taking them also empties the limit,
    // so a second take finds nothing.
    for (int i = 0; i < 5; ++i) limit.Admit(LogLevel::Warning, "w", "line " + std::to_string(i), 0);
    const auto held = limit.TakeHeldBack();
    ASSERT_EQ(1u, held.size());
    EXPECT_EQ(LogLevel::Warning, held[0].level);
    EXPECT_EQ(4, held[0].count);
    EXPECT_EQ("line 4", held[0].lastLine);
    EXPECT_TRUE(limit.TakeHeldBack().empty());
}

// Routes lines to a record and lets stderr be read back; restores the defaults afterwards.
class LogOutputsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink({});  // also forgets repeats seen by earlier tests
        Log::SetRecord([this](LogLevel level, std::string_view line) {
            record.push_back(std::string(LogLevelName(level)) + " " + std::string(line));
        });
        ::testing::internal::CaptureStderr();
    }
    void TearDown() override {
        // The record callback holds a pointer to this fixture, so it must be detached before the
        // fixture is destroyed.
        Log::SetRecord({});
        Log::SetStderrLevel(LogLevel::Warning);
    }
    // Reading ends the capture, so a test that wants to read stderr again must start a new one
    // first.
    std::string Stderr() { return ::testing::internal::GetCapturedStderr(); }
    std::vector<std::string> record;
};

TEST_F(LogOutputsTest, DebugLinesStayInTheRecordUnlessVerbose) {
    Log::Debug("Ударил");
    Log::Info("Ran {0} frames", 10);
    Log::Warning("Sound: {0}", "none");
    EXPECT_EQ("[warning] Sound: none\n", Stderr());
    EXPECT_EQ((std::vector<std::string>{"debug Ударил", "info Ran 10 frames", "warning Sound: none"}),
              record);

    ::testing::internal::CaptureStderr();
    Log::SetStderrLevel(LogLevel::Debug);
    Log::Debug("CRIT !!!");
    EXPECT_EQ("[debug] CRIT !!!\n", Stderr());
}

TEST_F(LogOutputsTest, AFloodOfOneTemplateIsCutToAFewLinesAndACount) {
    // The template stays the same while the number changes, so these lines count as repeats
    // although no two texts match.
    for (int step = 0; step < 10000; ++step) Log::Error("Body at {0} is far off", step);
    // Writes out the held-back count now instead of waiting for another line to bring it.
    Log::Flush();
    const std::string err = Stderr();
    int lines = 0;
    for (char c : err) lines += c == '\n';
    // Ten lines pass and one reports the other 9990. The record gets the same 11, so the limit
    // applies to it too.
    EXPECT_EQ(11, lines) << err;
    EXPECT_NE(std::string::npos,
              err.find("[error] (left out 9990 more line(s) like: Body at 9999 is far off)"));
    EXPECT_EQ(11u, record.size());
}

}  // namespace
}  // namespace rb
