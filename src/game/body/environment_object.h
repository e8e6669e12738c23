#pragma once
// Marks a surface (floor, wall) that carries blood splashes, and remembers the splashes on it.
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class GameObject;

class EnvironmentObject : public Component {
public:
    // Splashes closer than this to one already on the surface are not placed.
    static constexpr float kSplashSpacing = 0.8f;

    // Rotation of the splashes placed on it, degrees.
    int angle = 0;
    // When not 0, splashes sit at this y (or x) instead of the contact's.
    float fixedPosY = 0;
    float fixedPosX = 0;
    std::vector<Ref<GameObject>> splashes;

    int Angle() const { return angle; }
    std::optional<float> PosY() const {
        return fixedPosY != 0 ? std::optional<float>(fixedPosY) : std::nullopt;
    }
    std::optional<float> PosX() const {
        return fixedPosX != 0 ? std::optional<float>(fixedPosX) : std::nullopt;
    }

    bool AvailableSpace(Vec2 pos) const;
    void AddSplash(GameObject* splash);
};

}  // namespace rb
