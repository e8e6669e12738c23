#pragma once
// Timed routines as coroutines:
//   Routine Take() { co_await Wait(1.5f); co_await NextFrame(); }
// A component starts one with StartCoroutine; it runs at once up to its first wait, and is resumed
// by the scene after Update. Routines stop with their object (disabled or destroyed).
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/coroutine.h"

namespace rb {

class Component;

enum class WakeKind { NextFrame, GameTime, RealTime };

struct WakeCondition {
    WakeKind kind = WakeKind::NextFrame;
    double at = 0;           // time to reach, on the clock of `kind`
    int64_t afterFrame = 0;  // never resumes in the frame it suspended in
};

class Routine {
public:
    struct promise_type {
        WakeCondition wake;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    // Hands the coroutine frame to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct WaitAwaiter {
    WakeCondition wake;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wake = wake; }
    void await_resume() const noexcept {}
};

// Waits `seconds` of game time (scaled; never ends while the time scale is 0). 0 waits one frame.
WaitAwaiter Wait(float seconds);
// Waits `seconds` of real time.
WaitAwaiter WaitRealtime(float seconds);
// Resumes in the next frame.
WaitAwaiter NextFrame();

// Identifies a started routine; stays safe to stop after the routine ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    // Resumes every routine whose wait is over; one pass per frame.
    void ResumeDue();
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        Routine::Handle handle;
        Component* owner;
        uint64_t id;
        bool stopped = false;
    };
    // Runs the routine up to its next wait; true when it finished.
    bool Step(Entry& entry);
    void Compact();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace rb
