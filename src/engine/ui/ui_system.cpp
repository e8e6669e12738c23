/*
 * Keeps the canvases in the order they were added and sorts a copy whenever drawing order matters.
 * Drawing lays out each canvas right before painting it, while a raycast reuses an existing layout
 * and walks the canvases in the same order, reversing the hits at the end.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace rb {

UiSystem& UiSystem::Of(Scene& scene) {
    if (auto* system = scene.GetSystem<UiSystem>()) return *system;
    return scene.AddSystem<UiSystem>();
}

void UiSystem::AddCanvas(Canvas* canvas) {
    // Adding a canvas twice keeps its first place, so it is not drawn double.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    // Sorting a copy leaves the order of adding in canvases_, which decides between equal sorting
    // orders.
    std::vector<Canvas*> ordered = canvases_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return ordered;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : canvases_) canvas->UpdateLayout();
}

std::vector<UiRaycastHit> UiSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<UiRaycastHit> hits;
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        if (!canvas->laidOut()) canvas->UpdateLayout();
        canvas->ForEachGraphic([&](Graphic& graphic) {
            if (!graphic.raycastTarget || !graphic.rectTransform().ContainsScreenPoint(screenPoint)) return;
            hits.push_back(
                {graphic.gameObject(), &graphic, graphic.gameObject()->layer(), canvas->sortingOrder()});
        });
    }
    // Gathered from the lowest canvas up, so reversing puts the topmost hit first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void UiSystem::Draw(UiPainter& painter) {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        canvas->UpdateLayout();
        canvas->DrawTree(painter);
    }
}

}  // namespace rb
