/*
 * Stamps each reported event with the index of its frame, so that a script can later repeat the
 * run from any start frame.
 */
#include "engine/input/input_recorder.h"

#include "engine/input/input.h"
#include "engine/input/scripted_input.h"

namespace rb {

InputRecorder::InputRecorder() {
    Input::AddRecorder(this);
}

InputRecorder::~InputRecorder() {
    Input::RemoveRecorder(this);
}

void InputRecorder::Record(const std::vector<InputEvent>& frameEvents) {
    for (const InputEvent& e : frameEvents) events_.emplace_back(frames_, e);
    // Frames without events count too, keeping the gaps between events.
    ++frames_;
}

void InputRecorder::ReplayInto(ScriptedInput& script, int firstFrame) const {
    for (const auto& [frame, event] : events_) script.Add(firstFrame + frame, event);
}

}  // namespace rb
