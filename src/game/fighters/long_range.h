#pragma once
// A firearm: aimed, shoots bullets.
#include "game/fighters/weapon.h"

namespace rb {

class LongRange : public Weapon {};

}  // namespace rb
