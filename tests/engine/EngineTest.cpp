/*
 * Checks Engine::DecideActions. It reads a state string of found positions, built by State and
 * MarkFound, together with the hand, table, settings and scan fields in game_, and returns a
 * Decision holding at most one action. A found dialog or button is answered with its own position
 * code, while position 15 is answered with the hand slot of the chosen card. The tests also cover
 * auto-play waiting, the seat-number test, hand strength, bid level, strain choice, unread cards
 * and table tracking on an empty string.
 */
#include "engine/Engine.h"

#include <functional>

#include "engine/TableTracking.h"
#include "tests/engine/EngineFixture.h"

namespace {

class EngineTest : public EngineFixture {
protected:
    ActionList Decide(std::string_view state) { return engine_.DecideActions(state, mode_).actions; }

    PlayMode mode_;
    // Constructed after the base class's game_, which it is given.
    Engine engine_{game_};
};

struct Row {
    std::initializer_list<int> found;
    std::function<void()> setup;
    ActionList expected;
    const char* why;
};

TEST_F(EngineTest, PriorityTable) {
    const auto robotOff = [&] { game_.settings.Robot = false; };
    const auto seatsFar = [&] { game_.scan.SeatNumbers = {1, 2, 3, 30}; };  // user 27+ above seat 0
    const auto none = [&] {};
    // Each row shows a set of positions found together. The expected list is the single action the
    // engine picks, so the order of the rows traces the priority from the dialogs down to the
    // card.
    const Row rows[] = {
        {{}, none, {}, "nothing shown"},
        {{18, 15}, [&] { SetHand("AS"); }, {18}, "dialog before the card"},
        {{19, 28, 13}, none, {19}, "dialogs in order"},
        {{20, 21}, none, {20}, "20 before 21"},
        {{22, 26}, none, {22}, "22 before 26"},
        {{26, 27}, none, {26}, "26 before 27"},
        {{27, 28}, none, {27}, "27 before 28"},
        {{28, 23}, none, {28}, "28 before 23"},
        {{23, 13}, seatsFar, {23}, "23 when the seat numbers are far apart"},
        {{23, 13}, none, {13}, "23 passed over when they are close"},
        {{29, 13}, none, {29}, "29 when they are close"},
        {{29, 13}, seatsFar, {13}, "29 passed over when far apart"},
        {{13, 14}, none, {13}, "robot on: main button"},
        {{13, 14, 24}, robotOff, {14}, "robot off: 13 and 24 passed over"},
        {{13, 24, 45}, robotOff, {45}, "robot off down to 45"},
        {{14, 54}, none, {14}, "14 before 54"},
        {{54, 52}, none, {54}, "54 before 52"},
        {{52, 53}, none, {52}, "52 before 53"},
        {{53, 24}, none, {53}, "53 before 24"},
        {{24, 45}, none, {24}, "24 before 45"},
        {{45, 15}, [&] { SetHand("AS"); }, {45}, "45 before the card"},
        {{15}, [&] { SetHand("2C"); }, {0}, "the card"},
        {{15}, none, {}, "no card in hand"},
        {{16, 17, 25, 30, 51, 55}, none, {}, "positions the engine does not answer"},
    };
    for (const Row& row : rows) {
        // Resets game_ and process state before each row. engine_ is kept, and mode_ stays at its
        // default.
        SetUp();
        row.setup();
        EXPECT_EQ(Decide(State(row.found)), row.expected) << row.why;
    }
}

TEST_F(EngineTest, SeatNumberTestBoundary) {
    // With 5 as the lowest and first number, a fourth number 26 above it counts as close and one
    // 27 above counts as far apart.
    game_.scan.SeatNumbers = {5, 9, 7, 31};
    EXPECT_TRUE(engine_.SeatNumbersClose());
    game_.scan.SeatNumbers = {5, 9, 7, 32};
    EXPECT_FALSE(engine_.SeatNumbersClose());
}

TEST_F(EngineTest, Position21AlsoStartsANewTrick) {
    // Position 21 is answered like a dialog and also sets NewTrickFlag.
    EXPECT_EQ(Decide(State({21})), (ActionList{21}));
    EXPECT_TRUE(game_.engine.NewTrickFlag);
    Decide(State({}));
    EXPECT_FALSE(game_.engine.NewTrickFlag);  // consumed by the next observation
}

TEST_F(EngineTest, DialogWaitsOneAutoPlayStep) {
    mode_.autoPlay = true;
    SetHand("AS KS");
    // With two cards in hand and auto-play on, the first decision holds the dialog back and the
    // second answers it.
    EXPECT_EQ(Decide(State({18, 15})), ActionList{});
    EXPECT_EQ(Decide(State({18, 15})), ActionList{18});
    SetHand("AS");  // one card: no wait
    EXPECT_EQ(Decide(State({18})), ActionList{18});
}

TEST_F(EngineTest, CardPlayWaitsPlaySpeedSteps) {
    mode_.autoPlay = true;
    game_.settings.PlaySpeed = 6;
    SetHand("2C 3C");
    // At PlaySpeed 6 there are five empty decisions, and the card comes on the sixth.
    for (int step = 1; step <= 5; ++step) EXPECT_EQ(Decide(State({15})), ActionList{}) << step;
    EXPECT_EQ(Decide(State({15})).size(), 1u);
    EXPECT_EQ(Decide(State({15})), ActionList{});  // the count starts again
    mode_.playingHint = true;
    // With playingHint set, the card is played without waiting.
    EXPECT_EQ(Decide(State({15})).size(), 1u);
    mode_.playingHint = false;
    SetHand("2C");
    // A single card is played at once, from slot 0.
    EXPECT_EQ(Decide(State({15})), ActionList{0});
}

TEST_F(EngineTest, HandStrength) {
    const std::pair<const char*, int> cases[] = {
        {"AS 2H 3D", 1},
        {"KS QS 2H", 1},
        {"KS QS 9S 8S 7S 6S 5S", 4},
        {"AC AD KH QH", 3},
        {"AS KS QS JS TS", 5 + 1},
        {"2C", 0},
    };
    // No SetUp runs between cases because SetHand empties the hand before placing the new cards.
    for (const auto& [hand, strength] : cases) {
        SetHand(hand);
        EXPECT_EQ(engine_.HandStrength(), strength) << hand;
    }
}

TEST_F(EngineTest, BidLevel) {
    struct Case {
        const char* hand;
        int lowest, offset, shown;
    };
    // The cases fit shown = lowest + offset. The offset is the strength, capped at 7, less the
    // lowest bid, or 0 when it is not above the lowest. For strength 14 and lowest 2, the cap
    // gives 7, less 2 is 5, and shown is 7.
    const Case cases[] = {
        {"2C 3D", 1, 0, 1},          // strength 0
        {"AC AD KH QH", 1, 2, 3},    // strength 3 over lowest 1
        {"AC AD", 2, 0, 2},          // strength 2, not above the lowest
        {"AS KS QS JS TS 9S 8S 7S AC AD AH", 2, 5, 7},  // strength 14: level 7 at most
    };
    for (const Case& c : cases) {
        SetHand(c.hand);
        game_.scan.LowestBidDigit = c.lowest;
        // Position 53 with a hand gives the bid action. The level comes back as bidLevelOffset and
        // is stored in BidLevelShown.
        const Decision decision = engine_.DecideActions(State({53}));
        EXPECT_EQ(decision.actions, ActionList{53});
        EXPECT_EQ(decision.bidLevelOffset, c.offset) << c.hand;
        EXPECT_EQ(game_.engine.BidLevelShown, c.shown) << c.hand;
    }
}

TEST_F(EngineTest, StrainChoice) {
    struct Case {
        const char* hand;
        std::initializer_list<int> buttons;
        ActionList expected;
        char strain;
    };
    const std::initializer_list<int> all = {46, 47, 48, 49, 50};
    // In these cases button 46 goes with spades and 49 with clubs. Button 50 is answered when no
    // strain is chosen or the chosen suit's button is missing, and ChosenStrain is then '.'.
    const Case cases[] = {
        {"AC KC QC JC AD KD QD JD AH KH QH 2S 3S", all, {49}, 'C'},
        {"AC KC QC JC 2S 3S 4S 5S", all, {49}, 'C'},              // spades must be strictly longer
        {"2S 3S 4S 5S 6S AH KH QH JH", all, {46}, 'S'},
        {"AC KC QC JC 2S", {46, 47, 48, 50}, {50}, '.'},           // clubs chosen, its button gone
        {"", {46, 47, 48, 49, 50}, {50}, '.'},                     // no strain at all
    };
    for (const Case& c : cases) {
        SetUp();
        SetHand(c.hand);
        game_.scan.Kind = ScreenKind::BiddingB;
        std::string state = StateTemplate();
        for (int p : c.buttons) MarkFound(state, p);
        EXPECT_EQ(Decide(state), c.expected) << c.hand;
        EXPECT_EQ(game_.engine.ChosenStrain, c.strain) << c.hand;
    }
}

TEST_F(EngineTest, BiddingScreenWithoutAButtonGoesOnToTheCard) {
    SetHand("AC KC");
    game_.scan.Kind = ScreenKind::BiddingB;
    // Button 47 alone leads to no strain action, so the decision goes on to the card at position
    // 15, played from slot 0.
    EXPECT_EQ(Decide(State({47, 15})), ActionList{0});
    game_.scan.Kind = ScreenKind::WhiteCorner;  // not a bidding screen: strain buttons are ignored
    EXPECT_EQ(Decide(State({49})), ActionList{});
}

// A card the reading could not tell leaves the turn to the user: no bid
// level, strain or card is chosen as though it were not there, while the
// dialogs go on; once every card is read the same turn is decided.
TEST_F(EngineTest, ACardNotReadLeavesTheTurnToTheUser) {
    struct Case {
        std::initializer_list<int> found;
        ScreenKind kind;
        bool CardTables::*unread;
        const char* what;
    };
    const Case cases[] = {
        {{53}, ScreenKind::BiddingB, &CardTables::HandUnread, "bid level, a hand card not read"},
        {{46, 49, 50}, ScreenKind::BiddingA, &CardTables::HandUnread, "strain, a hand card not read"},
        {{15}, ScreenKind::WhiteCorner, &CardTables::HandUnread, "card, a hand card not read"},
        {{15}, ScreenKind::WhiteCorner, &CardTables::TableUnread, "card, a trick card not read"},
        {{15}, ScreenKind::WhiteCorner, &CardTables::TrumpUnread, "card, the trump sign not read"},
    };
    for (const Case& c : cases) {
        SetUp();
        SetHand("AC KC QC JC 2D");
        game_.scan.Kind = c.kind;
        game_.scan.LowestBidDigit = 1;
        // The one unread flag is set through a pointer to member, so each case names which of the
        // three flags it tests.
        game_.cards.*c.unread = true;
        Decision decision = engine_.DecideActions(State(c.found), mode_);
        EXPECT_TRUE(decision.actions.empty()) << c.what;
        EXPECT_TRUE(decision.cardsUnread) << c.what;
        game_.cards.*c.unread = false;
        decision = engine_.DecideActions(State(c.found), mode_);
        EXPECT_FALSE(decision.actions.empty()) << c.what;
        EXPECT_FALSE(decision.cardsUnread) << c.what;
    }
    // A dialog does not depend on the cards.
    SetUp();
    // A dialog at 19 is answered even with a hand card unread, and cardsUnread stays false.
    game_.cards.HandUnread = true;
    const Decision dialog = engine_.DecideActions(State({19, 15}), mode_);
    EXPECT_EQ(dialog.actions, ActionList{19});
    EXPECT_FALSE(dialog.cardsUnread);
}

TEST_F(EngineTest, EmptyStringStillTracksTheTable) {
    SetTable({"4C", "5C", "6C", "AC"});
    EXPECT_EQ(Decide(State({})), ActionList{});
    // With the empty string the table is still observed, and the AC at seat 3 takes this trick of
    // four clubs.
    EXPECT_EQ(game_.engine.TricksWon[3], 1);
}

TEST_F(EngineTest, FollowsWhenTheLeadIsOnTheTable) {
    SetHand("AD 5D 3C");
    SetTable({"", "", "KD", ""});
    game_.cards.TrumpSuit = 'S';
    EXPECT_EQ(Decide(State({15})), ActionList{0});  // ace over the king
    SetTable({"", "", "KH", ""});
    game_.engine.TableSnapshot = TableRow{};
    // Diamonds (AD 5D) are longer than clubs (3C), so the 5D at slot 1 is played.
    EXPECT_EQ(Decide(State({15})), ActionList{1});  // void in hearts: low from the longest suit
}

}  // namespace
