#include <benchmark/benchmark.h>

#include <string>

#include "pack/CaptureSession.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"

namespace {

// What learning costs the program's timer for a new picture of the game
// (1000 x 800): the session locates it and frames the missing pieces. The
// screen kind 1's pieces are taken. A picture of kind 1 is located by its
// anchor; one of kind 10 where the game stood on the picture before, its
// missing anchors' shapes tried there. A capture resumed from a pack has
// seen no picture: there every missing anchor's shape is looked for over
// the whole picture of kind 10 (only while the game stands still), or not
// at all.
void ProbeScene(benchmark::State& state, const char* scene, bool resumed, bool findShapes) {
    CaptureSession session;
    const TableScreen first = DrawTableScreen(*FindScene("intro-1"));
    session.SetScreen(first.image, 100, first.image);
    std::string message;
    if (session.AcceptScreen(message) == 0) state.SkipWithError("the first screen's pieces were not taken");
    if (resumed) {
        const PicturePack pack = session.Pack();
        session = CaptureSession();
        session.Resume(pack);
    }
    const TableScreen shown = DrawTableScreen(*FindScene(scene));
    std::size_t framed = 0;
    for (auto _ : state) {
        framed = session.FramedStill(shown.image, 100, shown.image, findShapes).size();
        benchmark::DoNotOptimize(framed);
    }
    state.counters["framed"] = static_cast<double>(framed);
}

void BM_ProbeALocatedPicture(benchmark::State& state) { ProbeScene(state, "intro-1", false, true); }
BENCHMARK(BM_ProbeALocatedPicture)->Unit(benchmark::kMillisecond);

void BM_ProbeAScreenWhereTheGameStood(benchmark::State& state) { ProbeScene(state, "play-13-a", false, false); }
BENCHMARK(BM_ProbeAScreenWhereTheGameStood)->Unit(benchmark::kMillisecond);

void BM_ProbeAStillPictureNothingLocates(benchmark::State& state) { ProbeScene(state, "play-13-a", true, true); }
BENCHMARK(BM_ProbeAStillPictureNothingLocates)->Unit(benchmark::kMillisecond);

void BM_ProbeAChangingPictureNothingLocates(benchmark::State& state) { ProbeScene(state, "play-13-a", true, false); }
BENCHMARK(BM_ProbeAChangingPictureNothingLocates)->Unit(benchmark::kMillisecond);

}  // namespace
