// Learns the glyph table from the practice table and writes the table's
// source, or checks that a committed source is what it learns.
// Usage: learn-glyphs [OUTPUT.cpp] | learn-glyphs --check COMMITTED.cpp
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "pack/PicturePack.h"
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
    std::printf("learn-glyphs: %s %s what it learns (%d records, %d conflicts)\n", committed.c_str(),
                same ? "is" : "is not", learned.records, learned.conflicts);
    return same && learned.conflicts == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const bool check = argc == 3 && std::strcmp(argv[1], "--check") == 0;
    if (argc > 2 && !check) {
        std::fprintf(stderr, "usage: learn-glyphs [OUTPUT.cpp] | learn-glyphs --check COMMITTED.cpp\n");
        return 2;
    }
    const LearnedGlyphs learned = LearnGlyphsFromTable();
    if (check) return Check(argv[2], learned);
    const std::string path = argc > 1 ? argv[1] : "recog/GlyphTable.cpp";
    std::ofstream out(path, std::ios::binary);
    out << TableSource(learned);
    std::printf("learn-glyphs: %d records, %d conflicts, written to %s\n", learned.records, learned.conflicts,
                path.c_str());
    return out && learned.conflicts == 0 ? 0 : 1;
}
