#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>

#include "tests/support/WatchedFanDeals.h"
#include "tests/support/WatchedTricks.h"

namespace {

// Twenty random deals watched in a fan, the user playing its cards in a
// random order; the table's glyphs and the blanks labelled, as the user
// would, the rest left to the inference.
WatchedFanDeals TwentyDeals(const std::map<std::string, char>& reads = {}) {
    std::mt19937 random(7);
    WatchedFanDeals watched;
    watched.watch.KeepSoundReads(!reads.empty());
    watched.reads = reads;
    for (int deal = 0; deal < 20; ++deal) {
        std::vector<std::string> deck;
        for (char suit : std::string("SHCD"))
            for (char rank : std::string("AKQJT98765432")) deck.push_back(std::string{rank, suit});
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<std::vector<std::string>, 4> plays;
        for (std::size_t i = 0; i < deck.size(); ++i) plays[i % 4].push_back(deck[i]);
        // Shown spades, hearts, clubs, diamonds, high to low; played at random.
        std::vector<std::string> hand = plays[kUserSeat];
        std::sort(hand.begin(), hand.end(), [](const std::string& a, const std::string& b) {
            const std::string suits = "SHCD", ranks = "AKQJT98765432";
            return a[1] != b[1] ? suits.find(a[1]) < suits.find(b[1]) : ranks.find(a[0]) < ranks.find(b[0]);
        });
        watched.Watch(plays, hand);
    }
    std::string message;
    watched.LabelTheTable(message);
    return watched;
}

// Infers on a fresh copy of the watch each time, counting what it labelled.
void TimeInference(benchmark::State& state, const GlyphWatch& watched) {
    int inferred = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GlyphWatch watch = watched;
        state.ResumeTiming();
        inferred = watch.Infer();
        benchmark::DoNotOptimize(inferred);
    }
    state.counters["inferred"] = inferred;
    state.counters["drawings"] = static_cast<double>(watched.Labelling().Glyphs().size());
}

// What the game's logic settles over twenty watched deals, from the table's
// glyphs and the blanks.
void BM_InferOverTwentyDeals(benchmark::State& state) {
    TimeInference(state, TwentyDeals().watch);
}
BENCHMARK(BM_InferOverTwentyDeals)->Unit(benchmark::kMillisecond);

// The same, the reader having read every fan rank as what it shows but one
// ace, taken for a king: the deals find that read to take back among all.
void BM_InferOverTwentyDealsWithAWrongRead(benchmark::State& state) {
    std::map<std::string, char> reads;
    for (char rank : std::string("AKQJT98765432"))
        for (int place = 0; place < 19; ++place) reads["fan rank " + std::string{rank} + " at " + std::to_string(place)] = rank;
    reads["fan rank A at 13"] = 'K';
    const WatchedFanDeals watched = TwentyDeals(reads);
    state.counters["reads"] = static_cast<double>(reads.size());
    TimeInference(state, watched.watch);
}
BENCHMARK(BM_InferOverTwentyDealsWithAWrongRead)->Unit(benchmark::kMillisecond);

// What the tricks of twenty deals settle of the table's cards, with
// nothing labelled: the order of ranks and the trumps.
void BM_InferTheTableFromTwentyDealsTricks(benchmark::State& state) {
    std::mt19937 random(7);
    WatchedTricks watched;
    for (int deal = 0; deal < 20; ++deal) watched.Deal(random, true, true, 13, false);
    TimeInference(state, watched.watch);
}
BENCHMARK(BM_InferTheTableFromTwentyDealsTricks)->Unit(benchmark::kMillisecond);

}  // namespace
