#pragma once
// The flash at a firearm's muzzle: shown for a moment on every shot, then hidden again.
#include "engine/core/component.h"

namespace rb {

class SpriteRenderer;

class MuzzleFlash : public Component {
public:
    SpriteRenderer* renderer = nullptr;
    // Seconds the flash stays up.
    float duration = 0.06f;

    // Shows the flash from now; a shot during a flash starts it over.
    void Play();

    void Awake() override;
    void Update() override;

private:
    float left_ = 0;
};

}  // namespace rb
