#include "tools/playquality/DoubleDummy.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each seat holds one whole suit: left spades, top hearts, right diamonds,
// bottom clubs.
SeatHands OneSuitEach() {
    SeatHands hands;
    const char suits[4] = {'S', 'H', 'D', 'C'};
    for (int seat = 0; seat < 4; ++seat)
        for (char rank : std::string("23456789TJQKA")) hands[seat].push_back(CCard(rank, suits[seat]));
    return hands;
}

TEST(DoubleDummyTest, TheSolverCountsTricksWithBestPlay) {
    const SeatHands hands = OneSuitEach();
    // Spades trumps, left declares: top leads and left ruffs every trick.
    EXPECT_EQ(DoubleDummyTricks(hands, 'S', 0), 13);
    // No trumps, left declares: top leads its hearts to the end.
    EXPECT_EQ(DoubleDummyTricks(hands, 'N', 0), 0);
    // Hearts trumps, bottom declares: left leads spades, top ruffs them all.
    EXPECT_EQ(DoubleDummyTricks(hands, 'H', 3), 13);
}

TEST(DoubleDummyTest, TheCardToPlayFollowsSuitWhenItCan) {
    // Left led the spade ace from the other spades but the two and the heart
    // ace; top holds the spade two beside its hearts.
    SeatHands hands = OneSuitEach();
    hands[0].erase(hands[0].begin());
    hands[0].back() = CCard('A', 'H');
    hands[1].back() = CCard('2', 'S');
    const CCard card = DoubleDummyCard(hands, 'N', 0, {CCard('A', 'S')});
    EXPECT_EQ(card.suit, 'S');
    EXPECT_EQ(card.rank, '2');
}

}  // namespace
