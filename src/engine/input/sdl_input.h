#pragma once
// The platform's keyboard, mouse and touch screen, read from SDL events. The window hands each
// event it polls to HandleSdlEvent; the Input facade collects them at the start of the frame.
// Mouse and touch positions are converted to drawable pixels, so high-DPI windows agree with the
// renderer.
#include <cstdint>
#include <vector>

#include "engine/input/input_source.h"

union SDL_Event;

namespace rb {

class SdlInput : public InputSource {
public:
    SdlInput();

    // Returns true when the event was keyboard, mouse, touch or focus input.
    bool HandleSdlEvent(const SDL_Event& event);

    void Feed(std::vector<InputEvent>& out) override;
    // A touch screen is attached (touch pads do not count: they move the mouse).
    bool touchSupported() const override;

private:
    struct Finger {
        int64_t device;
        int64_t finger;
        int id;
    };
    // Small finger ids from SDL's device-wide ones: the lowest free number.
    int FingerIdFor(int64_t device, int64_t finger);
    int ReleaseFinger(int64_t device, int64_t finger);
    int FindFinger(int64_t device, int64_t finger) const;

    std::vector<InputEvent> pending_;
    std::vector<Finger> fingers_;
};

}  // namespace rb
