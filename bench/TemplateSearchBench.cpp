// Our template search beside the one a developer would reach for (OpenCV's
// matchTemplate with minMaxLoc), beside a memcpy of the same pixels, the
// physical limit of any search, and beside a byte-sum loop over them.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>
#include <opencv2/imgproc.hpp>
#include <random>

#include "bench/BenchTable.h"
#include "bench/Ratios.h"
#include "image/Raster.h"
#include "recog/TemplateMatch.h"
#include "res/PictureTable.h"

namespace {

constexpr int kTemplateId = 321;  // a 23 x 23 anchor, absent from play screens

// A game-window-sized capture of green felt with noise.
DibImage NoiseFrame() {
    DibImage image;
    image.Create(1280, 1024, 24, 0);
    std::mt19937 random(7);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) RasterPut(image, x, y, Rgb(0, 90 + static_cast<int>(random() % 4), 20));
    return image;
}

// The practice table in play, as a tick captures it.
DibImage TableFrame() {
    FullScreenTable table("play-13-a");
    return table.Screen().WindowSnapshot();
}

struct Frame {
    const char* name;
    DibImage image;
    int tolerance;  // as the scan searches such a screen
};

const std::vector<Frame>& Frames() {
    static const std::vector<Frame> frames = [] {
        std::vector<Frame> f;
        f.push_back({"table", TableFrame(), 25});
        f.push_back({"noise", NoiseFrame(), 0});
        return f;
    }();
    return frames;
}

const DibImage& Template() {
    static const DibImage picture = [] {
        DibImage p;
        LoadEmbeddedPicture(kTemplateId, p);
        return p;
    }();
    return picture;
}

// Where the search looks: the whole frame (the template absent, or placed
// at the end) or a 120 x 60 rectangle as the scan's element searches.
enum class Case { Absent, Late, Rect };
constexpr const char* kCaseNames[] = {"absent", "late", "rect120x60"};

struct Search {
    DibImage frame;
    RasterView area;
};

Search Prepare(const Frame& frame, Case c) {
    Search s{frame.image, {}};
    if (c == Case::Late) RasterBlit(s.frame, s.frame.Width() - 40, s.frame.Height() - 34, Template());
    s.area = ViewOf(s.frame);
    if (c == Case::Rect) s.area = SubView(s.area, 600, 500, 719, 559);
    return s;
}

cv::Mat MatOf(const RasterView& view) {
    // Rows from the top; OpenCV takes a positive step, so the view is copied once.
    cv::Mat mat(view.height, view.width, CV_8UC3);
    for (int y = 0; y < view.height; ++y) std::memcpy(mat.ptr(y), view.Row(y), 3 * static_cast<std::size_t>(view.width));
    return mat;
}

void Ours(benchmark::State& state, const Frame& frame, Case c) {
    const Search s = Prepare(frame, c);
    const RasterView templ = ViewOf(Template());
    const TemplateProbes probes = DistinctivePixels(templ);
    const bool expected = c == Case::Late;
    for (auto _ : state) {
        Point p;
        if (MatchTemplateView(s.area, templ, probes, frame.tolerance, p) != expected) state.SkipWithError("wrong answer");
        benchmark::DoNotOptimize(p);
    }
}

void OpenCv(benchmark::State& state, const Frame& frame, Case c, int method, bool grey) {
    const Search s = Prepare(frame, c);
    const cv::Mat area = MatOf(s.area);
    cv::Mat templ = MatOf(ViewOf(Template()));
    if (grey) cv::cvtColor(templ, templ, cv::COLOR_BGR2GRAY);
    cv::Mat scores, greyArea;
    for (auto _ : state) {
        const cv::Mat* searched = &area;
        if (grey) {
            cv::cvtColor(area, greyArea, cv::COLOR_BGR2GRAY);  // each tick brings a new picture
            searched = &greyArea;
        }
        cv::matchTemplate(*searched, templ, scores, method);
        double low = 0, high = 0;
        cv::Point lowAt, highAt;
        cv::minMaxLoc(scores, &low, &high, &lowAt, &highAt);
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
    }
}

// The physical limit: every byte of the area copied once, row by row, by
// the fastest copy there is.
void CopyPass(benchmark::State& state, const Frame& frame, Case c) {
    const Search s = Prepare(frame, c);
    std::vector<std::uint8_t> copy(3 * static_cast<std::size_t>(s.area.width) * static_cast<std::size_t>(s.area.height));
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(s.area.width);
    for (auto _ : state) {
        for (int y = 0; y < s.area.height; ++y) std::memcpy(copy.data() + rowBytes * static_cast<std::size_t>(y), s.area.Row(y), rowBytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}

// Every byte of the area added up: a plain loop, slower than the copy.
void ByteSum(benchmark::State& state, const Frame& frame, Case c) {
    const Search s = Prepare(frame, c);
    for (auto _ : state) {
        std::uint64_t sum = 0;
        for (int y = 0; y < s.area.height; ++y) {
            const std::uint8_t* row = s.area.Row(y);
            for (int i = 0; i < 3 * s.area.width; ++i) sum += row[i];
        }
        benchmark::DoNotOptimize(sum);
    }
}

struct Method {
    const char* name;
    int cvMethod;  // -1: not OpenCV
    bool grey;
};
constexpr Method kOpenCvMethods[] = {
    {"cv-sqdiff", cv::TM_SQDIFF, false}, {"cv-ccorr-normed", cv::TM_CCORR_NORMED, false}, {"cv-sqdiff-grey", cv::TM_SQDIFF, true}};

std::string Name(const char* frame, Case c, const char* method) {
    return std::string("TemplateSearch/") + frame + "/" + kCaseNames[static_cast<int>(c)] + "/" + method;
}

const bool kRegistered = [] {
    for (const char* frame : {"table", "noise"}) {
        const auto frameOf = [frame]() -> const Frame& {
            for (const Frame& f : Frames())
                if (std::string(f.name) == frame) return f;
            return Frames().front();
        };
        for (Case c : {Case::Absent, Case::Late, Case::Rect}) {
            const auto unit = c == Case::Rect ? benchmark::kMicrosecond : benchmark::kMillisecond;
            benchmark::RegisterBenchmark(Name(frame, c, "ours").c_str(), [=](benchmark::State& s) { Ours(s, frameOf(), c); })
                ->Unit(unit);
            for (const Method& m : kOpenCvMethods) {
                benchmark::RegisterBenchmark(Name(frame, c, m.name).c_str(), [=](benchmark::State& s) {
                    OpenCv(s, frameOf(), c, m.cvMethod, m.grey);
                })->Unit(unit);
            }
            benchmark::RegisterBenchmark(Name(frame, c, "memcpy").c_str(), [=](benchmark::State& s) { CopyPass(s, frameOf(), c); })
                ->Unit(unit);
            benchmark::RegisterBenchmark(Name(frame, c, "byte-sum").c_str(), [=](benchmark::State& s) { ByteSum(s, frameOf(), c); })
                ->Unit(unit);
        }
    }
    return true;
}();

}  // namespace

void PrintRatios(const BenchTimes& times) {
    const auto time = [&](const std::string& name) {
        const auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    };
    bool header = false;
    for (const char* frame : {"table", "noise"}) {
        for (Case c : {Case::Absent, Case::Late, Case::Rect}) {
            const double ours = time(Name(frame, c, "ours"));
            if (ours <= 0) continue;
            if (!header) {
                std::printf("\ntemplate search: how much faster ours is than each, and its time over a memcpy of the same "
                            "bytes (the limit) and over a byte-sum loop:\n");
            }
            header = true;
            std::printf("  %-5s %-10s", frame, kCaseNames[static_cast<int>(c)]);
            for (const Method& m : kOpenCvMethods) {
                const double other = time(Name(frame, c, m.name));
                if (other > 0) std::printf("  %s %.1fx faster", m.name, other / ours);
            }
            const double limit = time(Name(frame, c, "memcpy")), sum = time(Name(frame, c, "byte-sum"));
            if (limit > 0) std::printf("  ours / memcpy %.2f", ours / limit);
            if (sum > 0) std::printf("  ours / byte sum %.2f", ours / sum);
            std::printf("\n");
        }
    }
}
