#pragma once
// A behaviour attached to a scene object. The scene calls the lifecycle in this order: Awake while
// the object is created, OnEnable, Start before the first Update or FixedUpdate, FixedUpdate before
// each physics step, Update, LateUpdate, collision and trigger calls after each step, OnJointBreak2D,
// OnDisable, OnDestroy.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace rb {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class Joint2D;
struct Collision2D;

enum class FramePhase { FixedUpdate, Update, LateUpdate };

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // True from Destroy() (of this component or its object) until it goes.
    bool IsDestroying() const { return destroyQueued_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing and say so, and the scene calls a component no more for a phase it
    // does not override: an override never calls them.
    virtual void FixedUpdate() { Lacks(FramePhase::FixedUpdate); }
    virtual void Update() { Lacks(FramePhase::Update); }
    virtual void LateUpdate() { Lacks(FramePhase::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The record is transient: copy what must outlive the call.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnJointBreak2D(Joint2D&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;
    friend class PhaseRoster;
    static constexpr size_t kNoSlot = SIZE_MAX;

    void Lacks(FramePhase phase) { lackedPhases_ |= static_cast<uint8_t>(1u << static_cast<int>(phase)); }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool calledEnable_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyQueued_ = false;
    int routineCount_ = 0;
    size_t sceneSlot_ = 0;
    uint8_t lackedPhases_ = 0;
    size_t phaseSlots_[3] = {kNoSlot, kNoSlot, kNoSlot};
};

}  // namespace rb
