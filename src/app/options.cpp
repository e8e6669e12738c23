/*
 * Describes the command line as a CLI11 app whose options write straight into an Options object,
 * parses argv through it and chooses the run's seed. The validators see the raw text before CLI11
 * converts it; they return an empty string to accept it or a message to refuse it. ParseOptions
 * must run before LaunchSeed, because it records whether --seed was given and LaunchSeed decides
 * by that.
 */
#include "app/options.h"

#include "ragbrawl_build_id.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>

namespace rb {

namespace {
// CLI11's own range checks print their bounds as doubles (a 309-digit number for "any"); these say
// the range in words and refuse what a plain conversion would let through (nan, inf, "-1" wrapped
// into an unsigned value).
CLI::Validator WholeNumberIn(uint64_t min, uint64_t max, std::string_view note = {}) {
    // The same words serve as the refusal message and as the validator's description, which --help
    // and the manual page print after the type.
    const std::string range = fmt::format("a whole number from {0} to {1}{2}", min, max, note);
    // The bounds and the text are captured by value because the validator lives on in the app
    // after this function returns.
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            // Signs, spaces and empty text are refused here, since strtoull would skip blanks and
            // turn "-1" into a huge value.
            const bool digitsOnly =
                !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
            // strtoull sets errno on overflow but does not clear it on success, so an old ERANGE
            // would refuse a good number. The check matters for --seed: 18446744073709551616 comes
            // back as the largest 64-bit value, which lies within its bounds.
            errno = 0;
            const unsigned long long value = digitsOnly ? std::strtoull(text.c_str(), nullptr, 10) : 0;
            if (!digitsOnly || errno == ERANGE || value < min || value > max)
                return fmt::format("'{0}' is not {1}", text, range);
            return {};
        },
        range);
}

CLI::Validator SecondsInRange() {
    // With kMaxSeconds at 1e6 this reads "from 0 to 1000000 (a little over 11 days)", as 1000000 /
    // 86400 is about 11.57.
    const std::string range =
        fmt::format("a number of seconds from 0 to {0:.0f} (a little over {1:.0f} days)", kMaxSeconds,
                    std::floor(kMaxSeconds / 86400));
    return CLI::Validator(
        [=](std::string& text) -> std::string {
            char* end = nullptr;
            const double value = text.empty() ? NAN : std::strtod(text.c_str(), &end);
            // The order matters: empty text leaves `end` null, and its NAN stops the test before
            // `end` is read. A leftover character, as in "5s", is refused, while "1e3" passes as
            // 1000.
            if (!std::isfinite(value) || *end != '\0' || value < 0 || value > kMaxSeconds)
                return fmt::format("'{0}' is not {1}", text, range);
            return {};
        },
        range);
}

// Upper bound for the options stored in an int, so text that passes the check also fits its field.
constexpr uint64_t kIntMax = std::numeric_limits<int>::max();
}  // namespace

// The app keeps references to the fields of `o`, so `o` must outlive it. A field whose option is
// not given keeps the value it had, which is how the defaults in Options survive parsing.
void DescribeOptions(CLI::App& app, Options& o) {
    app.description("Ragbrawl: a ragdoll fighting sandbox");
    app.set_version_flag("--version", VersionLine());
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--frames", o.frames, "Frames to run")->check(WholeNumberIn(0, kIntMax));
    app.add_option("--seconds", o.seconds, "Game seconds to run")->check(SecondsInRange());
    app.add_option("--seed", o.seed, "Seed of the random generator")
        ->check(WholeNumberIn(0, std::numeric_limits<uint64_t>::max(), " (a 64-bit unsigned value)"));
    app.add_option("--scene", o.scene, "Scene to open");
    app.add_option("--scenario", o.scenario, "Scripted headless run");
    app.add_option("--report", o.report, "Where to write the run's figures (JSON)");
    app.add_option("--lang", o.lang, "Language of the texts")->check(CLI::IsMember({"ru", "en"}));
    app.add_flag("--touch-ui", o.touchUi, "Show the on-screen controls");
    app.add_option("--pictures", o.pictures, "Folder for a scenario's pictures")
        ->check(CLI::ExistingDirectory);
    app.add_option("--picture-width", o.pictureWidth, "Width of a headless run's pictures")
        ->check(WholeNumberIn(64, 8192));
    app.add_option("--picture-height", o.pictureHeight, "Height of a headless run's pictures")
        ->check(WholeNumberIn(64, 8192));
    app.add_flag("--no-ads", o.noAds, "Show no adverts between levels");
    app.add_option("--data-dir", o.dataDir, "Folder of the saved profile");
    app.add_option("--log-dir", o.logDir, "Folder of the log file (default $XDG_STATE_HOME/ragbrawl)");
    app.add_option("--config-dir", o.configDir, "Folder of the settings (default $XDG_CONFIG_HOME/ragbrawl)");
    app.add_flag("--verbose", o.verbose,
                 "Print the debug lines on stderr too (the log file always has them)");
    app.add_option("--runs", o.runs, "Repetitions of a scenario with successive seeds")
        ->check(WholeNumberIn(1, kIntMax));
    app.add_option("--mission", o.mission, "Mission to play (or the level scenario plays)")
        ->check(WholeNumberIn(1, kIntMax));
    app.add_option("--wave", o.wave, "Wave a mission starts at")->check(WholeNumberIn(1, kIntMax));
    app.add_flag("--bot", o.bot, "The player bot plays your fighter");
    auto* record =
        app.add_option("--record", o.record, "Record the level (of --mission or --challenge) into a file");
    auto* replay =
        app.add_option("--replay", o.replay, "Play back a recorded level and check it replays exactly");
    auto* challenge = app.add_option("--challenge", o.challenge, "Play the level of a challenge code");
    // Excluding by name looks the option up among those already added and throws if it is not
    // there, so these lines must stay below the registrations. CLI11 applies an exclusion both
    // ways, so one side is enough. --record with --mission, --bot or --challenge stays allowed.
    replay->excludes(record)
        ->excludes(challenge)
        ->excludes("--mission")
        ->excludes("--wave")
        ->excludes("--bot");
    // A challenge stands without --mission, --wave and --seed, so giving any of them beside it is
    // an error rather than a silent override.
    challenge->excludes("--mission")->excludes("--wave")->excludes("--seed");
    for (auto* level : {record, replay, challenge}) level->excludes("--scenario");
}

std::string VersionLine() {
    return fmt::format("ragbrawl {0} (source commit {1})", RAGBRAWL_VERSION, RAGBRAWL_SOURCE_COMMIT);
}

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App app;
    DescribeOptions(app, o);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version also arrive here as exceptions. exit() prints their text or the
        // error and returns the code: zero for those two, nonzero for a real error.
        return app.exit(e);
    }
    // The value alone cannot tell "--seed 1" from the default of 1, so the count is kept. It is
    // set only after a successful parse.
    o.seedGiven = app.count("--seed") > 0;
    return std::nullopt;
}

uint64_t LaunchSeed(const Options& options, bool headless) {
    // Without --seed a headless run gets the default 1 each time, while a windowed one goes on to
    // draw a number. "--seed 1" gives 1 in both.
    if (options.seedGiven || headless) return options.seed;
    std::random_device entropy;
    return entropy();
}

}  // namespace rb
