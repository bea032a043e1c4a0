// Learns the glyph table from the practice table and writes the table's
// source, or checks that a committed source is what it learns. With
// --every N, the check reads every Nth screen only, and each glyph learned
// must be in the table built in with the same label (or the one that more
// screens settle it as): a short check of a table that the whole check
// would rewrite.
// Usage: learn-glyphs [OUTPUT.cpp] | learn-glyphs --check COMMITTED.cpp [--every N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "pack/PicturePack.h"
#include "recog/GlyphTable.h"
#include "tools/learnglyphs/GlyphLearner.h"

namespace {

std::string TableSource(const LearnedGlyphs& learned) {
    return "// Written by learn-glyphs from the practice table. Do not edit.\n"
           "#include \"recog/GlyphTable.h\"\n\nnamespace {\n\n// clang-format off\nconstexpr std::int32_t kTable[] = {\n" +
           GlyphTableLines(learned.table, "    ") +
           "};\n// clang-format on\n\n}  // namespace\n\nstd::span<const std::int32_t> GlyphTable() { return kTable; }\n";
}

int Check(const std::string& committed, const LearnedGlyphs& learned) {
    std::ifstream in(committed, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const bool same = text == TableSource(learned);  // a missing file reads as empty
    const bool passed = same && learned.conflicts == 0;
    std::printf("learn-glyphs: %s %s what it learns (%d records, %d conflicts): %s\n", committed.c_str(),
                same ? "is" : "is not", learned.records, learned.conflicts, passed ? "passed" : "failed");
    return passed ? 0 : 1;
}

// Each record of a table with its font, its label included.
std::set<std::pair<std::int32_t, std::vector<std::int32_t>>> Records(std::span<const std::int32_t> table) {
    std::set<std::pair<std::int32_t, std::vector<std::int32_t>>> records;
    std::size_t i = 0;
    while (i + 3 <= table.size()) {
        const std::int32_t font = table[i];
        std::vector<std::int32_t> record;
        for (i += 3; i < table.size() && table[i] != kSectionEnd; ++i) {
            record.push_back(table[i]);
            if (table[i] < 0) records.emplace(font, std::exchange(record, {}));
        }
        ++i;  // the section's end
    }
    return records;
}

// A record of a sample in the built-in table: the same, or where the sample
// saw a covered sign beside cards of one suit only, the drawing as that
// suit's sign or as nothing (as the whole table saw it beside another too).
bool InBuiltIn(const std::set<std::pair<std::int32_t, std::vector<std::int32_t>>>& builtIn,
               std::pair<std::int32_t, std::vector<std::int32_t>> record) {
    if (builtIn.count(record)) return true;
    const char label = LabelChar(record.second.back());
    if (!IsSignOrNothing(label)) return false;
    for (char wider : {SuitOfSignOrNothing(label), kNoCharacter}) {
        record.second.back() = LabelValue(wider);
        if (builtIn.count(record)) return true;
    }
    return false;
}

int CheckSample(int every, const LearnedGlyphs& learned) {
    const auto builtIn = Records(GlyphTable());
    int missing = 0;
    for (const auto& record : Records(learned.table)) missing += !InBuiltIn(builtIn, record);
    const bool passed = missing == 0 && learned.conflicts == 0;
    std::printf("learn-glyphs: one screen in %d: %d records, %d not in the built-in table, %d conflicts: %s\n", every,
                learned.records, missing, learned.conflicts, passed ? "passed" : "failed");
    return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc >= 3 && std::strcmp(argv[1], "--check") == 0;
    const int every = argc == 5 && std::strcmp(argv[3], "--every") == 0 ? std::atoi(argv[4]) : 1;
    if ((argc > 2 && !check) || (check && argc != 3 && every < 2)) {
        std::fprintf(stderr, "usage: learn-glyphs [OUTPUT.cpp] | learn-glyphs --check COMMITTED.cpp [--every N]\n");
        return 2;
    }
    const LearnedGlyphs learned = LearnGlyphsFromTable(every);
    if (check) return every > 1 ? CheckSample(every, learned) : Check(argv[2], learned);
    const std::string path = argc > 1 ? argv[1] : "recog/GlyphTable.cpp";
    std::ofstream out(path, std::ios::binary);
    out << TableSource(learned);
    std::printf("learn-glyphs: %d records, %d conflicts, written to %s\n", learned.records, learned.conflicts,
                path.c_str());
    return out && learned.conflicts == 0 ? 0 : 1;
}
