#pragma once

#include "engine/async/thread_pool.h"
#include "engine/base/subsystem.h"

namespace engine {

/// The run's shared pool of worker threads.
class Background : public Subsystem<Background> {
public:
    static void Run(std::function<void()> work) { Self()._pool.Run(std::move(work)); }
    static void Drain() { Self()._pool.Drain(); }

    void Stop() { _pool.Stop(); }

private:
    ThreadPool _pool{4};
};

} // namespace engine
