#include "tools/demo/DemoRun.h"

#include <gtest/gtest.h>

namespace {

// From a freshly opened, zoomed table to a finished deal, counted right.
TEST(Demo, PlaysADealFromTheLobbyToTheResults) {
    DemoOptions options;
    options.deals = 1;
    const DemoResult r = RunDemo(options);
    EXPECT_TRUE(r.Passed(1)) << "deals " << r.deals << ", matches " << r.matches << "/" << r.matchesTruth
                             << ", clicks outside " << r.clicksOutside << (r.stuck ? ", stuck" : "");
    EXPECT_EQ(r.tricksUs + r.tricksThem, 13);
}

}  // namespace
