#pragma once
// The scene's list of renderers and the drawing of one frame: clear to the main camera's
// background, world renderers through the main camera, then screen renderers, then present.
#include <cstdint>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_backend.h"

namespace rb {

class Renderer;
class Scene;

class RenderSystem : public SceneSystem {
public:
    // The scene's system, made on first use.
    static RenderSystem& Of(Scene& scene);

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void MarkOrderChanged() { orderDirty_ = true; }

    // Draws the frame into `backend`; `present` false leaves the frame open for ReadPixels.
    void Draw(RenderBackend& backend, bool present = true);
    // The last frame's triangles (tests check culling and batching with it).
    const DrawList& lastList() const { return list_; }

    Color clearColor{0.42f, 0.62f, 0.85f, 1};  // used when the scene has no camera

private:
    void SortIfNeeded();
    void DrawSpace(int space, const View& view);

    std::vector<Renderer*> renderers_;
    bool orderDirty_ = false;
    uint64_t nextSeq_ = 1;
    DrawList list_;
};

}  // namespace rb
