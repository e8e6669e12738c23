/*
 * Runs delayed calls and value tweens from one shared list. Both kinds are the same record: a
 * delayed call has a delay and no duration, a value tween the reverse. Killing only sets a flag,
 * and Advance erases flagged records after its loop, so callbacks can add or kill tweens while the
 * list is being walked.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/math.h"

namespace rb {
namespace {
struct TweenState {
    uint64_t id;
    std::shared_ptr<Liveness> owner;  // null: tied to nothing
    float delay;                      // seconds before the value starts moving
    float duration;
    float elapsed = 0;
    float from = 0, to = 0;
    Ease ease = Ease::Linear;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    bool killed = false;
};

struct Registry {
    std::vector<TweenState> tweens;
    uint64_t nextId = 1;
};

// Ids count up from 1, so a default handle with id 0 matches no tween.
Registry& Tweening() {
    static Registry registry;
    return registry;
}

TweenHandle Add(TweenState state) {
    auto& r = Tweening();
    state.id = r.nextId++;
    r.tweens.push_back(std::move(state));
    return TweenHandle{r.tweens.back().id};
}
}  // namespace

TweenHandle Tweens::DelayedCall(float delay, std::function<void()> call, const Object* owner) {
    TweenState state{};
    // The shared liveness record can still be read after the object itself is gone.
    state.owner = owner ? owner->liveness() : nullptr;
    state.delay = std::max(0.0f, delay);
    state.duration = 0;
    state.onComplete = std::move(call);
    return Add(std::move(state));
}

TweenHandle Tweens::Value(float from, float to, float duration, Ease ease,
                          std::function<void(float)> onUpdate, const Object* owner,
                          std::function<void()> onComplete) {
    TweenState state{};
    state.owner = owner ? owner->liveness() : nullptr;
    state.delay = 0;
    state.duration = std::max(0.0f, duration);
    state.from = from;
    state.to = to;
    state.ease = ease;
    state.onUpdate = std::move(onUpdate);
    state.onComplete = std::move(onComplete);
    return Add(std::move(state));
}

// OutQuad starts fast and slows down: t = 0.5 gives -0.5 * (0.5 - 2) = 0.75.
float Tweens::Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    return ease == Ease::OutQuad ? -t * (t - 2.0f) : t;
}

void Tweens::Kill(TweenHandle handle) {
    for (auto& t : Tweening().tweens)
        if (t.id == handle.id) t.killed = true;
}

void Tweens::KillAll(const Object* owner) {
    if (!owner) return;
    for (auto& t : Tweening().tweens)
        if (t.owner == owner->liveness()) t.killed = true;
}

bool Tweens::IsActive(TweenHandle handle) {
    for (const auto& t : Tweening().tweens)
        if (t.id == handle.id) return !t.killed && (!t.owner || t.owner->alive);
    return false;
}

void Tweens::Advance(float deltaTime) {
    auto& r = Tweening();
    // Tweens started by a callback begin on the next advance.
    const size_t count = r.tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState* t = &r.tweens[i];
        if (t->killed) continue;
        if (t->owner && !t->owner->alive) {
            t->killed = true;
            continue;
        }
        t->elapsed += deltaTime;
        // Time past the delay carries into the movement: with delay 0.3 and elapsed 0.5 the value
        // is already 0.2 seconds along.
        float moving = t->elapsed - t->delay;
        if (moving < 0) continue;
        bool finished = moving >= t->duration;
        if (t->onUpdate) {
            float progress = t->duration > 0 ? moving / t->duration : 1.0f;
            // Evaluate clamps progress, so an overshoot lands on the end: from 0 to 10 over 2
            // seconds, 2.5 seconds gives 10, not 12.5.
            float value = Mathf::LerpUnclamped(t->from, t->to, Evaluate(t->ease, progress));
            auto update = t->onUpdate;  // the call may add tweens and move the vector
            update(value);
            t = &r.tweens[i];
        }
        // Asked again because the update may just have killed this tween or destroyed its owner;
        // then onComplete must not run.
        if (finished && !t->killed && (!t->owner || t->owner->alive)) {
            t->killed = true;
            if (t->onComplete) {
                // Moved out of the list first, so a tween added by the callback cannot relocate
                // the function while it runs.
                auto complete = std::move(t->onComplete);
                complete();
            }
        }
    }
    auto end = std::remove_if(r.tweens.begin(), r.tweens.end(), [](const TweenState& s) { return s.killed; });
    r.tweens.erase(end, r.tweens.end());
}

// Includes killed tweens until the next Advance removes them.
size_t Tweens::Count() {
    return Tweening().tweens.size();
}
void Tweens::Clear() {
    Tweening().tweens.clear();
}

}  // namespace rb
