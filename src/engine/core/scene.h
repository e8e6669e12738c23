#pragma once
// Owns the objects of one scene, runs the phases of a frame for them, and destroys at the end of it.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/phase_roster.h"
#include "engine/core/routine.h"
#include "engine/core/scene_system.h"
#include "engine/core/template.h"

namespace rb {

class Scene {
public:
    explicit Scene(std::string name = "Scene", int buildIndex = -1);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene that static services (physics queries, spawning) act on.
    static Scene* Active();
    static void SetActive(Scene* scene);

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& tmpl, Vec2 position, float rotation, Transform* parent = nullptr);
    // Under a parent, at the parent's origin.
    GameObject* Instantiate(const Template& tmpl, Transform* parent);
    // Goes at the end of this frame, or `delay` game seconds later; children go with it.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);

    // Components added while a batch is open get Awake and OnEnable when the outermost batch closes.
    class CreationBatch {
    public:
        explicit CreationBatch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }
        ~CreationBatch() { scene_.CloseBatch(); }
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

    private:
        Scene& scene_;
    };

    GameObject* Find(std::string_view name) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!object || object->destroyQueued_ || (!includeInactive && !object->activeInHierarchy_))
                continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& object : objects_) {
            if (!object || object->destroyQueued_ || (!includeInactive && !object->activeInHierarchy_))
                continue;
            object->GetComponents(out);
        }
        return out;
    }
    size_t ObjectCount() const { return objects_.size() - deadObjects_; }

    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *system;
        systemIndex_[std::type_index(typeid(T))] = system.get();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    RoutineScheduler& routines() { return routines_; }

    // Frame phases, in the order the frame loop calls them.
    void FixedStep(float dt);
    void Update();
    void ResumeRoutines();
    void LateUpdate();
    // Around the frame's drawing; see SceneSystem.
    void BeforeDraw(float stepFraction);
    void AfterDraw();
    void EndFrame();

private:
    friend class GameObject;
    friend class Component;

    struct DelayedDestroy {
        Ref<Object> target;
        GameObject* object;
        Component* component;
        double at;
    };

    void Register(GameObject* object, std::unique_ptr<GameObject> owned);
    void OnAttached(Component* component);
    // Brings a component's Awake/OnEnable/OnDisable in line with its object's state.
    void Refresh(Component* component);
    void CloseBatch();
    void RunPendingStarts();
    void QueueDestroy(GameObject* object);
    void DestroyPending();
    void Compact();
    template <typename Call>
    void ForEachRunning(PhaseRoster& roster, Call call);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    PhaseRoster fixedUpdaters_{FramePhase::FixedUpdate}, updaters_{FramePhase::Update},
        lateUpdaters_{FramePhase::LateUpdate};
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<DelayedDestroy> delayedDestroy_;
    size_t deadObjects_ = 0;
    size_t deadComponents_ = 0;
    int batchDepth_ = 0;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unordered_map<std::type_index, SceneSystem*> systemIndex_;
};

}  // namespace rb
