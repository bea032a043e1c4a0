// The benchmarks' own main: the usual console table, then the ratios
// between benchmarks that compare one thing done several ways.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "bench/Ratios.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.str();
            if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name))) {
                times_[name] = run.GetAdjustedRealTime();
                if (median) medians_[name] = true;
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        PrintRatios(times_);
        PrintScanRatios(times_);
    }

private:
    BenchTimes times_;
    std::map<std::string, bool> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
