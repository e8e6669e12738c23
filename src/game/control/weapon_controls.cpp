/*
 * Two static events keep one pickup offer up to date, and the per-frame update turns key presses
 * into orders for the Player on the same object. Reaching a weapon stores both the weapon and a
 * closure that takes it; the two are cleared together when the offer ends. Aiming goes out through
 * the static joystick events instead of straight to the Player.
 */
#include "game/control/weapon_controls.h"

#include "engine/core/contract.h"
#include "engine/core/game_object.h"
#include "engine/core/game_pause.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/fighters/player.h"
#include "game/fighters/weapon.h"
#include "game/input/key_bindings.h"
#include "game/level/events_holder.h"

namespace rb {

void WeaponControls::Start() {
    player = GetComponent<Player>();
    RB_ASSERT(player,
              "WeaponControls steers the Player on its own object; add it beside the fighter's Player");
    EventsHolder::weaponTriggered.AddListener(this, [this](Player* fighter, Weapon* weapon) {
        if (fighter != player) return;
        offered_ = weapon;
        Ref<Weapon> offered(weapon);
        // The weapon can be destroyed or taken between the trigger and the key press, so the
        // closure holds a Ref and checks both again when it runs.
        takeWeapon = [this, offered] {
            if (Weapon* free = offered.Get(); free && !free->IsTaked()) player->TakeWeapon(free);
        };
    });
    // Leaving the weapon, or anyone taking it, withdraws the offer.
    EventsHolder::weaponTriggerExit.AddListener(this, [this](Player* fighter, Weapon* weapon) {
        // An exit from an older weapon must not cancel a newer offer. An exit raised with a null
        // fighter counts for everyone.
        if (weapon != offered_ || (fighter && fighter != player)) return;
        offered_ = nullptr;
        takeWeapon = nullptr;
    });
}

void WeaponControls::Update() {
    if (!player) return;
    // While game time stands still (a menu, an instant replay) the fighter takes no orders; letting go
    // of the aim still counts.
    if (!GamePause::active()) {
        if (KeyBindings::Pressed(GameAction::Take) && takeWeapon) {
            // Taking the weapon may withdraw the offer and so empty takeWeapon during the call;
            // the copy keeps the running closure alive.
            auto take = takeWeapon;
            take();
        }
        if (KeyBindings::Pressed(GameAction::Throw)) player->ThrowAllWeapons();
        Camera* camera = Camera::main();
        if (KeyBindings::Held(GameAction::Aim) && camera && player->Hip()) {
            const Vec2 aim = camera->ScreenToWorldPoint(Input::mousePosition()) - player->Hip()->position();
            // A pointer exactly on the hip gives no direction to normalize, so that frame sends no
            // aim.
            if (aim.SqrMagnitude() > 0) EventsHolder::rightJoystickMoved.Invoke(aim.Normalized());
        }
    }
    if (KeyBindings::Released(GameAction::Aim)) EventsHolder::rightJoystickUp.Invoke();
}

}  // namespace rb
