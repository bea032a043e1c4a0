#include <benchmark/benchmark.h>

#include <string>

#include "pack/CaptureSession.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"

namespace {

// What learning costs the program's timer for a new picture of the game
// (1000 x 800): the session locates it and frames the missing pieces. The
// screen kind 1's pieces are taken; a picture of kind 1 is located by its
// anchor, one of kind 10 by nothing, so every missing anchor's shape is
// looked for over it (only while the game stands still), or not at all.
void ProbeScene(benchmark::State& state, const char* scene, bool findShapes) {
    CaptureSession session;
    const TableScreen first = DrawTableScreen(*FindScene("intro-1"));
    session.SetScreen(first.image, 100, first.image);
    std::string message;
    if (session.AcceptScreen(message) == 0) state.SkipWithError("the first screen's pieces were not taken");
    const TableScreen shown = DrawTableScreen(*FindScene(scene));
    std::size_t framed = 0;
    for (auto _ : state) {
        framed = session.FramedStill(shown.image, 100, shown.image, findShapes).size();
        benchmark::DoNotOptimize(framed);
    }
    state.counters["framed"] = static_cast<double>(framed);
}

void BM_ProbeALocatedPicture(benchmark::State& state) { ProbeScene(state, "intro-1", true); }
BENCHMARK(BM_ProbeALocatedPicture)->Unit(benchmark::kMillisecond);

void BM_ProbeAStillPictureNothingLocates(benchmark::State& state) { ProbeScene(state, "play-13-a", true); }
BENCHMARK(BM_ProbeAStillPictureNothingLocates)->Unit(benchmark::kMillisecond);

void BM_ProbeAChangingPictureNothingLocates(benchmark::State& state) { ProbeScene(state, "play-13-a", false); }
BENCHMARK(BM_ProbeAChangingPictureNothingLocates)->Unit(benchmark::kMillisecond);

}  // namespace
