/*
 * Queues work under one mutex for worker threads to take from the front. Idle workers and Drain
 * share one condition variable, so changes wake all waiters.
 */
#include "engine/async/thread_pool.h"

#include "engine/system/log.h"

namespace engine {

void ThreadPool::Run(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (_stopped)
        return;
    _queue.push_back(std::move(work));
    // With 2 threads, 1 busy and 1 item queued, no thread is added.
    if (_threads.size() < _maxThreads && _threads.size() < _busy + _queue.size())
        _threads.emplace_back([this] { Serve(); });
    _changed.notify_all();
}

void ThreadPool::Drain() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _busy == 0 && (_stopped || _queue.empty()); });
}

void ThreadPool::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
    }
    _changed.notify_all();
    // Joins the workers, which need the mutex to leave, so it is not held here.
    _threads.clear();
    _queue.clear();
}

void ThreadPool::Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopped || !_queue.empty(); });
        if (_stopped)
            return;
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        ++_busy;
        lock.unlock();
        Guarded(work);
        // Destroys the captures before the work counts as done.
        work = nullptr;
        lock.lock();
        --_busy;
        _changed.notify_all();
    }
}

} // namespace engine
