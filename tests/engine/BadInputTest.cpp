// Whatever the screen gives the engine, the answer is a list of valid codes.
#include <random>

#include "engine/Engine.h"
#include "tests/engine/EngineFixture.h"

namespace {

using EngineBadInput = EngineFixture;

// Ranks and suits include characters that are not real cards ('.', 'x', 'Z', 'q'), so the engine
// also sees half-valid cards.
CCard RandomCard(std::mt19937& random) {
    static const std::string ranks = "23456789TJQKA.x\0";
    static const std::string suits = "CDHS.Zq";
    return CCard(ranks[random() % ranks.size()], suits[random() % suits.size()]);
}

std::string RandomState(std::mt19937& random) {
    static const std::string alphabet = "X.X.X.x \0";
    // The length runs from 0 to 69, filled from a small alphabet, so positions may be missing or
    // carry unexpected characters.
    std::string state(random() % 70, '.');
    for (char& c : state) c = alphabet[random() % alphabet.size()];
    return state;
}

TEST_F(EngineBadInput, RandomStringsAndDamagedTablesGiveValidCodes) {
    std::mt19937 random(20261212);
    Engine engine(game_);
    for (int round = 0; round < 20000; ++round) {
        for (CCard& card : game_.cards.HandCards) card = random() % 3 ? RandomCard(random) : CCard();
        for (CCard& card : game_.cards.TableCards) card = random() % 2 ? RandomCard(random) : CCard();
        // The deck is damaged only every 50th round. The hand, table, trump, screen kind and bid
        // digit change every round.
        if (round % 50 == 0) {
            for (CCard& card : game_.cards.DeckCards) card = random() % 4 ? RandomCard(random) : CCard();
        }
        game_.cards.TrumpSuit = "CDHSZ.?"[random() % 7];
        // random() % 14 - 1 gives -1 to 12, cast to ScreenKind. The bid digit runs from -1 to 5.
        game_.scan.Kind = static_cast<ScreenKind>(static_cast<int>(random() % 14) - 1);
        game_.scan.LowestBidDigit = static_cast<int>(random() % 7) - 1;
        const PlayMode mode{random() % 2 == 1, false};
        const ActionList actions = engine.DecideActions(RandomState(random), mode).actions;
        // A decision holds at most one action, and each action must pass IsEngineActionCode.
        ASSERT_LE(actions.size(), 1u);
        for (int code : actions) ASSERT_TRUE(IsEngineActionCode(code)) << code;
    }
}

TEST_F(EngineBadInput, ShortStringsReadAsNothingShown) {
    Engine engine(game_);
    SetHand("AS");
    EXPECT_EQ(engine.DecideActions("").actions, ActionList{});
    // Position 14 is read from the 15th character. A 14-character string ends before it, so
    // nothing is shown.
    EXPECT_EQ(engine.DecideActions("..............X").actions, ActionList{14});
    EXPECT_EQ(engine.DecideActions("..............").actions, ActionList{});
}

TEST_F(EngineBadInput, DuplicateCardsInTheHandStillGiveAHeldSlot) {
    Engine engine(game_);
    SetHand("AS AS AS 2H 2H");
    // Position 15 asks for a card. The action is a hand slot, and that slot must hold a valid
    // card.
    const ActionList actions = engine.DecideActions(State({15})).actions;
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(game_.cards.HandCards[actions[0]].IsValid());
}

}  // namespace
