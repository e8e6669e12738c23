#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace rb {
namespace {
void VisitTree(const GameObject& object, const Canvas& canvas,
               const std::function<void(Graphic&, const Canvas&)>& visit) {
    if (!object.activeInHierarchy()) return;
    for (const auto& component : object.components())
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled()) visit(*graphic, canvas);
    // Later siblings draw over earlier ones.
    for (Transform* child : object.transform().children()) VisitTree(*child->gameObject(), canvas, visit);
}
}  // namespace

UiSystem& UiSystem::Of(Scene& scene) {
    if (auto* system = scene.GetSystem<UiSystem>()) return *system;
    return scene.AddSystem<UiSystem>();
}

void UiSystem::AddCanvas(Canvas* canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> ordered = canvases_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return ordered;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : canvases_) canvas->UpdateLayout();
}

void UiSystem::ForEachGraphic(const std::function<void(Graphic&, const Canvas&)>& visit) const {
    for (const Canvas* canvas : CanvasesInDrawOrder()) VisitTree(*canvas->gameObject(), *canvas, visit);
}

void UiSystem::Draw(UiPainter& painter) {
    UpdateLayout();
    ForEachGraphic([&](Graphic& graphic, const Canvas&) { graphic.Draw(painter); });
}

std::vector<UiRaycastHit> UiSystem::RaycastAll(Vec2 screenPoint) {
    UpdateLayout();
    std::vector<UiRaycastHit> hits;
    ForEachGraphic([&](Graphic& graphic, const Canvas& canvas) {
        if (!graphic.raycastTarget || !graphic.rectTransform().ContainsScreenPoint(screenPoint)) return;
        hits.push_back({graphic.gameObject(), &graphic, graphic.gameObject()->layer(), canvas.sortingOrder});
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace rb
