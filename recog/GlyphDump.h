#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/DibImage.h"

// The learning dump: each distinct unknown glyph of a run is saved once as a
// numbered BMP file in the folder `unknown` beside the program (made when
// needed), and logged with its run list in the glyph table's record format,
// ready to be labelled. A run saves at most kMaxDumpedGlyphs files, and a
// program path without a folder saves none: the working folder is never
// written.
class GlyphDump {
public:
    static constexpr int kMaxDumpedGlyphs = 500;

    // The dump's folder for a program path, "" when the path names no folder.
    static std::string FolderFor(const std::string& modulePath);

    // Saves and logs a glyph not seen before in this run; true when it did.
    bool Save(DibImage& glyph, ColorRef background, const std::string& modulePath);
    int Saved() const { return saved_; }

private:
    int saved_ = 0;
    std::vector<std::uint32_t> seen_;  // checksums of the glyphs dumped
};

// The run text of a glyph as the log line holds it: ",1,7,1,0,...,0,-1".
std::string GlyphRunText(const DibImage& glyph, ColorRef background);
