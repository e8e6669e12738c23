#pragma once
// Turns the frame's pointers into calls on interface controls: enter and exit as a pointer moves
// over them, down, drag and up, and a click when a press is released over the control it began on.
// Put it in the scene before the components that read controls, so they see this frame's state.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/input_pointers.h"
#include "engine/ui/pointer_event.h"

namespace rb {

class EventSystem : public Component {
public:
    // Where the frame's pointers come from; Input when not set.
    std::function<std::vector<PointerSample>()> pointerSource;

    void Update() override;
    // Handles one frame of pointers. A pointer missing from the list is gone: its press ends
    // without a click.
    void Process(const std::vector<PointerSample>& samples);
    // The control that would take a press at this screen point, or null.
    Component* HandlerAt(Vec2 screenPoint);

    void OnDisable() override;

private:
    struct PointerState {
        int id = kMousePointerId;
        Vec2 position;
        Vec2 pressPosition;
        Ref<Component> hovered;
        Ref<Component> pressed;
        bool seen = false;
    };
    PointerState& StateOf(const PointerSample& sample);
    void Hover(PointerState& state, Component* target, const PointerEventData& data);
    void Cancel(PointerState& state);

    InputPointers input_;
    std::vector<PointerState> pointers_;
    bool processing_ = false;
};

}  // namespace rb
