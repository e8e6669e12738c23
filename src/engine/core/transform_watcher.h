#pragma once
// Told when a Transform's world pose, or its object's layer, may have changed: a system that keeps
// its own copy of them looks only at what changed instead of at everything every step.
namespace rb {

class TransformWatcher {
public:
    virtual void TransformChanged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

}  // namespace rb
