/*
 * Checks CardQueries: rank conversions, counts and searches over the hand, the table and the
 * unseen cards, and SpadesOpen. Unseen-card queries read what TableTracking observed, so those
 * tests call ObserveTable after each change to the hand or deck.
 */
#include "engine/CardQueries.h"

#include "engine/TableTracking.h"
#include "tests/engine/EngineFixture.h"

namespace {

using CardQueriesTest = EngineFixture;

TEST_F(CardQueriesTest, RankValuesAndCharacters) {
    const std::string ranks = "23456789TJQKA";
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(RankValue(ranks[i]), i + 2);
        EXPECT_EQ(RankChar(i + 2), ranks[i]);
    }
    // Characters such as '.' and '1' give 0, and values such as 1 and 15, outside 2..14, give '.'.
    EXPECT_EQ(RankValue('.'), 0);
    EXPECT_EQ(RankValue('1'), 0);
    EXPECT_EQ(RankChar(1), '.');
    EXPECT_EQ(RankChar(15), '.');
    EXPECT_EQ(CCard().RankValue(), 0);
}

TEST_F(CardQueriesTest, EmptyAndHalfReadSlotsNeverCount) {
    SetHand("AS 2S");
    // This slot has a suit but no rank, so it is left out of every count and search below.
    game_.cards.HandCards[5] = CCard('.', 'S');  // a suit without a rank
    EXPECT_EQ(Queries().CardCount(), 2);
    EXPECT_EQ(CardQueries::CountSuit(game_.cards.HandCards, 'S'), 2);
    EXPECT_TRUE(Queries().Holds('A', 'S'));
    EXPECT_EQ(Queries().SlotOf('2', 'S'), 1);
    EXPECT_EQ(Queries().SlotOf('.', 'S'), -1);
    EXPECT_FALSE(Queries().Holds('A', 'H'));
}

TEST_F(CardQueriesTest, HighestAndLowestWithCapAndSkip) {
    SetHand("2H KH 9H QS");
    EXPECT_EQ(Queries().MyHighest('H'), 'K');
    // The held hearts are 2, 9 and K. With Q as the cap the king is passed over, which gives 9.
    // Passing the KH as the skipped card has the same effect.
    EXPECT_EQ(Queries().HighestUpTo('H', '.', '.', 'Q'), '9');
    EXPECT_EQ(Queries().HighestUpTo('H', 'K', 'H', 'A'), '9');
    EXPECT_EQ(Queries().MyLowest('H'), '2');
    // The 2H is skipped, so the lowest heart left is the 9.
    EXPECT_EQ(Queries().LowestOf('H', '2', 'H'), '9');
    EXPECT_EQ(Queries().MyHighest('D'), '.');
    EXPECT_EQ(Queries().MyLowest('D'), '.');
}

TEST_F(CardQueriesTest, AverageValueTruncates) {
    SetHand("2C 3C KC");
    // (2 + 3 + 13) / 3 = 6, and a suit that is not held gives 0.
    EXPECT_EQ(Queries().AverageValue('C'), 6);
    EXPECT_EQ(Queries().AverageValue('D'), 0);
}

TEST_F(CardQueriesTest, TableQueries) {
    SetTable({"TS", "", "AS", "TH"});
    EXPECT_EQ(Queries().CardsOnTable(), 3);
    EXPECT_EQ(Queries().CountOnTable('S'), 2);
    EXPECT_TRUE(Queries().OnTable('T', 'H'));
    EXPECT_EQ(Queries().TopOnTable('S'), 'A');
    EXPECT_EQ(Queries().WinnerSeat('S'), 2);
    EXPECT_EQ(Queries().WinnerSeat('D'), 0);
    SetTable({"", "5C", "", "5C"});
    EXPECT_EQ(Queries().WinnerSeat('C'), 1);  // equal values: the first seat
}

TEST_F(CardQueriesTest, UnseenCardQueriesAndSpadesOpen) {
    SetHand("KD 4H");
    Played("AH 2D");
    Tracking().ObserveTable();  // unseen = deck minus hand
    // The AD is unseen and the KD is held, so the answer is A. The AH is played and the 4H is
    // held, so the highest unseen heart is the K.
    EXPECT_EQ(Queries().HighestOfSuit('D'), 'A');
    EXPECT_EQ(Queries().HighestOfSuit('H'), 'K');
    EXPECT_EQ(Queries().CountAbove('K', 'D'), 1);
    EXPECT_EQ(Queries().CountBelow('K', 'D'), 10);  // 3..Q; the two is played
    EXPECT_FALSE(Queries().SpadesOpen());
    Played("7S");
    Tracking().ObserveTable();
    EXPECT_TRUE(Queries().SpadesOpen());
    game_.cards.DeckCards = FullDeck();
    SetHand("AS KS");
    Tracking().ObserveTable();
    EXPECT_TRUE(Queries().SpadesOpen());  // no spade played, but nothing else is held
}

}  // namespace
