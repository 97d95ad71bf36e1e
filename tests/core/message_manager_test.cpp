/*
 * Tests the message bus, where posting only queues a message and each frame delivers one on the
 * main thread. Observers are looked up by the message's ID at delivery, not when it is posted. The
 * tests register a listener that records the IDs it hears, post, advance frame by frame and
 * compare that record with the log. Further cases cover removal, observers that throw, posts from
 * workers and the time after the manager has gone.
 */
#include "core/messaging/message_manager.h"
#include "support/app_test.h"

#include <thread>

namespace {

class Listener final : public Component {
public:
    std::vector<std::string> heard;

    void Hear(const Pelko::Message& message) { heard.push_back(message.ID); }
    void Fail(const Pelko::Message&) { throw std::runtime_error("observer failed"); }
};

} // namespace

class MessageBus : public EmptySceneTest {
protected:
    void SetUp() override {
        EmptySceneTest::SetUp();
        Spawn<MessageManager>();
        listener = Spawn<Listener>();
    }

    // Dereferences the manager, so it must still be alive. The test that destroys it uses the
    // static calls instead.
    MessageManager& Bus() { return *MessageManager::main(); }

    // Binds anew on each call; removal matches by owner and method, so a fresh result removes an
    // earlier one.
    MessageObserver Hears() { return Bind(listener, &Listener::Hear); }

    void Post(std::string_view id) { Bus().PostNotification(id, nullptr); }

    engine::Ref<Listener> listener;
};

TEST_F(MessageBus, DeliversOneMessageAFrameInPostingOrder) {
    for (const std::string_view id : {"A.One", "A.Two", "A.Three"})
        Bus().AddObserver(id, Hears());
    Post("A.One");
    Post("A.Two");
    Post("A.Three");
    // Nothing is heard inside the post, even on the main thread.
    EXPECT_THAT(listener->heard, IsEmpty());
    Frames();
    EXPECT_THAT(listener->heard, ElementsAre("A.One"));
    Frames();
    EXPECT_THAT(listener->heard, ElementsAre("A.One", "A.Two"));
    Frames();
    EXPECT_THAT(listener->heard, ElementsAre("A.One", "A.Two", "A.Three"));
    EXPECT_THAT(Logged("MessageManager:Posting Notification [A.Two]"), SizeIs(1));
    EXPECT_THAT(Logged("MessageManager:Notification delivered on Main Thread! A.Three"), SizeIs(1));
}

TEST_F(MessageBus, DropsAMessageThatNobodyObservesOnItsFrame) {
    Post("A.Unheard");
    Post("A.Late");
    // Registered after its message was posted but before that message's frame, which is early
    // enough.
    Bus().AddObserver("A.Late", Hears());
    Frames();
    // Too late: the frame before has already taken the message off the queue, and it is not kept
    // for later observers.
    Bus().AddObserver("A.Unheard", Hears());
    Frames(3);
    EXPECT_THAT(listener->heard, ElementsAre("A.Late")) << "An observer that came before delivery hears it.";

    Bus().RemoveObserver("A.Late", Hears());
    Post("A.Late");
    Frames();
    EXPECT_THAT(listener->heard, SizeIs(1));
    // Still the one delivery from before, since a message without observers logs none.
    EXPECT_THAT(Logged("Notification delivered on Main Thread! A.Late"), SizeIs(1));
}

TEST_F(MessageBus, RemovesOneRegistrationOfAnObserverByOwnerAndMethod) {
    Bus().AddObserver("A.Twice", Hears());
    Bus().AddObserver("A.Twice", Hears());
    Post("A.Twice");
    Frames();
    EXPECT_THAT(listener->heard, SizeIs(2));

    Bus().RemoveObserver("A.Twice", Hears());
    // Removing from an ID that nobody observes must change nothing.
    Bus().RemoveObserver("A.Other", Hears());
    Post("A.Twice");
    Frames();
    // Two from the first message and one from the second, as one of the two registrations is left.
    EXPECT_THAT(listener->heard, SizeIs(3));
}

TEST_F(MessageBus, IgnoresAMessageWithoutAnId) {
    // An observer on the empty ID makes sure that silence means the message was refused, not that
    // nobody listened.
    Bus().AddObserver("", Hears());
    Post("");
    Bus().PostNotification(Pelko::Message{});
    Frames();
    EXPECT_THAT(listener->heard, IsEmpty());
    EXPECT_THAT(Logged("MessageManager:"), IsEmpty());
}

TEST_F(MessageBus, CarriesTheDataAndTheSender) {
    std::optional<Pelko::Message> received;
    // Keeps a copy, because the checks run after the delivery is over.
    Bus().AddObserver("A.Data", [&](const Pelko::Message& message) { received = message; });
    Bus().PostNotification("A.Data", listener, Dictionary{{"screenName", "Menu"}});
    Frames();
    ASSERT_TRUE(received);
    EXPECT_EQ(*received->Get<std::string>("screenName"), "Menu");
    EXPECT_EQ(received->sender, listener);
}

TEST_F(MessageBus, AnObserverThatThrowsEndsOnlyThatDelivery) {
    Bus().AddObserver("A.Fails", Bind(listener, &Listener::Fail));
    Bus().AddObserver("A.Fails", Hears());
    Bus().AddObserver("A.Next", Hears());
    Post("A.Fails");
    Post("A.Next");
    Frames(2);
    // The observer behind the throwing one misses the message, but the next message is delivered
    // in its own frame as usual.
    EXPECT_THAT(listener->heard, ElementsAre("A.Next"));
    EXPECT_THAT(TakeExceptions(), ElementsAre("observer failed"));
}

TEST_F(MessageBus, AnObserverMayRemoveItselfWhileItIsCalled) {
    MessageObserver once;
    int calls = 0;
    // Captures itself by reference, which is why it is declared before it is assigned. Removing it
    // changes the list of observers in the middle of a delivery.
    once = [&](const Pelko::Message&) {
        ++calls;
        Bus().RemoveObserver("A.Once", once);
    };
    Bus().AddObserver("A.Once", once);
    Post("A.Once");
    Post("A.Once");
    Frames(2);
    // Of two posts the second finds no observer any more.
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBus, TakesPostsFromAnyThreadAndDeliversThemOnTheMainThread) {
    std::vector<std::thread::id> threads;
    Bus().AddObserver("A.Worker", [&](const Pelko::Message&) { threads.push_back(std::this_thread::get_id()); });
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            Bus().PostNotification("A.Worker", nullptr);
    });
    // All three posts are queued once the worker has ended, so three frames deliver them. The
    // observer needs no lock, as it runs on this thread.
    worker.join();
    Frames(3);
    EXPECT_THAT(threads,
                ElementsAre(std::this_thread::get_id(), std::this_thread::get_id(), std::this_thread::get_id()));
}

TEST_F(MessageBus, KeepsItsFirstInstanceAndLeavingItIsHarmlessOnceItHasGone) {
    const engine::Ref<MessageManager> first = MessageManager::main();
    MessageManager& second = Spawn<MessageManager>();
    const engine::Ref<Object> secondObject = second.Owner();
    Frames();
    // The extra manager takes its whole object with it, unlike a second dispatcher, which removes
    // just the component.
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(MessageManager::main(), first);

    // Held in an optional so that it can be ended by hand below, after the manager has been
    // destroyed.
    std::optional<Observation> observation(std::in_place, "A.Gone", Hears());
    first->Owner().Destroy();
    Frames();
    EXPECT_FALSE(MessageManager::main());
    // From here on there is no manager. Removing, ending the observation and posting must each do
    // nothing, not even log.
    MessageManager::RemoveObserver("A.Gone", Hears());
    observation.reset();
    MessageManager::Post("A.Gone", nullptr);
    EXPECT_THAT(Logged("A.Gone"), IsEmpty());
}
