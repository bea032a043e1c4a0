#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ProcessState.h"
#include "state/StateString.h"

namespace {

// Mid-deal: five tricks gone, eight cards in hand, two on the table, the
// user to follow.
void SetUpMidDeal() {
    ResetProcessState();
    g_cards.DeckCards = FullDeck();
    const char* gone[] = {"AH", "2H", "3H", "4H", "KS", "2S", "3S", "4S", "AC", "2C",
                          "3C", "4C", "AD", "2D", "3D", "4D", "5H", "6H", "7H", "8H"};
    for (const char* card : gone) {
        for (CCard& d : g_cards.DeckCards) {
            if (d.rank == card[0] && d.suit == card[1]) d.Clear();
        }
    }
    const char* hand[] = {"AS", "QS", "9S", "KH", "TH", "KD", "7D", "5C"};
    for (int i = 0; i < 8; ++i) g_cards.HandCards[i] = CCard(hand[i][0], hand[i][1]);
    g_cards.TableCards[SeatPartner] = CCard('J', 'D');
    g_cards.TableCards[SeatRight] = CCard('Q', 'D');
    g_cards.TrumpSuit = 'S';
}

void BM_DecideActionsMidDeal(benchmark::State& state) {
    SetUpMidDeal();
    Engine engine;
    std::string screen = StateTemplate();
    MarkFound(screen, PosUserToPlay);
    for (auto _ : state) benchmark::DoNotOptimize(engine.DecideActions(screen));
}
BENCHMARK(BM_DecideActionsMidDeal);

}  // namespace
