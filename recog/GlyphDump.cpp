/*
 * Saves each distinct unknown glyph once beside the program and logs its record line. Save checks
 * the cap, the folder and the checksum before writing, and records a glyph only once its file is
 * written.
 */
#include "recog/GlyphDump.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "diag/DebugLog.h"
#include "platform/ModulePath.h"
#include "recog/PictureCuts.h"
#include "recog/RunList.h"

std::string GlyphDump::FolderFor(const std::string& modulePath) {
    // A bare name with neither slash nor backslash names no folder.
    if (modulePath.find_first_of("\\/") == std::string::npos) return {};
    return FileBesideModule(modulePath, "unknown");
}

std::string GlyphRunText(const DibImage& glyph, ColorRef background) {
    std::string text;
    // Each run is preceded by a comma, so runs 1, 7, 0 give ",1,7,0".
    for (std::int32_t run : RunList(glyph, background)) {
        text += ',';
        text += std::to_string(run);
    }
    return text;
}

bool GlyphDump::Save(DibImage& glyph, ColorRef background, const std::string& modulePath) {
    if (saved_ >= kMaxDumpedGlyphs) return false;
    const std::string folder = FolderFor(modulePath);
    if (folder.empty()) return false;
    std::uint32_t checksum = 0;
    PixelChecksum(glyph, checksum);
    if (std::find(seen_.begin(), seen_.end(), checksum) != seen_.end()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Windows takes the slash as well as the backslash.
    const std::string file = folder + "/new_lett_" + std::to_string(saved_ + 1) + ".bmp";
    if (error || !glyph.SaveToFile(file.c_str(), DibImage::kTypeBmp)) {
        WriteDebugLog("Glyph dump: could not write %s", file.c_str());
        return false;
    }
    // Recorded only after a good write, so a glyph whose write failed is tried again under the
    // same number.
    seen_.push_back(checksum);
    ++saved_;
    if (glyph.BitsPerPixel() == 24) {
        WriteDebugLog("case 0x%x: return 'new lett %d' ; %s", checksum, saved_, GlyphRunText(glyph, background).c_str());
    }
    return true;
}
