/*
 * Drives table tracking one scan at a time: each scan sets the four seats, takes the shown cards
 * out of the deck, then runs ObserveTable. The cases check how the lead is chosen, that a card
 * still on the table is not a new trick, when a full trick is counted and when it is stored, how
 * void marks arise, and what a new deal clears.
 */
#include "engine/TableTracking.h"

#include "engine/CardQueries.h"
#include "tests/engine/EngineFixture.h"

namespace {

class TableTracking : public EngineFixture {
protected:
    // One scan: the table as shown, cards leaving the deck as the scan clears them.
    void See(const std::vector<std::string>& seats) {
        // The table is set before its cards leave the deck, so ObserveTable sees table and deck
        // agreeing.
        SetTable(seats);
        for (const std::string& card : seats) Played(card);
        Tracking().ObserveTable();
    }
    // Trick index 0 is the first trick stored for that seat.
    std::string History(int seat, int trick) { return Text(game_.engine.TrickHistory[seat][trick]); }
};

TEST_F(TableTracking, LeadIsTheCardWhosePredecessorIsEmpty) {
    struct Case {
        std::vector<std::string> table;
        std::string lead;
    };
    const Case cases[] = {
        {{"", "", "7D", ""}, "7D"},
        {{"2C", "", "", "9C"}, "9C"},    // seat 0 follows seat 3
        {{"", "3H", "4H", ""}, "3H"},
        {{"KS", "AS", "2S", "3S"}, "3S"},  // all four at once: seat 3
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh fixture; without this the previous case's table would
        // count as the earlier scan.
        SetUp();
        See(c.table);
        // In {"2C", "", "", "9C"} seat 3's predecessor, seat 2, is empty, while seat 0's
        // predecessor, seat 3, is filled, so 9C leads.
        EXPECT_EQ(Text(game_.engine.LeadCard), c.lead);
    }
}

TEST_F(TableTracking, ACardCarriedOverIsNotANewTrick) {
    See({"5D", "", "", ""});
    See({"5D", "QD", "", ""});
    // Seat 0's 5D is still on the table, so the second scan keeps it as the lead and only records
    // QD.
    EXPECT_EQ(Text(game_.engine.LeadCard), "5D");
    EXPECT_EQ(Text(game_.engine.TableSnapshot[1]), "QD");
}

TEST_F(TableTracking, AFullTrickIsCountedOnceAndStoredWhenTheTableClears) {
    game_.cards.TrumpSuit = 'H';
    See({"KS", "", "", ""});
    See({"KS", "2H", "", ""});
    See({"KS", "2H", "AS", "5D"});
    See({"KS", "2H", "AS", "5D"});  // the full table stays for several scans
    EXPECT_EQ(game_.engine.TricksWon, (std::array<int, 4>{0, 1, 0, 0}));  // the trump wins
    EXPECT_EQ(game_.engine.LastFullTable[0].mark, 1);                       // the led card
    // While the full table is still shown, nothing is written to the history; the store happens at
    // the clearing scan below.
    EXPECT_EQ(History(0, 0), "");
    See({"", "", "", ""});
    EXPECT_EQ(History(0, 0), "KS");
    EXPECT_EQ(History(3, 0), "5D");
    EXPECT_EQ(Text(game_.engine.PreviousTrick[2]), "AS");
    See({"", "", "", ""});  // empty again: nothing new stored
    EXPECT_EQ(History(0, 1), "");
    EXPECT_EQ(Text(game_.engine.PreviousTrick[2]), "AS");
    // The partner showed out of spades.
    EXPECT_EQ(game_.engine.VoidMarks[1][0], 'S');
}

TEST_F(TableTracking, NoTrumpOnlyTheLedSuitWins) {
    game_.cards.TrumpSuit = kNoTrump;
    See({"4C", "", "", ""});
    See({"4C", "AD", "9C", "KH"});
    // AD and KH outrank the 9C but are off the led suit, so seat 2 wins.
    EXPECT_EQ(game_.engine.TricksWon, (std::array<int, 4>{0, 0, 1, 0}));
}

TEST_F(TableTracking, DismissedDialogMakesTheSameTableANewTrick) {
    See({"4C", "", "", ""});
    game_.engine.NewTrickFlag = true;
    See({"4C", "", "", "9C"});
    // The flag is consumed by the scan that used it.
    EXPECT_FALSE(game_.engine.NewTrickFlag);
    // Treated as new: the lead is read again from the table.
    EXPECT_EQ(Text(game_.engine.LeadCard), "9C");
}

TEST_F(TableTracking, VoidMarksFromShowingOutAndFromExhaustedSuits) {
    See({"", "", "7D", ""});
    See({"2C", "", "7D", ""});  // seat 0 plays a club to a diamond lead
    // Void columns run S, H, D, C, so a club to a diamond lead marks column 2.
    EXPECT_EQ(game_.engine.VoidMarks[0], (std::array<char, 4>{'.', '.', 'D', '.'}));
    // The user holds the other twelve hearts, so once 2H is played no other seat can hold a heart.
    SetHand("AH KH QH JH TH 9H 8H 7H 6H 5H 4H 3H");
    Played("2H");
    Tracking().ObserveTable();
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(game_.engine.VoidMarks[seat][1], 'H');
    Tracking().MarkVoid('x', 2);  // an unknown letter goes to the first column
    EXPECT_EQ(game_.engine.VoidMarks[2][0], 'x');
}

TEST_F(TableTracking, TwelveTricksFitTheHistoryAndThirteenAreCounted) {
    game_.cards.TrumpSuit = kNoTrump;
    const char ranks[] = "23456789TJQKA";
    for (int trick = 0; trick < 13; ++trick) {
        const std::string r(1, ranks[trick]);
        See({r + "S", "", "", ""});
        See({r + "S", r + "H", r + "D", r + "C"});
        See({"", "", "", ""});
    }
    EXPECT_EQ(game_.engine.TricksWon[0], 13);
    // Trick index 11 used rank K; the thirteenth trick, with the aces, is counted and kept in
    // PreviousTrick but has no history slot.
    EXPECT_EQ(History(0, 11), "KS");
    EXPECT_EQ(History(1, 0), "2H");
    EXPECT_EQ(Text(game_.engine.PreviousTrick[0]), "AS");
}

TEST_F(TableTracking, NewDealForgetsTricksButNotTheCurrentTable) {
    See({"4C", "5C", "6C", "7C"});
    See({"", "", "", ""});
    StartNewDeal(game_.engine);
    EXPECT_EQ(game_.engine.TricksWon, (std::array<int, 4>{}));
    EXPECT_EQ(History(0, 0), "");
    EXPECT_EQ(Text(game_.engine.PreviousTrick[0]), "");
    EXPECT_EQ(game_.engine.VoidMarks[0][3], '.');
    // 7C was seat 3's card in a table that arrived all at once, so it stays the lead after the
    // reset.
    EXPECT_EQ(Text(game_.engine.LeadCard), "7C");
    EXPECT_EQ(Text(game_.engine.CountedTrick[0]), "4C");
}

}  // namespace
