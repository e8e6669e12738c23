/*
 * Compares each pointer's sample with the state kept for its id and calls the handlers for what
 * changed. Update fetches the samples and Process walks them: it finds the control under the
 * point, updates hover, then deals with press, drag and release. States not seen in a frame are
 * cancelled and dropped. Handlers may disable the system in the middle of that walk, which
 * processing_ guards against.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input_focus.h"
#include "engine/ui/ui_system.h"

namespace rb {
namespace {
PointerHandler* AsHandler(const Ref<Component>& ref) {
    Component* component = ref.Get();
    return component ? dynamic_cast<PointerHandler*>(component) : nullptr;
}
}  // namespace

void EventSystem::Update() {
    // The raycast gives each pointer to what lies on top, whichever screen holds the input.
    InputFocus::Everywhere everywhere;
    Process(pointerSource ? pointerSource() : input_.Read());
}

Component* EventSystem::HandlerAt(Vec2 screenPoint) {
    auto hits = UiSystem::Of(scene()).RaycastAll(screenPoint);
    // Only the topmost hit counts. If neither it nor any parent has an enabled handler, the result
    // is null, even when a control lies underneath.
    if (hits.empty()) return nullptr;
    for (Transform* t = &hits.front().gameObject->transform(); t; t = t->parent())
        for (const auto& component : t->gameObject()->components())
            if (dynamic_cast<PointerHandler*>(component.get()) && component->isActiveAndEnabled())
                return component.get();
    return nullptr;
}

EventSystem::PointerState& EventSystem::StateOf(const PointerSample& sample) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const PointerState& s) { return s.id == sample.id; });
    if (it != pointers_.end()) return *it;
    PointerState state;
    state.id = sample.id;
    // Starting at the sample's position makes the first delta zero, so a new pointer does not seem
    // to jump.
    state.position = sample.position;
    // This may move the array, so a reference from an earlier call must not be used after it.
    pointers_.push_back(state);
    return pointers_.back();
}

void EventSystem::Hover(PointerState& state, Component* target, const PointerEventData& data) {
    if (state.hovered == target) return;
    if (PointerHandler* old = AsHandler(state.hovered)) old->OnPointerExit(data);
    // Changed between the two calls, so the old control hears its exit before the new one hears
    // its enter.
    state.hovered = target;
    if (PointerHandler* now = AsHandler(state.hovered)) now->OnPointerEnter(data);
}

void EventSystem::Cancel(PointerState& state) {
    PointerEventData data{state.id, state.position, state.pressPosition, {}};
    // The press ends with an up but no click, then the hover ends too.
    if (PointerHandler* pressed = AsHandler(state.pressed)) pressed->OnPointerUp(data);
    state.pressed = nullptr;
    Hover(state, nullptr, data);
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
    for (PointerState& state : pointers_) state.seen = false;
    processing_ = true;
    for (const PointerSample& sample : samples) {
        // A handler may switch the event system off; the rest of the frame is then dropped.
        if (!isActiveAndEnabled()) break;
        PointerState& state = StateOf(sample);
        state.seen = true;
        // Built while state.position still holds the previous sample, which is what makes the
        // delta this frame's movement.
        PointerEventData data{state.id, sample.position, state.pressPosition,
                              sample.position - state.position};
        Component* target = HandlerAt(sample.position);
        const bool touch = state.id != kMousePointerId;
        // A touch is only over something while it is down; the mouse always is.
        if (!touch || sample.pressed || sample.held || sample.released) Hover(state, target, data);
        if (sample.pressed) {
            // Both copies are set: data for the calls in this frame, state for those in later
            // ones.
            state.pressPosition = data.pressPosition = sample.position;
            state.pressed = target;
            if (PointerHandler* handler = AsHandler(state.pressed)) handler->OnPointerDown(data);
        } else if (sample.held && !(data.delta == Vec2::zero())) {
            // Drags go to the control that took the press, even after the pointer has left it.
            if (PointerHandler* handler = AsHandler(state.pressed)) handler->OnDrag(data);
        }
        // Not an else branch: a sample both pressed and released gets its down, up and click in
        // one frame.
        if (sample.released) {
            Ref<Component> pressed = state.pressed;
            // Cleared before the calls, so a handler that disables the system does not make Cancel
            // send a second up.
            state.pressed = nullptr;
            if (PointerHandler* handler = AsHandler(pressed)) {
                handler->OnPointerUp(data);
                // Releasing over another control gives the pressed one its up but no click.
                if (pressed == target) handler->OnPointerClick(data);
            }
            if (touch) Hover(state, nullptr, data);
        }
        state.position = sample.position;
    }
    processing_ = false;
    if (!isActiveAndEnabled()) {
        // OnDisable left the states in place while the loop ran, so they are dropped here.
        pointers_.clear();
        return;
    }
    for (PointerState& state : pointers_)
        if (!state.seen) Cancel(state);
    pointers_.erase(
        std::remove_if(pointers_.begin(), pointers_.end(), [](const PointerState& s) { return !s.seen; }),
        pointers_.end());
}

void EventSystem::OnDisable() {
    for (PointerState& state : pointers_) Cancel(state);
    // States stay alive while Process walks them; it drops them when it ends.
    if (!processing_) pointers_.clear();
}

}  // namespace rb
