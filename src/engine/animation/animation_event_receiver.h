#pragma once
// The named methods an object offers to its clips. A component that receives animation events
// derives from this beside Component and registers its methods once, for instance in its
// constructor:
//   AddAnimationEvent("Anim_Punch", this, &AnimationEvents::Anim_Punch);
// The animator calls every receiver on its event object that knows the name.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/animation_event.h"

namespace rb {

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    // True when this receiver has a method of that name (and called it).
    bool ReceiveAnimationEvent(std::string_view functionName, const AnimationEventArg& arg);
    bool HasAnimationEvent(std::string_view functionName) const;

protected:
    using Method = std::function<void(const AnimationEventArg&)>;

    void AddAnimationEvent(std::string name, Method method);
    // Member methods without an argument or with one int, float, string or enumeration argument;
    // an enumeration is keyed in the clip by its whole-number value.
    template <typename C>
    void AddAnimationEvent(std::string name, C* self, void (C::*method)()) {
        AddAnimationEvent(std::move(name),
                          Method([self, method](const AnimationEventArg&) { (self->*method)(); }));
    }
    template <typename C, typename A>
    void AddAnimationEvent(std::string name, C* self, void (C::*method)(A)) {
        AddAnimationEvent(std::move(name), Method([self, method](const AnimationEventArg& arg) {
                              (self->*method)(Argument<A>(arg));
                          }));
    }

private:
    template <typename A>
    static A Argument(const AnimationEventArg& arg) {
        using T = std::decay_t<A>;
        if constexpr (std::is_same_v<T, std::string>)
            return arg.stringParameter;
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(arg.floatParameter);
        else
            return static_cast<T>(arg.intParameter);
    }

    std::vector<std::pair<std::string, Method>> methods_;
};

}  // namespace rb
