/*
 * Carries actions from other threads to the main one through a locked queue that OnUpdate empties.
 * Both the queue and the started flag exist apart from the component, so work can be queued before
 * a dispatcher is created.
 */
#include "core/threading/dispatcher.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Pelko {
namespace {

class ActionQueue {
public:
    void Push(std::function<void()> action) {
        const std::scoped_lock lock(_mutex);
        _actions.push_back(std::move(action));
    }

    // Hands the action out so that it runs after the lock is released. Run under the lock, an
    // action that queues another would block on the mutex its own thread holds.
    std::optional<std::function<void()>> Pop() {
        const std::scoped_lock lock(_mutex);
        if (_actions.empty())
            return {};
        std::function<void()> action = std::move(_actions.front());
        _actions.pop_front();
        return action;
    }

private:
    std::mutex _mutex;
    std::deque<std::function<void()>> _actions;
};

RunLocal<ActionQueue> actions;
RunLocal<std::atomic<bool>> hasStarted;

} // namespace

bool Dispatcher::isMainThread() {
    return *hasStarted && Application::IsMainThread();
}

void Dispatcher::InvokeAsync(std::function<void()> action) {
    if (isMainThread())
        action();
    else
        actions->Push(std::move(action));
}

void Dispatcher::Invoke(std::function<void()> action) {
    if (Application::IsMainThread())
        return action();

    // The promise dies with the queued action, which ends the wait however the action ended.
    auto ended = std::make_shared<std::promise<void>>();
    const std::future<void> end = ended->get_future();
    InvokeAsync([run = std::move(action), keep = std::move(ended)] { run(); });
    // The wait wakes every 5 ms to look at IsQuitting, because once frames stop nothing would run
    // the action and end the wait.
    while (end.wait_for(std::chrono::milliseconds(5)) == std::future_status::timeout && !Application::IsQuitting()) {
    }
}

void Dispatcher::OnCreate() {
    if (Instance())
        return DestroyNow();
    TakeOverInstance();
    *hasStarted = true;
}

void Dispatcher::OnUpdate() {
    // Drains until the queue is empty, so an action pushed meanwhile still runs in this update.
    while (const auto action = actions->Pop())
        (*action)();
}

} // namespace Pelko
