#pragma once
// Moves background layers against the camera's movement, each by its depth, so nearer layers
// slide past faster than far ones. The world is flat, so a layer's depth is given beside it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace rb {

class Transform;

class Parallax2DBackground : public Component {
public:
    enum class Mode { Horizontal = 0, Vertical = 1, HorizontalAndVertical = 2 };

    struct Layer {
        Ref<GameObject> object;  // an empty or destroyed slot is skipped
        // Stands for the layer's depth position: its scale is the depth negated.
        float depth = 0;
    };

    std::vector<Layer> backgrounds;
    float smoothing = 0.5f;  // per second
    Mode parallaxMode = Mode::Horizontal;
    std::vector<float> scales;
    Transform* cam = nullptr;
    Vec2 previousCamPos;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Vec2 position;
};

}  // namespace rb
