#pragma once
// A level started from the command line: --mission N [--wave W] [--seed S] [--bot], --challenge
// CODE, or --replay FILE; any of them but a replay recorded with --record FILE. It loads the
// level's scene before the first frame, puts the player bot (or its stand-in in a replay) in it,
// and around every frame records or replays. Headless, the run ends with the level (won, lost, the
// user's fighter knocked out, out of time) or with the recording replayed; in a window, a recording
// stops when the level's scene is left and a replay ends the run when it is played out.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/recording/frame_hooks.h"
#include "app/scenarios/level_watch.h"
#include "game/replay/recording.h"

namespace rb {

struct Options;
class LevelRecorder;
class LevelReplayer;

class LevelRun : public FrameHooks {
public:
    // Whether the options ask for a level run.
    static bool Wanted(const Options& options);
    // The recording --replay names; nothing, with the reason in `error`, when it cannot be read or
    // comes from another build.
    static std::optional<Recording> ReadReplay(const std::string& path, std::string& error);
    // Nothing, with the reason in `error`, when the options cannot start one (no such mission, a
    // mistyped challenge code); `replay` is what ReadReplay read for --replay.
    static std::unique_ptr<LevelRun> Start(const Options& options, bool headless,
                                           std::optional<Recording> replay, std::string& error);
    ~LevelRun() override;

    float BeforeFrame(float measured) override;
    bool AfterFrame() override;
    // Writes the recording (once) and adds the run's figures; false when the file could not be written.
    bool Finish(nlohmann::ordered_json& figures);
    // A replay that went another way: the exit code to stop with; 0 otherwise.
    int exitCode() const;

private:
    LevelRun(bool headless, std::string scene);
    void StopRecording();

    const bool headless_;
    const std::string scene_;
    std::string recordPath_;
    std::unique_ptr<LevelRecorder> recorder_;
    std::unique_ptr<LevelReplayer> replayer_;
    std::optional<bool> written_;
    LevelWatch watch_;
};

}  // namespace rb
