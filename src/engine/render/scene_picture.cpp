/*
 * Draws one frame without presenting it, so that its pixels can still be read back from the
 * backend.
 */
#include "engine/render/scene_picture.h"

#include "engine/render/graphics.h"
#include "engine/render/render_system.h"

namespace rb {

bool DrawScenePicture(Scene& scene, Image& out) {
    RenderBackend* backend = Graphics::Backend();
    if (!backend) return false;
    RenderSystem::Of(scene).Draw(*backend, false);
    return backend->ReadPixels(out);
}

}  // namespace rb
