#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdk/TimerThread.h"

using engine::sdk::TimerThread;

TEST(TimerThread, RunsWorkOnItsOwnThreadOnceAPublishedClockReachesIt) {
    TimerThread timers("test");
    std::atomic<bool> ran{false};
    std::thread::id where;
    timers.Schedule(0.5, [&] {
        where = std::this_thread::get_id();
        ran = true;
    });
    timers.AdvanceTo(0.49);
    EXPECT_FALSE(ran);
    timers.AdvanceTo(0.5);
    EXPECT_TRUE(ran);
    EXPECT_NE(where, std::this_thread::get_id());
}

TEST(TimerThread, WorkDueAtOnceWaitsForTheNextPublication) {
    TimerThread timers("test");
    std::atomic<bool> ran{false};
    // While the publication's work runs, another thread schedules work due at once; the timer thread
    // looks at its queue again before the publication ends, so running it early would show here.
    timers.Schedule(0.0, [&] { std::thread([&] { timers.Schedule(0.0, [&] { ran = true; }); }).join(); });
    timers.AdvanceTo(1.0);
    EXPECT_FALSE(ran) << "work ran before the next frame";
    timers.AdvanceTo(1.0);
    EXPECT_TRUE(ran);
}

TEST(TimerThread, KeepsTheOrderOfSchedulingAndDefersWhatWorkSchedules) {
    TimerThread timers("test");
    std::vector<int> order;  // touched by the timer thread only while the main thread waits
    timers.Schedule(0.0, [&] {
        order.push_back(1);
        timers.Schedule(0.0, [&] { order.push_back(3); });
    });
    timers.Schedule(0.0, [&] { order.push_back(2); });
    timers.AdvanceTo(0.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    timers.AdvanceTo(0.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(TimerThread, AFailingPieceOfWorkDoesNotStopTheThread) {
    TimerThread timers("test");
    std::atomic<bool> ran{false};
    timers.Schedule(0.0, [] { throw std::runtime_error("boom"); });
    timers.Schedule(0.0, [&] { ran = true; });
    timers.AdvanceTo(0.0);
    EXPECT_TRUE(ran);
}
