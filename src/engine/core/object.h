#pragma once
// Base of everything the scene can destroy, and the weak handle that reads as null afterwards.
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/contract.h"

namespace rb {

// Shared between an object and the handles to it; outlives the object so handles can ask.
struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object() : liveness_(std::make_shared<Liveness>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { liveness_->alive = false; }

    bool IsAlive() const { return liveness_->alive; }
    const std::shared_ptr<Liveness>& liveness() const { return liveness_; }

protected:
    // Called when the object is really destroyed, before its memory goes.
    void MarkDead() { liveness_->alive = false; }

private:
    std::shared_ptr<Liveness> liveness_;
};

// Weak reference to a scene object or component: null once the target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a pointer
    Ref(T* target) : target_(target), liveness_(target ? target->liveness() : nullptr) {}  // NOLINT

    T* Get() const { return liveness_ && liveness_->alive ? target_ : nullptr; }
    // Using the target through the Ref when it is gone is the holder's slip: test the Ref first.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() { *this = Ref(); }

private:
    T* Checked() const {
        T* target = Get();
        if (!target) Contract::DeadRef(typeid(T), liveness_ != nullptr);
        return target;
    }

    T* target_ = nullptr;
    std::shared_ptr<Liveness> liveness_;
};

// Drops the entries whose objects are gone; true when any went.
template <typename T>
bool EraseDestroyed(std::vector<Ref<T>>& refs) {
    return std::erase_if(refs, [](const Ref<T>& ref) { return !ref; }) > 0;
}

}  // namespace rb
