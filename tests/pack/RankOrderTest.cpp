#include <gtest/gtest.h>

#include "pack/RankOrder.h"

namespace {

using Settled = std::map<long, int>;

// Ranks follow from a run, from counting the distinct ranks below, and
// from the one rank left in a full suit.
TEST(RankOrderTest, RanksFollowFromOrderCountingAndTheRankLeft) {
    RankOrder run;
    for (long n = 12; n > 0; --n) run.Below(n, n - 1);
    Settled ranks;
    for (long n = 0; n <= 12; ++n) ranks[n] = static_cast<int>(n);
    EXPECT_EQ(run.Settle(), ranks);

    // Three cards of one suit below drawing 3, which ranks below a known 6
    // (rank 4): three distinct ranks under it leave only rank 3.
    RankOrder counted;
    for (long low : {0, 1, 2}) counted.Below(3, low);
    counted.Distinct({0, 1, 2});
    counted.Below(RankOrder::Known(4), 3);
    EXPECT_EQ(counted.Settle(), (Settled{{3, 3}}));

    // A full suit with twelve ranks known: the open drawing takes the last.
    RankOrder suit;
    std::vector<long> nodes{7};
    for (int rank = 0; rank <= 12; ++rank) {
        if (rank != 5) nodes.push_back(RankOrder::Known(rank));
    }
    suit.Distinct(nodes);
    EXPECT_EQ(suit.Settle(), (Settled{{7, 5}}));
}

// An order that contradicts itself settles nothing: a loop, one drawing
// twice in a suit, a drawing pushed past a known rank.
TEST(RankOrderTest, AContradictionSettlesNothing) {
    RankOrder loop, twice, crossing;
    loop.Below(1, 2);
    loop.Below(2, 1);
    twice.Distinct({4, 4, 5});
    for (long low : {0, 1, 2}) crossing.Below(3, low);
    crossing.Distinct({0, 1, 2});
    crossing.Below(RankOrder::Known(2), 3);
    for (const RankOrder* order : {&loop, &twice, &crossing})
        EXPECT_FALSE(order->Settle().has_value());
}

}  // namespace
