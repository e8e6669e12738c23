#include "game/flow/task_manager.h"

#include "game/flow/task.h"
#include "game/level/events_holder.h"

namespace rb {

Task* TaskManager::CurrentTask() const {
    const auto index = static_cast<size_t>(idxCurrentTask);
    return index < tasks.size() ? tasks[index].get() : nullptr;
}

void TaskManager::Awake() {
    Instance = this;
}

void TaskManager::Start() {
    idxCurrentTask = 0;
    for (const std::shared_ptr<Task>& task : tasks) {
        task->playedBy = this;
        task->Init();
        task->onComplete.AddListener(this, [this] { Task_Complete(); });
    }
    // A mission without tasks is decided by its wave alone.
    if (tasks.empty()) return;
    tasks.front()->Start();
    if (onTaskInited.HasListeners()) onTaskInited.Invoke();
}

void TaskManager::Task_Complete() {
    ++idxCurrentTask;
    if (static_cast<size_t>(idxCurrentTask) == tasks.size()) {
        EventsHolder::onMissionComplete.Invoke();
        return;
    }
    tasks[static_cast<size_t>(idxCurrentTask)]->Start();
    if (onTaskInited.HasListeners()) onTaskInited.Invoke();
}

// The tasks stay with their mission: this level's hold on them (its completion listeners, tied to
// this manager, and their bus listeners) ends here.
void TaskManager::OnDestroy() {
    for (const std::shared_ptr<Task>& task : tasks)
        if (task->playedBy == this) task->StopListening();
    if (Instance == this) Instance = nullptr;
}

}  // namespace rb
