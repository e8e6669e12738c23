/*
 * Steps through a recording one frame at a time. The constructor sorts the recorded input events
 * into the scripted input by frame, then BeforeFrame moves to the next frame and marks which slice
 * of the command list belongs to it. AfterFrame hashes the scene for the frame that BeforeFrame
 * started, so the two have to be called in turn.
 */
#include "app/recording/level_replayer.h"

#include "engine/core/game_pause.h"
#include "engine/physics/physics_world.h"
#include "engine/render/screen.h"

namespace rb {

LevelReplayer::LevelReplayer(Recording recording) : recording_(std::move(recording)) {
    input_.SetTouchSupported(recording_.touch);
    hashes_.reserve(recording_.checks.size());
    if (!recording_.frames.empty()) {
        Screen::width = recording_.frames.front().width;
        Screen::height = recording_.frames.front().height;
    }
    // The events are one flat list and a frame keeps only its count: counts of 2, 0 and 1 give
    // events 0 and 1 to frame 0 and event 2 to frame 2.
    size_t event = 0;
    for (size_t f = 0; f < recording_.frames.size(); ++f)
        for (uint32_t i = 0; i < recording_.frames[f].events && event < recording_.events.size(); ++i)
            input_.Add(static_cast<int>(f), recording_.events[event++]);
}

float LevelReplayer::BeforeFrame() {
    if (finished()) return 0;
    const RecordedFrame& frame = recording_.frames[frame_++];
    if (frame.focusPaused)
        GamePause::Hold(PauseReason::FocusLost);
    else
        GamePause::Release(PauseReason::FocusLost);
    // A window of another size draws the picture its own way; the game reads the recorded one.
    Screen::width = frame.width;
    Screen::height = frame.height;
    firstCommand_ = nextCommand_;
    nextCommand_ = std::min(recording_.commands.size(), firstCommand_ + frame.commands);
    return frame.realDelta;
}

uint32_t LevelReplayer::commandCount() const {
    return static_cast<uint32_t>(nextCommand_ - firstCommand_);
}

void LevelReplayer::AfterFrame(const Scene& scene) {
    // BeforeFrame has already moved on: after its third call frame_ is 3 and the running frame is
    // 2. Signed, so that it is -1 before the first call.
    const auto running = static_cast<int64_t>(frame_) - 1;
    for (; check_ < recording_.checks.size() && recording_.checks[check_].frame <= running; ++check_) {
        const HashCheck& check = recording_.checks[check_];
        if (check.frame != running) continue;
        hashes_.push_back(PhysicsWorld::StateHash(scene));
        if (!mismatch_ && hashes_.back() != check.hash) mismatch_ = check;
    }
}

}  // namespace rb
