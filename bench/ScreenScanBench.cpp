#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/BenchTable.h"
#include "bench/Ratios.h"
#include "sim/TableScreen.h"
#include "tests/support/GlyphTableWithout.h"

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

// A fan holding a rank the glyphs lack: the cards' edges tell its place
// and every other card is read past it.
void BM_ScanScreenLayoutBWithARankNotLearned(benchmark::State& state) {
    const char* scene = "play-dummy-b";
    FullScreenTable table(scene);
    const char rank = DrawTableScreen(*FindScene(scene)).truth.hand[6][0];
    table.Screen().UseGlyphTable(ShareGlyphTable(GlyphTableWithout(FontId::FanRank, rank)));
    for (auto _ : state) benchmark::DoNotOptimize(table.Screen().ScanScreen());
}
BENCHMARK(BM_ScanScreenLayoutBWithARankNotLearned)->Unit(benchmark::kMillisecond);

// The floor under a scan: one memcpy of the window's bytes at the scale.
void BM_CopyWindowBytes(benchmark::State& state) {
    const Point size = ScreenForScale(static_cast<int>(state.range(0)));
    const std::vector<char> window(static_cast<std::size_t>(3 * size.x * size.y), 1);
    std::vector<char> copy(window.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), window.data(), window.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyWindowBytes)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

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

void PrintScanRatios(const BenchTimes& times) {
    const auto ratio = [&](const std::string& name) {
        const auto at100 = times.find(name + "/100"), at200 = times.find(name + "/200");
        return at100 == times.end() || at200 == times.end() || at100->second <= 0 ? 0.0 : at200->second / at100->second;
    };
    const double a = ratio("BM_ScanScreenLayoutA"), b = ratio("BM_ScanScreenLayoutB");
    const double floor = ratio("BM_CopyWindowBytes");
    if (a <= 0 && b <= 0) return;
    std::printf("\nscan at 200 %% over 100 %%: layout A %.2f, layout B %.2f; a memcpy of the window %.2f\n", a, b,
                floor);
}
