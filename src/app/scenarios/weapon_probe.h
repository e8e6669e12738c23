#pragma once
// What the weapon scenarios share: a weapon from the catalogue at a fighter's feet taken with the take
// key once the fighter is offered it, the health a fighter's body parts have lost, and a picture of
// the moment that matters, written next to the report.
#include <string>

#include "engine/core/math.h"

namespace rb {

class Player;
class ScriptedInput;
class Scene;
class Weapon;

// The catalogue weapon `title`, lying at `at`.
Weapon* SpawnCatalogueWeapon(Scene& scene, const std::string& title, Vec2 at);
// Presses the take key in the coming frame when the user's fighter is first offered `weapon`.
void TakeWhenOffered(Scene& scene, ScriptedInput& input, Player& user, Weapon& weapon);
// Health lost so far by all body parts of the fighter.
float PartsHealthLost(const Player& fighter);
// Writes the scene as "<report without .json>_<moment>.png"; nothing without a report path.
void SavePicture(Scene& scene, const std::string& reportPath, const std::string& moment);

}  // namespace rb
