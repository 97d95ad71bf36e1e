/*
 * Settles a task's outcome and carries its coroutine through suspension, resumption and
 * destruction. Suspend hands the task to the scheduler, whose passes call ResumeIfDue and
 * DropIfAbandoned. Stop only settles the outcome; DropIfAbandoned destroys the frame later.
 */
#include "engine/async/task_state.h"

#include "engine/async/scheduler.h"
#include "engine/system/log.h"

#include <utility>

namespace engine {

TaskState::~TaskState() {
    LogUnseenFailure();
}

void TaskState::Settle(Status status) {
    _status = status;
    ++_settledCount;
}

void TaskState::Fail(std::exception_ptr error) {
    _error = std::move(error);
    if (_logsAtOnce)
        LogUnseenFailure();
    // Comes last: once the status reads done, a waiter may look at the error.
    Settle(Status::Failed);
}

void TaskState::Stop() {
    if (!Claim())
        return;
    Settle(Status::Stopped);
    // A step that only this task was taking ends with it. Another owner's work is that owner's to stop.
    TaskState* step = _wait ? _wait->Awaited() : nullptr;
    if (step && step->_isScheduled && (!step->_owner || step->_owner == _owner))
        step->Stop();
}

void TaskState::ThrowUnlessSucceeded() {
    if (_status == Status::Stopped)
        throw TaskStopped();
    if (_error) {
        _errorSeen = true;
        std::rethrow_exception(_error);
    }
}

void TaskState::LogFailureAtOnce() {
    _logsAtOnce = true;
    LogUnseenFailure();
}

void TaskState::LogUnseenFailure() {
    // Marking the error as seen keeps it from being logged twice.
    if (_error && !std::exchange(_errorSeen, true))
        Log::Exception(_error);
}

void TaskState::Outlive(std::shared_ptr<const void> ownerMemory) {
    _owner = nullptr;
    _ownerMemory = std::move(ownerMemory);
}

void TaskState::Suspend(std::coroutine_handle<> frame, const Wait& wait) {
    if (!_isScheduled)
        Scheduler::Adopt(shared_from_this());
    _isScheduled = true;
    _frame = frame;
    _wait = &wait;
}

void TaskState::ResumeIfDue(Phase phase) {
    if (!_wait || _wait->_phase != phase || IsDone() || _owner.IsStale())
        return;
    try {
        if (!_wait->IsOver())
            return;
    } catch (...) {
        Log::Exception();
        return Stop();
    }
    // Both are cleared first: the coroutine may suspend anew and set them, or end and free its own
    // frame, which must not be destroyed again.
    _wait = nullptr;
    std::exchange(_frame, nullptr).resume();
}

void TaskState::DropIfAbandoned() {
    if (_owner.IsStale())
        Stop();
    if (!IsDone())
        return;
    _wait = nullptr;
    if (_frame)
        std::exchange(_frame, nullptr).destroy();
    // Released after the frame, whose locals may still use the owner as they are destroyed.
    _ownerMemory.reset();
}

} // namespace engine
