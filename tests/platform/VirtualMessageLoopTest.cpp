/*
 * Drives a virtual-clock loop by hand to check its timers: they fire only when pumped, fire once
 * however late, land on exact multiples of their period, may be killed or pump again from a
 * handler, and end RunMessageLoop through a posted quit.
 */
#include "platform/virtual/VirtualMessageLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// loop must be set before the first firing; also runs after the firing is logged, so fired.size()
// already counts the current one.
struct RecordingSink : TimerSink {
    std::vector<std::pair<std::uintptr_t, std::uint64_t>> fired;
    VirtualMessageLoop* loop = nullptr;
    std::function<void(std::uintptr_t)> also;
    void OnTimer(std::uintptr_t id) override {
        fired.emplace_back(id, loop->Now());
        if (also) also(id);
    }
};

TEST(VirtualMessageLoop, TimersFireOnlyWhenPumpedAndCoalesce) {
    VirtualMessageLoop loop(1000);
    RecordingSink sink;
    sink.loop = &loop;
    loop.SetTimer(sink, 104, 500);
    loop.Sleep(499);
    loop.PumpMessages();
    EXPECT_TRUE(sink.fired.empty());
    loop.Sleep(1);
    loop.PumpMessages();
    EXPECT_EQ(sink.fired.size(), 1u);
    loop.Sleep(5000);  // many periods pass while the loop is busy: one firing
    loop.PumpMessages();
    EXPECT_EQ(sink.fired.size(), 2u);
    // Sleeping 499 + 1 + 5000 ms moves the tick count from its start of 1000 to 6500.
    EXPECT_EQ(loop.GetTickCount(), 1000u + 5500u);
}

TEST(VirtualMessageLoop, RunForFiresPeriodicTimersOnTime) {
    VirtualMessageLoop loop;
    RecordingSink sink;
    sink.loop = &loop;
    loop.SetTimer(sink, 1, 100);
    loop.SetTimer(sink, 2, 250);
    loop.RunFor(1000);
    int ones = 0, twos = 0;
    for (const auto& [id, at] : sink.fired) {
        (id == 1 ? ones : twos)++;
        EXPECT_EQ(at % (id == 1 ? 100 : 250), 0u);
    }
    // Timer 1 is due at 100, 200 … 1000 and timer 2 at 250, 500, 750, 1000; the modulo check above
    // shows none fired late.
    EXPECT_EQ(ones, 10);
    EXPECT_EQ(twos, 4);
    EXPECT_EQ(loop.Now(), 1000u);
}

TEST(VirtualMessageLoop, HandlersMayKillAndWaitWhilePumping) {
    VirtualMessageLoop loop;
    RecordingSink sink;
    sink.loop = &loop;
    sink.also = [&](std::uintptr_t id) {
        if (id != 1) return;
        loop.KillTimer(sink, 1);  // one-shot, as the handlers kill their own timer first
        // A pumping wait inside a handler lets other timers run meanwhile.
        const std::uint32_t start = loop.GetTickCount();
        while (loop.GetTickCount() - start < 300) {
            loop.PumpMessages();
            loop.Sleep(1);
        }
    };
    // Timer 1 fires at 50 and waits until 350, timer 2 fires at 100, 200, 300 within that wait and
    // at 400 under RunFor: four.
    loop.SetTimer(sink, 1, 50);
    loop.SetTimer(sink, 2, 100);
    loop.RunFor(400);
    int ones = 0, twos = 0;
    for (const auto& f : sink.fired) (f.first == 1 ? ones : twos)++;
    EXPECT_EQ(ones, 1);
    EXPECT_EQ(twos, 4);
}

TEST(VirtualMessageLoop, RunMessageLoopEndsOnQuitOrWhenNothingIsLeft) {
    VirtualMessageLoop loop;
    RecordingSink sink;
    sink.loop = &loop;
    sink.also = [&](std::uintptr_t) {
        if (sink.fired.size() == 3) loop.PostQuitMessage(7);
    };
    loop.SetTimer(sink, 1, 500);
    // Firings at 500, 1000 and 1500; the third posts quit with 7.
    EXPECT_EQ(loop.RunMessageLoop(), 7);
    EXPECT_EQ(loop.Now(), 1500u);
    loop.KillTimers(sink);
    EXPECT_EQ(loop.TimerCount(), 0u);
    loop.RunMessageLoop();  // returns: nothing could ever happen
    EXPECT_EQ(loop.Now(), 1500u);
}

TEST(VirtualMessageLoop, ZeroPeriodTimersCannotSpin) {
    VirtualMessageLoop loop;
    RecordingSink sink;
    sink.loop = &loop;
    loop.SetTimer(sink, 1, 0);
    loop.RunFor(100);
    // Ten firings in 100 ms: a period of 0 runs as 10 ms.
    EXPECT_EQ(sink.fired.size(), 10u);
}

}  // namespace
