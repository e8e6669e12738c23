#pragma once
// Gives a fighter's animated sprites their drawing order and tint once, when created (inside a
// template, so that the fields are set by then).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color32.h"
#include "engine/render/sprite_renderer.h"

namespace rb {

class DepthSortingFitter : public Component {
public:
    int depth = 0;
    Color32 color;
    bool enableSorting = false;
    bool disableSkin = false;
    std::vector<Ref<SpriteRenderer>> spritesAnimated;

    void Awake() override;
};

}  // namespace rb
