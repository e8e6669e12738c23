#pragma once
// Base of every component that draws. While active and enabled it is on its scene's RenderSystem
// list; each frame the system calls Draw in sorting order (lowest first, ties in the order the
// renderers were enabled), world renderers through the main camera, then screen renderers.
//
// Subclasses that override OnEnable or OnDisable must call these versions.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace rb {

enum class RenderSpace {
    World,   // world units, y up, seen through the main camera
    Screen,  // screen points: pixels from the bottom-left corner, y up, drawn over the world
};

class Renderer : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    RenderSpace space() const { return space_; }

    // Adds this frame's triangles. `list.view()` is the space's view; `visible` the part of the
    // space on screen, for culling.
    virtual void Draw(DrawList& list, const Rect& visible) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Renderer(RenderSpace space = RenderSpace::World) : space_(space) {}

private:
    friend class RenderSystem;
    RenderSpace space_;
    int sortingOrder_ = 0;
    int listSlot_ = -1;       // place on the system's list while registered
    uint64_t enableSeq_ = 0;  // breaks sorting ties
};

}  // namespace rb
