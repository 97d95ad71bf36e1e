/*
 * Tests an event channel that calls its listeners and hands the raiser a task for their outcome.
 * The listeners differ in how they end: at once, after two game seconds, or with an exception
 * before or after their first suspension. Raising with data waits for all listeners, while raising
 * without data returns the task of the last one, and most tests turn on that difference.
 */
#include "core/messaging/event_channel.h"
#include "support/app_test.h"

namespace {

class Listener final : public Component {
public:
    std::vector<std::string> calls;

    Task<> Quick(std::optional<EventData> data) {
        calls.push_back(data ? "quick " + data->ID : "quick");
        co_return;
    }

    Task<> Slow(std::optional<EventData>) {
        calls.push_back("slow");
        const GameSeconds pause(2);
        co_await pause;
        calls.push_back("slow done");
    }

    // Throws after a frame, when the raise has already gone on to the next listener.
    Task<> Fails(std::optional<EventData>) {
        calls.push_back("fails");
        co_await NextFrame();
        throw std::runtime_error("listener failed");
    }

    // Throws before any suspension, so the failure is there while the channel is still going
    // through its listeners.
    Task<> Throws(std::optional<EventData>) {
        calls.push_back("throws");
        throw std::runtime_error("listener threw");
    }
};

} // namespace

class EventChannel : public EmptySceneTest {
protected:
    void SetUp() override {
        EmptySceneTest::SetUp();
        listener = Spawn<Listener>();
        channel = Resources::Make<GenericEventChannelSO>();
        channel->name = "ConsentChanged";
    }

    // Binds anew on each call. Two results with the same listener and method count as the same
    // registration, which is what lets Unregister find one.
    GenericEventChannelSO::Listener Calls(Task<> (Listener::*method)(std::optional<EventData>)) {
        return Bind(listener, method);
    }

    engine::Ref<GenericEventChannelSO> channel;
    engine::Ref<Listener> listener;
};

// The raise itself is finished at once; its log line follows in the next frame.
TEST_F(EventChannel, ARaiseWithoutListenersEndsAtOnceAndSaysSoAFrameLater) {
    const Task<> raised = channel->RaiseEvent(EventData());
    EXPECT_TRUE(raised.IsDone());
    EXPECT_THAT(Logged("No listeners registered"), IsEmpty());
    Frames();
    EXPECT_THAT(Logged("<b>ConsentChanged</b>"),
                ElementsAre(EndsWith("]: No listeners registered for this event channel.")));
}

TEST_F(EventChannel, ARaiseWithDataEndsWhenEveryListenerHas) {
    // Turns on the log line for the raise that is expected at the end.
    channel->m_Debug = true;
    channel->Register(Calls(&Listener::Slow));
    channel->Register(Calls(&Listener::Quick));
    const EventData data;
    const Task<> raised = channel->RaiseEvent(data);
    // Both have been called although the first is still pausing: listeners start in the order of
    // registration without waiting for one another.
    EXPECT_THAT(listener->calls, ElementsAre("slow", "quick " + data.ID));
    // Just short of the slow listener's two seconds, so the task must still be open.
    Wait(1.9);
    EXPECT_FALSE(raised.IsDone());
    while (!raised.IsDone())
        Frames();
    EXPECT_THAT(Logged("RaiseEvent: "), IsEmpty());
    Frames();
    EXPECT_THAT(Logged("RaiseEvent: "), ElementsAre(EndsWith("RaiseEvent: EventData")));
}

TEST_F(EventChannel, AListenerWhoseTaskFailsDoesNotFailTheRaise) {
    channel->Register(Calls(&Listener::Fails));
    channel->Register(Calls(&Listener::Quick));
    const Task<> raised = channel->RaiseEvent(EventData());
    Frames(2);
    EXPECT_NO_THROW(raised.Result());
    // The failure surfaces among the exceptions of the frame, while the raiser's task ends well.
    EXPECT_THAT(TakeExceptions(), ElementsAre("listener failed"));
}

TEST_F(EventChannel, AListenerThatThrowsFailsTheRaiseAndStopsTheRest) {
    channel->Register(Calls(&Listener::Throws));
    channel->Register(Calls(&Listener::Quick));
    const Task<> raised = channel->RaiseEvent(EventData());
    ASSERT_TRUE(raised.IsDone());
    EXPECT_THROW(raised.Result(), std::runtime_error);
    EXPECT_THROW(channel->RaiseEvent(), std::runtime_error) << "Without data the failure reaches the raiser directly.";
    // Two raises give one entry each. The quick listener registered behind the failing one is not
    // reached in either.
    EXPECT_THAT(listener->calls, ElementsAre("throws", "throws"));
}

TEST_F(EventChannel, ARaiseWithoutDataAnswersTheLastListenersTask) {
    EXPECT_TRUE(channel->RaiseEvent().IsDone());
    channel->Register(Calls(&Listener::Quick));
    channel->Register(Calls(&Listener::Slow));
    // The slow listener was registered last, so its task is the one returned. With the quick one
    // last, the task would be done at once.
    const Task<> raised = channel->RaiseEvent();
    EXPECT_THAT(listener->calls, ElementsAre("quick", "slow"));
    Wait(2.1);
    EXPECT_TRUE(raised.IsDone());
    EXPECT_THAT(listener->calls, ElementsAre("quick", "slow", "slow done"));
}

TEST_F(EventChannel, UnregistersTheLastRegistrationOfTheSameOwnerAndMethod) {
    channel->Register(Calls(&Listener::Quick));
    channel->Register(Calls(&Listener::Quick));
    // Takes away one of the two equal registrations, so the raise that follows is heard once.
    channel->Unregister(Calls(&Listener::Quick));
    channel->RaiseEvent();
    EXPECT_THAT(listener->calls, ElementsAre("quick"));
    channel->UnregisterAll();
    channel->RaiseEvent();
    // Still the one call from before: after UnregisterAll the raise reaches nobody.
    EXPECT_THAT(listener->calls, SizeIs(1));
}

TEST_F(EventChannel, EventDataCarriesAFreshGuid) {
    const EventData first, second(Dictionary{{"consent", true}});
    EXPECT_THAT(first.ID, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_NE(first.ID, second.ID);
    // Data is optional and empty unless given, so check it before reading from it, as a listener
    // must.
    EXPECT_FALSE(first.Data);
    EXPECT_EQ(*second.Data->Get<bool>("consent"), true);
}

TEST_F(EventChannel, ABroadcasterRaisesItsChannel) {
    channel->Register(Calls(&Listener::Quick));
    auto& broadcaster = Spawn<GenericEventChannelBroadcasterComponent>(
        [&](GenericEventChannelBroadcasterComponent& component) { component.m_EventChannel = channel; });
    broadcaster.RaiseEvent();
    EXPECT_THAT(listener->calls, ElementsAre("quick"));
}
