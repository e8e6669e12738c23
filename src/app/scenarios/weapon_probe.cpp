/*
 * Puts a catalogue weapon into a scene, has a scripted key press take it when the game offers it
 * to one chosen fighter, and measures the health that fighter's parts lose. Hit counting is driven
 * by events: each watched part's health is stored first, and every later change is compared with
 * the stored value. PartsHealthLost reads the parts at the moment of the call instead, so it needs
 * no watching beforehand.
 */
#include "app/scenarios/weapon_probe.h"

#include <memory>

#include "app/scenarios/fighter_probe.h"
#include "app/scenarios/picture_files.h"
#include "content/catalogue/items_catalogue.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/scripted_input.h"
#include "engine/physics/rigidbody2d.h"
#include "game/body/health_component.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/level/events_holder.h"

namespace rb {

Weapon* SpawnCatalogueWeapon(Scene& scene, const std::string& title, Vec2 at) {
    const Template weapon = CatalogueTemplate(title);
    if (!weapon.build) return nullptr;
    return scene.Instantiate(weapon, at, 0)->GetComponent<Weapon>();
}

Weapon* SpawnWeaponToTake(Scene& scene, ScriptedInput& input, Player& user, const std::string& title,
                          Vec2 at) {
    Player* fighter = &user;
    Weapon* wanted = SpawnCatalogueWeapon(scene, title, at);
    // Shared, because the lambda's own captures are const in its body and copies of the listener
    // must see the same press. It limits the key to one tap, however often the offer comes.
    auto pressed = std::make_shared<bool>(false);
    EventsHolder::weaponTriggered.AddListener(
        ListenerOwner(scene), [&input, fighter, wanted, pressed](Player* who, Weapon* what) {
            if (*pressed || who != fighter || what != wanted || what->IsTaked()) return;
            *pressed = true;
            TapKey(input, KeyCode::E);
        });
    return wanted;
}

void PartHits::Watch(Player& fighter, GameObject& owner) {
    for (Muscle& muscle : fighter.Ragdoll()->muscles)
        if (auto* hp = muscle.bone ? muscle.bone->GetComponent<HealthComponent>() : nullptr) {
            values_.emplace_back(hp, hp->Value());
            // The listener keeps this, so the PartHits must stay at its address for as long as the
            // listener can be called.
            hp->valueChanged.AddListener(&owner, [this](HealthComponent* health) { Changed(health); });
        }
}

void PartHits::Changed(HealthComponent* health) {
    for (auto& seen : values_) {
        if (seen.first != health) continue;
        // A drop from above the maximum is the part being set up, not a hit.
        if (health->Value() < seen.second && seen.second <= health->MaxValue())
            drops_.emplace_back(seen.second - health->Value(), health->Value() <= 0);
        // Updated even when no drop is recorded. With a maximum of 10, going from 100 to 10
        // records nothing, and then 10 to 7 records a drop of 3.
        seen.second = health->Value();
    }
}

int PartHits::HitsOf(float amount) const {
    int count = 0;
    // For an amount of 30, a drop of 30 counts, and so does a drop of 20 that emptied the part; a
    // drop of 20 that left some health does not.
    for (const auto& drop : drops_) count += drop.first == amount || (drop.second && drop.first < amount);
    return count;
}

float PartsHealthLost(const Player& fighter) {
    float lost = 0;
    for (const Muscle& muscle : fighter.Ragdoll()->muscles)
        if (muscle.bone)
            if (auto* hp = muscle.bone->GetComponent<HealthComponent>()) lost += hp->MaxValue() - hp->Value();
    return lost;
}

void SavePicture(Scene& scene, const std::string& reportPath, const std::string& moment) {
    if (reportPath.empty()) return;
    std::string base = reportPath;
    // "out/run.json" with the moment "hit" gives "out/run_hit.png"; a path without that ending is
    // kept whole.
    if (base.size() > 5 && base.compare(base.size() - 5, 5, ".json") == 0) base.resize(base.size() - 5);
    WriteScenePicture(scene, base + "_" + moment + ".png");
}

}  // namespace rb
