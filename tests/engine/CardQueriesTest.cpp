#include "engine/CardQueries.h"

#include "engine/TableTracking.h"
#include "tests/engine/EngineFixture.h"

namespace {

using CardQueries = EngineFixture;

TEST_F(CardQueries, RankValuesAndCharacters) {
    const std::string ranks = "23456789TJQKA";
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(RankValue(ranks[i]), i + 2);
        EXPECT_EQ(RankChar(i + 2), ranks[i]);
    }
    EXPECT_EQ(RankValue('.'), 0);
    EXPECT_EQ(RankValue('1'), 0);
    EXPECT_EQ(RankChar(1), '.');
    EXPECT_EQ(RankChar(15), '.');
    EXPECT_EQ(CCard().RankValue(), 0);
}

TEST_F(CardQueries, EmptyAndHalfReadSlotsNeverCount) {
    SetHand("AS 2S");
    g_cards.HandCards[5] = CCard('.', 'S');  // a suit without a rank
    EXPECT_EQ(CardCount(), 2);
    EXPECT_EQ(CountSuit(g_cards.HandCards, 'S'), 2);
    EXPECT_TRUE(Holds('A', 'S'));
    EXPECT_EQ(SlotOf('2', 'S'), 1);
    EXPECT_EQ(SlotOf('.', 'S'), -1);
    EXPECT_FALSE(Holds('A', 'H'));
}

TEST_F(CardQueries, HighestAndLowestWithCapAndSkip) {
    SetHand("2H KH 9H QS");
    EXPECT_EQ(MyHighest('H'), 'K');
    EXPECT_EQ(HighestUpTo('H', '.', '.', 'Q'), '9');
    EXPECT_EQ(HighestUpTo('H', 'K', 'H', 'A'), '9');
    EXPECT_EQ(MyLowest('H'), '2');
    EXPECT_EQ(LowestOf('H', '2', 'H'), '9');
    EXPECT_EQ(MyHighest('D'), '.');
    EXPECT_EQ(MyLowest('D'), '.');
}

TEST_F(CardQueries, AverageValueTruncates) {
    SetHand("2C 3C KC");
    EXPECT_EQ(AverageValue('C'), 6);
    EXPECT_EQ(AverageValue('D'), 0);
}

TEST_F(CardQueries, TableQueries) {
    SetTable({"TS", "", "AS", "TH"});
    EXPECT_EQ(CardsOnTable(), 3);
    EXPECT_EQ(CountOnTable('S'), 2);
    EXPECT_TRUE(OnTable('T', 'H'));
    EXPECT_EQ(TopOnTable('S'), 'A');
    EXPECT_EQ(WinnerSeat('S'), 2);
    EXPECT_EQ(WinnerSeat('D'), 0);
    SetTable({"", "5C", "", "5C"});
    EXPECT_EQ(WinnerSeat('C'), 1);  // equal values: the first seat
}

TEST_F(CardQueries, UnseenCardQueriesAndSpadesOpen) {
    SetHand("KD 4H");
    Played("AH 2D");
    ObserveTable();  // unseen = deck minus hand
    EXPECT_EQ(HighestOfSuit('D'), 'A');
    EXPECT_EQ(HighestOfSuit('H'), 'K');
    EXPECT_EQ(CountAbove('K', 'D'), 1);
    EXPECT_EQ(CountBelow('K', 'D'), 10);  // 3..Q; the two is played
    EXPECT_FALSE(SpadesOpen());
    Played("7S");
    ObserveTable();
    EXPECT_TRUE(SpadesOpen());
    g_cards.DeckCards = FullDeck();
    SetHand("AS KS");
    ObserveTable();
    EXPECT_TRUE(SpadesOpen());  // no spade played, but nothing else is held
}

}  // namespace
