// What a player sees on stderr, run by run: the binary itself, as a shell would start it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "support/read_all.h"
#include "support/temp_folder.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string errors;  // stderr only
};

// Each run keeps a data folder of its own: the player's is not touched, and no other run holds it
// (a held folder is told on stderr).
GameRun RunGame(const std::string& environment, const std::string& args) {
    const rb::test::TempFolder data;
    const std::string command = environment + " " + RAGBRAWL_BINARY + " " + args + " --data-dir " +
                                data.path().string() + " 2>&1 >/dev/null";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.errors.append(buffer, got);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(CommandLineTest, BadRunsStopWithOneLineAndAnExitCode) {
    rb::test::TempFolder logs;
    const std::string logDir = " --log-dir " + logs.path().string();
    struct Case {
        const char* environment;
        std::string args;
        int exitCode;
        const char* says;
        int lines = 1;
    };
    const Case cases[] = {
        {"", "--headless --scene Nope" + logDir, 2, "No scene named \"Nope\"; known: Menu, Sandbox, "},
        {"", "--headless --scenario nope" + logDir, 2, "No scenario named \"nope\"; known: "},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 30" + logDir, 1,
         "[error] No display to show the window on; a run with --headless needs none"},
        {"", "--headless --seconds nan" + logDir, 105,
         "--seconds: 'nan' is not a number of seconds from 0 to", 2},  // and where to find help
    };
    for (const Case& c : cases) {
        const GameRun run = RunGame(c.environment, c.args);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.args << ": " << run.errors;
        EXPECT_NE(std::string::npos, run.errors.find(c.says)) << c.args << ": " << run.errors;
        EXPECT_EQ(c.lines, LineCount(run.errors)) << c.args << ": " << run.errors;
    }
}

TEST(CommandLineTest, AQuietRunKeepsItsLinesInTheLogFile) {
    rb::test::TempFolder logs;
    const GameRun quiet = RunGame("", "--headless --frames 10 --log-dir " + logs.path().string());
    EXPECT_EQ(0, quiet.exitCode);
    EXPECT_EQ("", quiet.errors);
    EXPECT_NE(std::string::npos,
              rb::test::ReadAll(logs.path() / "ragbrawl.log").find("[info] Ran 10 frames"));

    const GameRun verbose = RunGame("", "--headless --frames 10 --verbose --log-dir " + logs.path().string());
    EXPECT_EQ(0, verbose.exitCode);
    EXPECT_NE(std::string::npos, verbose.errors.find("Ran 10 frames")) << verbose.errors;
    EXPECT_TRUE(std::filesystem::exists(logs.path() / "ragbrawl.log.1"));
}

TEST(CommandLineTest, RunsRefusedOnTheirCommandLineLeaveTheLogAlone) {
    rb::test::TempFolder logs;
    const std::string logDir = " --log-dir " + logs.path().string();
    ASSERT_EQ(0, RunGame("", "--headless --frames 10" + logDir).exitCode);
    for (const char* refused : {"--headless --scene Nope", "--headless --scenario nope",
                                "--headless --record x.rbr", "--headless --replay /nonexistent.rbr"})
        EXPECT_EQ(2, RunGame("", refused + logDir).exitCode) << refused;
    EXPECT_NE(std::string::npos, rb::test::ReadAll(logs.path() / "ragbrawl.log").find("[info] Ran 10 frames"))
        << "the last real session's log is still the current one";
    EXPECT_FALSE(std::filesystem::exists(logs.path() / "ragbrawl.log.1"));
}

// The D-Bus library SDL loads for a window leaks at exit, which a sanitizer build would report on
// stderr and in the exit code; the game's own leaks are caught by every other run.
const std::string kNoSystemLeakReport = "ASAN_OPTIONS=detect_leaks=0";

// On a machine without a sound card (this project's CI) the one line is the game's own; the sound
// drivers' lines and the display probes' stay off stderr. With a sound card nothing is printed.
TEST(CommandLineTest, AWindowedRunPrintsAtMostTheOneSoundLine) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs xvfb-run";
    rb::test::TempFolder logs;
    const std::string args = "--frames 30 --log-dir " + logs.path().string();
    GameRun run;
    // A busy machine can fail to start the display: try again before calling it a failure.
    for (int attempt = 0; attempt < 3 && run.exitCode != 0; ++attempt)
        run = RunGame(kNoSystemLeakReport + " xvfb-run -a -s '-screen 0 640x360x24'", args);
    ASSERT_EQ(0, run.exitCode) << run.errors;
    EXPECT_LE(LineCount(run.errors), 1) << run.errors;
    if (!run.errors.empty()) {
        EXPECT_EQ(0u, run.errors.find("[warning] Sound: ")) << run.errors;
    }
}

}  // namespace
