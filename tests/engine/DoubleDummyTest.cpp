#include "engine/DoubleDummy.h"

#include <gtest/gtest.h>

#include <string>


namespace {

std::vector<CCard> Suit(char suit) {
    std::vector<CCard> cards;
    for (char rank : std::string("23456789TJQKA")) cards.emplace_back(rank, suit);
    return cards;
}

// Each seat holds one whole suit: left spades, top hearts, right diamonds,
// bottom clubs.
SeatHands OneSuitEach() { return SeatHands{{Suit('S'), Suit('H'), Suit('D'), Suit('C')}}; }

TEST(DoubleDummyTest, TheSolverCountsTricksWithBestPlay) {
    const SeatHands hands = OneSuitEach();
    // Spades trumps, left declares: top leads and left ruffs every trick.
    EXPECT_EQ(DoubleDummyTricks(hands, 'S', 0), 13);
    // No trumps, left declares: top leads its hearts to the end.
    EXPECT_EQ(DoubleDummyTricks(hands, kNoTrump, 0), 0);
    // Hearts trumps, bottom declares: left leads spades, top ruffs them all.
    EXPECT_EQ(DoubleDummyTricks(hands, 'H', 3), 13);
}

TEST(DoubleDummyTest, TheSolverSeesOurSeats) {
    const SeatHands hands{{Suit('H'), Suit('D'), Suit('C'), Suit('S')}};
    EXPECT_EQ(DoubleDummyTricks(hands, 'S', SeatUser), 13);
    EXPECT_EQ(DoubleDummyTricks(hands, 'S', SeatRight), 0);  // the bottom seat leads and wins all
    EXPECT_EQ(DoubleDummyTricks(hands, 'H', SeatLeft), 13);
}

TEST(DoubleDummyTest, TheCardToPlayFollowsSuitWhenItCan) {
    // Left led the spade ace from the other spades but the two and the heart
    // ace; top holds the spade two beside its hearts.
    DoubleDummyPosition position{OneSuitEach(), kNoTrump, SeatLeft, {CCard('A', 'S')}};
    position.hands[0].erase(position.hands[0].begin());
    position.hands[0].back() = CCard('A', 'H');
    position.hands[1].back() = CCard('2', 'S');
    const auto card = DoubleDummyCard(position);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->SameCard(CCard('2', 'S')));
}

// Seat 0 has led the heart ace. Ruffing takes this trick and leads the
// diamond to the partner's seven; discarding loses the first trick.
DoubleDummyPosition RuffOrDiscard() {
    DoubleDummyPosition position;
    position.hands[SeatLeft] = {CCard('2', 'C')};
    position.hands[SeatPartner] = {CCard('4', 'D'), CCard('3', 'S')};
    position.hands[SeatRight] = {CCard('5', 'H'), CCard('6', 'D')};
    position.hands[SeatUser] = {CCard('K', 'H'), CCard('7', 'D')};
    position.trump = 'S';
    position.leader = SeatLeft;
    position.trick = {CCard('A', 'H')};
    return position;
}

TEST(DoubleDummyTest, BestCardRuffsToTakeBothTricks) {
    const auto card = DoubleDummyCard(RuffOrDiscard());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->SameCard(CCard('3', 'S'))) << card->rank << card->suit;
}

TEST(DoubleDummyTest, ScoresEveryLegalCardForTheSideToPlay) {
    const auto scores = DoubleDummyScores(RuffOrDiscard());
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 2u);  // the partner is void in hearts: both cards
    // The discard still ruffs the club that left must lead next.
    for (const CardTricks& s : *scores) EXPECT_EQ(s.tricks, s.card.suit == 'S' ? 2 : 1) << s.card.rank << s.card.suit;
}

TEST(DoubleDummyTest, EqualCardsScoreAlike) {
    // Bottom leads from the heart king, queen and jack against the ace:
    // any of the three gives the same one trick.
    DoubleDummyPosition position;
    position.hands[SeatUser] = {CCard('K', 'H'), CCard('Q', 'H'), CCard('J', 'H')};
    position.hands[SeatLeft] = {CCard('A', 'H'), CCard('2', 'H'), CCard('3', 'H')};
    position.hands[SeatPartner] = {CCard('4', 'H'), CCard('5', 'H'), CCard('6', 'H')};
    position.hands[SeatRight] = {CCard('7', 'H'), CCard('8', 'H'), CCard('9', 'H')};
    position.leader = SeatUser;
    const auto scores = DoubleDummyScores(position);
    ASSERT_TRUE(scores);
    ASSERT_EQ(scores->size(), 3u);
    for (const CardTricks& s : *scores) EXPECT_EQ(s.tricks, 2) << s.card.rank;
}

TEST(DoubleDummyTest, AnImpossibleDealIsAFailureNotACrash) {
    DoubleDummyPosition position = RuffOrDiscard();
    position.hands[SeatRight].push_back(CCard('K', 'H'));  // also in the bottom hand
    int status = 0;
    EXPECT_FALSE(DoubleDummyScores(position, &status));
    EXPECT_LT(status, 0);
}

}  // namespace
