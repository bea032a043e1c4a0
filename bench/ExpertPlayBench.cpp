// How long expert card play takes to choose a card: every decision of whole
// deals played through the engine as the screen shows them, on one core.
#include <benchmark/benchmark.h>

#include <map>

#include "config/Settings.h"
#include "engine/ExpertPlay.h"
#include "platform/posix/SteadyMessageLoop.h"
#include "state/ProcessState.h"
#include "tools/playquality/DealPlayer.h"

namespace {

// Deals per timed run; every decision of every deal feeds the percentiles.
constexpr int kDeals = 200;

void BM_ExpertDecisions(benchmark::State& state) {
    // Globals back to their start values, so earlier benchmarks leave nothing.
    ResetProcessState();
    SteadyMessageLoop clock;
    SeededRandom random(1);
    ExpertPlayer expert(clock, random);
    GameContext game;
    Engine engine(game, &expert);
    std::vector<double> all;
    std::map<int, std::vector<double>> byCards;
    for (auto _ : state) {
        DealPlayer player(game, engine, 1);
        // Re-seeded in each iteration, so every iteration plays the same deals.
        std::mt19937 dealer(1);
        for (int d = 0; d < kDeals; ++d) {
            const SeatHands hands = DealHands(dealer);
            const char trump = EngineStrain(game, engine, hands[SeatUser]);
            // ExpertPlay is on only around Play, so EngineStrain for the next deal runs with it
            // off.
            game.settings.ExpertPlay = true;
            const DealResult r = player.Play(hands, trump, Player::Engine, Player::Robot);
            game.settings.ExpertPlay = false;
            all.insert(all.end(), r.decisionMs.begin(), r.decisionMs.end());
            // Times grouped by the decisionCards value recorded with each decision.
            for (std::size_t i = 0; i < r.decisionMs.size(); ++i) byCards[r.decisionCards[i]].push_back(r.decisionMs[i]);
        }
    }
    state.counters["decisions"] = static_cast<double>(all.size());
    state.counters["median_ms"] = Percentile(all, 0.5);
    state.counters["p99_ms"] = Percentile(all, 0.99);
    // Percentile 1.0 is the slowest decision.
    state.counters["worst_ms"] = Percentile(all, 1.0);
    // How often the expert player fell back, as its FallBacks reports.
    state.counters["fell_back"] = expert.FallBacks();
    for (const auto& [cards, ms] : byCards) {
        state.counters["median_ms_" + std::to_string(cards) + "cards"] = Percentile(ms, 0.5);
        state.counters["worst_ms_" + std::to_string(cards) + "cards"] = Percentile(ms, 1.0);
    }
}
// One iteration only, since one pass already plays every deal; reported in seconds.
BENCHMARK(BM_ExpertDecisions)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
