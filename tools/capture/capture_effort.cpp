// What capturing a picture pack asks of a user: a careful user takes every
// piece at the capture window's session from the practice table's screens
// and answers every glyph the labelling asks about, each click and key
// counted; the pack made is then read-checked.
// Usage: capture-effort [--look NAME|DIR] [--seed S] [--scale R] [--scenes N]
#include <cstdio>

#include "harness/LookOption.h"
#include "harness/SceneShow.h"
#include "harness/ReadCheck.h"
#include "harness/ToolOptions.h"
#include "sim/TableSession.h"
#include "tools/capture/EffortCapture.h"

int main(int argc, char** argv) {
    std::string lookName;
    std::uint32_t seed = 1;
    int scenes = 1000, scalePercent = 100;
    if (!ToolOptions()
             .Text("--look", lookName)
             .Seed("--seed", seed)
             .Number("--scenes", scenes)
             .Scale("--scale", scalePercent)
             .Parse(argc, argv) ||
        scenes <= 0) {
        std::fprintf(stderr, "usage: capture-effort [--look NAME|DIR] [--seed S] [--scale R] [--scenes N]\n");
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("capture-effort", lookName, look)) return 2;

    TableSession table(seed, false, false, look);
    table.SetScale(scalePercent);
    const CapturedWithEffort captured = CaptureWithEffort(WindowScreens(table), scalePercent, seed,
                                                          [&] {
                                                              VirtualSceneShow show(look, scalePercent);
                                                              return LearnGlyphsByWatching(show, look ? *look : FirstLook());
                                                          });
    ReadCheck check;
    check.UseLook(look);
    check.UseScale(scalePercent);
    check.UsePack(captured.pack);
    const ReadCheckRun run = RunReadCheck(check, seed, scenes);
    run.Print();
    return PrintEffort(captured, run.scenes, run.mismatched);
}
