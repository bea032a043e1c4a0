// Takes a picture pack from the practice table's screens as a user takes
// one from the game: each piece cut out of a screen at the corner where it
// shows, and the glyphs collected by reading with learning on, the table's
// own account standing in for the user's clicks and key presses. Nothing
// but the screens' pixels reaches the pack.
// Usage: capture --out DIR [--look NAME|DIR] [--seed S] [--scenes N]
#include <cstdio>
#include <filesystem>
#include <string>

#include "harness/LookOption.h"
#include "harness/SceneShow.h"
#include "harness/TableCapture.h"
#include "harness/ToolOptions.h"
#include "pack/PackCapture.h"
#include "pack/PicturePack.h"
#include "tools/learnglyphs/GlyphLearner.h"
#include "tools/learnglyphs/LearningScreens.h"

int main(int argc, char** argv) {
    std::string out, lookName;
    std::uint32_t seed = 1;
    int scenes = 2000, scalePercent = 100;
    if (!ToolOptions()
             .Text("--out", out)
             .Text("--look", lookName)
             .Seed("--seed", seed)
             .Number("--scenes", scenes)
             .Scale("--scale", scalePercent)
             .Parse(argc, argv) ||
        out.empty() || scenes < 0) {
        std::fprintf(stderr, "usage: capture --out DIR [--look NAME|DIR] [--seed S] [--scenes N] [--scale R]\n");
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("capture", lookName, look)) return 2;
    std::error_code error;
    std::filesystem::create_directories(out, error);
    PackCapture capture(scalePercent);
    const int shown = CaptureFromTable(capture, look, seed, scenes);
    // The glyphs are read where the pictures just taken find the cards, off
    // the fewest screens that show every drawing.
    PicturePack pack = capture.Pack();
    VirtualSceneShow show(look, scalePercent);
    const LearnedGlyphs glyphs = LearnGlyphsFrom(show, look ? *look : FirstLook(), ShareReaderPack(pack).pieces,
                                                 GlyphCoveringScreens(), Rereading::kNextPass);
    pack.glyphs = glyphs.table;
    std::string message;
    if (!WritePicturePack(pack, out, message)) {
        std::fprintf(stderr, "capture: %s\n", message.c_str());
        return 1;
    }
    std::printf("capture: %d screens gave pieces, %d glyphs labelled twice differently, pack in %s\n", shown,
                glyphs.conflicts, out.c_str());
    for (const std::string& note : glyphs.conflictNotes) std::printf("capture: glyph %s\n", note.c_str());
    std::printf("capture: %s\n", capture.Summary(glyphs.records).c_str());
    return capture.Missing().empty() && glyphs.conflicts == 0 ? 0 : 1;
}
