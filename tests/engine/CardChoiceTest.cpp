/*
 * Checks how CardChoice follows suit, plays when void and leads, and checks its PartnerWinning and
 * TopSuitToLead tests. Deal builds each position through the fixture: it sets the hand, removes
 * played and table cards from the deck, sets the table and trump, lets TableTracking observe them,
 * and then sets the lead card if one is given. Cases are dealt into one fixture, so SetUp runs
 * before each one to clear the game.
 */
#include "engine/CardChoice.h"

#include "engine/TableTracking.h"
#include "tests/engine/EngineFixture.h"

namespace {

class CardChoiceTest : public EngineFixture {
protected:
    // Hand, cards already played, the table now and the trump; then the
    // tracking sees it as the engine would.
    void Deal(const std::string& hand, const std::string& played, const std::vector<std::string>& table,
              char trump, const std::string& lead = "") {
        SetHand(hand);
        Played(played);
        // Cards on the table are seen too, so they leave the deck like played ones.
        for (const std::string& c : table) Played(c);
        SetTable(table);
        game_.cards.TrumpSuit = trump;
        // Observed after the trump is set, so tracking works with the trump of this deal.
        Tracking().ObserveTable();
        if (!lead.empty()) game_.engine.LeadCard = CCard(lead[0], lead[1]);
    }
};

TEST_F(CardChoiceTest, FollowLowWhenPartnersKingWinsAndWeHoldTheAce) {
    // The partner, at seat 1, holds the KD over the 4D and 7D. The only higher diamond, the ace,
    // is ours, so we follow with the 5D.
    Deal("AD 5D 9C", "", {"4D", "KD", "7D", ""}, 'S', "4D");
    EXPECT_TRUE(Choice().PartnerWinning());
    EXPECT_EQ(SlotText(Choice().ChooseFollow()), "5D");
}

TEST_F(CardChoiceTest, FollowHighWhenItCanWinAndLowAfterAnOpponentTrumped) {
    Deal("AD 5D", "", {"", "", "KD", ""}, 'S', "KD");
    EXPECT_EQ(SlotText(Choice().ChooseFollow()), "AD");
    // The 2S at seat 0 trumps the led king, so the ace cannot win and the low 5D is played.
    Deal("AD 5D", "", {"2S", "", "KD", ""}, 'S', "KD");
    EXPECT_EQ(SlotText(Choice().ChooseFollow()), "5D");
}

TEST_F(CardChoiceTest, PartnerWinningRules) {
    struct Case {
        std::string hand;
        std::vector<std::string> table;
        std::string lead;
        bool winning;
        const char* why;
    };
    const Case cases[] = {
        {"2C", {"4D", "KD", "7D", ""}, "4D", true, "three of the led suit, partner highest"},
        {"2C", {"4D", "9D", "KD", ""}, "4D", false, "opponent highest"},
        {"2C", {"4D", "3S", "KD", ""}, "4D", true, "partner's lone trump"},
        {"AD", {"", "KD", "", ""}, "KD", true, "partner's king, we hold the ace"},
        {"AD KD", {"", "QD", "", ""}, "QD", true, "partner's queen, we hold ace and king"},
        {"AD", {"", "QD", "", ""}, "QD", false, "queen without our king"},
    };
    for (const Case& c : cases) {
        // Played clears cards from the deck, so without a reset the cards of one case would stay
        // missing in the next.
        SetUp();
        Deal(c.hand, "", c.table, 'S', c.lead);
        EXPECT_EQ(Choice().PartnerWinning(), c.winning) << c.why;
    }
}

TEST_F(CardChoiceTest, VoidPlays) {
    struct Case {
        std::string hand;
        std::vector<std::string> table;
        char trump;
        std::string expected;
        const char* why;
    };
    // In the third case the QS on the table is above both held spades. Clubs (2C 5C) outnumber
    // hearts (4H), which gives the 2C.
    const Case cases[] = {
        {"3S 9S 2C", {"4D", "9D", "KD", ""}, 'S', "3S", "three on the table, no trump: lowest trump"},
        {"3S 9S 2C", {"", "", "KD", ""}, 'S', "9S", "otherwise the highest trump"},
        {"3S 9S 2C 5C 4H", {"", "", "KD", "QS"}, 'S', "2C", "cannot overtrump: longest other suit"},
        {"3S 9S", {"", "", "KD", "QS"}, 'S', "3S", "only trumps: lowest"},
        {"3S 2C 4H 5H", {"", "", "KD", ""}, kNoTrump, "4H", "no trump: always discards"},
    };
    for (const Case& c : cases) {
        SetUp();
        // In every case the card at seat 2 is the lead.
        const std::string lead = c.table[2];
        Deal(c.hand, "", c.table, c.trump, lead);
        EXPECT_EQ(SlotText(Choice().ChooseVoidPlay()), c.expected) << c.why;
    }
}

TEST_F(CardChoiceTest, LeadRules) {
    struct Case {
        std::string hand;
        std::string played;
        char trump;
        std::string expected;
        const char* why;
    };
    const Case cases[] = {
        {"AC 4C 5H", "", 'C', "AC", "untouched ace, even in trumps"},
        {"KD 3D 7H", "AD 2D 4D 5D 6D 7D 8D 9D TD JD", 'S', "KD", "last outstanding card beaten"},
        {"KH 5C 7C", "AH", 'S', "KH", "winning singleton"},
        {"9S 4S", "AS", 'H', "9S", "one-suit hand"},
        {"KD 3D 8C 4C", "", 'S', "KD", "top suit: the king under one unseen ace"},
        {"QC 2C 9H 3H", "AH KH QH JH TH 2S", 'S', "9H", "hearts only once a spade is out"},
        {"QC 2C 9H 3H", "AH KH QH JH TH", 'S', "QC", "no spade out: hearts are passed over"},
    };
    for (const Case& c : cases) {
        SetUp();
        // An empty table leaves us to lead, and no lead card is set.
        Deal(c.hand, c.played, {"", "", "", ""}, c.trump);
        EXPECT_EQ(SlotText(Choice().ChooseLead()), c.expected) << c.why;
    }
}

TEST_F(CardChoiceTest, WeakestSuitLead) {
    // Nothing wins and no suit has a card under its top outstanding: the
    // lowest average, the earlier suit on equal averages.
    Deal("2C 3C 2D 3D", "", {"", "", "", ""}, 'S');
    EXPECT_EQ(Choice().TopSuitToLead(), '.');
    // Clubs average (2+3)/2 = 2 and diamonds 2 as well, so clubs, the earlier suit, are led with
    // the 3C.
    EXPECT_EQ(SlotText(Choice().ChooseLead()), "3C");
    // Every held suit is played out elsewhere: all suits take part.
    Deal("5C 4C 9H 8H", "AC KC QC JC TC 9C 8C 7C 6C 3C 2C AH KH QH JH TH 7H 6H 5H 4H 3H 2H",
         {"", "", "", ""}, 'S');
    // Clubs average (5+4)/2 = 4 and hearts (9+8)/2 = 8, so clubs are led, from the 5C.
    EXPECT_EQ(SlotText(Choice().ChooseLead()), "5C");
}

TEST_F(CardChoiceTest, TopSuitPrefersALaterSuitOnlyWhenItHoldsTheBest) {
    Deal("KD 3D QS 4S", "", {"", "", "", ""}, 'H');
    EXPECT_EQ(Choice().TopSuitToLead(), 'D');  // one card above the king
    Deal("KD 3D AS 4S", "", {"", "", "", ""}, 'H');
    EXPECT_EQ(Choice().TopSuitToLead(), 'S');  // the best outstanding spade
}

}  // namespace
