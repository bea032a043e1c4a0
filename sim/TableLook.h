#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "image/DibImage.h"
#include "image/Painter.h"

// A look of the practice table: the artwork it paints with. What the game's
// screens fix for every look (sizes, places, the inks and faces the reader
// tells cards by) stays in the painters; everything else comes from here.
//
// As a folder:
//   look.txt                   "<colour> <red> <green> <blue>" lines, '#' comments,
//                              and "font <place> "<family>" bold|normal <pixels>" lines;
//                              or "like <look>": the look folder beside this one it
//                              starts from, the lines that follow changing it, with
//                              no pictures or glyphs of its own
//   pictures/<id>.bmp          every picture the table draws, 24-bit, its id's size
//   glyphs/<place>/<char>.bmp  rank, suit and digit images, black ink on white

// The places the table draws ranks, suits and digits.
enum class GlyphPlace { kCornerRank, kCornerSuit, kFanRank, kFanSuit, kBoxRank, kBoxSuit, kTokens };
constexpr int kGlyphPlaces = 7;

enum class LookColour {
    kFelt, kLobby, kBrowserBar, kBrowserField, kBrowserText, kLobbyButton, kContinueText,
    kLevelLegal, kLevelLegalText, kLevelIllegal, kLevelIllegalText, kPassFace, kPassText,
    kResultsBox, kSeatBox, kTrumpBox, kTrumpNoTrump, kCardEdge,
    kDialogFace, kDialogFrame, kDialogTitleText, kAdjustMinus, kAdjustPlus, kAdjustText,
};
constexpr int kLookColours = 24;

// The font a browser draws a glyph place's characters in (the table's own
// pixels still show the glyph images).
struct LookFont {
    std::string family;
    bool bold = false;
    int pixels = 0;
    bool operator==(const LookFont&) const = default;
};

struct TableLook {
    std::map<int, DibImage> pictures;
    std::array<std::map<char, DibImage>, kGlyphPlaces> glyphs;
    std::array<ColorRef, kLookColours> colours{};
    std::array<std::optional<LookFont>, kGlyphPlaces> fonts;

    const DibImage& Picture(int id) const { return pictures.at(id); }
    // The picture, or null for an id the look has none of.
    const DibImage* Find(int id) const {
        const auto found = pictures.find(id);
        return found == pictures.end() ? nullptr : &found->second;
    }
    const DibImage& Glyph(GlyphPlace place, char c) const { return glyphs[static_cast<int>(place)].at(c); }
    ColorRef Colour(LookColour colour) const { return colours[static_cast<int>(colour)]; }
};

// The characters each place needs, and its folder name.
const std::string& GlyphCharacters(GlyphPlace place);
const char* GlyphPlaceName(GlyphPlace place);
const char* LookColourName(LookColour colour);

// Every picture id the table draws, with the size the reader needs.
struct LookPictureSize {
    int id, width, height;
};
const std::vector<LookPictureSize>& LookPictureSizes();

int GlyphInk(const DibImage& glyph);

// Ink pixels of `glyph` drawn in `ink` with its top-left at (x, y).
void DrawGlyph(DibImage& image, int x, int y, const DibImage& glyph, ColorRef ink);

// The glyph images a type face gives at every place, as the table's painters
// scale them: 1 at the card corners, 2 in fans, boxes and the tokens.
std::array<std::map<char, DibImage>, kGlyphPlaces> TypeFaceGlyphs(const TypeFace& face);

// Look 1: the embedded pictures and the block face.
const TableLook& FirstLook();

// Why the look cannot be drawn with ("" when it can): the first fault found.
std::string LookProblem(const TableLook& look);

// A look folder, checked; on failure `problems` holds "file: reason" lines.
bool ReadTableLook(const std::string& folder, TableLook& look, std::vector<std::string>& problems);
bool WriteTableLook(const std::string& folder, const TableLook& look, std::string& problem);
// A look that has `base`'s pictures and glyphs, as a folder beside base's
// (named `like`) that gives only the colours and fonts: "like <look>".
bool WriteLikeLook(const std::string& folder, const std::string& like, const TableLook& base, const TableLook& look,
                   std::string& problem);
