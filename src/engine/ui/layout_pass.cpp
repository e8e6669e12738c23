#include "engine/ui/layout_pass.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/rect_transform.h"

namespace rb {
namespace {

std::vector<LayoutController*> ControllersOf(GameObject& object) {
    std::vector<LayoutController*> controllers;
    object.GetComponents(controllers);
    std::vector<LayoutController*> running;
    for (LayoutController* c : controllers)
        if (dynamic_cast<Component*>(c)->enabled()) running.push_back(c);
    return running;
}

void CalculateInputs(GameObject& object, int axis) {
    for (Transform* child : object.transform().children())
        if (child->gameObject()->activeInHierarchy()) CalculateInputs(*child->gameObject(), axis);
    for (LayoutController* c : ControllersOf(object)) c->CalculateLayoutInput(axis);
}

void SetLayouts(GameObject& object, int axis) {
    auto controllers = ControllersOf(object);
    for (LayoutController* c : controllers)
        if (c->controlsSelf()) c->SetLayout(axis);
    for (LayoutController* c : controllers)
        if (!c->controlsSelf()) c->SetLayout(axis);
    for (Transform* child : object.transform().children())
        if (child->gameObject()->activeInHierarchy()) SetLayouts(*child->gameObject(), axis);
}

void ApplyTransforms(GameObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) rect->ApplyToTransform();
    for (Transform* child : object.transform().children()) ApplyTransforms(*child->gameObject());
}

}  // namespace

void RebuildLayout(RectTransform& root) {
    GameObject& object = *root.gameObject();
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(object, axis);
        SetLayouts(object, axis);
    }
    ApplyTransforms(object);
}

}  // namespace rb
