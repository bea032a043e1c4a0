// The read check through a browser: serves the table's drawn page on the
// loopback address (its port written to FILE once it listens), waits for a
// browser on this X display to open it, then shows each scene and compares
// what the reader reads from the browser's pixels with the table's truth.
// Usage: browser-read-check --port-file FILE [--scenes N] [--seed S] [--layout-b]
//                           [--look NAME|DIR] [--pack DIR] [--shots DIR] [--scale R]
// (R: the device pixel ratio the browser draws at, as the pack was taken.)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/BrowserReadCheck.h"
#include "harness/LookOption.h"
#include "harness/Progress.h"
#include "harness/ReadCheck.h"
#include "harness/ToolOptions.h"
#include "image/PngFile.h"

namespace {

constexpr int kShotsKept = 5;

struct Options {
    int scenes = 100;
    int scalePercent = 100;
    std::uint32_t seed = 1;
    bool layoutB = false;
    std::string portFile, look, pack, shots;
};

int Usage() {
    std::fprintf(stderr, "usage: browser-read-check --port-file FILE [--scenes N] [--seed S] [--layout-b] [--look NAME|DIR]"
                         " [--pack DIR] [--shots DIR] [--scale R]\n");
    return 2;
}

// The scenes of the usual read check in turn, of layout B only when asked.
class Scenes {
public:
    Scenes(std::uint32_t seed, bool layoutB) : seed_(seed), layoutB_(layoutB) {}
    GameView Next() {
        for (;;) {
            GameView scene = ReadCheckScene(seed_, index_++);
            if (!layoutB_ || scene.layoutB) return scene;
        }
    }

private:
    std::uint32_t seed_;
    bool layoutB_;
    int index_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ToolOptions()
             .Text("--port-file", o.portFile)
             .Number("--scenes", o.scenes)
             .Seed("--seed", o.seed)
             .Flag("--layout-b", o.layoutB)
             .Text("--look", o.look)
             .Text("--pack", o.pack)
             .Text("--shots", o.shots)
             .Scale("--scale", o.scalePercent)
             .Parse(argc, argv) ||
        o.portFile.empty() || o.scenes <= 0) {
        return Usage();
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("read-check", o.look, look)) return 2;
    std::optional<PicturePack> pack;
    if (!o.pack.empty()) {
        pack = ReadPicturePack(o.pack);
        for (const std::string& problem : pack->problems) std::printf("pack: left out %s\n", problem.c_str());
        if (pack->scalePercent != o.scalePercent) {
            std::fprintf(stderr, "read-check: the pack was taken at %d %%, the page is drawn at %d %%\n",
                         pack->scalePercent, o.scalePercent);
            return 2;
        }
    }
    BrowserTable table(look, o.scalePercent);
    std::string error;
    if (!table.Open(o.portFile, error)) {
        std::fprintf(stderr, "read-check: %s\n", error.c_str());
        return 1;
    }
    BrowserReadCheck check(table, std::move(pack));
    if (!o.shots.empty()) std::filesystem::create_directories(o.shots);
    int shots = 0;
    ReadCheckRun run;
    Scenes scenes(o.seed, o.layoutB);
    const auto start = std::chrono::steady_clock::now();
    {
        Progress progress("read-check: scenes", o.scenes);
        for (int i = 0; i < o.scenes; ++i) {
            progress.Done(i);
            DibImage shot;
            const std::vector<std::string> found = check.Check(scenes.Next(), shot);
            if (table.Lost()) {
                std::fprintf(stderr, "read-check: scene %d: %s; stopped\n", i, found.front().c_str());
                return 1;
            }
            run.Add("scene " + std::to_string(i), found);
            if (!found.empty() && !o.shots.empty() && shots < kShotsKept && !shot.IsEmpty()) {
                SavePng(shot, o.shots + "/scene-" + std::to_string(i) + ".png");
                ++shots;
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("covered: %s\n", check.Coverage().Describe().c_str());
    std::printf("speed: %.1f scenes a second\n", o.scenes / seconds);
    run.Print();
    return run.mismatched > 0 ? 1 : 0;
}
