// The main job on the virtual desktop: the assistant finds the practice
// table, switches AutoPlay on and plays complete deals in virtual time.
// Usage: demo [--deals N] [--seed S] [--layout-b] [--monitor left|right|below] [--pack DIR] [--look NAME|DIR]
//             [--expert]
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "harness/LookOption.h"
#include "harness/ToolOptions.h"
#include "tools/demo/DemoRun.h"

int main(int argc, char** argv) {
    DemoOptions options;
    options.log = stdout;
    std::string monitor, lookName;
    if (!ToolOptions()
             .Number("--deals", options.deals)
             .Seed("--seed", options.seed)
             .Flag("--layout-b", options.layoutB)
             .Text("--monitor", monitor)
             .Text("--pack", options.pack)
             .Text("--look", lookName)
             .Flag("--expert", options.expert)
             .Parse(argc, argv) ||
        options.deals <= 0 || !ParseSecondMonitor(monitor, options.monitor)) {
        std::fprintf(stderr, "usage: demo [--deals N] [--seed S] [--layout-b] [--monitor left|right|below] [--pack DIR] [--look NAME|DIR] "
                     "[--expert]\n");
        return 2;
    }
    if (!LoadLookOption("demo", lookName, options.look)) return 2;
    const auto start = std::chrono::steady_clock::now();
    const DemoResult r = RunDemo(options);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (r.stuck) std::printf("demo: deal %d did not finish\n", r.deals + 1);
    std::printf(
        "demo: deals %d, tricks us %d them %d, matches %d/%d, won %d/%d, tokens %d/%d, "
        "clicks-outside %d, "
        "virtual %.0f s, wall %.1f s\n",
        r.deals, r.tricksUs, r.tricksThem, r.matches, r.matchesTruth, r.won, r.wonTruth, r.tokens,
        r.tokensTruth, r.clicksOutside, r.virtualSeconds, wall);
    return r.Passed(options.deals) ? 0 : 1;
}
