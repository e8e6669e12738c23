/*
 * Keeps a scene's enabled renderers in drawing order and turns them into one frame. Renderers
 * enter and leave through Add and Remove, which only mark the order as stale; Draw sorts once if
 * needed, collects the triangles of both spaces in one DrawList and submits it to the backend.
 * Each renderer stores its own index in the list, and every change of the list has to keep that
 * index right.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace rb {

RenderSystem& RenderSystem::Of(Scene& scene) {
    if (RenderSystem* system = scene.GetSystem<RenderSystem>()) return *system;
    return scene.AddSystem<RenderSystem>();
}

void RenderSystem::Add(Renderer* renderer) {
    if (renderer->listSlot_ >= 0) return;
    renderer->listSlot_ = static_cast<int>(renderers_.size());
    // A renderer that is disabled and enabled again gets a new number, so it moves behind others
    // of equal sorting order.
    renderer->enableSeq_ = nextSeq_++;
    renderers_.push_back(renderer);
    orderDirty_ = true;
}

void RenderSystem::Remove(Renderer* renderer) {
    const int slot = renderer->listSlot_;
    if (slot < 0) return;
    // Filling the gap with the last entry avoids shifting the list, but it breaks the order, hence
    // the mark below.
    renderers_[static_cast<size_t>(slot)] = renderers_.back();
    renderers_[static_cast<size_t>(slot)]->listSlot_ = slot;
    renderers_.pop_back();
    // Has to follow the refill: when the renderer is itself the last entry, that step writes its
    // old slot back.
    renderer->listSlot_ = -1;
    orderDirty_ = true;
}

void RenderSystem::SortIfNeeded() {
    if (!orderDirty_) return;
    std::sort(renderers_.begin(), renderers_.end(), [](const Renderer* a, const Renderer* b) {
        if (a->space_ != b->space_) return a->space_ < b->space_;
        if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
        // Sequence numbers are unique, so no two entries compare equal and the unstable std::sort
        // still gives one fixed order.
        return a->enableSeq_ < b->enableSeq_;
    });
    // Remove relies on these slots, so they are renumbered after every sort.
    for (size_t i = 0; i < renderers_.size(); ++i) renderers_[i]->listSlot_ = static_cast<int>(i);
    orderDirty_ = false;
}

void RenderSystem::DrawSpace(int space, const View& view) {
    list_.SetView(view);
    list_.SetClip(nullptr);
    const Rect visible = view.Visible();
    // Drawing may enable or disable renderers; index so the list can change underneath.
    for (size_t i = 0; i < renderers_.size(); ++i) {
        Renderer* renderer = renderers_[i];
        if (static_cast<int>(renderer->space_) == space) renderer->Draw(list_, visible);
    }
}

void RenderSystem::Draw(RenderBackend& backend, bool present) {
    SortIfNeeded();
    const PixelSize output = backend.OutputSize();
    // Set before any renderer draws, so code reading Screen while drawing sees this frame's size.
    Screen::width = output.width;
    Screen::height = output.height;
    const Camera* camera = Camera::main();
    backend.BeginFrame(camera ? camera->backgroundColor : clearColor);
    list_.Reset();
    if (camera) DrawSpace(static_cast<int>(RenderSpace::World), camera->MakeView(output));
    DrawSpace(static_cast<int>(RenderSpace::Screen), View::Screen(output));
    list_.Submit(backend);
    if (present) backend.EndFrame();
}

}  // namespace rb
