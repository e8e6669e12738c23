/*
 * Keeps a component's place on its scene's RenderSystem in step with its enabled state and sorting
 * order.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"

namespace rb {

void Renderer::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    // An unregistered renderer needs no mark, since Add sets it anyway.
    if (listSlot_ >= 0) RenderSystem::Of(scene()).MarkOrderChanged();
}

void Renderer::OnEnable() {
    RenderSystem::Of(scene()).Add(this);
}

void Renderer::OnDisable() {
    RenderSystem::Of(scene()).Remove(this);
}

}  // namespace rb
