#pragma once
// Runs a mission's tasks one after another: only the current one counts, and when the last one is
// done the level is won.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace rb {

class Task;

class TaskManager : public Component {
public:
    static inline TaskManager* Instance = nullptr;

    // In order; shared with the mission that owns them, which outlives the level.
    std::vector<std::shared_ptr<Task>> tasks;
    // Called whenever a task becomes the current one.
    Event<> onTaskInited;
    int idxCurrentTask = 0;

    // Null when the mission has no tasks or all are done.
    Task* CurrentTask() const;
    void Task_Complete();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace rb
