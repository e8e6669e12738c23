#pragma once
// A one-shot blast: pushes every body in range straight away from its centre with a fixed impulse,
// optionally stuns and wounds AI fighters or wounds the user's fighter, then removes itself.
// Serves both the placed charge and the punch blast.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/fighters/punch_charge.h"

namespace rb {

class GameObject;
class Rigidbody2D;
class SpriteRenderer;

class TNT : public Component, public PunchCharge {
public:
    // simple: every body in range is pushed; adaptive: only bodies in line of sight of the centre.
    enum class Mode { simple = 0, adaptive = 1 };

    bool useAsTNT = false;
    GameObject* effect = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    Mode mode = Mode::simple;
    float power = 0;

    void Explosion2D(Vec3 position);
    bool CanUse(Vec3 position, Rigidbody2D* body) const;

    void Start() override;

private:
    Routine Sequence();
    // The first terrain chunk the blast's circle touches loses a disc of cells.
    void BreakTerrain();
    void AffectFighter(GameObject& hit);
};

}  // namespace rb
