/*
 * Holds events keyed by frame and hands over the due ones at each Feed, whose calls alone advance
 * the script's clock.
 */
#include "engine/input/scripted_input.h"

#include "engine/input/input.h"

namespace rb {

ScriptedInput::ScriptedInput() {
    Input::AddSource(this);
}

void ScriptedInput::Add(int frame, const InputEvent& event) {
    events_.emplace(frame, event);
}

void ScriptedInput::TouchDrag(int frame, int fingerId, Vec2 from, Vec2 to, int moveFrames) {
    TouchDown(frame, fingerId, from);
    // From frame 10 with moveFrames 4, moves fall in frames 11 to 14 and the lift in 15. Zero
    // skips the loop and its division.
    for (int i = 1; i <= moveFrames; ++i)
        TouchMove(frame + i, fingerId,
                  Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(moveFrames)));
    TouchUp(frame + moveFrames + 1, fingerId, to);
}

void ScriptedInput::Feed(std::vector<InputEvent>& out) {
    // Events scripted for frames already gone are late, not lost.
    const auto end = events_.upper_bound(frame_);
    for (auto it = events_.begin(); it != end; ++it) out.push_back(it->second);
    events_.erase(events_.begin(), end);
    ++frame_;
}

}  // namespace rb
