/*
 * Turns a stream of input events into one steady picture per frame of keys, mouse buttons, touches
 * and gamepad. BeginFrame clears the last frame's edges, gathers pushed and source events, shows
 * them to the recorders, then runs the held-back events and after them the new ones through
 * FrameApplier. An event that Apply refuses, such as a second change of one switch, goes back to
 * the queue and is tried again next frame. The getters read the same static state, which has no
 * locking, so calls belong on one thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

#include "engine/input/input_focus.h"
#include "engine/input/input_recorder.h"
#include "engine/input/input_source.h"

namespace rb {

namespace {

// The level and its edges are kept apart: StartFrame clears down and up but leaves held, which
// lasts until an opposite event arrives.
struct Switch {
    bool held = false;
    bool down = false;  // went down in this frame
    bool up = false;    // went up in this frame

    bool changedThisFrame() const { return down || up; }
};

// A key, a mouse button or a finger: each changes at most once per frame.
struct Channel {
    // Keeps the number ranges apart: key 1, mouse button 1 and finger 1 share an index but are
    // different channels.
    int family;
    int index;
    bool operator==(const Channel&) const = default;
};

struct InputState {
    std::array<Switch, kKeyCodeCount> keys;
    std::array<Switch, Input::kMouseButtonCount> buttons;
    std::array<Switch, kGamepadButtonCount> padButtons;
    std::array<float, kGamepadAxisCount> padAxes{};
    Vec2 pointer;
    Vec2 scroll;
    std::vector<Touch> touches;
    int pointerFinger = -1;          // the finger emulating the mouse, -1 when none
    std::vector<InputEvent> pushed;  // by Push, for the next frame
    std::vector<InputEvent> queued;  // held back from the last frame
    // Neither list owns its pointers. A source leaves in its destructor; a recorder must be
    // removed before it is destroyed.
    std::vector<InputSource*> sources;
    std::vector<InputRecorder*> recorders;
};

// Built on first use, so a source or recorder may register during static initialization.
InputState& S() {
    static InputState state;
    return state;
}

// False for pointer moves, scrolling, axes and ReleaseAll: these have no press and release to keep
// apart, so they never wait behind a held-back event. All four touch kinds share one channel per
// finger, so a finger's moves stay behind its delayed landing.
bool ChannelOf(const InputEvent& e, Channel& out) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            out = {0, static_cast<int>(e.key)};
            return true;
        case InputEvent::Kind::MouseButton:
            out = {1, e.button};
            return true;
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp:
        case InputEvent::Kind::TouchCancel:
            out = {2, e.fingerId};
            return true;
        case InputEvent::Kind::GamepadButton:
            out = {3, e.button};
            return true;
        default:
            return false;
    }
}

// False when the switch already changed in this frame: the caller holds the event back.
bool Change(Switch& s, bool down) {
    // A repeat of the current state counts as done, so key repeat gives no second down edge. For a
    // press and release in one frame, the press sets held and down, then the release finds down
    // set and is refused until StartFrame has cleared it.
    if (s.held == down) return true;
    if (s.changedThisFrame()) return false;
    s.held = down;
    (down ? s.down : s.up) = true;
    return true;
}

// The pointer is into the vector: adding or erasing touches makes it invalid.
Touch* FindTouch(int fingerId) {
    auto& touches = S().touches;
    auto it =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool Finished(const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
}

// A second landing of a finger that is still down is swallowed. A finger drives the pointer if no
// other does at that moment, even when others are already on the screen.
bool ApplyTouchDown(const InputEvent& e) {
    InputState& s = S();
    if (const Touch* existing = FindTouch(e.fingerId))
        return !Finished(*existing);  // a reused id waits a frame
    const bool drivesPointer = s.pointerFinger < 0;
    // Comes before anything is stored, so a refused landing leaves no trace and can be tried again
    // whole.
    if (drivesPointer && !Change(s.buttons[0], true)) return false;
    s.touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
    if (drivesPointer) {
        s.pointerFinger = e.fingerId;
        s.pointer = e.position;
    }
    return true;
}

void ApplyTouchMove(const InputEvent& e) {
    InputState& s = S();
    Touch* t = FindTouch(e.fingerId);
    if (!t || Finished(*t)) return;
    // Began outlasts moves in the same frame, so readers still see the landing.
    if (t->phase != TouchPhase::Began && !(e.position == t->position)) t->phase = TouchPhase::Moved;
    // Adds up over the frame and must use the old position: from x 10, moves to 12 and 15 give 2 +
    // 3 = 5.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    if (s.pointerFinger == e.fingerId) s.pointer = e.position;
}

bool ApplyTouchEnd(const InputEvent& e) {
    InputState& s = S();
    Touch* t = FindTouch(e.fingerId);
    // An end for an unknown or already finished finger is used up here; refusing it would queue it
    // again every frame.
    if (!t || Finished(*t)) return true;
    // A finger that landed in this frame shows Began until the next one, and only then ends.
    if (t->phase == TouchPhase::Began) return false;
    const bool drivesPointer = s.pointerFinger == e.fingerId;
    if (drivesPointer && !Change(s.buttons[0], false)) return false;
    // A cancel carries no position, so the touch and the pointer stay where they last were.
    const bool lifted = e.kind == InputEvent::Kind::TouchUp;
    if (lifted) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
    }
    t->phase = lifted ? TouchPhase::Ended : TouchPhase::Canceled;
    if (drivesPointer) {
        s.pointerFinger = -1;
        if (lifted) s.pointer = e.position;
    }
    return true;
}

// False when the event has to wait for the next frame.
bool Apply(const InputEvent& e) {
    InputState& s = S();
    switch (e.kind) {
        case InputEvent::Kind::Key:
            if (e.key == KeyCode::None || e.key == KeyCode::Count) return true;
            return Change(s.keys[static_cast<size_t>(e.key)], e.down);
        case InputEvent::Kind::MouseButton:
            // Unknown buttons count as handled: returning false would hold them back forever.
            if (e.button < 0 || e.button >= Input::kMouseButtonCount) return true;
            return Change(s.buttons[static_cast<size_t>(e.button)], e.down);
        case InputEvent::Kind::PointerMove:
            s.pointer = e.position;
            return true;
        case InputEvent::Kind::Scroll:
            // Several wheel events in one frame add up; StartFrame sets the sum back to zero.
            s.scroll += e.position;
            return true;
        case InputEvent::Kind::TouchDown:
            return ApplyTouchDown(e);
        case InputEvent::Kind::TouchMove:
            ApplyTouchMove(e);
            return true;
        case InputEvent::Kind::TouchUp:
        case InputEvent::Kind::TouchCancel:
            return ApplyTouchEnd(e);
        case InputEvent::Kind::GamepadButton:
            if (e.button < 0 || e.button >= static_cast<int>(kGamepadButtonCount)) return true;
            return Change(s.padButtons[static_cast<size_t>(e.button)], e.down);
        case InputEvent::Kind::GamepadAxis:
            if (e.button >= 0 && e.button < static_cast<int>(kGamepadAxisCount))
                s.padAxes[static_cast<size_t>(e.button)] = e.position.x;
            return true;
        case InputEvent::Kind::ReleaseAll:
            return true;  // expanded by the caller
    }
    return true;
}

// Everything currently held, as the releases that let it go.
std::vector<InputEvent> Releases() {
    // Collected into a list first, because applying a release changes the very state scanned here.
    const InputState& s = S();
    std::vector<InputEvent> out;
    for (size_t k = 0; k < s.keys.size(); ++k)
        if (s.keys[k].held) out.push_back(InputEvent::KeyUp(static_cast<KeyCode>(k)));
    for (const Touch& t : s.touches)
        if (!Finished(t)) out.push_back(InputEvent::TouchCancel(t.fingerId));
    // Button 0 may be held by a finger; the cancel queued before it then lets it go, and this
    // release finds nothing left to do.
    for (int b = 0; b < Input::kMouseButtonCount; ++b)
        if (s.buttons[static_cast<size_t>(b)].held) out.push_back(InputEvent::ButtonUp(b));
    for (size_t b = 0; b < s.padButtons.size(); ++b)
        if (s.padButtons[b].held) out.push_back(InputEvent::PadButton(static_cast<GamepadButton>(b), false));
    for (size_t a = 0; a < s.padAxes.size(); ++a)
        if (s.padAxes[a] != 0) out.push_back(InputEvent::PadAxis(static_cast<GamepadAxis>(a), 0));
    return out;
}

// Lives for one BeginFrame, so its list of blocked channels starts empty each frame.
class FrameApplier {
public:
    void Process(const InputEvent& e) {
        if (e.kind == InputEvent::Kind::ReleaseAll) {
            for (const InputEvent& release : Releases()) Process(release);
            // What is held back may press again next frame: release that too.
            if (!heldBack_.empty()) S().queued.push_back(e);
            return;
        }
        Channel channel{};
        const bool hasChannel = ChannelOf(e, channel);
        const bool blocked =
            hasChannel && std::find(heldBack_.begin(), heldBack_.end(), channel) != heldBack_.end();
        // For down, up, down of one key in a frame, the first is applied, the up is refused, and
        // the last down is blocked without being tried. Tried alone, it would match the held state
        // and be lost. The three show in three successive frames.
        if (!blocked && Apply(e)) return;
        S().queued.push_back(e);
        if (hasChannel && !blocked) heldBack_.push_back(channel);
    }

private:
    std::vector<Channel> heldBack_;  // later events of these channels keep their order behind the first
};

void StartFrame() {
    InputState& s = S();
    for (auto& k : s.keys) k.down = k.up = false;
    for (auto& b : s.buttons) b.down = b.up = false;
    for (auto& b : s.padButtons) b.down = b.up = false;
    s.scroll = {};
    // Must run before the phases are reset: an ended touch turned Stationary would never be
    // removed.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), Finished), s.touches.end());
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// A key out of range reads as never pressed.
const Switch& KeySwitch(KeyCode key) {
    static const Switch none;
    const auto index = static_cast<size_t>(key);
    return index < kKeyCodeCount ? S().keys[index] : none;
}

const Switch& ButtonSwitch(int button) {
    static const Switch none;
    return button >= 0 && button < Input::kMouseButtonCount ? S().buttons[static_cast<size_t>(button)] : none;
}

// Releases are not asked: they reach every reader, so nothing under a screen is left holding one.
bool Reached() {
    return InputFocus::ReachesRunning();
}

const Switch& PadSwitch(GamepadButton button) {
    static const Switch none;
    // A negative value becomes a huge one here, so the single comparison below covers both ends.
    const auto index = static_cast<size_t>(button);
    return index < kGamepadButtonCount ? S().padButtons[index] : none;
}

}  // namespace

bool Input::GetKey(KeyCode key) {
    return Reached() && KeySwitch(key).held;
}
bool Input::GetKeyDown(KeyCode key) {
    return Reached() && KeySwitch(key).down;
}
bool Input::GetKeyUp(KeyCode key) {
    return KeySwitch(key).up;
}
bool Input::anyKey() {
    const auto& keys = S().keys;
    return Reached() && std::any_of(keys.begin(), keys.end(), [](const Switch& k) { return k.held; });
}

bool Input::GetMouseButton(int button) {
    return Reached() && ButtonSwitch(button).held;
}
bool Input::GetMouseButtonDown(int button) {
    return Reached() && ButtonSwitch(button).down;
}
bool Input::GetMouseButtonUp(int button) {
    return ButtonSwitch(button).up;
}
Vec2 Input::mousePosition() {
    return S().pointer;
}
Vec2 Input::mouseScrollDelta() {
    return Reached() ? S().scroll : Vec2::zero();
}

bool Input::GetGamepadButton(GamepadButton button) {
    return Reached() && PadSwitch(button).held;
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
    return Reached() && PadSwitch(button).down;
}
bool Input::GetGamepadButtonUp(GamepadButton button) {
    return PadSwitch(button).up;
}
float Input::GetGamepadAxis(GamepadAxis axis) {
    const auto index = static_cast<size_t>(axis);
    // An axis keeps its last reported value across frames, until a new event or a ReleaseAll
    // changes it.
    return index < kGamepadAxisCount && Reached() ? S().padAxes[index] : 0.0f;
}

int Input::touchCount() {
    return Reached() ? static_cast<int>(S().touches.size()) : 0;
}
const Touch& Input::GetTouch(int index) {
    // Throws std::out_of_range for a bad index. The reference holds only until the next
    // BeginFrame, and the focus is not asked here, so go by touchCount.
    return S().touches.at(static_cast<size_t>(index));
}
bool Input::touchSupported() {
    const auto& sources = S().sources;
    return std::any_of(sources.begin(), sources.end(),
                       [](const InputSource* s) { return s->touchSupported(); });
}

void Input::BeginFrame() {
    InputState& s = S();
    StartFrame();
    std::vector<InputEvent> fresh;
    // Emptied before the sources run: an event pushed from here on waits for the next frame.
    fresh.swap(s.pushed);
    // Feed must not add or remove sources, as that would change the list during this walk.
    for (InputSource* source : s.sources) source->Feed(fresh);
    // Only what arrived is recorded: a replay holds back the same events by itself.
    for (InputRecorder* recorder : s.recorders) recorder->Record(fresh);
    std::vector<InputEvent> events;
    // Taken out of the state because Process appends to the queue while the events are walked.
    // Older events go first, so a delayed release comes before a newer press.
    events.swap(s.queued);
    events.insert(events.end(), fresh.begin(), fresh.end());
    FrameApplier applier;
    for (const InputEvent& e : events) applier.Process(e);
}

void Input::Push(const InputEvent& event) {
    S().pushed.push_back(event);
}

void Input::AddSource(InputSource* source) {
    auto& sources = S().sources;
    // A source listed twice would be fed twice per frame.
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

void Input::RemoveSource(InputSource* source) {
    auto& sources = S().sources;
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

void Input::AddRecorder(InputRecorder* recorder) {
    auto& recorders = S().recorders;
    if (std::find(recorders.begin(), recorders.end(), recorder) == recorders.end())
        recorders.push_back(recorder);
}

void Input::RemoveRecorder(InputRecorder* recorder) {
    auto& recorders = S().recorders;
    recorders.erase(std::remove(recorders.begin(), recorders.end(), recorder), recorders.end());
}

void Input::Reset() {
    // Sources and recorders are dropped too and have to be added again.
    S() = InputState{};
}

// Keeps BeginFrame from calling Feed on a destroyed source; removing one that was not added does
// nothing.
InputSource::~InputSource() {
    Input::RemoveSource(this);
}

}  // namespace rb
