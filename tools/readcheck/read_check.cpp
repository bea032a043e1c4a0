// Reads random practice-table screens through the whole reading path, in
// every awkward case in turn, and compares each answer with the table's
// truth. Usage: read-check [--scenes N] [--seed S] [--monitor left|right|below] [--pack DIR] [--look NAME|DIR]
//                          [--scale R] (the table's window drawn at that display scale; the pack taken at it)
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "harness/LookOption.h"
#include "harness/Progress.h"
#include "harness/ReadCheck.h"
#include "harness/ToolOptions.h"
#include "pack/PicturePack.h"

namespace {

struct Options {
    int scenes = 1000;
    std::uint32_t seed = 1;
    SecondMonitor monitor = SecondMonitor::None;
};

constexpr std::size_t kDetailsShown = 20;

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
    int mismatched = 0;
    std::vector<std::string> details;
    std::map<std::string, int> byField;  // the thing misread, e.g. SeatNumbers: how often
    {
        Progress progress("read-check: scenes", options.scenes);
        for (int i = 0; i < options.scenes; ++i) {
            progress.Done(i);
            const Awkward how = ReadCheckCase(i);
            const std::vector<std::string> found = check.Check(ReadCheckScene(options.seed, i), how);
            if (found.empty()) continue;
            ++mismatched;
            for (const std::string& line : found) {
                ++byField[line.substr(0, line.find_first_of(" :"))];
                if (details.size() < kDetailsShown) {
                    details.push_back("scene " + std::to_string(i) + " (" + AwkwardName(how) +
                                      "): " + line);
                }
            }
        }
    }
    std::printf("covered: %s\n", check.Coverage().Describe().c_str());
    std::printf("read-check: scenes %d, mismatches %d\n", options.scenes, mismatched);
    if (!byField.empty()) {
        std::string fields;
        for (const auto& [field, count] : byField) fields += (fields.empty() ? "" : ", ") + field + " " + std::to_string(count);
        std::printf("  misread: %s\n", fields.c_str());
    }
    for (const std::string& line : details) std::printf("  %s\n", line.c_str());
    return mismatched > 0 ? 1 : 0;
}
