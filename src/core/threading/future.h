/*
 * Provides a result that arrives later, with callbacks for success and failure. A future leaves
 * Pending through Process, Assign or Fail; each stores a value or an exception and then calls End,
 * which publishes the state and sends the waiting callbacks to the main thread through Dispatcher.
 * Callbacks added after the end skip the waiting list and go to the Dispatcher directly. The
 * waiting list has no lock and relies on being used on the main thread only.
 */
#pragma once

#include "core/threading/dispatcher.h"
#include "engine/async/background.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Pelko {

// The order matters: On treats whatever comes before Success as not yet ended.
enum class FutureState { Pending, Processing, Success, Error };

template <class T> class IFuture;

template <class T> using FutureCallback = Callback<void(IFuture<T>&)>;

template <class T> class IFuture {
public:
    virtual ~IFuture() = default;

    virtual FutureState state() const = 0;
    /// Each throws `InvalidOperation` in any state but its own.
    virtual const T& value() const = 0;
    virtual std::exception_ptr error() const = 0;

    /// A callback runs on the main thread, at once when the future has ended; adding it twice counts once.
    virtual IFuture& OnSuccess(FutureCallback<T> callback) = 0;
    virtual IFuture& OnError(FutureCallback<T> callback) = 0;
    virtual IFuture& OnComplete(FutureCallback<T> callback) = 0;
};

/// A value that work on the thread pool, or a caller, supplies once. Add its callbacks on the main thread.
template <class T> class Future final : public IFuture<T>, public std::enable_shared_from_this<Future<T>> {
public:
    /// Shared, because pool work and queued callbacks keep it alive.
    static std::shared_ptr<Future> Create() { return std::shared_ptr<Future>(new Future); }

    FutureState state() const override { return _state; }

    const T& value() const override {
        Require(FutureState::Success, "value is not available unless state is Success.");
        return *_value;
    }

    std::exception_ptr error() const override {
        Require(FutureState::Error, "error is not available unless state is Error.");
        return _error;
    }

    IFuture<T>& OnSuccess(FutureCallback<T> callback) override { return On(FutureState::Success, callback); }
    IFuture<T>& OnError(FutureCallback<T> callback) override { return On(FutureState::Error, callback); }
    // Registers the callback once for each outcome. A future ends in just one of them, so it runs
    // once.
    IFuture<T>& OnComplete(FutureCallback<T> callback) override { return OnSuccess(callback).OnError(callback); }

    IFuture<T>& Process(std::function<T()> func) {
        Require(FutureState::Pending, "Cannot process a future that isn't in the Pending state.");
        // Set before the work is handed over, so a second Process, or an Assign while the work
        // runs, fails the Pending check.
        _state = FutureState::Processing;
        Background::Run([self = this->shared_from_this(), work = std::move(func)] {
            try {
                self->_value = work();
            } catch (...) {
                self->_error = std::current_exception();
            }
            // The value is still empty if the work threw, so its presence alone decides the
            // outcome.
            self->End(self->_value ? FutureState::Success : FutureState::Error);
        });
        return *this;
    }

    void Assign(T result) {
        Require(FutureState::Pending, "Cannot assign a value to a future that isn't in the Pending state.");
        // Stored before End sets the atomic state, so a thread that sees Success also finds the
        // value.
        _value = std::move(result);
        End(FutureState::Success);
    }

    void Fail(std::exception_ptr failure) {
        Require(FutureState::Pending, "Cannot fail future that isn't in the Pending state.");
        _error = std::move(failure);
        End(FutureState::Error);
    }

private:
    using Waiter = std::pair<FutureState, FutureCallback<T>>;

    Future() = default;

    void Require(FutureState needed, const char* complaint) const {
        if (_state != needed)
            throw InvalidOperation(complaint);
    }

    IFuture<T>& On(FutureState outcome, const FutureCallback<T>& callback) {
        // Read once, so both tests below judge the same state. If pool work ends just after this
        // read, the callback is still added in time, because the action that empties the list has
        // to wait for the main thread. A callback for the outcome that did not happen is dropped.
        const FutureState now = _state;
        if (now == outcome)
            Dispatcher::InvokeAsync([self = this->shared_from_this(), callback] { callback(*self); });
        else if (now < FutureState::Success && std::ranges::count(_waiters, Waiter(outcome, callback)) == 0)
            _waiters.emplace_back(outcome, callback);
        return *this;
    }

    void End(FutureState outcome) {
        _state = outcome;
        Dispatcher::InvokeAsync([self = this->shared_from_this(), outcome] {
            // Takes the whole list out, so callbacks for the other outcome are released too, along
            // with what they captured. The matching ones run in the order they were added.
            for (const auto& [wanted, callback] : std::exchange(self->_waiters, {}))
                if (wanted == outcome)
                    callback(*self);
        });
    }

    // Atomic because a pool thread sets it while the main thread may be reading it.
    std::atomic<FutureState> _state = FutureState::Pending;
    std::optional<T> _value;
    std::exception_ptr _error;
    std::vector<Waiter> _waiters;
};

} // namespace Pelko
