/*
 * Tests how work gets onto the main thread: directly through the dispatcher, as callbacks of
 * futures, and around the singleton rule for components. The test's own thread plays the main
 * thread once a dispatcher has been spawned on it, and Frames lets the queued actions run. Actions
 * write their names into a shared list, whose order the tests then compare.
 */
#include "core/threading/future.h"
#include "core/threading/singleton_component.h"
#include "support/app_test.h"

#include <future>
#include <thread>

namespace {

// Joins before it returns, so whatever the work queued is in the queue when the caller goes on.
// The work must not wait for the main thread, which is blocked in the join, and must not throw,
// which would end the process.
void OnWorker(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

class Counter final : public SingletonComponent<Counter> {};

} // namespace

class MainThread : public EmptySceneTest {
protected:
    // Has no lock, because the actions that write to it run on the test's thread.
    std::vector<std::string> ran;

    std::function<void()> Note(std::string what) {
        return [this, what] { ran.push_back(what); };
    }
};

// Until a dispatcher starts, no thread counts as the main one, not even the test's, so the action
// has to wait in the queue.
TEST_F(MainThread, QueuesEveryActionUntilADispatcherStarts) {
    EXPECT_FALSE(Dispatcher::isMainThread());
    Dispatcher::InvokeAsync(Note("early"));
    EXPECT_THAT(ran, IsEmpty());
    Spawn<Dispatcher>();
    EXPECT_TRUE(Dispatcher::isMainThread());
    Frames();
    EXPECT_THAT(ran, ElementsAre("early"));
}

TEST_F(MainThread, RunsAnActionOfTheMainThreadAtOnceAndOneOfAWorkerInTheNextFrame) {
    Spawn<Dispatcher>();
    Dispatcher::InvokeAsync(Note("main"));
    EXPECT_THAT(ran, ElementsAre("main"));

    OnWorker([&] {
        EXPECT_FALSE(Dispatcher::isMainThread());
        Dispatcher::InvokeAsync(Note("first"));
        // Queues another action from a worker while it runs itself. That one must still run in the
        // same frame, so the dispatcher may not stop at the actions it found when the frame began.
        Dispatcher::InvokeAsync([this] {
            ran.push_back("second");
            OnWorker([this] { Dispatcher::InvokeAsync(Note("queued by the second")); });
        });
    });
    EXPECT_THAT(ran, SizeIs(1));
    Frames();
    EXPECT_THAT(ran, ElementsAre("main", "first", "second", "queued by the second"));
}

// The action that throws ends the frame's run but has already left the queue, so the next frame
// goes on with the one behind it instead of failing again.
TEST_F(MainThread, AnActionThatThrowsLeavesTheRestForTheNextFrame) {
    Spawn<Dispatcher>();
    OnWorker([&] {
        Dispatcher::InvokeAsync([] { throw std::runtime_error("action failed"); });
        Dispatcher::InvokeAsync(Note("after"));
    });
    Frames();
    EXPECT_THAT(ran, IsEmpty());
    EXPECT_THAT(TakeExceptions(), ElementsAre("action failed"));
    Frames();
    EXPECT_THAT(ran, ElementsAre("after"));
}

TEST_F(MainThread, ASecondDispatcherRemovesOnlyItself) {
    Dispatcher& first = Spawn<Dispatcher>();
    Object& second = Template::Build("Second", nullptr, [](Object& object) { object.Add<Dispatcher>(); });
    // The extra component is gone as soon as the object is built, while the object itself must
    // outlive the next frame.
    EXPECT_EQ(second.Peek<Dispatcher>(), nullptr);
    EXPECT_EQ(Dispatcher::Instance().Get(), &first);
    Frames();
    EXPECT_TRUE(engine::Ref<Object>(second));
}

TEST_F(MainThread, InvokeWaitsForTheMainThreadToRunTheAction) {
    // No frame runs here, so this call would hang if it waited for one.
    Dispatcher::Invoke(Note("without a dispatcher"));
    Spawn<Dispatcher>();
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        Dispatcher::Invoke(Note("from the worker"));
        returned = true;
    });
    // The worker is blocked until a frame runs its action, so joining it first would deadlock. It
    // is a loop because the first frame may come before the worker has queued anything.
    while (ran.size() < 2)
        Frames();
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_THAT(ran, ElementsAre("without a dispatcher", "from the worker"));
}

class Futures : public MainThread {
protected:
    void SetUp() override {
        MainThread::SetUp();
        // With the dispatcher started on this thread, callbacks of futures that end here run at
        // once, without a frame.
        Spawn<Dispatcher>();
    }

    FutureCallback<int> Record(std::string what) {
        return [this, what](IFuture<int>&) { ran.push_back(what); };
    }
};

TEST_F(Futures, CallsEachCallbackOnceForTheWayTheFutureEnded) {
    for (const bool succeeds : {true, false}) {
        ran.clear();
        const auto future = Future<int>::Create();
        const FutureCallback<int> success = Record("success"), complete = Record("complete");
        // Success and complete are each registered twice, yet the run below must hold two entries:
        // registering the same callback again adds no second call.
        future->OnSuccess(success).OnSuccess(success).OnError(Record("error")).OnComplete(complete);
        future->OnComplete(complete);
        if (succeeds)
            future->Assign(7);
        else
            future->Fail(std::make_exception_ptr(std::runtime_error("no")));
        EXPECT_THAT(ran, succeeds ? ElementsAre("success", "complete") : ElementsAre("error", "complete"));

        // On an ended future a matching callback runs at once and the other is dropped, so the
        // list grows from two to three.
        future->OnSuccess(Record("late success"));
        future->OnError(Record("late error"));
        EXPECT_THAT(ran.back(), succeeds ? "late success" : "late error");
        EXPECT_THAT(ran, SizeIs(3));
    }
}

TEST_F(Futures, AnEndedFutureNeverChangesAgain) {
    const auto future = Future<int>::Create();
    // The value is refused while the future is still pending, too, not just after a failure.
    EXPECT_THROW(future->value(), InvalidOperation);
    future->Assign(1);
    EXPECT_EQ(future->state(), FutureState::Success);
    const std::vector<std::pair<std::function<void()>, std::string>> refusals{
        {[&] { future->Assign(2); }, "Cannot assign a value to a future that isn't in the Pending state."},
        {[&] { future->Fail(nullptr); }, "Cannot fail future that isn't in the Pending state."},
        {[&] { future->Process([] { return 3; }); }, "Cannot process a future that isn't in the Pending state."},
        {[&] { future->error(); }, "error is not available unless state is Error."},
    };
    // Each refusal must leave the future as it was, which the value of 1 afterwards confirms.
    for (const auto& [refused, message] : refusals)
        EXPECT_THAT(refused, ThrowsMessage<InvalidOperation>(message));
    EXPECT_EQ(future->value(), 1);
}

TEST_F(Futures, ProcessesOnThePoolAndCallsBackOnTheMainThread) {
    const auto answers = Future<int>::Create(), fails = Future<int>::Create();
    std::vector<std::thread::id> callbackThreads;
    const FutureCallback<int> note = [&](IFuture<int>&) { callbackThreads.push_back(std::this_thread::get_id()); };
    // Holds the work back until the state has been checked. Without it the pool could finish first
    // and Processing would not be seen.
    std::promise<void> go;
    const std::shared_future<void> started = go.get_future().share();
    answers
        ->Process([started] {
            started.wait();
            return 42;
        })
        .OnSuccess(note);
    fails->Process([]() -> int { throw std::runtime_error("work failed"); }).OnError(note);
    EXPECT_EQ(answers->state(), FutureState::Processing);
    go.set_value();
    // The order matters: draining lets the pool finish and queue its callbacks, and the frame then
    // runs them on this thread.
    Background::Drain();
    Frames();
    EXPECT_EQ(answers->value(), 42);
    EXPECT_THAT(MessageOf(fails->error()), "work failed");
    EXPECT_THAT(callbackThreads, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id()));
}

TEST_F(MainThread, ASingletonComponentIsFoundWhenUnknownAndKeepsItsFirstInstance) {
    EXPECT_FALSE(Counter::Instance());
    EXPECT_THAT(Logged("[SingletonComponent] Returning null instance for component of type"), SizeIs(1));
    Counter& first = Spawn<Counter>();
    Counter& second = Spawn<Counter>();
    EXPECT_EQ(Counter::Instance().Get(), &first);
    EXPECT_FALSE(second.SetInstance());
    // The first refusal comes from the second component's own start, the other from the explicit
    // call above.
    EXPECT_THAT(Logged("[SingletonComponent] Instance already set for type"), SizeIs(2));
    Frames();
    EXPECT_TRUE(engine::Ref<Counter>(second)) << "A second instance stays alive.";
}
