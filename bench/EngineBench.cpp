/*
 * Times one DecideActions call on a fixed mid-deal table, built once outside the timed loop, with
 * a screen state marking only the user to play.
 */
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "state/StateString.h"

namespace {

// Mid-deal: five tricks gone, eight cards in hand, two on the table, the
// user to follow.
void SetUpMidDeal(GameContext& game) {
    // Start from FullDeck and clear the twenty played cards, matched by their rank and suit
    // letters.
    game.cards.DeckCards = FullDeck();
    const char* gone[] = {"AH", "2H", "3H", "4H", "KS", "2S", "3S", "4S", "AC", "2C",
                          "3C", "4C", "AD", "2D", "3D", "4D", "5H", "6H", "7H", "8H"};
    for (const char* card : gone) {
        for (CCard& d : game.cards.DeckCards) {
            if (d.rank == card[0] && d.suit == card[1]) d.Clear();
        }
    }
    const char* hand[] = {"AS", "QS", "9S", "KH", "TH", "KD", "7D", "5C"};
    for (int i = 0; i < 8; ++i) game.cards.HandCards[i] = CCard(hand[i][0], hand[i][1]);
    // Two diamonds on the table; the hand holds KD and 7D.
    game.cards.TableCards[SeatPartner] = CCard('J', 'D');
    game.cards.TableCards[SeatRight] = CCard('Q', 'D');
    game.cards.TrumpSuit = 'S';
}

void BM_DecideActionsMidDeal(benchmark::State& state) {
    GameContext game;
    SetUpMidDeal(game);
    Engine engine(game);
    std::string screen = StateTemplate();
    MarkFound(screen, PosUserToPlay);
    // DoNotOptimize keeps the returned actions, so the call is not dropped.
    for (auto _ : state) benchmark::DoNotOptimize(engine.DecideActions(screen));
}
BENCHMARK(BM_DecideActionsMidDeal);

}  // namespace
