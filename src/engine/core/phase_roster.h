#pragma once
// The components that take one phase's calls (FixedUpdate, Update or LateUpdate), in the order they
// joined the scene. One found not to override the phase leaves it, so a scene of thousands of
// bodies and colliders calls only the few components that do something then.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"

namespace rb {

class PhaseRoster {
public:
    explicit PhaseRoster(FramePhase phase) : phase_(phase) {}

    void Join(Component& component);
    void Leave(Component& component);
    // Calls `call` on each running component; those that turn out not to override the phase leave.
    // Components that join meanwhile are not started yet and so wait for the next pass.
    template <typename Call>
    void ForEachRunning(Call call);

private:
    bool Running(const Component& component) const;
    bool Lacks(const Component& component) const;
    void Compact();

    FramePhase phase_;
    std::vector<Component*> list_;
    size_t gaps_ = 0;
};

template <typename Call>
void PhaseRoster::ForEachRunning(Call call) {
    for (size_t i = 0; i < list_.size(); ++i) {
        Component* c = list_[i];
        if (!c || !Running(*c)) continue;
        call(*c);
        if (Lacks(*c)) Leave(*c);
    }
    Compact();
}

}  // namespace rb
