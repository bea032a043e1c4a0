// Takes a picture pack from the table's drawn page as a browser shows it:
// each piece cut out of the browser's pixels where the table drew it, and
// the glyphs learned by reading the browser's screens with learning on,
// labelled from the table's truth. The page is served on the loopback
// address, its port written to FILE once it listens.
// Usage: browser-capture --port-file FILE --out DIR [--look NAME|DIR] [--seed S] [--scenes N] [--scale R]
// (R: the device pixel ratio the browser draws at; the pack records it.)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "harness/BrowserTable.h"
#include "harness/LookOption.h"
#include "harness/TableCapture.h"
#include "harness/ToolOptions.h"
#include "pack/PackCapture.h"
#include "pack/PicturePack.h"
#include "tools/learnglyphs/GlyphLearner.h"
#include "tools/learnglyphs/LearningScreens.h"

int main(int argc, char** argv) {
    std::string out, lookName, portFile;
    std::uint32_t seed = 1;
    int scenes = 2000;
    int scalePercent = 100;
    if (!ToolOptions()
             .Text("--port-file", portFile)
             .Text("--out", out)
             .Text("--look", lookName)
             .Seed("--seed", seed)
             .Number("--scenes", scenes)
             .Scale("--scale", scalePercent)
             .Parse(argc, argv) ||
        out.empty() || portFile.empty() || scenes < 0) {
        std::fprintf(stderr, "usage: browser-capture --port-file FILE --out DIR [--look NAME|DIR] [--seed S] [--scenes N] [--scale R]\n");
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("capture", lookName, look)) return 2;
    BrowserTable table(look, scalePercent);
    std::string error;
    if (!table.Open(portFile, error)) {
        std::fprintf(stderr, "capture: %s\n", error.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    PackCapture capture(scalePercent);
    const int shown = CaptureFromScreens(capture, BrowserScreens(table), seed, scenes);
    const auto lost = [&table] {
        if (!table.Lost()) return false;
        std::fprintf(stderr, "capture: the browser did not show a screen (no drawn version within 10 s, or not on the"
                             " screen within 3 s); stopped\n");
        return true;
    };
    if (lost()) return 1;
    const double pictureSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The glyphs are read where the pictures just taken find the cards.
    PicturePack pack = capture.Pack();
    const std::vector<GameView> screens = GlyphCoveringScreens();
    const LearnedGlyphs glyphs =
        LearnGlyphsFrom(table, table.Look(), ShareReaderPack(pack).pieces, screens, Rereading::kAtOnce);
    if (lost()) return 1;
    pack.glyphs = glyphs.table;
    std::error_code made;
    std::filesystem::create_directories(out, made);
    std::string message;
    if (!WritePicturePack(pack, out, message)) {
        std::fprintf(stderr, "capture: %s\n", message.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("capture: %d browser screens gave pieces, %d glyphs labelled twice differently, pack in %s\n", shown,
                glyphs.conflicts, out.c_str());
    std::printf("capture: pieces in %.0f s, glyphs in %.0f s over %zu screens\n", pictureSeconds, seconds - pictureSeconds,
                screens.size());
    for (const std::string& note : glyphs.conflictNotes) std::printf("capture: glyph %s\n", note.c_str());
    std::printf("capture: %s\n", capture.Summary(glyphs.records).c_str());
    return capture.Missing().empty() && glyphs.conflicts == 0 ? 0 : 1;
}
