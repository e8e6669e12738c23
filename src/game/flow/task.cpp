/*
 * Moves a task through its states: Init clears both flags, Start makes it available, and Count
 * completes it at the target.
 */
#include "game/flow/task.h"

#include "engine/core/log.h"

namespace rb {

void Task::Init() {
    isStarted = false;
    isCompleted = false;
}

void Task::Start() {
    isStarted = true;
}

void Task::Complete() {
    Log::Info("Завершено {0}", name);
    // Listeners run before isCompleted is set below.
    if (onComplete.HasListeners()) onComplete.Invoke();
    isCompleted = true;
}

void Task::StopListening() {
    listener_.reset();
}

const Object* Task::FreshListener() {
    listener_ = std::make_unique<Object>();
    return listener_.get();
}

void Task::Count(int& current, int needed) {
    ++current;
    if (current >= needed) Complete();
}

}  // namespace rb
