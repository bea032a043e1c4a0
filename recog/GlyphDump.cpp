#include "recog/GlyphDump.h"

#include <algorithm>
#include <cstdio>

#include "diag/DebugLog.h"
#include "image/Raster.h"
#include "recog/PixelHelpers.h"
#include "recog/RunList.h"
#include "state/ProcessState.h"

GlyphDumpState g_glyphDump;
[[maybe_unused]] const bool kGlyphDumpReset = ResetsToDefault(g_glyphDump);

std::string DumpPrefix(const std::string& modulePath) {
    const auto cut = modulePath.rfind('R');
    const std::string kept = cut == std::string::npos ? std::string() : modulePath.substr(0, cut);
    return kept + "unknown\\" + "new_lett_";
}

std::string GlyphRunText(const DibImage& glyph, ColorRef background) {
    std::string text;
    for (std::int32_t run : RunList(glyph, background)) {
        text += ',';
        text += std::to_string(run);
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
