#include <benchmark/benchmark.h>

#include "bench/BenchTable.h"

namespace {

// The argument is the display scale in percent: a scan at 200 % reads four
// times the pixels of one at 100 %.
void ScanScene(benchmark::State& state, const char* scene) {
    FullScreenTable table(scene, static_cast<int>(state.range(0)));
    if (!table.Screen().HasGameArea()) state.SkipWithError("game area not found");
    for (auto _ : state) benchmark::DoNotOptimize(table.Screen().ScanScreen());
}

void BM_ScanScreenLayoutA(benchmark::State& state) { ScanScene(state, "play-13-a"); }
BENCHMARK(BM_ScanScreenLayoutA)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ScanScreenLayoutB(benchmark::State& state) { ScanScene(state, "play-dummy-b"); }
BENCHMARK(BM_ScanScreenLayoutB)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

// An unlocked tick searching a quarter of the window that holds no anchor:
// every anchor picture is tried over the whole quarter.
void BM_LocateGameAreaUnlockedTick(benchmark::State& state) {
    FullScreenTable table("play-13-a");
    for (auto _ : state) {
        table.Screen().UnlockArea(1);  // the tick searches phase 2, the top-right quarter
        benchmark::DoNotOptimize(table.Screen().LocateGameArea());
    }
}
BENCHMARK(BM_LocateGameAreaUnlockedTick)->Unit(benchmark::kMillisecond);

}  // namespace
