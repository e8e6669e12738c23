// --challenge CODE through the game binary: the code's level is the one its terms name, and a
// mistyped code is refused with a reason.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "game/replay/challenge_code.h"
#include "game/replay/recording.h"
#include "support/headless_report.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// Plays a level headless with the bot at the controls and returns the recording it wrote. A file
// that doesn't parse fails the test here but still yields an empty Recording, so callers check
// that there is something in it before they compare.
Recording Recorded(const std::string& arguments) {
    test::TempFolder folder;
    const auto file = folder.path() / "level.rbr";
    test::HeadlessReport(arguments + " --bot --record " + file.string(), folder.path());
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    ParsedRecording parsed = ParseRecording(text.str());
    EXPECT_TRUE(parsed.recording) << parsed.error;
    return parsed.recording.value_or(Recording{});
}

TEST(ChallengeRun, ACodePlaysTheLevelOfItsTerms) {
    // Mission, wave and seed, in that order, as the expectations below show.
    const LevelTerms terms{1, 4, 77};
    const Recording challenge = Recorded("--challenge " + ChallengeCodeOf(terms));
    EXPECT_EQ(challenge.mission, 1);
    EXPECT_EQ(challenge.wave, 4);
    EXPECT_EQ(challenge.seed, 77u);
    // The same level asked for without a code. The bot plays both, so equal state hashes mean that
    // the code led to the same level and the same random draws.
    const Recording direct = Recorded("--mission 1 --wave 4 --seed 77");
    // Two empty lists would agree without comparing anything, and lists of different lengths would
    // let the loop index past the end, so both cases stop the test.
    ASSERT_FALSE(challenge.checks.empty());
    ASSERT_EQ(challenge.checks.size(), direct.checks.size());
    for (size_t i = 0; i < direct.checks.size(); ++i)
        EXPECT_EQ(challenge.checks[i].hash, direct.checks[i].hash) << "second " << direct.checks[i].second;
}

TEST(ChallengeRun, AMistypedCodeIsRefusedWithTheReason) {
    std::string code = ChallengeCodeOf({1, 4, 77});
    // Swaps one character for one that surely differs: A becomes B, and anything else becomes A.
    code[2] = code[2] == 'A' ? 'B' : 'A';
    test::TempFolder folder;
    const auto log = folder.path() / "log.txt";
    const std::string command =
        fmt::format("{0} --headless --challenge {1} > {2} 2>&1", RAGBRAWL_BINARY, code, log.string());
    // The status from std::system is decoded to the program's exit code, which is 2 for a refused
    // code.
    EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2);
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("mistyped"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(code), std::string::npos) << "names the code it read";
}

}  // namespace
}  // namespace rb
