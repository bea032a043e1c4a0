/*
 * Tests trick play. Only the seat on turn may play, and a player must follow the led suit when
 * able. A void player may trump. The winner leads after ClearTrick. Play refuses cards while a
 * complete trick lies on the table, so callers clear it first. Robots then play 300 random deals
 * to the end, and every card must be legal and 13 tricks won.
 */
#include "sim/TrickPlay.h"

#include <gtest/gtest.h>

namespace {

SimCard C(const char* text) { return SimCard{text[0], text[1]}; }

TEST(TrickPlay, FollowSuitTrumpsAndTheWinnerLeads) {
    SimHands hands;
    hands[0] = {C("KS"), C("2D")};
    hands[1] = {C("AS"), C("3D")};
    hands[2] = {C("2H"), C("4D")};
    hands[3] = {C("5S"), C("5D")};
    TrickPlay play(hands, 'H', 0);
    EXPECT_FALSE(play.IsLegal(1, C("AS")));  // not seat 1's turn
    EXPECT_TRUE(play.Play(C("KS")));
    EXPECT_FALSE(play.Play(C("3D")));  // must follow spades
    EXPECT_TRUE(play.Play(C("AS")));
    EXPECT_TRUE(play.Play(C("2H")));  // void in spades: ruffs
    EXPECT_FALSE(play.Play(C("5D")));
    EXPECT_TRUE(play.Play(C("5S")));
    EXPECT_TRUE(play.TrickComplete());
    // Hearts are trumps, so seat 2's two of hearts beats the ace of spades.
    EXPECT_EQ(play.Winning(), 2);
    EXPECT_EQ(play.TricksOf(2), 1);
    EXPECT_FALSE(play.Play(C("2D")));  // the table must clear first
    play.ClearTrick();
    EXPECT_EQ(play.Turn(), 2);
    EXPECT_TRUE(play.Play(C("4D")));
}

TEST(TrickPlay, ACardNamedFromItsOwnHandIsTheCardPlayed) {
    SimHands hands;
    hands[0] = {C("AC"), C("QC"), C("2D")};
    TrickPlay play(hands, 'S', 0);
    // A click names the card by its place in the hand the table shows.
    EXPECT_TRUE(play.Play(play.Hands()[0][0]));
    EXPECT_EQ(play.Table()[0], C("AC"));
    EXPECT_EQ(play.Hands()[0], (SimHand{C("QC"), C("2D")}));
}

TEST(TrickPlay, RobotsPlayWholeDealsLegally) {
    std::mt19937 random(11);
    for (int deal = 0; deal < 300; ++deal) {
        // Trumps cycle through clubs, diamonds, hearts, spades and '.', and the first leader
        // through all four seats.
        TrickPlay play(DealSimHands(random), "CDHS."[deal % 5], deal % 4);
        while (!play.DealOver()) {
            if (play.TrickComplete()) {
                play.ClearTrick();
                continue;
            }
            const SimCard card = RobotCard(play);
            ASSERT_TRUE(play.IsLegal(play.Turn(), card));
            play.Play(card);
        }
        int total = 0;
        for (int seat = 0; seat < 4; ++seat) total += play.TricksOf(seat);
        EXPECT_EQ(total, 13);
    }
}

}  // namespace
