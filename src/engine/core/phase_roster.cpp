/*
 * Lists the components that take part in one phase, in joining order. A component stores its own
 * index, so Leave blanks its entry without a search or a shift, and Compact later closes the gaps.
 */
#include "engine/core/phase_roster.h"

namespace rb {

void PhaseRoster::Join(Component& component) {
    if (Lacks(component)) return;
    component.phaseSlots_[static_cast<int>(phase_)] = list_.size();
    list_.push_back(&component);
}

void PhaseRoster::Leave(Component& component) {
    size_t& slot = component.phaseSlots_[static_cast<int>(phase_)];
    if (slot >= list_.size() || list_[slot] != &component) return;
    list_[slot] = nullptr;
    slot = Component::kNoSlot;
    ++gaps_;
}

bool PhaseRoster::Running(const Component& c) const {
    return c.started_ && c.calledEnable_ && !c.destroyQueued_;
}

bool PhaseRoster::Lacks(const Component& c) const {
    return (c.lackedPhases_ & (1u << static_cast<int>(phase_))) != 0;
}

void PhaseRoster::Compact() {
    // Packs once the gaps pass 64 or a quarter of the list: 20 in 100 stay, 30 do not.
    if (gaps_ <= 64 && gaps_ * 4 <= list_.size()) return;
    size_t n = 0;
    for (Component* c : list_)
        if (c) {
            c->phaseSlots_[static_cast<int>(phase_)] = n;
            list_[n++] = c;
        }
    list_.resize(n);
    gaps_ = 0;
}

}  // namespace rb
