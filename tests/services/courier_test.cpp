#include "services/local/courier.h"

#include <future>

// The stand-ins' thread, as a player's run has it: on the real clock and concurrent with the frames.

using services::Courier;

TEST(Courier, OnTheRealClockDeliversEachCallWhenDueWithoutWaitingForAFrame) {
    Courier courier(Courier::Pace::Concurrent, true);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> order;
    bool offTheMainThread = true;
    std::promise<void> bothDelivered;
    const auto record = [&](std::string call, bool last) {
        return [&, call, last] {
            offTheMainThread = offTheMainThread && std::this_thread::get_id() != mainThread;
            order.push_back(call);
            if (last)
                bothDelivered.set_value();
        };
    };
    courier.Deliver(0.05, record("asked first, due later", true));
    courier.Deliver(0.01, record("asked second, due sooner", false));

    // No frame runs here: the courier keeps the time itself.
    ASSERT_EQ(bothDelivered.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_THAT(order, ElementsAre("asked second, due sooner", "asked first, due later"));
    EXPECT_TRUE(offTheMainThread);
}

TEST(Courier, AStopDropsWhatIsNotYetDueWithoutWaitingForIt) {
    Courier courier(Courier::Pace::Concurrent, true);
    std::atomic<bool> delivered = false;
    courier.Deliver(3600, [&] { delivered = true; });
    courier.Deliver(0, [] {});
    courier.Stop();
    courier.Deliver(0, [&] { delivered = true; });
    courier.Stop();
    EXPECT_FALSE(delivered);
}
