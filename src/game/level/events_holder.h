#pragma once
// The static event bus: facts many components care about, raised by components that hold no
// reference to each other. Listeners are never removed one by one; those of destroyed owners are
// skipped.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "game/level/enums.h"
#include "game/profile/user.h"

namespace rb {

class Player;
class CollisionHandler;
class GameObject;
class ItemView;
class Weapon;
class Melee;
struct Collision2D;

struct PlayerSpawned : Event<Player*> {};
struct StickmanDestroyed : Event<Player*> {};
struct BodyPartCollicion : Event<CollisionHandler*, const Collision2D&> {};
struct BlockConnected : Event<GameObject*> {};
struct MissionComplete : Event<> {};
struct MissionDefeat : Event<> {};
struct ItemViewClicked : Event<ItemView*> {};
struct PlayerSpawnedAny : Event<Player*> {};
struct LeftJoystickMoved : Event<Vec2> {};
struct LeftJoystickUp : Event<> {};
struct RightJoystickMoved : Event<Vec2> {};
struct RightJoystickUp : Event<> {};
struct JumpClicked : Event<> {};
struct PunchClicked : Event<> {};
struct WeaponPicked : Event<Player*, Weapon*> {};
struct WeaponThrowed : Event<Player*, Weapon*> {};
struct WeaponTriggered : Event<Player*, Weapon*> {};
struct WeaponTriggerExit : Event<Player*, Weapon*> {};  // the fighter may be null
struct PlayerKeepItem : Event<GameObject*> {};          // null when a drag ends
struct PlayerDropItem : Event<> {};
struct MeleeStucked : Event<Melee*> {};
struct WeaponSetInited : Event<WeaponSet> {};
struct ObjectSpawned : Event<GameObject*> {};
struct CritPunch : Event<Player*> {};
struct KeySpaceDown : Event<> {};
struct CardWeaponUpdate : Event<User::Weapon*> {};
struct BtnCamClicked : Event<> {};

// Created once, in this order, and alive for the whole process (across scene loads).
struct EventsHolder {
    static inline PlayerSpawned playerSpawnedMine;
    static inline StickmanDestroyed onStickmanDestroyed;
    static inline BodyPartCollicion onBodyPartCollicion;
    static inline BlockConnected onBlockConnected;
    static inline MissionComplete onMissionComplete;
    static inline MissionDefeat onMissionDefeat;
    static inline ItemViewClicked onItemViewClicked;
    static inline PlayerSpawnedAny playerSpawnedAny;
    static inline LeftJoystickMoved leftJoystickMoved;
    static inline LeftJoystickUp onLeftJoystickUp;
    static inline RightJoystickMoved rightJoystickMoved;
    static inline RightJoystickUp rightJoystickUp;
    static inline JumpClicked jumpClicked;
    static inline PunchClicked onPunchClicked;
    static inline WeaponPicked weaponPicked;
    static inline WeaponThrowed weaponThrowed;
    static inline WeaponTriggered weaponTriggered;
    static inline WeaponTriggerExit weaponTriggerExit;
    static inline PlayerKeepItem onPlayerKeepItem;
    static inline PlayerDropItem onPlayerDropItem;
    static inline MeleeStucked onMeleeStucked;
    static inline WeaponSetInited weaponSetInited;
    static inline ObjectSpawned onObjectSpawned;
    static inline CritPunch onCritPunch;
    static inline KeySpaceDown onKeySpaceDown;
    static inline CardWeaponUpdate onCardWeaponUpdate;
    static inline BtnCamClicked onBtnCamClicked;

    // Drops every listener of every event (tests start from an empty bus).
    static void RemoveAllListeners();
};

}  // namespace rb
