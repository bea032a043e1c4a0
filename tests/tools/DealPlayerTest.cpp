/*
 * Plays five random deals through DealPlayer, with the engine on our side and the robot on the
 * other, after choosing trumps with EngineStrain from the user's hand. It checks that the engine
 * made no illegal play, that no mismatch was reported and that our trick count lies between 0 and
 * 13.
 */
#include "tools/playquality/DealPlayer.h"

#include <gtest/gtest.h>

#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ProcessState.h"

namespace {

TEST(DealPlayer, EnginePlaysLegallyAndTracksEveryDeal) {
    ResetProcessState();
    GameContext game;
    Engine engine(game);
    DealPlayer player(game, engine, 7);
    // A fixed seed deals the same five hands on every run.
    std::mt19937 dealer(7);
    for (int d = 0; d < 5; ++d) {
        const SeatHands hands = DealHands(dealer);
        const char trump = EngineStrain(game, engine, hands[SeatUser]);
        const DealResult result = player.Play(hands, trump, Player::Engine, Player::Robot);
        EXPECT_EQ(result.illegal, 0) << d;
        EXPECT_EQ(result.mismatch, "") << d;
        EXPECT_GE(result.ourTricks, 0);
        EXPECT_LE(result.ourTricks, 13);
    }
}

}  // namespace
