#pragma once
// One step of a mission: two texts for the interface, a counter with its target in each kind, and
// a bus listener that advances it. Tasks are shared data that outlive the level that plays them,
// so each Init listens afresh and the listeners of an earlier play fall silent.
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace rb {

class Task {
public:
    virtual ~Task() = default;

    // The name the completion log line shows.
    std::string name;
    std::string descriptionRus;
    std::string descriptionEng;
    bool isStarted = false;
    bool isCompleted = false;
    Event<> onComplete;
    // The level (its task manager) that initialised the task last.
    const Object* playedBy = nullptr;

    // The task is the current one and not done yet.
    bool Available() const { return isStarted && !isCompleted; }

    virtual void Init();
    virtual void Start();
    virtual void Complete();
    // Silences the task's bus listeners (its level is gone).
    void StopListening();

protected:
    // The owner to add this play's bus listeners with; the previous play's owner goes, and with it
    // its listeners, so replaying a mission never counts an event twice.
    const Object* FreshListener();
    // One more counted event: completes the task once the counter has reached its target.
    void Count(int& current, int needed);

private:
    std::unique_ptr<Object> listener_;
};

}  // namespace rb
