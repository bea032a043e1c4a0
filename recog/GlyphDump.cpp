#include "recog/GlyphDump.h"

#include <algorithm>
#include <cstdio>

#include "diag/DebugLog.h"
#include "image/Raster.h"
#include "recog/PixelHelpers.h"

GlyphDumpState g_glyphDump;

std::string DumpPrefix(const std::string& modulePath) {
    const auto cut = modulePath.rfind('R');
    const std::string kept = cut == std::string::npos ? std::string() : modulePath.substr(0, cut);
    return kept + "unknown\\" + "new_lett_";
}

std::string GlyphRunText(const DibImage& glyph, ColorRef background) {
    std::string text = ",";
    for (int y = 0; y < glyph.Height(); ++y) {
        bool ink = false;
        int length = 0;
        for (int x = 0; x < glyph.Width(); ++x) {
            const bool pixelInk = RasterGet(glyph, x, y) != background;
            if (pixelInk == ink) {
                ++length;
                continue;
            }
            text += std::to_string(length) + ",";
            ink = pixelInk;
            length = 1;
        }
        text += std::to_string(length) + ",";
        text += y + 1 < glyph.Height() ? "0," : "0,-1";
    }
    return text;
}

void DumpUnknownGlyph(DibImage& glyph, ColorRef background, const std::string& prefix) {
    ++g_glyphDump.counter;
    const std::string file = prefix + std::to_string(g_glyphDump.counter) + ".bmp";
    std::uint32_t checksum = 0;
    PixelChecksum(glyph, checksum);
    if (std::find(g_glyphDump.seen.begin(), g_glyphDump.seen.end(), checksum) != g_glyphDump.seen.end()) {
        --g_glyphDump.counter;
        return;
    }
    g_glyphDump.seen.push_back(checksum);
    SaveBitmapFile(glyph, file.c_str());  // a missing folder only loses the file
    if (glyph.BitsPerPixel() != 24) return;
    WriteDebugLog("case 0x%x: return 'new lett %d' ; %s", checksum, g_glyphDump.counter,
                  GlyphRunText(glyph, background).c_str());
}
