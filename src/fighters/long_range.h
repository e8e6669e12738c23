#pragma once
// A firearm: aimed, shoots bullets.
#include "fighters/weapon.h"

namespace rb {

class LongRange : public Weapon {};

}  // namespace rb
