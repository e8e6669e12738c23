/*
 * Runs the command line parser on made-up argument lists and checks the options it fills in, the
 * exit code it returns and the text it prints. Parse does the shared work: it builds an argv,
 * calls ParseOptions with stderr captured and hands back all three results together. An empty exit
 * code means that the launch goes on; a set one means that it ends there, with 0 after help and
 * another value after a refusal. The seed test then passes parsed options on to LaunchSeed, which
 * settles the seed a run uses.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace rb {
namespace {

// What one call leaves behind. exitCode stays empty when the arguments were accepted and the
// program should go on.
struct Parsed {
    std::optional<int> exitCode;
    Options options;
    std::string errors;
};

// Takes the arguments by value because argv needs writable char pointers. The program name goes in
// first, as main would receive it, and before any pointer is taken, since an insert moves the
// strings.
Parsed Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "ragbrawl");
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    Parsed parsed;
    ::testing::internal::CaptureStderr();
    parsed.exitCode = ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
    parsed.errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

TEST(OptionsTest, RefusesValuesOutsideTheirRangeSayingTheRangeInWords) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const char* seconds = "a number of seconds from 0 to 1000000 (a little over 11 days)";
    const char* seed = "a whole number from 0 to 18446744073709551615 (a 64-bit unsigned value)";
    // Several rows sit just past a bound: 18446744073709551616 is one more than the largest 64-bit
    // unsigned value, and 2147483648 one more than the largest 32-bit int. "3s" and "1.5" begin
    // with a valid number, so reading only the leading digits would let them through.
    const Case cases[] = {
        {{"--seconds", "nan"}, seconds},
        {{"--seconds", "inf"}, seconds},
        {{"--seconds", "-1"}, seconds},
        {{"--seconds", "2e15"}, seconds},
        {{"--seconds", "1e16"}, seconds},
        {{"--seconds", "1e300"}, seconds},
        {{"--seconds", "3s"}, seconds},
        {{"--seed", "-1"}, seed},
        {{"--seed", "18446744073709551616"}, seed},
        {{"--seed", "1.5"}, seed},
        {{"--seed", "+7"}, seed},
        {{"--frames", "-1"}, "a whole number from 0 to 2147483647"},
        {{"--frames", "2147483648"}, "a whole number from 0 to 2147483647"},
        {{"--runs", "0"}, "a whole number from 1 to 2147483647"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = Parse(c.args);
        const std::string row = c.args[0] + " " + c.args[1];
        // A set exit code is not enough, since help sets one too, with 0; a refusal must be
        // nonzero.
        EXPECT_TRUE(parsed.exitCode && *parsed.exitCode != 0) << row;
        EXPECT_NE(std::string::npos, parsed.errors.find(c.says)) << row << ": " << parsed.errors;
        EXPECT_NE(std::string::npos, parsed.errors.find("'" + c.args[1] + "'"))
            << row << ": " << parsed.errors;
        // One short line, not a bound printed as hundreds of digits.
        EXPECT_LT(parsed.errors.size(), 200u) << row << ": " << parsed.errors;
    }
}

TEST(OptionsTest, TakesTheEdgesOfEachRange) {
    const Parsed parsed = Parse({"--seconds", "1e6", "--seed", "18446744073709551615", "--frames", "0",
                                 "--verbose", "--log-dir", "/tmp/logs"});
    ASSERT_FALSE(parsed.exitCode) << parsed.errors;
    // 1e6 and the 0.25 below are both exact as floats, so plain equality holds.
    EXPECT_EQ(1e6f, parsed.options.seconds);
    EXPECT_EQ(18446744073709551615u, parsed.options.seed);
    EXPECT_TRUE(parsed.options.verbose);
    EXPECT_EQ("/tmp/logs", parsed.options.logDir);
    EXPECT_EQ(0.25f, Parse({"--seconds", "0.25"}).options.seconds);
}

TEST(OptionsTest, OnlyAPlayersLaunchWithoutASeedTakesAFreshOne) {
    const Options given = Parse({"--seed", "7"}).options;
    const Options unseeded = Parse({}).options;
    ASSERT_TRUE(given.seedGiven);
    ASSERT_FALSE(unseeded.seedGiven);
    EXPECT_EQ(7u, LaunchSeed(given, false));
    EXPECT_EQ(7u, LaunchSeed(given, true));
    EXPECT_EQ(unseeded.seed, LaunchSeed(unseeded, true)) << "a headless run repeats";
    // The second argument says whether the run is headless. Here it is false and no seed was
    // given, so each call has to draw its own.
    const uint64_t first = LaunchSeed(unseeded, false);
    const uint64_t second = LaunchSeed(unseeded, false);
    EXPECT_NE(first, second) << "two launches, two fights";
    // Checking the larger of the two covers both.
    EXPECT_LE(std::max(first, second), UINT32_MAX) << "within a challenge code's reach";
}

TEST(OptionsTest, HelpSaysWhatASeedIs) {
    ::testing::internal::CaptureStdout();
    const Parsed parsed = Parse({"--help"});
    const std::string help = ::testing::internal::GetCapturedStdout();
    // value_or(-1) makes a missing exit code fail here instead of passing for 0.
    EXPECT_EQ(0, parsed.exitCode.value_or(-1));
    EXPECT_NE(std::string::npos, help.find("64-bit unsigned")) << help;
    EXPECT_NE(std::string::npos, help.find("--verbose")) << help;
}

}  // namespace
}  // namespace rb
