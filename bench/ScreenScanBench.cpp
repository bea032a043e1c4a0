#include <benchmark/benchmark.h>

#include <memory>

#include "platform/virtual/VirtualPlatform.h"
#include "screen/AreaSearch.h"
#include "screen/GameScreen.h"
#include "sim/PracticeTable.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"

namespace {

// The practice table filling a 1280 x 1024 screen, showing one scene.
class FullScreenTable {
public:
    explicit FullScreenTable(const char* scene) {
        ResetProcessState();
        PracticeTable::Options options;
        options.startZoomed = false;
        options.left = 0;
        options.top = 0;
        options.width = 1280;
        options.height = 1024;
        table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, options);
        table_->ShowScene(FindScene(scene));
        for (int tick = 0; tick < 7 && !screen_.HasGameArea(); ++tick) screen_.ScanScreen();
    }
    GameScreen& Screen() { return screen_; }

private:
    VirtualPlatform world_;
    std::unique_ptr<PracticeTable> table_;
    GameScreen screen_{world_.platform};
};

void ScanScene(benchmark::State& state, const char* scene) {
    FullScreenTable table(scene);
    if (!table.Screen().HasGameArea()) state.SkipWithError("game area not found");
    for (auto _ : state) benchmark::DoNotOptimize(table.Screen().ScanScreen());
}

void BM_ScanScreenLayoutA(benchmark::State& state) { ScanScene(state, "play-13-a"); }
BENCHMARK(BM_ScanScreenLayoutA)->Unit(benchmark::kMillisecond);

void BM_ScanScreenLayoutB(benchmark::State& state) { ScanScene(state, "play-dummy-b"); }
BENCHMARK(BM_ScanScreenLayoutB)->Unit(benchmark::kMillisecond);

// An unlocked tick searching a quarter of the window that holds no anchor:
// every anchor picture is tried over the whole quarter.
void BM_LocateGameAreaUnlockedTick(benchmark::State& state) {
    FullScreenTable table("play-13-a");
    for (auto _ : state) {
        g_areaSearch.AreaLocked = false;
        g_areaSearch.AreaSearchPhase = 1;  // the tick searches phase 2, the top-right quarter
        benchmark::DoNotOptimize(table.Screen().LocateGameArea());
    }
}
BENCHMARK(BM_LocateGameAreaUnlockedTick)->Unit(benchmark::kMillisecond);

}  // namespace
