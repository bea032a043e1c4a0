// What capturing a picture pack asks of a user: a careful user takes every
// piece at the capture window's session from the practice table's screens
// and answers every glyph the labelling asks about, each click and key
// counted; the pack made is then read-checked.
// With --deals, the glyphs are learned from deals as they come to a user of
// one layout, and the pack is read-checked after each count of deals.
// Usage: capture-effort [--look NAME|DIR] [--seed S] [--scale R] [--scenes N] [--deals N,N... [--layout-b]]
#include <cstdio>

#include "harness/LookOption.h"
#include "harness/SceneShow.h"
#include "harness/ReadCheck.h"
#include "harness/ToolOptions.h"
#include "sim/TableSession.h"
#include "tools/capture/EffortCapture.h"

namespace {

struct Run {
    std::shared_ptr<const TableLook> look;
    std::uint32_t seed = 1;
    int scenes = 1000, scalePercent = 100;
    std::vector<int> deals;
    bool layoutB = false;

    ReadCheckRun Check(const PicturePack& pack, std::optional<bool> layoutB) const {
        ReadCheck check;
        check.UseLook(look);
        check.UseScale(scalePercent);
        check.UsePack(pack);
        return RunReadCheck(check, seed, scenes, layoutB);
    }
};

// The glyphs off the deals the tools pick to show every drawing once.
int CaptureOverPickedDeals(const Run& run, TableSession& table) {
    const CapturedWithEffort captured =
        CaptureWithEffort(WindowScreens(table), run.scalePercent, run.seed, [&](const ReaderPiecesHandle& pieces) {
        VirtualSceneShow show(run.look, run.scalePercent);
        return LearnGlyphsByWatching(show, run.look ? *run.look : FirstLook(), pieces);
    });
    const ReadCheckRun checked = run.Check(captured.pack, std::nullopt);
    checked.Print();
    return PrintEffort(captured, checked.scenes, checked.mismatched);
}

// The glyphs off deals as they come, checked after each count of them.
int CaptureOverDealsAsTheyCome(const Run& run, TableSession& table) {
    const CapturedWithEffort pieces = CapturePiecesWithEffort(WindowScreens(table), run.scalePercent, run.seed);
    std::printf("capture-effort: pack %s, %s\n", pieces.summary.c_str(), pieces.actions.Describe().c_str());
    VirtualSceneShow show(run.look, run.scalePercent);
    std::vector<std::string> problems = pieces.problems;
    LearnGlyphsFromDeals(show, run.look ? *run.look : FirstLook(), ShareReaderPack(pieces.pack).pieces, run.seed,
                         run.layoutB, run.deals,
                         [&](int deals, const LearnedGlyphs& learned) {
                             CapturedWithEffort captured = pieces;
                             AddGlyphs(captured, learned);
                             PrintAfterDeals(deals, captured, run.Check(captured.pack, run.layoutB), problems);
                         });
    return PrintDealsVerdict(problems);
}

}  // namespace

int main(int argc, char** argv) {
    Run run;
    std::string lookName;
    if (!ToolOptions()
             .Text("--look", lookName)
             .Seed("--seed", run.seed)
             .Number("--scenes", run.scenes)
             .Scale("--scale", run.scalePercent)
             .Counts("--deals", run.deals)
             .Flag("--layout-b", run.layoutB)
             .Parse(argc, argv) ||
        run.scenes <= 0 || (run.layoutB && run.deals.empty())) {
        std::fprintf(stderr,
                     "usage: capture-effort [--look NAME|DIR] [--seed S] [--scale R] [--scenes N] [--deals N,N... [--layout-b]]\n");
        return 2;
    }
    if (!LoadLookOption("capture-effort", lookName, run.look)) return 2;

    TableSession table(run.seed, false, false, run.look);
    table.SetScale(run.scalePercent);
    return run.deals.empty() ? CaptureOverPickedDeals(run, table) : CaptureOverDealsAsTheyCome(run, table);
}
