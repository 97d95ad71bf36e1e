#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Runs work off the main thread, starting it in the order given. Threads are made only as work arrives.
class ThreadPool {
public:
    explicit ThreadPool(unsigned maxThreads) : _maxThreads(maxThreads) {}
    ~ThreadPool() { Stop(); }

    /// An exception that leaves the work is logged.
    void Run(std::function<void()> work);

    /// Blocks until all the work given so far is done.
    void Drain();

    /// Waits for the work in hand; the rest, and any given later, is dropped.
    void Stop();

private:
    void Serve();

    unsigned _maxThreads;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    std::vector<std::jthread> _threads;
    unsigned _busy = 0;
    bool _stopped = false;
};

} // namespace engine
