/*
 * Keeps a game object's components, layer and active state, and passes changes on to the scene and
 * the child objects. SetActive flips only the object's own flag; HierarchyChanged combines it with
 * the parent's state and, if the result differs, refreshes the components and then walks down the
 * children.
 */
#include "engine/core/game_object.h"

#include "engine/core/contract.h"
#include "engine/core/scene.h"

namespace rb {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() {
    // The members are destroyed after this body, so a Ref to any of the components already reads
    // null while they are torn down.
    for (auto& component : components_) component->MarkDead();
    MarkDead();
}

void GameObject::SetLayer(int layer) {
    RB_ASSERT(layer >= 0 && layer <= 31,
              "Layers are 0..31; LayerMask::NameToLayer gives -1 for a name it "
              "does not know, so check the name before setting it");
    const int was = layer_;
    // Outside strict mode the assert returns, so the value is clamped as well: -1 becomes 0 and 40
    // becomes 31.
    layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (layer_ != was) transform_.TellWatchers();
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* child : transform_.children()) child->gameObject()->SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    HierarchyChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    scene_->OnAttached(raw);
}

void GameObject::HierarchyChanged() {
    Transform* parent = transform_.parent();
    bool nowActive = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // An unchanged result ends the walk here, since children depend on this object only through
    // activeInHierarchy_.
    if (nowActive == activeInHierarchy_) return;
    activeInHierarchy_ = nowActive;
    RefreshComponentStates();
    for (Transform* child : transform_.children()) child->gameObject()->HierarchyChanged();
}

void GameObject::RefreshComponentStates() {
    // Index loop: an OnEnable may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!activeInHierarchy_) scene_->routines().StopAll(c);
        scene_->Refresh(c);
    }
}

}  // namespace rb
