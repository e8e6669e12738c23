#pragma once
// Delayed calls and value tweens on game time. A tween may be tied to an object: destroying the
// object, or KillAll on it, cancels the tween without calling it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace rb {

enum class Ease { Linear, OutQuad };

struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Tweens {
public:
    static TweenHandle DelayedCall(float delay, std::function<void()> call, const Object* owner = nullptr);
    // Calls `onUpdate` with values from `from` to `to` over `duration`, then `onComplete`.
    static TweenHandle Value(float from, float to, float duration, Ease ease,
                             std::function<void(float)> onUpdate, const Object* owner = nullptr,
                             std::function<void()> onComplete = {});
    static void Kill(TweenHandle handle);
    static void KillAll(const Object* owner);
    static bool IsActive(TweenHandle handle);
    // Advances every tween by `deltaTime` game seconds; the frame loop calls it once per frame.
    static void Advance(float deltaTime);
    static size_t Count();
    static void Clear();

    static float Evaluate(Ease ease, float t);
};

}  // namespace rb
