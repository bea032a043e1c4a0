// capture-effort through a browser: the careful user captures from the
// table's drawn page as Chromium shows it, and the pack made is read-checked
// there. The page is served on the loopback address, its port written to
// FILE once it listens.
// Usage: browser-capture-effort --port-file FILE [--look NAME|DIR] [--seed S] [--scale R] [--scenes N]
#include <chrono>
#include <cstdio>

#include "harness/BrowserReadCheck.h"
#include "harness/BrowserTable.h"
#include "harness/LookOption.h"
#include "harness/Progress.h"
#include "harness/ReadCheck.h"
#include "harness/ToolOptions.h"
#include "tools/capture/EffortCapture.h"

int main(int argc, char** argv) {
    std::string lookName, portFile;
    std::uint32_t seed = 1;
    int scenes = 1000, scalePercent = 100;
    if (!ToolOptions()
             .Text("--port-file", portFile)
             .Text("--look", lookName)
             .Seed("--seed", seed)
             .Number("--scenes", scenes)
             .Scale("--scale", scalePercent)
             .Parse(argc, argv) ||
        portFile.empty() || scenes <= 0) {
        std::fprintf(stderr, "usage: browser-capture-effort --port-file FILE [--look NAME|DIR] [--seed S] [--scale R] [--scenes N]\n");
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("capture-effort", lookName, look)) return 2;
    BrowserTable table(look, scalePercent);
    std::string error;
    if (!table.Open(portFile, error)) {
        std::fprintf(stderr, "capture-effort: %s\n", error.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const CapturedWithEffort captured = CaptureWithEffort(BrowserScreens(table), scalePercent, seed,
                                                          [&] { return LearnGlyphsByWatching(table, table.Look()); });
    const double captureSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    BrowserReadCheck check(table, captured.pack);
    ReadCheckRun run;
    {
        Progress progress("read-check: scenes", scenes);
        for (int i = 0; i < scenes && !table.Lost(); ++i) {
            progress.Done(i);
            DibImage shot;
            run.Add("scene " + std::to_string(i), check.Check(ReadCheckScene(seed, i), shot));
        }
    }
    if (table.Lost()) {
        std::fprintf(stderr, "capture-effort: the browser did not show a screen; stopped\n");
        return 1;
    }
    run.Print();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("capture-effort: the user's capture took %.0f s in the browser, the read check %.0f s\n", captureSeconds,
                seconds - captureSeconds);
    return PrintEffort(captured, run.scenes, run.mismatched);
}
