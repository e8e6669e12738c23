#pragma once
// The fighter's template values beside its rig (assets/fighter/fighter.json).
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace rb {

struct FighterTuning {
    float groundedRayLength = 1;
    int critPower = 15;
    int punchPower = 2;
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

    Vec2 lowAreaOffset, lowAreaSize, topAreaOffset, topAreaSize;
    float localHealth = 5;

    static FighterTuning FromJson(const nlohmann::json& json);
};

// The tuning of assets/fighter/fighter.json, read once.
const FighterTuning& DefaultFighterTuning();

}  // namespace rb
