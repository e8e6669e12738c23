#pragma once
// A short-lived effect: from the moment it shows, its sprites grow and fade out over `lifetime`,
// then the object goes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace rb {

class SpriteRenderer;

class TimedFade : public Component {
public:
    float lifetime = 0.4f;
    // Scale at the end, relative to the start.
    float growth = 1.5f;
    // Remove the object at the end; otherwise only hide it.
    bool destroyWhenDone = true;

    void OnEnable() override;
    void Update() override;

private:
    struct Faded {
        SpriteRenderer* sprite;
        float alpha;
    };
    std::vector<Faded> sprites_;
    Vec2 startScale_{1, 1};
    float age_ = 0;
    bool done_ = false;
};

}  // namespace rb
