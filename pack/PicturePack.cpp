/*
 * Reads a picture pack folder into a PicturePack, checking each file on its own, writes a pack
 * back, and hands a loaded pack to the reader in shared form. ReadPicturePack reads scale.txt
 * before the pictures, because a picture is accepted only at its id's size at that scale.
 * checksums.txt and glyphs.txt are each taken whole or not at all. Glyph text is split by
 * ReadNumber, checked by GlyphTableProblem and written back by GlyphTableLines in a form
 * ReadGlyphTableText reads again.
 */
#include "pack/PicturePack.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "config/Config.h"
#include "diag/DebugLog.h"
#include "pack/PackCapture.h"
#include "platform/ModulePath.h"
#include "recog/GlyphTable.h"
#include "res/DialogChecksums.h"
#include "res/PictureTable.h"

namespace {

// No picture or table of the set comes near this; a larger file is not one.
constexpr std::uintmax_t kLargestPackFile = 8u << 20;
constexpr int kLowestLabel = -127;
// No glyph comes near these; they keep every sum over a record well inside int.
constexpr std::int64_t kWidestRow = 4096;
constexpr std::size_t kTallestRecord = 4096;

// The size is checked before any byte is read, so an oversized file is never loaded; a size that
// cannot be had counts as unreadable.
bool ReadSmallFile(const std::filesystem::path& path, std::string& bytes, std::string& problem) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        problem = "cannot be read";
        return false;
    }
    if (size > kLargestPackFile) {
        problem = "larger than any piece of a pack (" + std::to_string(size) + " bytes)";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) {
        problem = "cannot be read";
        return false;
    }
    return true;
}

// "<id>.bmp": the picture, if it may stand in for the reader's picture of that id.
std::string PictureProblem(const std::string& name, const std::string& bytes, int scalePercent, DibImage& picture) {
    // `name` comes lowercased and ending in ".bmp"; its stem must be exactly the decimal text of a
    // picture id, so "23.bmp" matches id 23 but "023.bmp" matches none.
    const std::string stem = name.substr(0, name.size() - 4);
    // Sizes come from the scale the pack has so far, which is why scale.txt is read first.
    const std::vector<PackPiece> pieces = PackPieces(scalePercent);
    const auto piece = std::find_if(pieces.begin(), pieces.end(), [&](const PackPiece& p) {
        return p.kind == PackPiece::Kind::kPicture && std::to_string(p.id) == stem;
    });
    if (piece == pieces.end()) return "the reader has no picture with this id";
    if (!DecodeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), picture)) {
        return "not an uncompressed 24-bit BMP, or cut short";
    }
    if (picture.Width() != piece->width || picture.Height() != piece->height) {
        return "is " + std::to_string(picture.Width()) + "x" + std::to_string(picture.Height()) + ", this id's picture is " +
               std::to_string(piece->width) + "x" + std::to_string(piece->height) + " at " + std::to_string(scalePercent) +
               " %";
    }
    return "";
}

// The scales a display may be set to, in percent.
constexpr int kLowestScale = 100, kHighestScale = 300;

// One whole number of percent, as "150".
std::string ScaleProblem(const std::string& text, int& scalePercent) {
    // One integer and nothing after it, blanks and a final newline allowed: "150\n" passes, "150
    // %" and "1.5" do not. On any problem `scalePercent` keeps its value.
    std::istringstream in(text);
    int value = 0;
    std::string rest;
    if (!(in >> value) || (in >> rest)) return "not a whole number of percent";
    if (value < kLowestScale || value > kHighestScale) {
        return "a scale of " + std::to_string(value) + " % is outside " + std::to_string(kLowestScale) + " to " +
               std::to_string(kHighestScale);
    }
    scalePercent = value;
    return "";
}

// "23 0xB679DD58" lines; '#' starts a comment.
std::string ChecksumsProblem(const std::string& text, std::map<int, std::uint32_t>& checksums) {
    // Lines count from 1 for the messages; text from '#' on is dropped and a line left blank is
    // skipped. The first bad line ends the reading, and the caller then keeps none of the
    // checksums.
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        std::string position, value, rest;
        if (!(fields >> position)) continue;
        const auto where = " on line " + std::to_string(number);
        if (!(fields >> value) || (fields >> rest)) return "not \"position value\"" + where;
        if (position != std::to_string(kAdjustMinusPosition) && position != std::to_string(kAdjustPlusPosition)) {
            return "no dialog area is read by checksum at position " + position + where;
        }
        std::size_t used = 0;
        unsigned long long parsed = 0;
        try {
            // Base 0 reads the "0x" hex WritePicturePack writes, a leading 0 as octal, else
            // decimal; unparsable text leaves `used` at 0, and text only partly used, as "0x1G",
            // is refused below.
            parsed = std::stoull(value, &used, 0);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used != value.size() || parsed > 0xFFFFFFFFull) return "\"" + value + "\" is no 32-bit value" + where;
        checksums[std::stoi(position)] = static_cast<std::uint32_t>(parsed);
    }
    return "";
}

bool IsSeparator(char c) { return c == ',' || std::isspace(static_cast<unsigned char>(c)); }

// One whole number from `i` to the next separator: a sign, then digits
// (leading zeros as many as there are), within 32 bits.
bool ReadNumber(const std::string& text, std::size_t& i, std::int32_t& value) {
    // Called with `i` on a character within the text that is no separator; on return `i` stands
    // just past the digits.
    const bool negative = text[i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    const std::size_t digits = i;
    std::int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Clamped at 2^31 so a long digit run cannot overflow, while "-2147483648" still reads:
        // its magnitude equals the clamp, and "2147483648" fails the range test below.
        magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), std::int64_t{INT32_MAX} + 1);
    }
    const std::int64_t signed_ = negative ? -magnitude : magnitude;
    if (i == digits || (i < text.size() && !IsSeparator(text[i])) || signed_ < INT32_MIN || signed_ > INT32_MAX) {
        return false;
    }
    value = static_cast<std::int32_t>(signed_);
    return true;
}

// Why a record's rows cannot be read ("" when they can): each row's runs
// add up to no more than the widest row, and there are not too many rows.
std::string RowsProblem(std::span<const std::int32_t> runs) {
    // Within a record every run is non-negative, so a row's width only grows until its ending 0
    // resets it and counts a row: runs 3, 2, 0, 5, 0 make two rows, each 5 wide.
    std::int64_t width = 0;
    std::size_t rows = 0;
    for (std::int32_t run : runs) {
        width += run;
        if (width > kWidestRow) return "a row wider than " + std::to_string(kWidestRow) + " pixels";
        if (run != 0) continue;
        width = 0;
        if (++rows > kTallestRecord) return "a record of more than " + std::to_string(kTallestRecord) + " rows";
    }
    return "";
}

bool IsFont(std::int32_t id) {
    for (int font : {FontId::Tokens, FontId::RankA, FontId::SuitA, FontId::TrumpSignA, FontId::FanRank,
                     FontId::FanSuit, FontId::TableRankB, FontId::TableSuitB}) {
        if (id == font) return true;
    }
    return false;
}

bool IsLabel(std::int32_t value) { return value == kZeroLabel || (value >= kLowestLabel && value < 0); }

}  // namespace

// Walks sections: an id from IsFont, a lowest score of 0 to 100 and a 0, then records until
// kSectionEnd; each id may start one section only. As `at` reads `i` when called, each message
// gives the 1-based position where the walk stopped.
std::string GlyphTableProblem(std::span<const std::int32_t> table) {
    std::size_t i = 0;
    const auto at = [&](const std::string& what) { return what + " at number " + std::to_string(i + 1); };
    std::vector<std::int32_t> seen;
    if (table.empty()) return "no sections";
    while (i < table.size()) {
        const std::int32_t font = table[i];
        if (!IsFont(font)) return at("unknown section id " + std::to_string(font));
        if (std::find(seen.begin(), seen.end(), font) != seen.end()) return at("section " + std::to_string(font) + " twice");
        seen.push_back(font);
        if (i + 2 >= table.size() || table[i + 1] < 0 || table[i + 1] > 100 || table[i + 2] != 0) {
            return at("a section starts with its id, a lowest score of 0 to 100 and 0");
        }
        i += 3;
        while (i < table.size() && table[i] != kSectionEnd) {
            // A record: rows of run lengths, each ended by 0, then its label.
            const std::size_t first = i;
            while (i < table.size() && table[i] >= 0 && table[i] != kSectionEnd) ++i;
            // The first negative value is the record's label; a run equal to kSectionEnd stops the
            // scan and is reported as a record without its label.
            if (i >= table.size() || table[i] == kSectionEnd) return at("a record without its label");
            // An empty record, or one whose last run is not the 0 ending a row, is refused: in "3,
            // 2, -65" the row 3, 2 has no end.
            if (i == first || table[i - 1] != 0) return at("a record whose last row has no end");
            if (const std::string rows = RowsProblem(table.subspan(first, i - first)); !rows.empty()) return at(rows);
            if (!IsLabel(table[i])) return at("label " + std::to_string(table[i]) + " is no character");
            ++i;
        }
        // Only kSectionEnd ends the record loop short of the table's end, so reaching the end
        // means the last section was never closed; ++i then steps to the next section's id.
        if (i >= table.size()) return "a section without its end (2000)";
        ++i;
    }
    return "";
}

PicturePack ReadPicturePack(const std::string& folder) {
    PicturePack pack;
    std::error_code error;
    // The scale first: the pictures' sizes follow from it.
    std::vector<std::filesystem::directory_entry> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) entries.push_back(entry);
    // A folder that cannot be listed gives an empty pack at 100 % with no problems, so every
    // embedded piece stays.
    if (error) return pack;
    // Moves scale.txt, in any letter case, to the front and keeps the other entries in their
    // listed order, so the scale is set before any picture's size is checked.
    std::stable_partition(entries.begin(), entries.end(), [](const std::filesystem::directory_entry& e) {
        std::string name = e.path().filename().string();
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name == "scale.txt";
    });
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        std::string bytes, problem;
        const std::string lower = [&] {
            std::string l = name;
            for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return l;
        }();
        const bool picture = lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".bmp") == 0;
        if (!picture && lower != "checksums.txt" && lower != "glyphs.txt" && lower != "scale.txt") continue;
        if (!ReadSmallFile(entry.path(), bytes, problem)) {
            pack.problems.push_back(name + ": " + problem);
            continue;
        }
        if (picture) {
            DibImage image;
            problem = PictureProblem(lower, bytes, pack.scalePercent, image);
            if (problem.empty()) pack.pictures[std::stoi(lower)] = std::move(image);
        } else if (lower == "scale.txt") {
            problem = ScaleProblem(bytes, pack.scalePercent);
        } else if (lower == "checksums.txt") {
            std::map<int, std::uint32_t> checksums;
            problem = ChecksumsProblem(bytes, checksums);
            // A checksums file with one bad line leaves every embedded checksum in place;
            // glyphs.txt below likewise.
            if (problem.empty()) pack.checksums = std::move(checksums);
        } else {
            std::vector<std::int32_t> glyphs;
            problem = ReadGlyphTableText(bytes, glyphs);
            if (problem.empty()) pack.glyphs = std::move(glyphs);
        }
        if (!problem.empty()) pack.problems.push_back(name + ": " + problem);
    }
    return pack;
}

namespace {

bool WriteTextFile(const std::string& path, const std::string& text, std::string& message) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // Checked after close, so a failure while flushing at closing counts as well as one while
    // writing.
    if (!out) message = "cannot write " + path;
    return static_cast<bool>(out);
}

}  // namespace

bool WritePicturePack(const PicturePack& pack, const std::string& folder, std::string& message) {
    for (const auto& [id, picture] : pack.pictures) {
        const std::string path = folder + "/" + std::to_string(id) + ".bmp";
        DibImage file = picture;  // saving is not a const operation of the image
        if (!file.SaveToFile(path.c_str(), DibImage::kTypeBmp)) {
            message = "cannot write " + path;
            return false;
        }
    }
    if (!pack.checksums.empty()) {
        std::ostringstream text;
        text << "# state position, checksum of its dialog area\n";
        for (const auto& [position, checksum] : pack.checksums) {
            // std::dec is restored after each value so the next line's position prints in decimal.
            text << position << " 0x" << std::hex << std::uppercase << checksum << std::dec << "\n";
        }
        if (!WriteTextFile(folder + "/checksums.txt", text.str(), message)) return false;
    }
    // scale.txt is always written, so the folder reads back at the pack's scale; a checksums.txt
    // or glyphs.txt already there stays when the pack has none.
    if (!WriteTextFile(folder + "/scale.txt", std::to_string(pack.scalePercent) + "\n", message)) return false;
    return pack.glyphs.empty() || WriteTextFile(folder + "/glyphs.txt", GlyphTableLines(pack.glyphs, ""), message);
}

std::string ReadGlyphTableText(const std::string& text, std::vector<std::int32_t>& table) {
    table.clear();
    std::size_t i = 0;
    // Tokens are split at commas and white space; each must be a whole number, and the first that
    // is not gives its 1-based byte position.
    while (i < text.size()) {
        if (IsSeparator(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::int32_t value = 0;
        if (!ReadNumber(text, i, value)) return "not a 32-bit number at byte " + std::to_string(start + 1);
        table.push_back(value);
    }
    return GlyphTableProblem(table);
}

std::string GlyphTableLines(std::span<const std::int32_t> table, const std::string& indent) {
    std::string text;
    std::string line;
    // A section's start is its id, score and 0; a record ends at its label.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // A section starts at a font id first in the table or just after kSectionEnd; its id,
        // score and 0 share one line, and i += 2 with the loop's ++i skips them. table[i + 1] and
        // table[i + 2] are read unchecked, so the table must be one GlyphTableProblem accepts.
        const bool sectionStart = IsFont(table[i]) && (i == 0 || table[i - 1] == kSectionEnd);
        if (sectionStart) {
            text += indent + std::to_string(table[i]) + ", " + std::to_string(table[i + 1]) + ", " +
                    std::to_string(table[i + 2]) + ",\n";
            i += 2;
            continue;
        }
        line += std::to_string(table[i]) + ",";
        // A line ends after a label, the record's only negative value, or after kSectionEnd, which
        // thus stands on a line of its own.
        if (table[i] < 0 || table[i] == kSectionEnd) {
            text += indent + line + "\n";
            line.clear();
        }
    }
    return text;
}

std::string PicturePackFolder(const std::string& modulePath) {
    const std::string folder = CConfig(modulePath).ReadText("PICTURES", "Pack", "pictures");
    const std::filesystem::path path(folder);
    // A path is kept as given when absolute or when its second character is ':', as after a drive
    // letter; anything else is taken beside the executable.
    return path.is_absolute() || (folder.size() > 1 && folder[1] == ':') ? folder : FileBesideModule(modulePath, folder);
}

ReaderPack LoadPicturePack(const std::string& modulePath) {
    const std::string folder = PicturePackFolder(modulePath);
    PicturePack pack = ReadPicturePack(folder);
    for (const std::string& problem : pack.problems) WriteDebugLog("picture pack: left out %s", problem.c_str());
    if (!pack.pictures.empty() || !pack.checksums.empty() || !pack.glyphs.empty()) {
        WriteDebugLog("picture pack %s: %d pictures, %d checksums, glyph table %s", folder.c_str(),
                      static_cast<int>(pack.pictures.size()), static_cast<int>(pack.checksums.size()),
                      pack.glyphs.empty() ? "embedded" : "from the pack");
    }
    return ShareReaderPack(std::move(pack));
}

ReaderPack ShareReaderPack(PicturePack pack) {
    ReaderPack shared;
    // The pieces are made even with empty maps, at the pack's scale; the glyph handle stays null
    // unless the pack has a table of its own.
    shared.pieces = std::make_shared<const ReaderPieces>(std::move(pack.pictures), std::move(pack.checksums), pack.scalePercent);
    if (!pack.glyphs.empty()) shared.glyphs = ShareGlyphTable(std::move(pack.glyphs));
    return shared;
}
