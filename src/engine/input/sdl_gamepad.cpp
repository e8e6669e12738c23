/*
 * Merges the attached SDL game controllers into one virtual pad and reports its changes as input
 * events. Attach and remove events only alter the list of open pads; button and axis state is
 * polled from SDL in Feed, compared with what was last reported, and turned into events where it
 * differs. A removal therefore queues nothing itself: the next Feed finds the pad's buttons no
 * longer held and sends the releases. Polling returns the state SDL last updated, so its events
 * must be pumped before Feed for fresh values.
 */
#include "engine/input/sdl_gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace rb {

namespace {
// In the order of GamepadButton and GamepadAxis.
constexpr SDL_GameControllerButton kButtons[kGamepadButtonCount] = {SDL_CONTROLLER_BUTTON_A,
                                                                    SDL_CONTROLLER_BUTTON_B,
                                                                    SDL_CONTROLLER_BUTTON_X,
                                                                    SDL_CONTROLLER_BUTTON_Y,
                                                                    SDL_CONTROLLER_BUTTON_BACK,
                                                                    SDL_CONTROLLER_BUTTON_GUIDE,
                                                                    SDL_CONTROLLER_BUTTON_START,
                                                                    SDL_CONTROLLER_BUTTON_LEFTSTICK,
                                                                    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                                                                    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                                    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                                    SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                                    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                                    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                                    SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
constexpr SDL_GameControllerAxis kAxes[kGamepadAxisCount] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

// SDL's sticks point y down; ours up.
float AxisValue(SDL_GameController* pad, size_t axis) {
    // SDL axes run from -32768 to 32767, so a stick pushed fully left divides to about -1.00003
    // and the clamp brings it back to -1.
    const float raw =
        std::clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, kAxes[axis])) / 32767.0f, -1.0f, 1.0f);
    const bool vertical =
        kAxes[axis] == SDL_CONTROLLER_AXIS_LEFTY || kAxes[axis] == SDL_CONTROLLER_AXIS_RIGHTY;
    return vertical ? -raw : raw;
}
}  // namespace

SdlGamepads::SdlGamepads() {
    // SDL counts the starts of a subsystem; started_ records whether the destructor owes a
    // matching quit.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        Log::Warning("No gamepads: {0}", SDL_GetError());
        return;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
    // The early return above leaves the object unregistered when SDL could not start.
    Input::AddSource(this);
}

SdlGamepads::~SdlGamepads() {
    // The pads must be closed while the subsystem that owns them still runs.
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    // Device indices shift as pads come and go, while an instance id stays with a pad as long as
    // it is attached. Comparing ids keeps a pad opened by the constructor from being listed twice
    // when SDL also announces it with an added event.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning("Cannot open gamepad {0}: {1}", deviceIndex, SDL_GetError());
        return;
    }
    pads_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    Log::Info("Gamepad attached: {0}", name ? name : "unnamed");
}

void SdlGamepads::Close(int instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == instanceId;
    });
    // Joysticks that Open skipped or could not open have no entry here.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    Log::Info("Gamepad removed");
}

bool SdlGamepads::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // SDL fills this field with a device index for an added pad but with an instance id
            // for a removed one, so the two calls are not interchangeable.
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            return true;
        default:
            return false;
    }
}

void SdlGamepads::Feed(std::vector<InputEvent>& out) {
    // Several pads read as one: a button is held on any, an axis goes the furthest any goes.
    for (size_t b = 0; b < kGamepadButtonCount; ++b) {
        // With no pads left this stays false, which releases whatever the last one held.
        bool held = false;
        for (SDL_GameController* pad : pads_)
            held = held || SDL_GameControllerGetButton(pad, kButtons[b]) != 0;
        if (held == buttons_[b]) continue;
        buttons_[b] = held;
        out.push_back(InputEvent::PadButton(static_cast<GamepadButton>(b), held));
    }
    for (size_t a = 0; a < kGamepadAxisCount; ++a) {
        // Pads at 0.3 and -0.8 give -0.8: the size decides and the sign is kept. On equal sizes
        // the pad opened earlier wins.
        float value = 0;
        for (SDL_GameController* pad : pads_) {
            const float v = AxisValue(pad, a);
            if (std::fabs(v) > std::fabs(value)) value = v;
        }
        if (value == axes_[a]) continue;
        axes_[a] = value;
        out.push_back(InputEvent::PadAxis(static_cast<GamepadAxis>(a), value));
    }
}

}  // namespace rb
