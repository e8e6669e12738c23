#pragma once
// The fighter's template values beside its rig (assets/fighter/fighter.json).
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace rb {

// Every value is read from a fighter file; a refused number falls back to the game's own file's
// value, with a warning naming it, so the numbers live in that file alone.
struct FighterTuning {
    float groundedRayLength = 0;
    uint32_t attackingMask = 0;

    float jumpPower = 0;
    float eventPunchPower = 0;
    float physicsMoveSpeed = 0;

    int musclePower = 0;
    int maxMoveVelocity = 0;
    int stunThresold = 0;
    int startHP = 0;
    // 0 keeps the joints whole whatever pulls at them.
    float jointBreakForce = 0;
    float jointTorquePerForce = 0;

    float decalRadius = 0;
    Vec2 decalAlong;  // shares of a bone's length where its two decals sit
    float bodyFriction = 0;
    // The legs that carry the fighter slide a little, so a stride is not caught by the floor.
    float footFriction = 0;

    Vec2 lowAreaOffset, lowAreaSize, topAreaOffset, topAreaSize;
    // The zone around an AI fighter that hands it a weapon dropped on it, and its highlight.
    Vec2 weaponAreaOffset, weaponAreaSize;
    Color weaponAreaColor;

    // Refused numbers take the game's own file's values, each with a warning naming `file` and the
    // field.
    static FighterTuning FromJson(const nlohmann::json& json, std::string_view file = "fighter/fighter.json");
};

// The tuning of assets/fighter/fighter.json, read once.
const FighterTuning& DefaultFighterTuning();

}  // namespace rb
