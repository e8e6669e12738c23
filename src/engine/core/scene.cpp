/*
 * Carries components through their lives and runs the frame phases over them. Attaching a
 * component enters it in the phase rosters and, through Refresh, leads to Awake, OnEnable and a
 * queued Start; an open creation batch holds this back until the outermost one closes. Destroy
 * only queues: EndFrame collects what is due, and DestroyPending makes the last callbacks, unlinks
 * and frees. Entries know their index through sceneSlot_, so removal leaves null gaps that Compact
 * closes later.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/running_component.h"
#include "engine/core/time.h"

namespace rb {
namespace {
Scene*& ActiveScene() {
    static Scene* active = nullptr;
    return active;
}
}  // namespace

Scene* Scene::Active() {
    return ActiveScene();
}
void Scene::SetActive(Scene* scene) {
    ActiveScene() = scene;
}

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {
    if (!ActiveScene()) ActiveScene() = this;
}

Scene::~Scene() {
    // Only roots are queued, since QueueDestroy takes their children along. The systems outlive
    // the objects here, so OnDisable and OnDestroy can still reach them through GetSystem.
    for (auto& object : objects_)
        if (object && !object->transform_.parent()) QueueDestroy(object.get());
    DestroyPending();
    objects_.clear();
    systems_.clear();
    if (ActiveScene() == this) ActiveScene() = nullptr;
}

void Scene::Register(GameObject* object, std::unique_ptr<GameObject> owned) {
    object->sceneSlot_ = objects_.size();
    objects_.push_back(std::move(owned));
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    Register(object, std::move(owned));
    if (parent) {
        object->transform_.SetParent(parent, false);
        object->HierarchyChanged();
    }
    return object;
}

GameObject* Scene::Instantiate(const Template& tmpl, Vec2 position, float rotation, Transform* parent) {
    // The batch closes on return, after `build` has filled the tree and the root has its place, so
    // Awake already sees both.
    CreationBatch batch(*this);
    GameObject* root = CreateObject(tmpl.name, parent);
    root->transform().SetPositionAndRotation(position, rotation);
    if (tmpl.build) tmpl.build(*root);
    return root;
}

GameObject* Scene::Instantiate(const Template& tmpl, Transform* parent) {
    CreationBatch batch(*this);
    GameObject* root = CreateObject(tmpl.name, parent);
    if (tmpl.build) tmpl.build(*root);
    return root;
}

void Scene::OnAttached(Component* component) {
    component->sceneSlot_ = components_.size();
    components_.push_back(component);
    for (PhaseRoster* roster : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) roster->Join(*component);
    if (batchDepth_ > 0) {
        pendingAwake_.push_back(component);
        return;
    }
    Refresh(component);
}

void Scene::CloseBatch() {
    if (--batchDepth_ > 0) return;
    // Awake and OnEnable may create more objects: they join this pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        // The depth is already 0 here, so Refresh no longer holds components back. An Awake that
        // instantiates closes its own batch, which walks and clears this same list and so ends the
        // outer loop.
        Component* c = pendingAwake_[i];
        if (!c->destroyQueued_) Refresh(c);
    }
    pendingAwake_.clear();
}

void Scene::Refresh(Component* c) {
    GameObject* object = c->gameObject_;
    if (batchDepth_ > 0 && !c->awoken_) return;  // the batch's close awakes it
    if (c->destroyQueued_) return;
    if (object->activeInHierarchy_ && !c->awoken_) {
        // Set before the call so that a Refresh made from within Awake does not call it again.
        c->awoken_ = true;
        c->Awake();
    }
    // Worked out after Awake, which may itself have disabled the component or queued its
    // destruction.
    bool shouldRun = c->awoken_ && c->enabled_ && object->activeInHierarchy_ && !c->destroyQueued_;
    // calledEnable_ remembers the last call made, so OnEnable and OnDisable alternate and a
    // Refresh without a change calls neither.
    if (shouldRun && !c->calledEnable_) {
        c->calledEnable_ = true;
        c->OnEnable();
        if (!c->started_ && !c->startQueued_) {
            c->startQueued_ = true;
            pendingStart_.push_back(c);
        }
    } else if (!shouldRun && c->calledEnable_) {
        c->calledEnable_ = false;
        c->OnDisable();
    }
}

void Scene::RunPendingStarts() {
    // Starts may queue more starts; they run in this pass too.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // Cleared even when the component is skipped below: one disabled before its Start is
        // queued again by its next OnEnable.
        c->startQueued_ = false;
        if (c->destroyQueued_ || c->started_ || !c->calledEnable_) continue;
        c->started_ = true;
        c->Start();
    }
    pendingStart_.clear();
}

template <typename Call>
void Scene::ForEachRunning(PhaseRoster& roster, Call call) {
    roster.ForEachRunning([&call](Component& c) {
        RunningComponent::Scope running(&c);
        call(c);
    });
}

void Scene::FixedStep(float dt) {
    RunPendingStarts();
    ForEachRunning(fixedUpdaters_, [](Component& c) { c.FixedUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(dt);
}

void Scene::Update() {
    RunPendingStarts();
    ForEachRunning(updaters_, [](Component& c) { c.Update(); });
}

void Scene::ResumeRoutines() {
    routines_.ResumeDue();
}

void Scene::LateUpdate() {
    ForEachRunning(lateUpdaters_, [](Component& c) { c.LateUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->LateFrame();
}

void Scene::BeforeDraw(float stepFraction) {
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeDraw(stepFraction);
}

void Scene::AfterDraw() {
    // In reverse, so that changes laid over each other in BeforeDraw are taken back last one
    // first.
    for (size_t i = systems_.size(); i-- > 0;) systems_[i]->AfterDraw();
}

void Scene::Destroy(GameObject* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (delay > 0) {
        // Not marked as queued yet, so until its time comes the object can still be found and
        // keeps running.
        delayedDestroy_.push_back({Ref<Object>(object), object, nullptr, Time::time + delay});
        return;
    }
    QueueDestroy(object);
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || !component->IsAlive() || component->destroyQueued_) return;
    if (delay > 0) {
        delayedDestroy_.push_back({Ref<Object>(component), nullptr, component, Time::time + delay});
        return;
    }
    component->destroyQueued_ = true;
    pendingComponentDestroy_.push_back(component);
}

void Scene::QueueDestroy(GameObject* object) {
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    pendingDestroy_.push_back(object);
    for (Transform* child : object->transform_.children()) QueueDestroy(child->gameObject());
}

void Scene::EndFrame() {
    if (!delayedDestroy_.empty()) {
        std::vector<DelayedDestroy> due;
        // Splits off the entries whose time has been reached, in the order they were asked for: a
        // delay of 2 requested at 10 is due in the first frame whose time is at least 12.
        auto split = std::stable_partition(delayedDestroy_.begin(), delayedDestroy_.end(),
                                           [](const DelayedDestroy& d) { return d.at > Time::time; });
        due.assign(split, delayedDestroy_.end());
        delayedDestroy_.erase(split, delayedDestroy_.end());
        for (auto& d : due) {
            // The target may have gone earlier by another way, and then the raw pointers must not
            // be used.
            if (!d.target) continue;
            if (d.object) QueueDestroy(d.object);
            if (d.component) Destroy(d.component);
        }
    }
    DestroyPending();
}

void Scene::DestroyPending() {
    std::vector<GameObject*> dyingObjects;
    std::vector<Component*> dyingComponents;
    // OnDisable and OnDestroy may destroy more; keep going until nothing new is queued.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        std::vector<GameObject*> objects;
        // Swapped out so that callbacks queue into empty lists and do not grow the ones being
        // walked.
        objects.swap(pendingDestroy_);
        std::vector<Component*> components;
        components.swap(pendingComponentDestroy_);
        for (GameObject* object : objects) {
            for (auto& c : object->components_) {
                c->destroyQueued_ = true;
                components.push_back(c.get());
            }
            dyingObjects.push_back(object);
        }
        for (Component* c : components) {
            routines_.StopAll(c);
            // The last callbacks mirror the first: OnDisable only after an OnEnable, OnDestroy
            // only after an Awake. Nothing queued in this call has been freed yet, so callbacks
            // may still reach each other.
            if (c->calledEnable_) {
                c->calledEnable_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            dyingComponents.push_back(c);
        }
    }
    if (dyingObjects.empty() && dyingComponents.empty()) return;

    for (Component* c : dyingComponents) {
        c->MarkDead();
        components_[c->sceneSlot_] = nullptr;
        for (PhaseRoster* roster : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) roster->Leave(*c);
        ++deadComponents_;
    }
    // This queue holds raw pointers, so the dead ones must leave before their memory goes.
    if (!pendingStart_.empty())
        pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                           [](Component* c) { return !c->IsAlive(); }),
                            pendingStart_.end());
    for (Component* c : dyingComponents) {
        GameObject* owner = c->gameObject_;
        if (owner->destroyQueued_) continue;  // goes with its object
        auto& list = owner->components_;
        list.erase(std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }));
    }
    for (GameObject* object : dyingObjects) {
        object->MarkDead();
        Transform* parent = object->transform_.parent();
        // Only the top of a dying tree is unlinked, from a parent that lives on; links inside the
        // tree go with it. This comes before the resets below, since the check reads the parent.
        if (parent && !parent->gameObject()->destroyQueued_) object->transform_.Detach();
    }
    for (GameObject* object : dyingObjects) {
        objects_[object->sceneSlot_].reset();
        ++deadObjects_;
    }
    Compact();
}

void Scene::Compact() {
    // Closes the gaps once they pass 64 or a quarter of the list, so that a few removals cost no
    // full pass: with 20 entries, 5 gaps stay and 6 are closed.
    if (deadComponents_ > 64 || deadComponents_ * 4 > components_.size()) {
        size_t n = 0;
        for (Component* c : components_)
            if (c) {
                // The slot must follow the entry, or a later destroy would clear another
                // component's place.
                c->sceneSlot_ = n;
                components_[n++] = c;
            }
        components_.resize(n);
        deadComponents_ = 0;
    }
    if (deadObjects_ > 64 || deadObjects_ * 4 > objects_.size()) {
        size_t n = 0;
        for (auto& object : objects_)
            if (object) {
                object->sceneSlot_ = n;
                objects_[n++] = std::move(object);
            }
        objects_.resize(n);
        deadObjects_ = 0;
    }
}

GameObject* Scene::Find(std::string_view name) const {
    // Compact keeps the order of creation, so of several active objects with this name the oldest
    // is returned.
    for (const auto& object : objects_)
        if (object && !object->destroyQueued_ && object->activeInHierarchy_ && object->name() == name)
            return object.get();
    return nullptr;
}

}  // namespace rb
