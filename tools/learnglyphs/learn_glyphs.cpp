// Learns the glyph table from the practice table and writes the table's
// source. Usage: learn-glyphs [OUTPUT.cpp]
#include <cstdio>
#include <fstream>
#include <string>

#include "pack/PicturePack.h"
#include "tools/learnglyphs/GlyphLearner.h"

int main(int argc, char** argv) {
    const std::string path = argc > 1 ? argv[1] : "recog/GlyphTable.cpp";
    const LearnedGlyphs learned = LearnGlyphsFromTable();
    std::ofstream out(path);
    out << "// Written by learn-glyphs from the practice table. Do not edit.\n"
           "#include \"recog/GlyphTable.h\"\n\nnamespace {\n\n// clang-format off\nconstexpr std::int32_t kTable[] = {\n"
        << GlyphTableLines(learned.table, "    ")
        << "};\n// clang-format on\n\n}  // namespace\n\nstd::span<const std::int32_t> GlyphTable() { return kTable; }\n";
    std::printf("learn-glyphs: %d records, %d conflicts, written to %s\n", learned.records, learned.conflicts,
                path.c_str());
    return out && learned.conflicts == 0 ? 0 : 1;
}
