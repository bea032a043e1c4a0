// What capturing a picture pack asks of a user: a careful user takes every
// piece at the capture window's session from the practice table's screens
// and answers every glyph the labelling asks about, each click and key
// counted; the pack made is then read-checked.
// Usage: capture-effort [--look NAME|DIR] [--seed S] [--scale R] [--scenes N]
#include <cstdio>

#include "harness/CaptureEffort.h"
#include "harness/LookOption.h"
#include "harness/ReadCheck.h"
#include "harness/TableCapture.h"
#include "harness/ToolOptions.h"
#include "pack/PicturePack.h"
#include "tools/learnglyphs/GlyphLearner.h"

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

    CaptureSession session;
    CaptureActions actions;
    CarefulUser user(session, actions);
    TableSession table(seed, false, false, look);
    table.SetScale(scalePercent);
    // The screens the capture goes through, as the table's window shows them.
    constexpr int kRandomScreens = 2000;
    CaptureFromScreens(session.Capture(), WindowScreens(table),
                       [&](const TableScreen& screen) { return user.TakePieces(screen, scalePercent); }, seed,
                       kRandomScreens);
    // The glyphs are read where the pictures just taken find the cards.
    PicturePack pack = session.Pack();
    InstallPicturePack(pack);
    const LearnedGlyphs glyphs = LearnGlyphsFromTable(look, scalePercent);
    actions.glyphKeys = glyphs.collected;
    pack.glyphs = glyphs.table;

    ReadCheck check;
    check.UseLook(look);
    check.UseScale(scalePercent);
    check.UsePack(pack);
    const ReadCheckRun run = RunReadCheck(check, seed, scenes);
    std::printf("capture-effort: pack %s\n", session.Capture().Summary(glyphs.records).c_str());
    std::printf("capture-effort: %s, read-check: scenes %d, mismatches %d\n", actions.Describe().c_str(), run.scenes,
                run.mismatched);
    for (const std::string& line : run.details) std::printf("  %s\n", line.c_str());
    return session.Capture().Missing().empty() && run.mismatched == 0 ? 0 : 1;
}
