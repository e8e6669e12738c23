#pragma once
// What the command line asks for.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace rb {

struct Options {
    bool headless = false;
    int frames = 0;     // 0: until the window closes (headless: 600, or a scenario's own end)
    float seconds = 0;  // game seconds to run (0 to kMaxSeconds), overrides frames when set
    uint64_t seed = 1;
    bool seedGiven = false;  // --seed was on the command line
    std::string scene;       // scene name; empty opens the default scene
    std::string scenario;    // a registered headless scenario
    std::string report;      // JSON file (or folder, for scenarios that write many files)
    std::string pictures;    // folder a scenario writes its pictures into, when it takes any
    std::string lang;        // "ru" or "en"; empty follows the system
    bool touchUi = false;
    std::string dataDir;    // save folder; empty uses $XDG_DATA_HOME/ragbrawl
    std::string logDir;     // log folder; empty uses $XDG_STATE_HOME/ragbrawl
    std::string configDir;  // settings folder; empty uses $XDG_CONFIG_HOME/ragbrawl
    bool verbose = false;   // debug lines on stderr too
    bool noAds = false;     // no adverts between levels
    int runs = 1;
    int mission = 0;          // the level scenario's mission number
    int wave = 0;             // the wave the level starts at; 0 keeps the profile's
    bool bot = false;         // the player bot plays the user's fighter
    int pictureWidth = 1280;  // the offscreen target of headless runs, in pixels
    int pictureHeight = 720;
    std::string record;     // file to record the level into (with mission or challenge)
    std::string replay;     // recording to play back
    std::string challenge;  // challenge code of the level to play
};

// A bound that keeps every frame count derived from the seconds well inside 64 bits.
inline constexpr double kMaxSeconds = 1e6;

// The options of the command line on `app`, each writing into `options`: --help, the manual page
// and the parser all read this one list.
void DescribeOptions(CLI::App& app, Options& options);
// "ragbrawl <version> (source commit <commit>)": what --version prints.
std::string VersionLine();
// The run's seed: --seed's; else a headless run's default, which repeats, or for a player's windowed
// launch a fresh one below 2^32, so every launch plays fights of its own and each has a challenge code.
uint64_t LaunchSeed(const Options& options, bool headless);

// Parses argv; returns the exit code to stop with when parsing ends the program (help, errors).
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace rb
