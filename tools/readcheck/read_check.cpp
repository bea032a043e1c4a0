// Reads random practice-table screens through the whole reading path, in
// every awkward case in turn, and compares each answer with the table's
// truth. Usage: read-check [--scenes N] [--seed S] [--monitor left|right|below] [--pack DIR] [--look NAME|DIR]
//                          [--scale R] (the table's window drawn at that display scale; the pack taken at it)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harness/LookOption.h"
#include "harness/ReadCheck.h"
#include "harness/ToolOptions.h"
#include "pack/PicturePack.h"

namespace {

struct Options {
    int scenes = 1000;
    std::uint32_t seed = 1;
    SecondMonitor monitor = SecondMonitor::None;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string monitor, packFolder, lookName;
    int scalePercent = 100;
    if (!ToolOptions()
             .Number("--scenes", options.scenes)
             .Seed("--seed", options.seed)
             .Text("--monitor", monitor)
             .Text("--pack", packFolder)
             .Text("--look", lookName)
             .Scale("--scale", scalePercent)
             .Parse(argc, argv) ||
        options.scenes <= 0 || !ParseSecondMonitor(monitor, options.monitor)) {
        std::fprintf(stderr, "usage: read-check [--scenes N] [--seed S] [--monitor left|right|below] [--pack DIR] [--look NAME|DIR] [--scale R]\n");
        return 2;
    }
    std::shared_ptr<const TableLook> look;
    if (!LoadLookOption("read-check", lookName, look)) return 2;
    if (scalePercent != 100 && packFolder.empty()) {
        std::fprintf(stderr, "read-check: the built-in pictures are of 100 %%: give --pack with a pack taken at %d %%\n",
                     scalePercent);
        return 2;
    }
    ReadCheck check(options.monitor);
    check.UseLook(look);
    check.UseScale(scalePercent);
    if (!packFolder.empty()) {
        // The reader compares with the pack's pieces; the table draws as ever.
        PicturePack pack = ReadPicturePack(packFolder);
        for (const std::string& problem : pack.problems) std::printf("pack: left out %s\n", problem.c_str());
        std::printf("pack: %zu pictures, %zu checksums, glyph table %s\n", pack.pictures.size(), pack.checksums.size(),
                    pack.glyphs.empty() ? "embedded" : "from the pack");
        if (pack.scalePercent != scalePercent) {
            std::fprintf(stderr, "read-check: the pack was taken at %d %%, the table is drawn at %d %%\n", pack.scalePercent,
                         scalePercent);
            return 2;
        }
        check.UsePack(std::move(pack));
    }
    const ReadCheckRun run = RunReadCheck(check, options.seed, options.scenes);
    std::printf("covered: %s\n", check.Coverage().Describe().c_str());
    run.Print();
    return run.mismatched > 0 ? 1 : 0;
}
