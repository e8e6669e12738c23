#pragma once
// A control given by a program instead of the devices (the player bot): the movement stick, the
// aiming stick, jump, punch, taking the weapon on offer, a sandbox level's start button, and a TNT
// charge placed at a world point, and the pointer's drag of a body to a world point and its release. A
// recording keeps them frame by frame, since nothing of them passes through Input.
#include "engine/core/math.h"

namespace rb {

enum class ControlKind {
    Move,
    StickUp,
    Jump,
    Punch,
    Start,
    Aim,
    AimUp,
    Take,
    PlaceTnt,
    Drag,
    Drop,
    CloseTutorial,
    Count
};

struct ControlCommand {
    ControlKind kind = ControlKind::Move;
    Vec2 value;  // Move, Aim: the stick's direction; PlaceTnt, Drag: the world point

    bool operator==(const ControlCommand&) const = default;
};

}  // namespace rb
