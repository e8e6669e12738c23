#pragma once
// Plays a recording back into the level it was made of: created before the level is built (it is
// the input's source, and sets the picture's size), it gives every frame its recorded real time and platform
// pause, feeds the recorded device input through Input, hands the player bot's commands to a stand-in
// (ReplayedControls) and compares the state hash wherever the recording kept one.
#include <optional>
#include <vector>

#include "engine/input/scripted_input.h"
#include "game/replay/recording.h"

namespace rb {

class Scene;

class LevelReplayer {
public:
    explicit LevelReplayer(Recording recording);

    // The recorded real time of the coming frame; the platform's pause is set as it was.
    float BeforeFrame();
    void AfterFrame(const Scene& scene);
    bool finished() const { return frame_ >= recording_.frames.size(); }

    // The bot's commands of the frame running now, in the order given.
    const ControlCommand* commands() const { return recording_.commands.data() + firstCommand_; }
    uint32_t commandCount() const;

    const Recording& recording() const { return recording_; }
    int checksCompared() const { return static_cast<int>(hashes_.size()); }
    // The replay's own state hash at every check compared so far, in order.
    const std::vector<uint64_t>& hashes() const { return hashes_; }
    // The first check whose hash differs; none while the replay is exact.
    const std::optional<HashCheck>& firstMismatch() const { return mismatch_; }

private:
    Recording recording_;
    ScriptedInput input_;
    size_t frame_ = 0;  // the coming frame; after BeforeFrame, one past the running one
    size_t firstCommand_ = 0;
    size_t nextCommand_ = 0;
    size_t check_ = 0;
    std::vector<uint64_t> hashes_;
    std::optional<HashCheck> mismatch_;
};

}  // namespace rb
