#pragma once
// Keeps what every source reported, frame by frame, while it lives, so that a run can be played
// again through a ScriptedInput: the same events in the same frames give the same input state.
#include <utility>
#include <vector>

#include "engine/input/input_event.h"

namespace rb {

class ScriptedInput;

class InputRecorder {
public:
    InputRecorder();
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Frames recorded so far; events are numbered from 0, the first frame after creation.
    int frames() const { return frames_; }
    const std::vector<std::pair<int, InputEvent>>& events() const { return events_; }
    // Schedules the recording into `script`, its frame 0 landing on `firstFrame` of the script.
    void ReplayInto(ScriptedInput& script, int firstFrame = 0) const;

    // Input calls this once per frame with what arrived in it.
    void Record(const std::vector<InputEvent>& frameEvents);

private:
    std::vector<std::pair<int, InputEvent>> events_;
    int frames_ = 0;
};

}  // namespace rb
