#pragma once
// The words every subsystem shares. Values are stored and compared as 32-bit integers.
#include <cstdint>

namespace rb {

enum class Team : int32_t { Friendly = 0, Hostile = 1 };

// What a fighter is doing; a fighter also remembers its previous state.
enum class PlayerState : int32_t { Idle = 0, Walk = 1, Jump = 2, Attack = 3, ThrowObstacle = 4 };

enum class WeaponSet : int32_t {
    None = 0,
    LongRangeOne = 1,
    LongRangeTwo = 2,
    LongRangeTwoHanded = 3,
    MeleeOne = 4,
    MeleeTwo = 5,
    MeleeTwoHanded = 6,
    MeleeAndLongRange = 7,
    Throwen = 8,
};

// Direction of a jump that an animation asks for.
enum class JumpSet : int32_t { Up = 0, Forward = 1, Back = 2 };

// Side of a body part a hit came from.
enum class CollisionDir : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

struct WeaponSetExtension {
    // True for the four sets that hold a melee weapon.
    static constexpr bool IsMeleeSet(WeaponSet set) {
        return set == WeaponSet::MeleeOne || set == WeaponSet::MeleeTwo || set == WeaponSet::MeleeTwoHanded ||
               set == WeaponSet::MeleeAndLongRange;
    }
};

}  // namespace rb
