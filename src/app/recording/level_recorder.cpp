/*
 * Builds a Recording frame by frame. BeforeFrame opens an entry, commands given meanwhile are
 * counted on it, AfterFrame adds periodic physics hashes, and Finish sorts the input events in.
 */
#include "app/recording/level_recorder.h"

#include "app/recording/program_controls.h"
#include "engine/core/game_pause.h"
#include "engine/physics/physics_world.h"
#include "engine/render/screen.h"

namespace rb {

LevelRecorder::LevelRecorder(Recording header) : recording_(std::move(header)) {
    ProgramControls::Listen([this](const ControlCommand& command) {
        if (recording_.frames.empty()) return;  // given outside a recorded frame
        recording_.commands.push_back(command);
        ++recording_.frames.back().commands;
    });
}

// The listener holds `this`, so it has to be removed before the recorder goes.
LevelRecorder::~LevelRecorder() {
    ProgramControls::Listen(nullptr);
}

void LevelRecorder::BeforeFrame(float realDelta) {
    recording_.frames.push_back(
        {realDelta, GamePause::IsHeld(PauseReason::FocusLost), Screen::width, Screen::height, 0, 0});
}

void LevelRecorder::AfterFrame(const Scene& scene) {
    if (recording_.frames.empty()) return;
    realSeconds_ += recording_.frames.back().realDelta;
    if (realSeconds_ < nextSecond_) return;
    // At most one check per whole second: a long frame that ends at 3.4 s records second 3 and
    // sets the next to 4.
    const int second = static_cast<int>(realSeconds_);
    recording_.checks.push_back(
        {second, static_cast<int64_t>(recording_.frames.size()) - 1, PhysicsWorld::StateHash(scene)});
    nextSecond_ = second + 1;
}

const Recording& LevelRecorder::Finish() {
    // Input numbers its frames from the recorder's creation, as the frames here are.
    recording_.events.clear();
    for (RecordedFrame& frame : recording_.frames) frame.events = 0;
    for (const auto& [frame, event] : input_.events()) {
        // Events from outside the recorded frames are dropped.
        if (frame < 0 || static_cast<size_t>(frame) >= recording_.frames.size()) continue;
        recording_.events.push_back(event);
        ++recording_.frames[static_cast<size_t>(frame)].events;
    }
    return recording_;
}

}  // namespace rb
