#include "tools/playquality/DealPlayer.h"

#include <gtest/gtest.h>

#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ProcessState.h"

namespace {

std::vector<CCard> Suit(char suit) {
    std::vector<CCard> cards;
    for (int v = 2; v <= 14; ++v) cards.emplace_back(RankChar(v), suit);
    return cards;
}

TEST(DoubleDummy, SolverSeesOurSeats) {
    const SeatHands hands{{Suit('H'), Suit('D'), Suit('C'), Suit('S')}};
    EXPECT_EQ(DoubleDummyTricks(hands, 'S', SeatUser), 13);
    EXPECT_EQ(DoubleDummyTricks(hands, 'S', SeatRight), 0);  // the user leads and wins all
    EXPECT_EQ(DoubleDummyTricks(hands, 'H', SeatLeft), 13);
}

TEST(DoubleDummy, BestCardRuffsToTakeBothTricks) {
    // Seat 0 has led the heart ace. Ruffing takes this trick and leads the
    // diamond to the partner's seven; discarding loses the first trick.
    SeatHands hands;
    hands[SeatLeft] = {CCard('2', 'C')};
    hands[SeatPartner] = {CCard('4', 'D'), CCard('3', 'S')};
    hands[SeatRight] = {CCard('5', 'H'), CCard('6', 'D')};
    hands[SeatUser] = {CCard('K', 'H'), CCard('7', 'D')};
    const CCard card = DoubleDummyCard(hands, 'S', SeatLeft, {CCard('A', 'H')});
    EXPECT_TRUE(card.SameCard(CCard('3', 'S'))) << card.rank << card.suit;
}

TEST(DealPlayer, EnginePlaysLegallyAndTracksEveryDeal) {
    ResetProcessState();
    Engine engine;
    DealPlayer player(engine, 7);
    std::mt19937 dealer(7);
    for (int d = 0; d < 5; ++d) {
        const SeatHands hands = DealHands(dealer);
        const char trump = EngineStrain(engine, hands[SeatUser]);
        const DealResult result = player.Play(hands, trump, Player::Engine, Player::Robot);
        EXPECT_EQ(result.illegal, 0) << d;
        EXPECT_EQ(result.mismatch, "") << d;
        EXPECT_GE(result.ourTricks, 0);
        EXPECT_LE(result.ourTricks, 13);
    }
}

}  // namespace
