#pragma once
// The space a level is played in. A body that falls below its floor or leaves it sideways or
// upwards would fall for ever, far from anything, until its coordinates lose all precision: each
// fixed step such a body goes (with the whole fighter it belongs to), except the user's fighter,
// which is brought back to its spawn point.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class GameObject;
class Player;

class WorldBounds : public Component {
public:
    // Outside this rectangle nothing is kept; its bottom is the world's floor.
    Rect bounds;
    // Where the user's fighter's hip is put back.
    Vec2 respawn;

    void FixedUpdate() override;

    // Bodies brought back, objects removed and the weapons among them so far, for reports.
    int broughtBack() const { return broughtBack_; }
    int removed() const { return removed_; }
    int weaponsRemoved() const { return weaponsRemoved_; }

private:
    void BringBack(Player& fighter);
    void Remove(GameObject& object, Vec2 at);

    int broughtBack_ = 0;
    int removed_ = 0;
    int weaponsRemoved_ = 0;
};

}  // namespace rb
