#pragma once
// Ordered multicast list. A listener may name an owner; once the owner is destroyed the listener is
// skipped (never unregistered), so a raise after a scene reload reaches only living objects.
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
    void RemoveAllListeners() { listeners_ = std::make_shared<List>(); }
    bool HasListeners() const { return !listeners_->empty(); }
    size_t ListenerCount() const { return listeners_->size(); }

    // Listeners added or removed during a raise take effect from the next raise.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = listeners_;
        for (const Listener& listener : *snapshot) {
            if (listener.owned && !(listener.owner && listener.owner->alive)) continue;
            listener.handler(args...);
        }
    }

private:
    struct Listener {
        std::shared_ptr<Liveness> owner;
        Handler handler;
        bool owned = false;
    };
    using List = std::vector<Listener>;

    void Append(Listener listener) {
        // Copy on write keeps a raise in progress on its own snapshot.
        if (listeners_.use_count() > 1) listeners_ = std::make_shared<List>(*listeners_);
        listeners_->push_back(std::move(listener));
    }

    std::shared_ptr<List> listeners_ = std::make_shared<List>();
};

}  // namespace rb
