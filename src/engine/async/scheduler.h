#pragma once

#include "engine/async/task_state.h"
#include "engine/base/subsystem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Holds every suspended coroutine, and is the only place where one resumes or is dropped. So a chain of waiting
/// tasks never deepens the stack, and a coroutine is never destroyed while it runs.
class Scheduler : public Subsystem<Scheduler> {
public:
    ~Scheduler() { DropAll(); }

    static void Adopt(std::shared_ptr<TaskState> task) { Self()._tasks.push_back(std::move(task)); }
    static std::uint64_t FrameEndCount() { return Self()._frameEndCount; }

    /// Resumes what is due, oldest first. Whoever waits for a task that ends here goes on in the same call.
    void Resume(Phase phase);

    /// Frees the coroutines that have ended, were stopped or lost their owner.
    void DropAbandoned();
    void DropAll();

private:
    std::vector<std::shared_ptr<TaskState>> _tasks;
    std::uint64_t _frameEndCount = 0;
};

} // namespace engine
