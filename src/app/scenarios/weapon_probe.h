#pragma once
// What the weapon scenarios share: a weapon from the catalogue at a fighter's feet taken with the take
// key once the fighter is offered it, the health a fighter's body parts have lost, and a picture of
// the moment that matters, written next to the report.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace rb {

class GameObject;
class HealthComponent;
class Player;
class ScriptedInput;
class Scene;
class Weapon;

// The catalogue weapon `title`, lying at `at`.
Weapon* SpawnCatalogueWeapon(Scene& scene, const std::string& title, Vec2 at);
// The catalogue weapon `title` lying at `at`, for the user's fighter to take: the take key is
// pressed in the coming frame when the fighter is first offered it.
Weapon* SpawnWeaponToTake(Scene& scene, ScriptedInput& input, Player& user, const std::string& title,
                          Vec2 at);
// Counts the drops of a fighter's body-part health, as they come.
class PartHits {
public:
    void Watch(Player& fighter, GameObject& owner);
    int hits() const { return static_cast<int>(drops_.size()); }
    // Drops of exactly `amount`, or of what was left when less.
    int HitsOf(float amount) const;

private:
    void Changed(HealthComponent* health);
    std::vector<std::pair<HealthComponent*, float>> values_;
    // Each drop, and whether it emptied the part.
    std::vector<std::pair<float, bool>> drops_;
};

// Health lost so far by all body parts of the fighter.
float PartsHealthLost(const Player& fighter);
// Writes the scene as "<report without .json>_<moment>.png"; nothing without a report path.
void SavePicture(Scene& scene, const std::string& reportPath, const std::string& moment);

}  // namespace rb
