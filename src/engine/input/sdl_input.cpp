/*
 * Translates SDL's keyboard, mouse, touch and focus events into the engine's input events.
 * HandleSdlEvent converts each one as it arrives and appends it to pending_; Feed later hands over
 * the whole batch in arrival order and empties the queue. Touches also pass through fingers_,
 * which links SDL's device and finger ids to small engine ids from touch down until lift or focus
 * loss. The return value tells the caller whether the event belonged to this class, not whether it
 * queued anything.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/input.h"

namespace rb {

namespace {

// Scancodes name physical key positions, so the result does not follow the keyboard layout: the
// key marked A on a French keyboard sits where Q is on a US one and gives KeyCode::Q. Keys without
// a match give None, which the caller drops.
KeyCode FromScancode(SDL_Scancode code) {
    // The three range checks rely on both enums listing these keys in one unbroken run.
    // SDL_SCANCODE_C lies 2 past SDL_SCANCODE_A, so it becomes KeyCode::A plus 2.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        // SDL places 0 after 9, outside the run from 1 to 9 handled above.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_AC_BACK:
            return KeyCode::Escape;  // a phone's back button
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_INSERT:
            return KeyCode::Insert;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDL_SCANCODE_SEMICOLON:
            return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return KeyCode::Quote;
        case SDL_SCANCODE_COMMA:
            return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD:
            return KeyCode::Period;
        case SDL_SCANCODE_SLASH:
            return KeyCode::Slash;
        case SDL_SCANCODE_BACKSLASH:
            return KeyCode::Backslash;
        case SDL_SCANCODE_GRAVE:
            return KeyCode::BackQuote;
        default:
            return KeyCode::None;
    }
}

// SDL counts left, middle, right, whereas the engine's numbers go left, right, middle, so
// subtracting one would swap two buttons. Other buttons, such as the side ones, give -1.
int FromSdlButton(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Drawable pixels per window unit; 1 without high DPI.
Vec2 PixelScale(SDL_Window* window) {
    int w = 0, h = 0, pw = 0, ph = 0;
    if (!window) return {1, 1};
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    // A size of zero would divide by zero or collapse every position to the origin, so the scale
    // falls back to 1.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return {1, 1};
    return {static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h)};
}

// In a 1280x720 window with 2560x1440 pixels the scale is 2 on both axes, so the point (100, 50)
// becomes (200, 100). An id with no window keeps the coordinates as they are.
Vec2 MousePixels(uint32_t windowId, int x, int y) {
    const Vec2 scale = PixelScale(SDL_GetWindowFromID(windowId));
    return {static_cast<float>(x) * scale.x, static_cast<float>(y) * scale.y};
}

// Touch coordinates come normalised over the window they landed in.
bool TouchPixels(const SDL_TouchFingerEvent& e, Vec2& out) {
    // An event without a window id is taken to belong to the window with keyboard focus. If there
    // is none, out is left unset and the caller must not use it.
    SDL_Window* window = e.windowID ? SDL_GetWindowFromID(e.windowID) : SDL_GetKeyboardFocus();
    if (!window) return false;
    int pw = 0, ph = 0;
    SDL_GetWindowSizeInPixels(window, &pw, &ph);
    // A touch at (0.5, 0.25) in a window of 1920x1080 pixels lands on (960, 270).
    out = {e.x * static_cast<float>(pw), e.y * static_cast<float>(ph)};
    return true;
}

// A direct device is one whose touches map straight onto the screen; touch pads report other
// types.
bool IsTouchScreen(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

}  // namespace

SdlInput::SdlInput() {
    Input::AddSource(this);
}

bool SdlInput::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // SDL repeats the key down event while a key is held; only the first one counts as a
            // press.
            if (event.key.repeat) return true;
            const KeyCode key = FromScancode(event.key.keysym.scancode);
            if (key != KeyCode::None)
                pending_.push_back(event.type == SDL_KEYDOWN ? InputEvent::KeyDown(key)
                                                             : InputEvent::KeyUp(key));
            return true;
        }
        case SDL_MOUSEMOTION:
            // Touches arrive as touches; SDL's mouse copy of them would drive the pointer twice.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            pending_.push_back(
                InputEvent::PointerTo(MousePixels(event.motion.windowID, event.motion.x, event.motion.y)));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = FromSdlButton(event.button.button);
            if (button < 0) return true;
            // The pointer moves first, so that the click is handled at its own position even if no
            // motion event came before it.
            pending_.push_back(
                InputEvent::PointerTo(MousePixels(event.button.windowID, event.button.x, event.button.y)));
            pending_.push_back(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::ButtonDown(button)
                                                                 : InputEvent::ButtonUp(button));
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // With flipped scrolling SDL reports the opposite sign, so a precise 1.5 becomes -1.5
            // and both settings yield the same direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            pending_.push_back(
                InputEvent::Scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip}));
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& f = event.tfinger;
            Vec2 position;
            if (!IsTouchScreen(f.touchId) || !TouchPixels(f, position)) return true;
            if (event.type == SDL_FINGERDOWN) {
                pending_.push_back(InputEvent::TouchDown(FingerIdFor(f.touchId, f.fingerId), position));
            } else if (event.type == SDL_FINGERMOTION) {
                // A finger with no entry is ignored, as happens when it was already down as focus
                // was lost and then moves on.
                const int index = FindFinger(f.touchId, f.fingerId);
                if (index >= 0)
                    pending_.push_back(
                        InputEvent::TouchMove(fingers_[static_cast<size_t>(index)].id, position));
            } else {
                // The entry goes now, so a new finger can take the same id within this batch; its
                // TouchDown is queued after this TouchUp.
                const int id = ReleaseFinger(f.touchId, f.fingerId);
                if (id >= 0) pending_.push_back(InputEvent::TouchUp(id, position));
            }
            return true;
        }
        case SDL_WINDOWEVENT:
            // Other window events return false so that the caller can deal with them.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            // Forgetting the fingers makes their later moves and lifts count as unknown, so
            // nothing follows for touches that were cut off. The release is queued behind earlier
            // input, which therefore cannot press anything again after it.
            fingers_.clear();
            pending_.push_back(InputEvent::ReleaseEverything());
            return true;
        default:
            return false;
    }
}

// Appends rather than assigns, keeping what out already holds. Without the clear the same input
// would be delivered again on the next call.
void SdlInput::Feed(std::vector<InputEvent>& out) {
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

// Asks SDL on each call, so the answer follows the devices SDL currently knows.
bool SdlInput::touchSupported() const {
    const int devices = SDL_GetNumTouchDevices();
    for (int i = 0; i < devices; ++i)
        if (IsTouchScreen(SDL_GetTouchDevice(i))) return true;
    return false;
}

// Both ids must match, since finger ids need only be unique within one device. The returned index
// holds only until fingers_ changes.
int SdlInput::FindFinger(int64_t device, int64_t finger) const {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].device == device && fingers_[i].finger == finger) return static_cast<int>(i);
    return -1;
}

// A finger already listed keeps its id and gets no second entry.
int SdlInput::FingerIdFor(int64_t device, int64_t finger) {
    if (const int index = FindFinger(device, finger); index >= 0)
        return fingers_[static_cast<size_t>(index)].id;
    // Counts up past the ids in use: with 0 and 2 taken, 0 fails and 1 is chosen.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; })) ++id;
    fingers_.push_back({device, finger, id});
    return id;
}

int SdlInput::ReleaseFinger(int64_t device, int64_t finger) {
    const int index = FindFinger(device, finger);
    if (index < 0) return -1;
    // The id is copied out before the erase destroys its entry. Later entries shift down but keep
    // their stored ids, so lifting finger 0 leaves finger 1 as 1.
    const int id = fingers_[static_cast<size_t>(index)].id;
    fingers_.erase(fingers_.begin() + index);
    return id;
}

}  // namespace rb
