#pragma once
// A two-handed throwable: held in both hands, raised overhead by a strong enough fighter, thrown.
#include <functional>

#include "game/fighters/weapon.h"

namespace rb {

class Throwen : public Weapon {
public:
    // A fighter whose totalPower is greater than this raises the object overhead once it holds it.
    int powerForGotUp = 30;
    // Called when the object is fully held; one holder at a time.
    std::function<void(Throwen*)> captured;
};

}  // namespace rb
