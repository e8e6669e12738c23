#pragma once
// Records a level from its first frame: created just before it, it keeps every frame's real time
// and platform pause, what the devices reported (through Input) and what the player bot gave
// (through ProgramControls), and the state hash after the frame in which each whole second of real
// time since the start is reached.
#include "engine/input/input_recorder.h"
#include "game/replay/recording.h"

namespace rb {

class Scene;

class LevelRecorder {
public:
    // The header (seed, mission, wave, profile, ...) as the level starts.
    explicit LevelRecorder(Recording header);
    ~LevelRecorder();
    LevelRecorder(const LevelRecorder&) = delete;
    LevelRecorder& operator=(const LevelRecorder&) = delete;

    void BeforeFrame(float realDelta);
    void AfterFrame(const Scene& scene);
    // The recording of the frames so far.
    const Recording& Finish();

private:
    Recording recording_;
    InputRecorder input_;
    double realSeconds_ = 0;
    int nextSecond_ = 1;
};

}  // namespace rb
