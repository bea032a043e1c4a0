/*
 * Checks that ResetProcessState puts a global registered through ResetsToDefault back to its
 * default value.
 */
#include <gtest/gtest.h>

#include "state/ProcessState.h"

namespace {

struct Counter {
    int count = 7;
};
Counter g_counter;
[[maybe_unused]] const bool kCounterReset = ResetsToDefault(g_counter);

TEST(ProcessState, PutsBackEveryRegisteredValue) {
    g_counter.count = 1;
    ResetProcessState();
    EXPECT_EQ(g_counter.count, 7);
}

}  // namespace
