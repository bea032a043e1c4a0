#include <gtest/gtest.h>

#include "state/AppFlags.h"
#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ProcessState.h"
#include "state/ScanResults.h"

namespace {

struct Counter {
    int count = 7;
};
Counter g_counter;
[[maybe_unused]] const bool kCounterReset = ResetsToDefault(g_counter);

TEST(ProcessState, PutsBackEveryRegisteredValue) {
    g_counter.count = 1;
    g_autoPlay = true;
    g_cards.TrumpSuit = 'H';
    g_engine.TricksWon[2] = 5;
    g_scan.ScreenKind = 9;
    ResetProcessState();
    EXPECT_EQ(g_counter.count, 7);
    EXPECT_FALSE(g_autoPlay);
    EXPECT_EQ(g_cards.TrumpSuit, 'S');
    EXPECT_EQ(g_engine.TricksWon[2], 0);
    EXPECT_EQ(g_scan.ScreenKind, 0);
}

}  // namespace
