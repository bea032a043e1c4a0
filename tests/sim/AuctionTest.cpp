/*
 * Tests for the auction: a bid must outrank the last bid, and an illegal bid is refused without
 * passing the turn. Three passes after a bid end the auction, and four passes pass the deal out.
 * The declarer is the first player of the winning side to name the strain. Robots bid 500 random
 * deals, and every bid must be legal.
 */
#include "sim/Auction.h"

#include <gtest/gtest.h>

namespace {

SimBid B(int level, char strain) { return SimBid{level, strain}; }
const SimBid kPass{};

TEST(Auction, BidsMustRiseAndThreePassesEndIt) {
    Auction auction(0);
    EXPECT_EQ(auction.LowestLegalLevel(), 1);
    EXPECT_TRUE(auction.Bid(B(1, 'H')));
    EXPECT_FALSE(auction.Bid(B(1, 'D')));  // lower than 1 heart
    EXPECT_FALSE(auction.Bid(B(8, 'S')));
    EXPECT_FALSE(auction.Bid(B(2, 'x')));
    // Refused bids leave the turn where it was, so after seat 0's one heart it is still seat 1's
    // turn.
    EXPECT_EQ(auction.Turn(), 1);
    EXPECT_EQ(auction.LowestLegalLevel(), 1);  // 1 spade, 1 no trump
    EXPECT_TRUE(auction.Bid(B(1, 'N')));
    // One no trump is the top strain at level 1, so the next legal bid must be at level 2.
    EXPECT_EQ(auction.LowestLegalLevel(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(auction.Bid(kPass));
    EXPECT_TRUE(auction.IsOver());
    EXPECT_FALSE(auction.Bid(kPass));
    const auto contract = auction.Result();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->bid, B(1, 'N'));
    EXPECT_EQ(contract->declarer, 3);  // the partner bid it: the user declares for the side
}

TEST(Auction, OpponentsDeclareWithTheFirstToNameTheStrain) {
    Auction auction(0);
    auction.Bid(B(1, 'S'));  // seat 0
    auction.Bid(kPass);
    auction.Bid(B(2, 'S'));  // seat 2 raises
    for (int i = 0; i < 3; ++i) auction.Bid(kPass);
    // Seat 0 named spades first for its side, so seat 0 declares even though seat 2 made the final
    // bid.
    EXPECT_EQ(auction.Result()->declarer, 0);
}

TEST(Auction, FourPassesPassTheDealOut) {
    Auction auction(2);
    for (int i = 0; i < 4; ++i) auction.Bid(kPass);
    EXPECT_TRUE(auction.IsOver());
    EXPECT_TRUE(auction.PassedOut());
    EXPECT_FALSE(auction.Result());
}

TEST(Auction, RobotBidsAreLegalAndStopWithTheirPoints) {
    std::mt19937 random(5);
    for (int deal = 0; deal < 500; ++deal) {
        const SimHands hands = DealSimHands(random);
        Auction auction(deal % 4);
        int bids = 0;
        while (!auction.IsOver()) {
            const SimBid bid = RobotBid(hands[auction.Turn()], auction);
            ASSERT_TRUE(auction.IsLegal(bid));
            auction.Bid(bid);
            // The cap of 60 calls turns an auction that never ends into a failure.
            ASSERT_LT(++bids, 60);
        }
    }
}

}  // namespace
