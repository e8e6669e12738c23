#pragma once
// A list of items that each keep their slot in it, so joining, leaving and asking whether an item is
// in take no search; leaving moves the last item into the gap, so the order is no order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rb {

inline constexpr size_t kNotListed = SIZE_MAX;

template <typename T, size_t T::*Slot>
class SlotList {
public:
    bool Has(const T& item) const { return item.*Slot != kNotListed; }
    void Add(T& item) {
        if (Has(item)) return;
        item.*Slot = items_.size();
        items_.push_back(&item);
    }
    void Remove(T& item) {
        if (!Has(item)) return;
        const size_t slot = item.*Slot;
        items_[slot] = items_.back();
        items_[slot]->*Slot = slot;
        items_.pop_back();
        item.*Slot = kNotListed;
    }
    // Empties the list into `out`, which it replaces.
    void TakeAll(std::vector<T*>& out) {
        for (T* item : items_) item->*Slot = kNotListed;
        out.swap(items_);
        items_.clear();
    }
    size_t size() const { return items_.size(); }
    T* operator[](size_t i) const { return items_[i]; }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace rb
