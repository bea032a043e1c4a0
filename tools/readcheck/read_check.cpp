// Reads random practice-table screens through the whole reading path, in
// every awkward case in turn, and compares each answer with the table's
// truth. Usage: read-check [--scenes N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/readcheck/ReadCheck.h"

namespace {

struct Options {
    int scenes = 1000;
    unsigned seed = 1;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--scenes") == 0 && hasValue) {
            options.scenes = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            options.seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            return false;
        }
    }
    return options.scenes > 0;
}

constexpr std::size_t kDetailsShown = 20;

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: read-check [--scenes N] [--seed S]\n");
        return 2;
    }
    ReadCheck check;
    int mismatched = 0;
    std::vector<std::string> details;
    for (int i = 0; i < options.scenes; ++i) {
        const Awkward how = ReadCheckCase(i);
        const std::vector<std::string> found = check.Check(ReadCheckScene(options.seed, i), how);
        if (found.empty()) continue;
        ++mismatched;
        for (const std::string& line : found) {
            if (details.size() < kDetailsShown) {
                details.push_back("scene " + std::to_string(i) + " (" + AwkwardName(how) + "): " + line);
            }
        }
    }
    std::printf("covered: %s\n", check.Coverage().Describe().c_str());
    std::printf("read-check: scenes %d, mismatches %d\n", options.scenes, mismatched);
    for (const std::string& line : details) std::printf("  %s\n", line.c_str());
    return mismatched > 0 ? 1 : 0;
}
