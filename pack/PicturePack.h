#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "image/DibImage.h"
#include "recog/TextRecog.h"
#include "res/ReaderPieces.h"

// A picture pack: what the reader compares the game with, taken by the
// user from the game's own screens, in a folder:
//   <id>.bmp        a picture the reader searches for, 24-bit, of its id's size
//   checksums.txt   "<state position> <value>" lines for the dialog areas (23, 29)
//   glyphs.txt      the glyph table, numbers as the learning dump writes them
//   scale.txt       the display scale the game was drawn at, in percent (100 without it)
// Each piece stands in for the embedded one; a file that is not right is
// left out with its reason, and the embedded piece stays.
struct PicturePack {
    std::map<int, DibImage> pictures;
    std::map<int, std::uint32_t> checksums;
    std::vector<std::int32_t> glyphs;   // empty: the embedded table
    int scalePercent = 100;
    std::vector<std::string> problems;  // "file: reason", one per piece left out
};

PicturePack ReadPicturePack(const std::string& folder);

// Writes `pack` into `folder` as ReadPicturePack reads it: each picture as
// <id>.bmp, checksums.txt and glyphs.txt when the pack has checksums and a
// glyph table, and scale.txt; the folder's other files stay. False, with
// the file that could not be written in `message`.
bool WritePicturePack(const PicturePack& pack, const std::string& folder, std::string& message);

// Why a glyph table cannot be used ("" when it can): its sections, scores,
// records and labels checked as the reader walks them.
std::string GlyphTableProblem(std::span<const std::int32_t> table);

// Reads glyphs.txt's numbers (commas and blanks between them) into `table`;
// why the table cannot be used, or "" when it can.
std::string ReadGlyphTableText(const std::string& text, std::vector<std::int32_t>& table);

// A glyph table as text, a line for each section's start, each record and
// each section's end, every number followed by a comma: what glyphs.txt and
// the embedded table's source hold.
std::string GlyphTableLines(std::span<const std::int32_t> table, const std::string& indent);

// The pack folder: the settings file's [PICTURES] Pack, or "pictures",
// taken beside the executable unless it is a full path.
std::string PicturePackFolder(const std::string& modulePath);

// A pack as the reader takes it: its pictures, checksums and scale, and its
// glyph table (null where the pack has none: the embedded one).
struct ReaderPack {
    ReaderPiecesHandle pieces;
    GlyphTableHandle glyphs;
};

// The pack made shareable by every reader of it.
ReaderPack ShareReaderPack(PicturePack pack);

// Reads the pack of the settings for the reader, each problem and the
// outcome logged.
ReaderPack LoadPicturePack(const std::string& modulePath);
