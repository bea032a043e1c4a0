// capture-effort through a browser: the careful user captures from the
// table's drawn page as Chromium shows it, and the pack made is read-checked
// there. The page is served on the loopback address, its port written to
// FILE once it listens. With --deals, the glyphs are learned from deals as
// they come to a user of one layout, and the pack is read-checked after each
// count of deals.
// Usage: browser-capture-effort --port-file FILE [--look NAME|DIR] [--seed S] [--scale R] [--scenes N]
//                               [--deals N,N... [--layout-b]]
#include <chrono>
#include <cstdio>

#include "harness/BrowserReadCheck.h"
#include "harness/BrowserTable.h"
#include "harness/LookOption.h"
#include "harness/ReadCheck.h"
#include "harness/ToolOptions.h"
#include "tools/capture/EffortCapture.h"

namespace {

struct Run {
    std::uint32_t seed = 1;
    int scenes = 1000, scalePercent = 100;
    std::vector<int> deals;
    bool layoutB = false;
};

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The scenes read in the browser with the pack; stops once the browser is lost.
ReadCheckRun CheckInBrowser(BrowserTable& table, const PicturePack& pack, const Run& run, std::optional<bool> layoutB) {
    BrowserReadCheck check(table, pack);
    return RunScenes(
        run.seed, run.scenes, layoutB,
        [&](const GameView& scene, int, std::vector<std::string>& found) {
            DibImage shot;
            found = check.Check(scene, shot);
            return !table.Lost();
        },
        [](int index) { return "scene " + std::to_string(index); });
}

int Lost() {
    std::fprintf(stderr, "capture-effort: the browser did not show a screen; stopped\n");
    return 1;
}

int CaptureOverPickedDeals(BrowserTable& table, const Run& run) {
    const auto start = std::chrono::steady_clock::now();
    const CapturedWithEffort captured = CaptureWithEffort(BrowserScreens(table), run.scalePercent, run.seed,
                                                          [&](const ReaderPiecesHandle& pieces) { return LearnGlyphsByWatching(table, table.Look(), pieces); });
    const double captureSeconds = SecondsSince(start);
    const ReadCheckRun checked = CheckInBrowser(table, captured.pack, run, std::nullopt);
    if (table.Lost()) return Lost();
    checked.Print();
    std::printf("capture-effort: the user's capture took %.0f s in the browser, the read check %.0f s\n", captureSeconds,
                SecondsSince(start) - captureSeconds);
    return PrintEffort(captured, checked.scenes, checked.mismatched);
}

int CaptureOverDealsAsTheyCome(BrowserTable& table, const Run& run) {
    const auto start = std::chrono::steady_clock::now();
    const CapturedWithEffort pieces = CapturePiecesWithEffort(BrowserScreens(table), run.scalePercent, run.seed);
    std::printf("capture-effort: pack %s, %s\n", pieces.summary.c_str(), pieces.actions.Describe().c_str());
    std::vector<std::string> problems = pieces.problems;
    LearnGlyphsFromDeals(table, table.Look(), ShareReaderPack(pieces.pack).pieces, run.seed, run.layoutB, run.deals,
                         [&](int deals, const LearnedGlyphs& learned) {
                             CapturedWithEffort captured = pieces;
                             AddGlyphs(captured, learned);
                             const ReadCheckRun checked = CheckInBrowser(table, captured.pack, run, run.layoutB);
                             if (!table.Lost()) PrintAfterDeals(deals, captured, checked, problems);
                         });
    if (table.Lost()) return Lost();
    std::printf("capture-effort: %.0f s in the browser\n", SecondsSince(start));
    return PrintDealsVerdict(problems);
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    std::string lookName, portFile;
    if (!ToolOptions()
             .Text("--port-file", portFile)
             .Text("--look", lookName)
             .Seed("--seed", run.seed)
             .Number("--scenes", run.scenes)
             .Scale("--scale", run.scalePercent)
             .Counts("--deals", run.deals)
             .Flag("--layout-b", run.layoutB)
             .Parse(argc, argv) ||
        portFile.empty() || run.scenes <= 0 || (run.layoutB && run.deals.empty())) {
        std::fprintf(stderr, "usage: browser-capture-effort --port-file FILE [--look NAME|DIR] [--seed S] [--scale R] "
                             "[--scenes N] [--deals N,N... [--layout-b]]\n");
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("capture-effort", lookName, look)) return 2;
    BrowserTable table(look, run.scalePercent);
    std::string error;
    if (!table.Open(portFile, error)) {
        std::fprintf(stderr, "capture-effort: %s\n", error.c_str());
        return 1;
    }
    return run.deals.empty() ? CaptureOverPickedDeals(table, run) : CaptureOverDealsAsTheyCome(table, run);
}
