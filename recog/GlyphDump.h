#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/DibImage.h"

// The learning dump: each distinct unknown glyph of a run is saved once as a
// numbered BMP file and logged with its run list in the glyph table's
// record format, ready to be labelled.
struct GlyphDumpState {
    int counter = 0;
    std::vector<std::uint32_t> seen;  // checksums of the glyphs dumped
};

extern GlyphDumpState g_glyphDump;

// The program's folder cut before the last upper-case 'R' of its path, then
// "unknown\new_lett_"; only "unknown\new_lett_" when the path has no 'R'.
std::string DumpPrefix(const std::string& modulePath);

void DumpUnknownGlyph(DibImage& glyph, ColorRef background, const std::string& prefix);

// The run text of a glyph as the log line holds it: ",1,7,1,0,...,0,-1".
std::string GlyphRunText(const DibImage& glyph, ColorRef background);
