// Whatever the screen gives the engine, the answer is a list of valid codes.
#include <random>

#include "engine/Engine.h"
#include "tests/engine/EngineFixture.h"

namespace {

using EngineBadInput = EngineFixture;

CCard RandomCard(std::mt19937& random) {
    static const std::string ranks = "23456789TJQKA.x\0";
    static const std::string suits = "CDHS.Zq";
    return CCard(ranks[random() % ranks.size()], suits[random() % suits.size()]);
}

std::string RandomState(std::mt19937& random) {
    static const std::string alphabet = "X.X.X.x \0";
    std::string state(random() % 70, '.');
    for (char& c : state) c = alphabet[random() % alphabet.size()];
    return state;
}

TEST_F(EngineBadInput, RandomStringsAndDamagedTablesGiveValidCodes) {
    std::mt19937 random(20261212);
    Engine engine;
    for (int round = 0; round < 20000; ++round) {
        for (CCard& card : g_cards.HandCards) card = random() % 3 ? RandomCard(random) : CCard();
        for (CCard& card : g_cards.TableCards) card = random() % 2 ? RandomCard(random) : CCard();
        if (round % 50 == 0) {
            for (CCard& card : g_cards.DeckCards) card = random() % 4 ? RandomCard(random) : CCard();
        }
        g_cards.TrumpSuit = "CDHSZ.?"[random() % 7];
        g_scan.ScreenKind = static_cast<int>(random() % 14) - 1;
        g_scan.LowestBidDigit = static_cast<int>(random() % 7) - 1;
        g_autoPlay = random() % 2;
        const ActionList actions = engine.DecideActions(RandomState(random));
        ASSERT_LE(actions.size(), 1u);
        for (int code : actions) ASSERT_TRUE(IsEngineActionCode(code)) << code;
    }
}

TEST_F(EngineBadInput, ShortStringsReadAsNothingShown) {
    Engine engine;
    SetHand("AS");
    EXPECT_EQ(engine.DecideActions(""), ActionList{});
    EXPECT_EQ(engine.DecideActions("..............X"), ActionList{14});
    EXPECT_EQ(engine.DecideActions(".............."), ActionList{});
}

TEST_F(EngineBadInput, DuplicateCardsInTheHandStillGiveAHeldSlot) {
    Engine engine;
    SetHand("AS AS AS 2H 2H");
    const ActionList actions = engine.DecideActions(State({15}));
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(g_cards.HandCards[actions[0]].IsValid());
}

}  // namespace
