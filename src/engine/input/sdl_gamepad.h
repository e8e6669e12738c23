#pragma once
// Gamepads through SDL's game controller interface, so any pad SDL knows a mapping for reads with
// the same buttons. Pads may come and go while the game runs: the window hands each event it polls
// to HandleSdlEvent, which opens a pad when it is attached and forgets it when it goes (its held
// buttons and tilted sticks are let go). Input collects the pads' changes at the start of the frame.
#include <vector>

#include "engine/input/gamepad.h"
#include "engine/input/input_source.h"

union SDL_Event;
struct _SDL_GameController;

namespace rb {

class SdlGamepads : public InputSource {
public:
    // Starts SDL's game controller subsystem and opens every pad already attached.
    SdlGamepads();
    ~SdlGamepads() override;

    // Returns true when the event was a pad being attached or removed.
    bool HandleSdlEvent(const SDL_Event& event);
    int count() const { return static_cast<int>(pads_.size()); }

    void Feed(std::vector<InputEvent>& out) override;

private:
    void Open(int deviceIndex);
    void Close(int instanceId);

    bool started_ = false;
    std::vector<_SDL_GameController*> pads_;
    // What was last reported, so only changes are fed.
    bool buttons_[kGamepadButtonCount] = {};
    float axes_[kGamepadAxisCount] = {};
};

}  // namespace rb
