/*
 * Keeps one process-wide pointer to the running component; each Scope restores the previous value,
 * so nested scopes unwind in order.
 */
#include "engine/core/running_component.h"

namespace rb {

namespace {
Component*& Running() {
    static Component* running = nullptr;
    return running;
}
}  // namespace

Component* RunningComponent::Get() {
    return Running();
}

RunningComponent::Scope::Scope(Component* component) : previous_(Running()) {
    Running() = component;
}

RunningComponent::Scope::~Scope() {
    Running() = previous_;
}

}  // namespace rb
