/*
 * Starts coroutines and resumes them when their wait is over. A wait function builds a
 * WakeCondition, the awaiter leaves it in the promise, and ResumeDue compares it with the clocks
 * in Time. The scheduler owns each coroutine frame once Start has released it from the Routine. An
 * owner's routineCount_ follows its listed, unstopped entries and lets StopAll return early.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/running_component.h"
#include "engine/core/time.h"

namespace rb {

WaitAwaiter Wait(float seconds) {
    return {{WakeKind::GameTime, Time::time + seconds, Time::frameCount}};
}

WaitAwaiter WaitRealtime(float seconds) {
    return {{WakeKind::RealTime, Time::realtimeSinceStartup + seconds, Time::frameCount}};
}

WaitAwaiter NextFrame() {
    return {{WakeKind::NextFrame, 0, Time::frameCount}};
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    // From here no Routine guards the frame, so each way out of Start must either destroy it or
    // list it.
    Entry entry{routine.Release(), owner, nextId_++};
    bool finished = false;
    try {
        finished = Step(entry);
    } catch (...) {
        entry.handle.destroy();
        throw;
    }
    if (finished) {
        // It ended without ever waiting, so it was neither listed nor counted; its handle has an
        // id, but IsRunning is false for it.
        entry.handle.destroy();
        return RoutineHandle{entry.id};
    }
    if (owner) owner->routineCount_++;
    entries_.push_back(entry);
    return RoutineHandle{entry.id};
}

bool RoutineScheduler::Step(Entry& entry) {
    {
        // The inner block ends the scope right after the resume, so the previous component is
        // current again before an error is rethrown.
        RunningComponent::Scope running(entry.owner);
        entry.handle.resume();
    }
    auto& promise = entry.handle.promise();
    if (promise.error) {
        // Errors inside a timed step are the caller's to see, as with any other game code.
        auto error = promise.error;
        promise.error = nullptr;
        entry.stopped = true;
        std::rethrow_exception(error);
    }
    return entry.handle.done();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : entries_) {
        if (entry.id == handle.id && !entry.stopped) {
            entry.stopped = true;
            if (entry.owner) entry.owner->routineCount_--;
        }
    }
    // During ResumeDue the entry may belong to the very routine that is executing, and removal
    // would shift the indexes of the loop. It is then only marked, and ResumeDue compacts at its
    // end.
    if (!resuming_) Compact();
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (auto& entry : entries_) {
        if (entry.owner == owner && !entry.stopped) {
            entry.stopped = true;
            entry.owner->routineCount_--;
        }
    }
    if (!resuming_) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

void RoutineScheduler::ResumeDue() {
    resuming_ = true;
    // Routines started while resuming wait for the next pass.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        const WakeCondition& wake = entries_[i].handle.promise().wake;
        // A routine that suspended in frame 7 is passed over until frame 8, even when its time is
        // already reached, as with Wait(0).
        if (Time::frameCount <= wake.afterFrame) continue;
        if (wake.kind == WakeKind::GameTime && Time::time < wake.at) continue;
        if (wake.kind == WakeKind::RealTime && Time::realtimeSinceStartup < wake.at) continue;
        Entry entry = entries_[i];  // the step may start routines and grow the vector
        bool finished = false;
        try {
            finished = Step(entry);
        } catch (...) {
            // Step marked only the local copy; the listed entry needs the mark too, or Compact
            // would keep a finished frame.
            entries_[i].stopped = true;
            if (entry.owner) entry.owner->routineCount_--;
            resuming_ = false;
            Compact();
            throw;
        }
        // A routine that stopped itself during the step is already marked and its count already
        // lowered.
        if (finished && !entries_[i].stopped) {
            entries_[i].stopped = true;
            if (entry.owner) entry.owner->routineCount_--;
        }
    }
    resuming_ = false;
    Compact();
}

// Must not run while a listed routine executes, since it destroys frames. remove_if tests each
// entry once, so each stopped frame is destroyed once, and the rest keep their order.
void RoutineScheduler::Compact() {
    auto end = std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        // On a copy: libc++ 13's experimental handle has no const destroy().
        if (e.stopped) Routine::Handle(e.handle).destroy();
        return e.stopped;
    });
    entries_.erase(end, entries_.end());
}

}  // namespace rb
