/*
 * Waits for the end of a frame, or for several tasks in turn.
 */
#include "engine/async/waits.h"

#include "engine/async/scheduler.h"

namespace engine {

EndOfFrame::EndOfFrame() : Wait(Phase::EndOfFrame), _began(Scheduler::FrameEndCount()) {}

bool EndOfFrame::IsOver() const {
    // A wait begun at count 5 is over at 6.
    return Scheduler::FrameEndCount() > _began;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstFailure;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Later tasks are still awaited; their failures are dropped.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace engine
