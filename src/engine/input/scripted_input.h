#pragma once
// Input by script, for tests, bots and replays: events are given the frame they happen in, counted
// from 0 as the frames this source has been asked for. It registers with Input while it lives.
//   ScriptedInput script;
//   script.PressKey(0, KeyCode::D);
//   script.ReleaseKey(30, KeyCode::D);
//   script.TouchDown(40, 0, {100, 500});
#include <map>
#include <vector>

#include "engine/input/input_source.h"

namespace rb {

class ScriptedInput : public InputSource {
public:
    ScriptedInput();

    void Add(int frame, const InputEvent& event);
    void PressKey(int frame, KeyCode key) { Add(frame, InputEvent::KeyDown(key)); }
    void ReleaseKey(int frame, KeyCode key) { Add(frame, InputEvent::KeyUp(key)); }
    void PressButton(int frame, int button) { Add(frame, InputEvent::ButtonDown(button)); }
    void ReleaseButton(int frame, int button) { Add(frame, InputEvent::ButtonUp(button)); }
    void MovePointer(int frame, Vec2 position) { Add(frame, InputEvent::PointerTo(position)); }
    void Scroll(int frame, Vec2 notches) { Add(frame, InputEvent::Scroll(notches)); }
    void TouchDown(int frame, int fingerId, Vec2 position) {
        Add(frame, InputEvent::TouchDown(fingerId, position));
    }
    void TouchMove(int frame, int fingerId, Vec2 position) {
        Add(frame, InputEvent::TouchMove(fingerId, position));
    }
    void TouchUp(int frame, int fingerId, Vec2 position) {
        Add(frame, InputEvent::TouchUp(fingerId, position));
    }
    // A finger put down at `from` in `frame`, moved in a straight line to reach `to` after
    // `moveFrames` frames, and lifted there in the frame after.
    void TouchDrag(int frame, int fingerId, Vec2 from, Vec2 to, int moveFrames);

    // The frame the next Feed serves: scripting at frame() happens in the coming frame.
    int frame() const { return frame_; }
    // True once every scripted event has been fed.
    bool finished() const { return events_.empty(); }
    void SetTouchSupported(bool supported) { touchSupported_ = supported; }

    void Feed(std::vector<InputEvent>& out) override;
    bool touchSupported() const override { return touchSupported_; }

private:
    std::multimap<int, InputEvent> events_;  // equal frames keep the order they were added in
    int frame_ = 0;
    bool touchSupported_ = false;
};

}  // namespace rb
