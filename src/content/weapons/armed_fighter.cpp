/*
 * Finds weapons in the catalogue by title, ignoring case, and wraps a fighter's template in one
 * that also creates the weapon and puts it in the player's rightWeapon.
 */
#include "content/weapons/armed_fighter.h"

#include <algorithm>
#include <cctype>

#include "content/catalogue/items_catalogue.h"
#include "content/fighter/fighter_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/body/stickman_controller.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"

namespace rb {

namespace {

std::string Lower(std::string text) {
    // Going through unsigned char matters because tolower is undefined for negative values, which
    // bytes outside ASCII can have.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

const ItemStoreData* FindWeapon(const std::string& title) {
    for (const ItemStoreData& item : TheItemsHolder().items)
        if (item.isWeapon && Lower(item.title) == Lower(title)) return &item;
    return nullptr;
}

}  // namespace

bool IsCatalogueWeapon(const std::string& title) {
    return FindWeapon(title) != nullptr;
}

Template CatalogueWeaponTemplate(const std::string& title) {
    const ItemStoreData* item = FindWeapon(title);
    return item ? item->itemTemplate : Template{};
}

Template ArmedFighterTemplate(const FighterRole& role, const std::string& weapon) {
    const Template fighter = FighterTemplate(role);
    const Template held = CatalogueWeaponTemplate(weapon);
    // An empty or unknown title finds no weapon, and the fighter comes back unchanged.
    if (!held.build) return fighter;
    // Both templates are captured by copy because this runs after the function has returned.
    return Template{fighter.name, [fighter, held](GameObject& root) {
                        // The fighter is built first: the lines below need its Player and the hand
                        // point of its ragdoll.
                        fighter.build(root);
                        auto* player = root.GetComponent<Player>();
                        const Vec2 hand = player->Ragdoll()->rightHandPoint->position();
                        player->rightWeapon = root.scene().Instantiate(held, hand, 0)->GetComponent<Weapon>();
                    }};
}

}  // namespace rb
