// A picture pack's glyph table as a user may share it: any text, read,
// checked, and read glyphs with when it passes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "image/Raster.h"
#include "pack/PicturePack.h"
#include "platform/virtual/VirtualPlatform.h"
#include "recog/GlyphTable.h"
#include "recog/TextRecog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::int32_t> table;
    if (!ReadGlyphTableText(std::string(reinterpret_cast<const char*>(data), size), table).empty()) return 0;
    static VirtualPlatform world;
    TextRecog recog(world.services);
    recog.UseTable(ShareGlyphTable(std::move(table)));
    DibImage glyph;
    glyph.Create(6, 3, 24, 0);
    RasterFill(glyph, 0, 0, 6, 3, Rgb(255, 255, 255));
    RasterFill(glyph, 1, 0, 4, 2, Rgb(0, 0, 0));
    for (int font : {FontId::Tokens, FontId::RankA, FontId::SuitA, FontId::FanRank, FontId::FanSuit,
                     FontId::TableRankB, FontId::TableSuitB, 1}) {
        recog.Configure(font);
        recog.RecogniseGlyph(glyph, Rgb(255, 255, 255), false);
    }
    return 0;
}
