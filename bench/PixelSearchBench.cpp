/*
 * Times the pixel-search routines on synthetic frames. It times a template search over a 1280 x
 * 1024 noisy felt capture, with the target either absent or blitted in, and colour counting,
 * two-colour filtering and checksumming over a small card-like box. Each benchmark builds its
 * input once before its timing loop, so only the searched call is measured.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "image/Raster.h"
#include "recog/TemplateMatch.h"
#include "recog/ColourSearch.h"
#include "recog/InkFilters.h"
#include "recog/PictureCuts.h"
#include "res/PictureTable.h"

namespace {

constexpr int kTestTarget = 321;  // a 23 x 23 anchor

// A game-window-sized capture of green felt with noise, so candidates fail
// at varying depths as on a real table.
DibImage Capture(bool withTarget) {
    DibImage image;
    image.Create(1280, 1024, 24, 0);
    // A fixed seed makes every run search the same frame, so times compare across runs.
    std::mt19937 random(7);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            RasterPut(image, x, y, Rgb(0, 90 + static_cast<int>(random() % 4), 20));
        }
    }
    if (withTarget) {
        DibImage target;
        LoadEmbeddedPicture(kTestTarget, target);
        // At 1240, 990 the 23 x 23 picture ends at 1263, 1013, inside the 1280 x 1024 frame and
        // near its bottom-right corner.
        RasterBlit(image, 1240, 990, target);
    }
    return image;
}

// A card-sized area: white face with a red rank and suit.
DibImage CardBox() {
    DibImage box;
    box.Create(60, 80, 24, 0);
    RasterFill(box, 0, 0, 60, 80, Rgb(255, 255, 255));
    RasterFill(box, 4, 4, 16, 22, Rgb(200, 0, 0));
    RasterFill(box, 20, 30, 40, 50, Rgb(200, 0, 0));
    return box;
}

void BM_MatchTemplateAbsent(benchmark::State& state) {
    const DibImage haystack = Capture(false);
    DibImage target;
    LoadEmbeddedPicture(kTestTarget, target);
    Point p;
    for (auto _ : state) benchmark::DoNotOptimize(MatchTemplate(haystack, target, p));
}
BENCHMARK(BM_MatchTemplateAbsent)->Unit(benchmark::kMillisecond);

void BM_MatchTemplateFoundNearTheEnd(benchmark::State& state) {
    const DibImage haystack = Capture(true);
    DibImage target;
    LoadEmbeddedPicture(kTestTarget, target);
    Point p;
    for (auto _ : state) {
        // A miss marks the run as failed instead of reporting the time of a search that gave the
        // wrong answer.
        if (!MatchTemplate(haystack, target, p)) state.SkipWithError("target not found");
    }
}
BENCHMARK(BM_MatchTemplateFoundNearTheEnd)->Unit(benchmark::kMillisecond);

void BM_CountColourCardBox(benchmark::State& state) {
    const DibImage box = CardBox();
    for (auto _ : state) benchmark::DoNotOptimize(CountColourInBitmap(box, Rgb(200, 0, 0), 25));
}
BENCHMARK(BM_CountColourCardBox);

void BM_TwoColourFilterCardBox(benchmark::State& state) {
    const DibImage box = CardBox();
    DibImage out;
    for (auto _ : state) benchmark::DoNotOptimize(TwoColourFilter(box, Rgb(200, 0, 0), 0, out, 25));
}
BENCHMARK(BM_TwoColourFilterCardBox);

void BM_PixelChecksumCardBox(benchmark::State& state) {
    const DibImage box = CardBox();
    std::uint32_t sum = 0;
    for (auto _ : state) {
        PixelChecksum(box, sum);
        // The checksum comes back through the reference, so it goes to DoNotOptimize to keep the
        // call from being dropped.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PixelChecksumCardBox);

}  // namespace
