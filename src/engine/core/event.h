#pragma once
// Ordered multicast list. A listener may name an owner; once the owner is destroyed the listener is
// skipped (never unregistered by callers), so a raise after a scene reload reaches only living
// objects. The event drops such dead entries itself as it grows, so a process that creates and
// destroys owners for ever keeps a list about as long as its living listeners.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace rb {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // A listener tied to no object; lives as long as the event.
    void AddListener(Handler handler) { Append({nullptr, std::move(handler)}); }
    void AddListener(const Object* owner, Handler handler) {
        Append({owner ? owner->liveness() : nullptr, std::move(handler), owner != nullptr});
    }
    void RemoveAllListeners() {
        listeners_ = std::make_shared<List>();
        pruneAt_ = kFirstPrune;
    }
    bool HasListeners() const { return !listeners_->empty(); }
    // Entries held, the dead ones not yet dropped included.
    size_t ListenerCount() const { return listeners_->size(); }

    // Listeners added or removed during a raise take effect from the next raise.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = listeners_;
        for (const Listener& listener : *snapshot) {
            if (listener.Dead()) continue;
            listener.handler(args...);
        }
    }

private:
    struct Listener {
        std::shared_ptr<Liveness> owner;
        Handler handler;
        bool owned = false;

        bool Dead() const { return owned && !(owner && owner->alive); }
    };
    using List = std::vector<Listener>;
    static constexpr size_t kFirstPrune = 16;

    void Append(Listener listener) {
        if (listeners_->size() >= pruneAt_)
            DropDead();
        else if (listeners_.use_count() > 1)  // copy on write keeps a raise in progress on its snapshot
            listeners_ = std::make_shared<List>(*listeners_);
        listeners_->push_back(std::move(listener));
    }

    // Runs when the list has doubled since the last pass, so its cost is constant per add.
    void DropDead() {
        auto living = std::make_shared<List>();
        living->reserve(listeners_->size());
        for (const Listener& listener : *listeners_)
            if (!listener.Dead()) living->push_back(listener);
        listeners_ = std::move(living);
        pruneAt_ = std::max(kFirstPrune, 2 * listeners_->size());
    }

    std::shared_ptr<List> listeners_ = std::make_shared<List>();
    size_t pruneAt_ = kFirstPrune;
};

}  // namespace rb
