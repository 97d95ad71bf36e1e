#pragma once

#include "engine/base/ref.h"

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <stdexcept>

namespace engine {

/// What awaiting a task throws when that task was stopped or dropped, so that no waiter hangs.
struct TaskStopped : std::runtime_error {
    TaskStopped() : runtime_error("The awaited task was stopped.") {}
};

/// The points of a frame at which coroutines resume.
enum class Phase { AfterUpdates, EndOfFrame };

/// Base of everything that can be awaited. The scheduler polls it until it is over.
class Wait {
public:
    virtual bool IsOver() const = 0;

    bool await_ready() const { return IsOver(); }
    template <class Promise> void await_suspend(std::coroutine_handle<Promise> frame) const {
        frame.promise().State().Suspend(frame, *this);
    }
    void await_resume() const {}

protected:
    explicit Wait(Phase phase = Phase::AfterUpdates) : _phase(phase) {}
    Wait(const Wait&) = default;
    ~Wait() = default;

private:
    friend class TaskState;

    /// The task that this waits for, when it is one.
    virtual class TaskState* Awaited() const { return nullptr; }

    Phase _phase;
};

/// The outcome of a task and, for a coroutine, where it is suspended. Shared by all handles to the task.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    /// Logs a failure that nobody looked at.
    ~TaskState();

    bool IsDone() const { return _status != Status::Running; }

    /// Wins the right to settle the outcome; only one caller, on any thread, ever does.
    bool Claim() { return !_claimed.exchange(true); }
    void Succeed() { Settle(Status::Succeeded); }
    void Fail(std::exception_ptr error);
    void Stop();

    void ThrowUnlessSucceeded();
    void LogFailureAtOnce();

    /// The coroutine is dropped when its owner is destroyed.
    void BelongTo(const Referent& owner) { _owner = owner; }
    /// Frees the coroutine from its owner, and keeps the owner's memory instead.
    void Outlive(std::shared_ptr<const void> ownerMemory);

    void Suspend(std::coroutine_handle<> frame, const Wait& wait);

    /// Grows whenever a task ends, which tells the scheduler that waiters may have become ready.
    static unsigned SettledCount() { return _settledCount; }

private:
    friend class Scheduler;

    enum class Status { Running, Succeeded, Failed, Stopped };

    void Settle(Status status);
    void LogUnseenFailure();
    void ResumeIfDue(Phase phase);
    void DropIfAbandoned();

    static inline std::atomic<unsigned> _settledCount;

    std::atomic<Status> _status = Status::Running;
    std::atomic<bool> _claimed = false;
    std::exception_ptr _error;
    bool _errorSeen = false;
    bool _logsAtOnce = false;

    std::coroutine_handle<> _frame;
    const Wait* _wait = nullptr;
    bool _isScheduled = false;
    Ref<const Referent> _owner;
    std::shared_ptr<const void> _ownerMemory;
};

} // namespace engine
