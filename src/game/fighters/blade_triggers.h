#pragma once
// Trigger areas of a fighter that a blade stuck in it must not set off; the zombie's area checker
// keeps such areas, and the blade finds them through this without knowing the zombie.
namespace rb {

class Collider2D;

class BladeTriggers {
public:
    virtual void IgnoreTriggers(Collider2D* collider) = 0;

protected:
    ~BladeTriggers() = default;
};

}  // namespace rb
