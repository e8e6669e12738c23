#pragma once
// A melee weapon: swung, and its blade can stick into bodies.
#include "game/fighters/weapon.h"

namespace rb {

class Melee : public Weapon {};

}  // namespace rb
