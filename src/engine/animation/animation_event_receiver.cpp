/*
 * Keeps an object's event methods as pairs of name and callable and finds them by a linear scan; a
 * name is stored at most once, so the first match is the one to call.
 */
#include "engine/animation/animation_event_receiver.h"

namespace rb {

bool AnimationEventReceiver::ReceiveAnimationEvent(std::string_view functionName,
                                                   const AnimationEventArg& arg) {
    for (const auto& [name, method] : methods_) {
        if (name != functionName) continue;
        method(arg);
        return true;
    }
    return false;
}

bool AnimationEventReceiver::HasAnimationEvent(std::string_view functionName) const {
    for (const auto& entry : methods_)
        if (entry.first == functionName) return true;
    return false;
}

// Registering a name again replaces its method in place instead of adding a second entry.
void AnimationEventReceiver::AddAnimationEvent(std::string name, Method method) {
    for (auto& entry : methods_) {
        if (entry.first != name) continue;
        entry.second = std::move(method);
        return;
    }
    methods_.emplace_back(std::move(name), std::move(method));
}

}  // namespace rb
