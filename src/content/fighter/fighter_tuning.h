#pragma once
// The fighter's template values beside its rig (assets/fighter/fighter.json).
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace rb {

// The values in effect are the file's; the defaults here are only what a refused number falls back
// to, with a warning naming it.
struct FighterTuning {
    float groundedRayLength = 1;
    uint32_t attackingMask = ~0u;

    float jumpPower = 1;
    float eventPunchPower = 1;
    float physicsMoveSpeed = 1;

    int musclePower = 100;
    int maxMoveVelocity = 39;
    int stunThresold = 30;
    int startHP = 30;
    // 0 keeps the joints whole whatever pulls at them.
    float jointBreakForce = 0;
    float jointTorquePerForce = 0.3f;

    float decalRadius = 0.07f;
    Vec2 decalAlong{0.3f, 0.65f};  // shares of a bone's length where its two decals sit
    float bodyFriction = 0.6f;
    // The legs that carry the fighter slide a little, so a stride is not caught by the floor.
    float footFriction = 0.15f;

    Vec2 lowAreaOffset, lowAreaSize, topAreaOffset, topAreaSize;
    // The zone around an AI fighter that hands it a weapon dropped on it, and its highlight.
    Vec2 weaponAreaOffset, weaponAreaSize;
    Color weaponAreaColor;

    // Refused numbers keep their defaults, each with a warning naming `file` and the field.
    static FighterTuning FromJson(const nlohmann::json& json, std::string_view file = "fighter/fighter.json");
};

// The tuning of assets/fighter/fighter.json, read once.
const FighterTuning& DefaultFighterTuning();

}  // namespace rb
