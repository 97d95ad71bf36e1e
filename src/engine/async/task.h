#pragma once

#include "engine/async/task_state.h"
#include "engine/base/errors.h"

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

template <class T = void> class Task;

namespace detail {

template <class T> struct Outcome : TaskState {
    bool Complete(auto&&... result) {
        if (!Claim())
            return false;
        value.emplace(std::forward<decltype(result)>(result)...);
        Succeed();
        return true;
    }

    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T> class PromiseBase {
public:
    PromiseBase() = default;

    // A member coroutine's first argument is its object, which becomes the owner.
    template <class First> PromiseBase(First& first, auto&...) {
        if constexpr (std::derived_from<std::remove_cv_t<First>, Referent>)
            _outcome->BelongTo(first);
    }

    Task<T> get_return_object() { return Task<T>(_outcome); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    void unhandled_exception() {
        _outcome->Claim();
        _outcome->Fail(std::current_exception());
    }

    Outcome<T>& State() { return *_outcome; }

private:
    std::shared_ptr<Outcome<T>> _outcome = std::make_shared<Outcome<T>>();
};

template <class T> struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;
    void return_value(T value) { this->State().Complete(std::move(value)); }
};

template <> struct Promise<void>;

} // namespace detail

/// A handle to work that ends later with a `T` or an exception.
///
/// A coroutine that answers a `Task` starts at once, always resumes on the main thread, and runs on whether or not
/// anyone keeps the handle; a failure that nobody awaits is logged. When it is a member of a `Referent` (such as a
/// component), it is dropped once that owner is destroyed. Coroutines take their parameters by value.
///
/// g++ 12 miscompiles a lambda or aggregate temporary inside a `co_await` expression, and `co_await` inside a
/// condition: name the awaitable first, and await into a local.
template <class T> class Task {
public:
    using promise_type = detail::Promise<T>;

    /// No task at all. Awaiting it throws.
    Task() = default;
    explicit Task(std::shared_ptr<detail::Outcome<T>> outcome) : _outcome(std::move(outcome)) {}

    static Task Completed(auto&&... result) {
        auto outcome = std::make_shared<detail::Outcome<T>>();
        outcome->Complete(std::forward<decltype(result)>(result)...);
        return Task(std::move(outcome));
    }

    explicit operator bool() const { return _outcome != nullptr; }
    bool IsDone() const { return _outcome && _outcome->IsDone(); }
    bool IsRunning() const { return _outcome && !_outcome->IsDone(); }

    /// The coroutine never resumes again. Harmless when it has ended, or when there is no task.
    void Stop() const {
        if (_outcome)
            _outcome->Stop();
    }

    /// The answer of a task that is done; throws what it failed with.
    T Result() const {
        if (!IsDone())
            throw InvalidOperation(_outcome ? "The task has not ended." : "There is no task to wait for.");
        _outcome->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>)
            return *_outcome->value;
    }

    auto operator co_await() const { return Awaiter(*this); }

private:
    friend class Component;

    class Awaiter final : public Wait {
    public:
        explicit Awaiter(Task task) : _task(std::move(task)) {}
        bool IsOver() const override { return !_task.IsRunning(); }
        T await_resume() const { return _task.Result(); }

    private:
        TaskState* Awaited() const override { return _task._outcome.get(); }

        Task _task;
    };

    std::shared_ptr<detail::Outcome<T>> _outcome;
};

template <> struct detail::Promise<void> : PromiseBase<void> {
    using PromiseBase<void>::PromiseBase;
    void return_void() { State().Complete(); }
};

/// A task that is ended by hand, from any thread. Copies share the one task.
template <class T = void> class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_outcome); }

    /// Only the first call counts; later ones answer false.
    bool Complete(auto&&... result) const { return _outcome->Complete(std::forward<decltype(result)>(result)...); }

private:
    std::shared_ptr<detail::Outcome<T>> _outcome = std::make_shared<detail::Outcome<T>>();
};

} // namespace engine
