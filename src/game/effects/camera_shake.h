#pragma once
// Shakes the object it sits on (the main camera under its rig) for a time, fading out. One shake
// at a time for the whole level: the state is static, and a shake started during another keeps
// the first one's rest position. The world is flat: the depth axis has nothing to move.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class Transform;

class CameraShake : public Component {
public:
    enum class ShakeMode { OnlyX = 0, OnlyY = 1, OnlyZ = 2, XY = 3, XZ = 4, XYZ = 5 };

    static inline Transform* tr = nullptr;
    static inline float elapsed = 0;
    static inline float i_Duration = 0;
    static inline float i_Power = 0;
    static inline float percentComplete = 1;
    static inline ShakeMode i_Mode = ShakeMode::XYZ;
    static inline Vec3 originalPos;

    static void Shake(float duration, float power);
    static void Shake(float duration, float power, ShakeMode mode);
    // No shake and nothing to shake, as a fresh process has it.
    static void ResetState();

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace rb
