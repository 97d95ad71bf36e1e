/*
 * Drives coroutines through simulated frames and checks when each kind of wait ends and what drops
 * the coroutine that holds it. The coroutines leave their traces in the shared journal, some
 * through a Witness that is destroyed with the coroutine's frame. A test starts a wait, lets time
 * pass with Frames() or Wait(), and then reads the task handle, the journal or a component's
 * counter.
 */
#include "engine/probe.h"

#include <thread>

// Who owns a wait, and when each kind of wait is over.

namespace {

/// Notes in the journal when the coroutine that holds it is dropped.
struct Witness {
    std::string name;
    // Runs on an ordinary end of the coroutine too, so the note proves a drop only in coroutines
    // that cannot finish, such as WaitForever and Forever.
    ~Witness() { journal.push_back(name + " dropped"); }
};

Task<> WaitForever(std::string name) {
    const Witness witness{std::move(name)};
    const Until never([] { return false; });
    co_await never;
}

// Takes the wait by value, which keeps a temporary such as GameSeconds(1) alive in the coroutine's
// frame until the wait is over.
template <class Wait> Task<> Await(Wait wait) {
    co_await wait;
}

Task<int> Answer(CompletionSource<int> source) {
    const int answer = co_await source.GetTask();
    journal.push_back(Application::IsMainThread() ? "resumed on the main thread" : "resumed elsewhere");
    co_return answer;
}

} // namespace

/// A component whose member coroutines are its tasks.
class Worker final : public Component {
public:
    Task<> Forever() {
        const Witness witness{"task"};
        for (;;) {
            const NextFrame next;
            co_await next;
            // Counts only after a resume, so the field tells how many frames the loop has lived
            // through.
            ++frames;
        }
    }

    /// Reads the component's own fields after it has been destroyed.
    Task<> Finish() {
        const RealSeconds later(1);
        co_await later;
        journal.push_back(fmt::format("finished with {}", name));
    }

    std::string name = "worker";
    int frames = 0;
};

using Waits = EngineTest;

TEST_F(Waits, ARoutineStopsWhenItsObjectIsHiddenOrDestroyed) {
    for (const bool destroy : {false, true}) {
        Worker& worker = Spawn<Worker>();
        worker.StartRoutine(worker.Forever());
        Frames(3);
        EXPECT_EQ(worker.frames, 3);
        journal.clear();

        destroy ? worker.Owner().Destroy() : worker.Owner().SetActive(false);
        Frames();
        EXPECT_THAT(journal, ElementsAre("task dropped"));
        if (!destroy) {
            worker.Owner().SetActive(true);
            Frames(3);
            EXPECT_EQ(worker.frames, 3) << "A stopped routine never resumes.";
            worker.Owner().DestroyNow();
        }
    }
}

TEST_F(Waits, ATaskOfAComponentSurvivesHidingAndIsDroppedWithTheComponent) {
    Worker& worker = Spawn<Worker>();
    // The returned handle is thrown away at once and the task still runs, so the handle does not
    // own it. Two frames shown and two hidden give the 4 below.
    worker.Forever();
    Frames(2);
    worker.Owner().SetActive(false);
    Frames(2);
    EXPECT_EQ(worker.frames, 4);
    EXPECT_THAT(journal, IsEmpty());

    worker.Destroy();
    Frames();
    EXPECT_THAT(journal, ElementsAre("task dropped"));
}

TEST_F(Waits, AnOutlivingTaskKeepsItsComponentsMemoryUntilItEnds) {
    Worker& worker = Spawn<Worker>();
    // Differs from the default "worker", so the final note proves that the field was read from
    // this very component.
    worker.name = "the worker's own name";
    worker.StartOutlivingTask(worker.Finish());
    worker.Owner().Destroy();
    Wait(0.5);
    EXPECT_THAT(journal, IsEmpty());
    Wait(1);
    EXPECT_THAT(journal, ElementsAre("finished with the worker's own name"));
}

TEST_F(Waits, EverythingPendingIsDroppedWhenTheEngineEnds) {
    WaitForever("free");
    Spawn<Worker>().Forever();
    Worker& outliving = Spawn<Worker>();
    outliving.StartOutlivingTask(outliving.Forever());
    Frames();
    Quit();
    EXPECT_THAT(journal, UnorderedElementsAre("free dropped", "task dropped", "task dropped"));
}

TEST_F(Waits, GameTimeStandsStillAtTimeScaleZeroAndRealTimeGoesOn) {
    const Task<> game = Await(GameSeconds(1));
    const Task<> real = Await(RealSeconds(1));
    Probe& probe = SpawnProbe("probe");
    // Set before any Wait(), so the game wait has used up none of its second. The later 0.9 and
    // 0.2 seconds add up to 1.1 and straddle its end; if paused time counted, it would already be
    // over.
    Time::SetScale(0);
    Wait(2);
    EXPECT_FALSE(game.IsDone());
    EXPECT_TRUE(real.IsDone());
    EXPECT_THAT(journal, Contains("probe update").Times(Ge(100u))) << "Updates go on at time scale 0.";

    Time::SetScale(1);
    Wait(0.9);
    EXPECT_FALSE(game.IsDone());
    Wait(0.2);
    EXPECT_TRUE(game.IsDone());
    probe.Destroy();
}

TEST_F(Waits, ZeroSecondsAndTheNextFrameLastIntoALaterFrame) {
    // Holds functions and not tasks, so that each wait begins in its own pass. Started together,
    // all three would be over after the first Frames().
    const std::vector<std::function<Task<>()>> waits = {
        [] { return Await(GameSeconds(0)); }, [] { return Await(RealSeconds(0)); }, [] { return Await(NextFrame()); }};
    for (const auto& start : waits) {
        const Task<> task = start();
        EXPECT_FALSE(task.IsDone());
        Frames();
        EXPECT_TRUE(task.IsDone());
    }
}

TEST_F(Waits, AConditionThatHoldsGoesOnAtOnce) {
    bool ready = true;
    const Task<> task = Await(Until([&] { return ready; }));
    EXPECT_TRUE(task.IsDone());

    ready = false;
    const Task<> later = Await(Until([&] { return ready; }));
    Frames(3);
    EXPECT_FALSE(later.IsDone());
    ready = true;
    Frames();
    EXPECT_TRUE(later.IsDone());
}

TEST_F(Waits, ACompletionSourceMayBeCompletedOnAnyThreadAndResumesOnTheMainThread) {
    const CompletionSource<int> source;
    const Task<int> answer = Answer(source);
    // The thread completes a copy of the source, which shares its state with the one Answer()
    // awaits. join() makes sure that 42 has arrived first, so 7 is surely the second completion.
    std::jthread([source] { source.Complete(42); }).join();
    EXPECT_FALSE(source.Complete(7)) << "Only the first completion counts.";
    EXPECT_FALSE(answer.IsDone()) << "Nothing resumes outside a frame.";
    Frames();
    EXPECT_EQ(answer.Result(), 42);
    EXPECT_THAT(journal, ElementsAre("resumed on the main thread"));
}

TEST_F(Waits, AllOfSeveralTasksEndsWithTheLastAndFailsWithTheFirstFailure) {
    const CompletionSource<> first, second, third;
    const Task<> all = WhenAll({first.GetTask(), second.GetTask(), third.GetTask()});
    third.Complete();
    first.Complete();
    Frames();
    EXPECT_FALSE(all.IsDone());
    second.Complete();
    Frames();
    EXPECT_TRUE(all.IsDone());

    const auto fail = [](std::string message) -> Task<> {
        const NextFrame next;
        co_await next;
        throw std::runtime_error(message);
    };
    const Task<> failing = WhenAll({fail("first failure"), fail("second failure")});
    Frames(2);
    try {
        failing.Result();
        ADD_FAILURE() << "The failure was lost.";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "first failure");
    }
}

TEST_F(Waits, AwaitingAStoppedTaskThrowsSoThatNoWaiterHangs) {
    const Task<> forever = WaitForever("stopped");
    const Task<> waiter = Await(forever);
    forever.Stop();
    Frames();
    EXPECT_THROW(waiter.Result(), TaskStopped);
    EXPECT_THAT(journal, ElementsAre("stopped dropped"));
}

TEST_F(Waits, DelayedCallsRunOnGameTimeAndEndWithTheirComponent) {
    Probe& probe = SpawnProbe("probe");
    probe.After(1, Bind(probe, &Probe::Poke));
    const Task<> every = probe.Every(0.5f, [] { journal.push_back("tick"); });
    journal.clear();
    // Covers the ticks at 0.5 and 1.0 and the poke at 1, but not the tick at 1.5, hence the count
    // of two. The probe notes its updates as well, so the check asks for a superset.
    Wait(1.01);
    EXPECT_THAT(journal, IsSupersetOf({"probe poked", "tick", "tick"}));
    EXPECT_EQ(std::ranges::count(journal, "tick"), 2);
    probe.Owner().Destroy();
    Wait(1);
    EXPECT_EQ(std::ranges::count(journal, "tick"), 2);
    EXPECT_TRUE(every.IsDone());
}
