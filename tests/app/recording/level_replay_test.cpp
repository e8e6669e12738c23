// RecordedRun levels through the game binary: a bot level is a function of its seed, mission, profile
// and input, so its replay matches at every second; a change to the input shows at the second it
// is made; a recording the build cannot trust is refused.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "content/missions/mission_catalog.h"
#include "engine/input/key_code.h"
#include "game/replay/recording.h"
#include "support/headless_report.h"
#include "support/temp_folder.h"

namespace rb {
namespace {

// The first terrain waves mission.
constexpr int kWavesMission = 1;
// Lays a sword by the user, which the bot takes and strikes with.
constexpr int kSwordMission = 2;

// A file that cannot be opened reads as an empty string: nothing is thrown here, so the caller
// meets the failure later, as text that does not parse or does not contain what it looks for.
std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before a test starts the game on it. Opening also truncates, so a test may write one name again
// for its next case.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

struct RecordedRun {
    Recording recording;
    std::string finalHash;  // the state hash after the last frame, as the run reports it
};

// `seconds` of play at most; 0 plays the level to its end.
RecordedRun RecordRun(const std::filesystem::path& file, int wave, int seed, int mission, int seconds) {
    test::TempFolder report;
    const nlohmann::json figures = test::HeadlessReport(
        fmt::format("--mission {0} --wave {1} --seed {2} --bot --record {3}{4}", mission, wave, seed,
                    file.string(), seconds > 0 ? fmt::format(" --seconds {0}", seconds) : ""),
        report.path());
    ParsedRecording parsed = ParseRecording(ReadText(file));
    EXPECT_TRUE(parsed.recording) << parsed.error;
    return {parsed.recording.value_or(Recording{}),
            figures.is_object() ? figures.value("state_hash", std::string{}) : std::string{}};
}

Recording Record(const std::filesystem::path& file, int wave, int seed, int mission = kWavesMission) {
    return RecordRun(file, wave, seed, mission, 0).recording;
}

// The replay's figures, and the state hash after its last frame as `final_hash`.
nlohmann::json Replay(const std::filesystem::path& file) {
    test::TempFolder report;
    // A replay that differs ends with exit code 3; the report says where.
    const std::string command = fmt::format("{0} --headless --replay {1} --report {2} > /dev/null 2>&1",
                                            RAGBRAWL_BINARY, file.string(), report.path().string());
    const int status = std::system(command.c_str());
    std::ifstream result(report.path() / "report.json");
    nlohmann::json figures = nlohmann::json::parse(result, nullptr, false);
    const bool exact = figures.is_object() && figures["replay"].value("exact", false);
    EXPECT_EQ(WEXITSTATUS(status), exact ? 0 : 3) << command;
    if (!figures.is_object()) return nlohmann::json{};
    nlohmann::json replay = figures["replay"];
    replay["final_hash"] = figures.value("state_hash", "");
    return replay;
}

TEST(LevelReplay, TwoBotRunsOfAWaveLevelAgreeAtEverySecond) {
    test::TempFolder folder;
    const Recording first = Record(folder.path() / "a.rbr", 3, 4);
    const Recording second = Record(folder.path() / "b.rbr", 3, 4);
    ASSERT_GE(first.checks.size(), 3u);
    // The loop indexes both lists by the first one's size, so unequal lengths must end the test
    // here.
    ASSERT_EQ(first.checks.size(), second.checks.size());
    for (size_t i = 0; i < first.checks.size(); ++i) {
        EXPECT_EQ(first.checks[i].second, second.checks[i].second);
        // Comparing hash by hash, rather than the last one alone, names the seconds at which the
        // two runs part.
        EXPECT_EQ(first.checks[i].hash, second.checks[i].hash) << "second " << first.checks[i].second;
    }
    EXPECT_EQ(first.commands, second.commands);
    EXPECT_NE(first.checks.back().hash, Record(folder.path() / "c.rbr", 3, 5).checks.back().hash)
        << "another seed, another level";
}

TEST(LevelReplay, ABotTakingAndAimingAWeaponReplaysExactly) {
    test::TempFolder folder;
    const auto file = folder.path() / "sword.rbr";
    const Recording recording = Record(file, 1, 1, kSwordMission);
    // Looks for a command kind among those recorded. Without a Take and an Aim in the recording,
    // an exact replay would say nothing about weapons.
    const auto given = [&](ControlKind kind) {
        return std::any_of(recording.commands.begin(), recording.commands.end(),
                           [kind](const ControlCommand& command) { return command.kind == kind; });
    };
    EXPECT_TRUE(given(ControlKind::Take));
    EXPECT_TRUE(given(ControlKind::Aim));
    EXPECT_TRUE(Replay(file).value("exact", false));
}

TEST(LevelReplay, TwentyRecordedBotLevelsReplayExactly) {
    test::TempFolder folder;
    for (int seed = 1; seed <= 4; ++seed)
        for (int wave = 1; wave <= 5; ++wave) {
            const auto file = folder.path() / fmt::format("w{0}s{1}.rbr", wave, seed);
            const Recording recording = Record(file, wave, seed);
            // A recording without hashes would leave the replay nothing to compare, and the count
            // below would match as 0 against 0.
            ASSERT_FALSE(recording.checks.empty()) << file;
            const nlohmann::json replay = Replay(file);
            EXPECT_TRUE(replay.value("exact", false)) << file << ": " << replay.dump();
            // The replay must have compared as many hashes as were recorded; one that stopped
            // early could otherwise still call itself exact.
            EXPECT_EQ(replay.value("hash_checks", 0), static_cast<int>(recording.checks.size())) << file;
        }
}

// Every mission at an early, a middle and a late wave, a few seeds each, each level cut after
// kWideSeconds of play: ctest runs the mission and wave pairs side by side. Among the seeds are
// fights where the bot's looking once changed the level (its probes made the shapes and joints
// waiting in the physics sooner than the level would; the replay, with no bot, went another way).
constexpr int kMissions = 12;
constexpr int kWideSeconds = 20;
constexpr int kWideSeeds[] = {1, 6, 27};

class EveryMissionReplay : public testing::TestWithParam<std::tuple<int, int>> {};

TEST(LevelReplay, TheWideReplayCoversEveryMission) {
    std::vector<int> numbers;
    for (const MissionDef& mission : MissionCatalog::All()) numbers.push_back(mission.number);
    std::vector<int> covered(kMissions);
    std::iota(covered.begin(), covered.end(), 1);
    EXPECT_EQ(numbers, covered);
}

TEST_P(EveryMissionReplay, BotLevelsReplayExactly) {
    const auto [mission, wave] = GetParam();
    test::TempFolder folder;
    for (const int seed : kWideSeeds) {
        const auto file = folder.path() / fmt::format("s{0}.rbr", seed);
        const RecordedRun recorded = RecordRun(file, wave, seed, mission, kWideSeconds);
        const nlohmann::json replay = Replay(file);
        EXPECT_TRUE(replay.value("exact", false)) << "seed " << seed << ": " << replay.dump();
        EXPECT_EQ(replay.value("hash_checks", 0), static_cast<int>(recorded.recording.checks.size()))
            << "seed " << seed;
        // Also for a level over within its first second, which keeps no check.
        EXPECT_EQ(replay.value("final_hash", ""), recorded.finalHash) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(AllMissions, EveryMissionReplay,
                         testing::Combine(testing::Range(1, kMissions + 1), testing::Values(1, 5, 10)),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& level) {
                             return fmt::format("Mission{0}Wave{1}", std::get<0>(level.param),
                                                std::get<1>(level.param));
                         });

// The recording's text with `line` put in place of the `entry`-th line starting with `kind`, or
// after it when `insert`; the frame it belongs to goes into `frame`.
std::string Changed(const std::string& text, std::string_view kind, int entry, const std::string& line,
                    bool insert, int64_t& frame) {
    std::istringstream in(text);
    std::string out, current;
    // Starts at -1 so that the first "frame " line makes it 0, which numbers frames from zero.
    // Counting ends once the change is made, leaving the index of the frame that holds it.
    frame = -1;
    int seen = 0;
    bool done = false;
    while (std::getline(in, current)) {
        if (current.rfind("frame ", 0) == 0 && !done) ++frame;
        // The count goes up just for lines with the wanted beginning, because && stops before
        // seen++ on the others. Entry 2 is thus the third such line. When there are too few, the
        // text comes back unchanged and `frame` is the last frame's index.
        if (!done && current.rfind(kind, 0) == 0 && seen++ == entry) {
            done = true;
            out += (insert ? current + "\n" : "") + line + "\n";
            continue;
        }
        out += current + "\n";
    }
    return out;
}

TEST(LevelReplay, AChangedInputIsCaughtAtTheSecondItChanges) {
    constexpr int kFramesAhead = 6;
    test::TempFolder folder;
    const auto original = folder.path() / "level.rbr";
    const Recording recording = Record(original, 2, 1);
    const std::string text = ReadText(original);
    const int keyD = static_cast<int>(KeyCode::D);
    struct Case {
        const char* what;
        std::string kind, line;
        bool insert;
    } cases[] = {
        {"a punch turned into a jump", "control punch", "control jump 00000000 00000000", false},
        {"a stick pushed the other way", "control move 3f800000", "control move bf800000 00000000", false},
        {"a key pressed on the keyboard", "frame", fmt::format("input key {0} 0 0 1 00000000 00000000", keyD),
         true},
        {"a frame that took longer", "frame", "frame 3d4ccccd 0", false},
    };
    for (const Case& c : cases) {
        const int entries = static_cast<int>(std::count_if(
            recording.commands.begin(), recording.commands.end(), [&](const ControlCommand& command) {
                // The lines the case can change: punches, or the stick pushed to the right.
                return c.kind == "control punch"
                           ? command.kind == ControlKind::Punch
                           : command.kind == ControlKind::Move && command.value.x == 1.0f;
            }));
        // From half way through the level, where the fight is on (and round to its start for a
        // short level), the first change a few frames before a hash is taken: the physics hears
        // of a frame's input in the next step. A change can come while it makes no difference (a
        // stick pushed while the fighter lies stunned): then the next entry is tried, a few at most,
        // and one must part the replay at the second it was made in.
        const int count = c.kind == "frame" ? static_cast<int>(recording.frames.size()) : entries;
        const auto changed = folder.path() / "changed.rbr";
        constexpr int kReplaysAtMost = 6;
        int replays = 0;
        bool caught = false;
        for (int tried = 0; tried < count && replays < kReplaysAtMost && !caught; ++tried) {
            const int entry = (count / 2 + tried) % count;
            int64_t frame = 0;
            const std::string changedText = Changed(text, c.kind, entry, c.line, c.insert, frame);
            int expected = -1;
            for (const HashCheck& check : recording.checks)
                if (check.frame >= frame) {
                    if (check.frame - frame >= kFramesAhead) expected = check.second;
                    break;
                }
            if (expected < 0) continue;
            WriteText(changed, changedText);
            ++replays;
            const nlohmann::json replay = Replay(changed);
            // A change that shows only later (a key pressed in mid-air) parts the replay later.
            if (replay.value("exact", true)) continue;
            caught = replay.value("first_mismatch_second", -1) == expected;
        }
        EXPECT_TRUE(caught) << c.what << ": none of " << replays
                            << " changes parted the replay at its second";
    }
    EXPECT_TRUE(Replay(original).value("exact", false));
}

TEST(LevelReplay, ARecordingTheBuildCannotTrustIsRefusedWithTheReason) {
    test::TempFolder folder;
    const auto original = folder.path() / "level.rbr";
    Record(original, 1, 1);
    std::string text = ReadText(original);
    // The end of the line is searched from here, so the first case swaps the build line and keeps
    // the rest of the recording byte for byte.
    const size_t build = text.find("build ");
    struct Case {
        std::string text, says;
    } cases[] = {
        {text.substr(0, build) + "build 0.0.9+elsewhere" + text.substr(text.find('\n', build)),
         "recorded by build 0.0.9+elsewhere"},
        {text.substr(0, text.size() / 2), "is not a whole recording"},
        {"", "is not a whole recording"},
    };
    for (const Case& c : cases) {
        const auto file = folder.path() / "refused.rbr";
        WriteText(file, c.text);
        const auto log = folder.path() / "log.txt";
        const std::string command = fmt::format("{0} --headless --replay {1} > {2} 2>&1", RAGBRAWL_BINARY,
                                                file.string(), log.string());
        // Exit code 2 is a refusal, distinct from 3, which Replay expects of a recording that was
        // played and differed.
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2) << c.says;
        EXPECT_NE(ReadText(log).find(c.says), std::string::npos) << ReadText(log);
    }
}

// What is no recording file is refused before anything is read from it: a FIFO nobody writes to, an
// endless device or a file of gigabytes would otherwise hang the run or fill the memory.
TEST(LevelReplay, AReplayOfWhatIsNoRecordingFileIsRefusedAtOnce) {
    test::TempFolder folder;
    const auto named = [&](const char* name) { return folder.path() / name; };
    std::filesystem::create_directory(named("folder"));
    ASSERT_EQ(mkfifo(named("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", named("zero"));
    { std::ofstream(named("huge")) << "ragbrawl recording 1\n"; }
    std::filesystem::resize_file(named("huge"), 100 * 1024 * 1024);  // sparse: nothing is written
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"folder", "is a folder"},
        {"fifo", "is a FIFO, not a file"},
        {"zero", "is a device, not a file"},
        {"huge", "is larger than 64 MB"},
    };
    for (const Case& c : cases) {
        const auto log = named("log.txt");
        // A hang shows as the timeout's own exit code rather than as a test that never ends.
        const std::string command = fmt::format("timeout 20 {0} --headless --replay {1} > {2} 2>&1",
                                                RAGBRAWL_BINARY, named(c.name).string(), log.string());
        EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 2) << c.name << ": " << ReadText(log);
        EXPECT_NE(ReadText(log).find(named(c.name).string() + " " + c.says), std::string::npos)
            << ReadText(log);
    }
}

}  // namespace
}  // namespace rb
