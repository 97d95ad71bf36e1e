#include "engine/async/scheduler.h"

namespace engine {

// The loops go by index because resuming or destroying a coroutine may start others.

void Scheduler::Resume(Phase phase) {
    if (phase == Phase::EndOfFrame)
        ++_frameEndCount;
    unsigned settled;
    do {
        settled = TaskState::SettledCount();
        for (std::size_t i = 0; i < _tasks.size(); ++i)
            _tasks[i]->ResumeIfDue(phase);
    } while (settled != TaskState::SettledCount());
}

void Scheduler::DropAbandoned() {
    for (std::size_t i = 0; i < _tasks.size(); ++i)
        _tasks[i]->DropIfAbandoned();
    std::erase_if(_tasks, [](const auto& task) { return !task->_frame; });
}

void Scheduler::DropAll() {
    while (!_tasks.empty()) {
        for (const auto& task : _tasks)
            task->Stop();
        DropAbandoned();
    }
}

} // namespace engine
