#include "platform/posix/SteadyMessageLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A monotonic clock that moves only when the loop waits.
struct TestTime : MonotonicTime {
    std::uint64_t now = 0;
    std::vector<std::uint64_t> waits;
    std::uint64_t NowMs() override { return now; }
    void SleepUntil(std::uint64_t ms) override {
        waits.push_back(ms);
        now = std::max(now, ms);
    }
};

// Timers fire when due, each once however late, and not after they are killed.
TEST(SteadyMessageLoopTest, TimersFireWhenDueUntilKilled) {
    TestTime time;
    struct Sink : TimerSink {
        SteadyMessageLoop* loop = nullptr;
        TestTime* time = nullptr;
        std::vector<std::pair<std::uintptr_t, std::uint64_t>> fired;
        void OnTimer(std::uintptr_t id) override {
            fired.push_back({id, time->now});
            if (fired.size() == 4) loop->PostQuitMessage(7);
            if (id == 2) loop->KillTimer(*this, 2);
        }
    } sink;
    SteadyMessageLoop loop(time);
    sink.loop = &loop;
    sink.time = &time;
    loop.SetTimer(sink, 1, 10);
    loop.SetTimer(sink, 2, 15);
    EXPECT_EQ(loop.RunMessageLoop(), 7);
    EXPECT_EQ(sink.fired, (std::vector<std::pair<std::uintptr_t, std::uint64_t>>{{1, 10}, {2, 15}, {1, 20}, {1, 30}}));
}

// However late the loop comes back, a due timer fires once; with nothing
// due the loop still looks for a quit every 100 ms; short periods are
// Windows' shortest.
TEST(SteadyMessageLoopTest, ALateLoopFiresOnceAndWaitsNoLongerThanItsIdle) {
    TestTime time;
    struct Sink : TimerSink {
        int fired = 0;
        void OnTimer(std::uintptr_t) override { ++fired; }
    } sink;
    SteadyMessageLoop loop(time);
    loop.SetTimer(sink, 1, 1);
    time.now = 500;
    loop.PumpMessages();
    EXPECT_EQ(sink.fired, 1);
    loop.KillTimers(sink);
    struct Quit : TimerSink {
        SteadyMessageLoop* loop = nullptr;
        void OnTimer(std::uintptr_t) override { loop->PostQuitMessage(0); }
    } quit;
    quit.loop = &loop;
    loop.SetTimer(quit, 1, 350);
    EXPECT_EQ(loop.RunMessageLoop(), 0);
    EXPECT_EQ(time.waits, (std::vector<std::uint64_t>{600, 700, 800, 850}));
    loop.SetTimer(sink, 2, 1);
    loop.Sleep(9);
    loop.PumpMessages();
    EXPECT_EQ(sink.fired, 1);  // 1 ms is raised to 10
    loop.Sleep(1);
    loop.PumpMessages();
    EXPECT_EQ(sink.fired, 2);
    EXPECT_EQ(loop.GetTickCount(), 860u);
}

}  // namespace
