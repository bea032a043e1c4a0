#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "image/DibImage.h"
#include "platform/SystemServices.h"
#include "recog/GlyphDump.h"
#include "recog/GlyphTable.h"
#include "recog/RunList.h"

// A glyph table as a reader holds it: shared, so that a new pack or a reset
// never frees a table a reader still reads. Empty for the built-in table.
using GlyphTableHandle = std::shared_ptr<const std::vector<std::int32_t>>;

inline GlyphTableHandle ShareGlyphTable(std::vector<std::int32_t> table) {
    return std::make_shared<const std::vector<std::int32_t>>(std::move(table));
}

// The section of a font in a table, found by walking the sections (a run
// inside a record may equal a font's id): its lowest score, then its records
// up to its end. Empty when the table has no such section.
std::span<const std::int32_t> GlyphSection(std::span<const std::int32_t> table, int fontId);

// Reads small glyphs: a rectangle is cut into glyphs at ink-free columns,
// and each glyph is compared by its run lengths with the records of the
// configured font in the glyph table. '.' stands for a glyph that matches
// nothing well enough.
class TextRecog {
public:
    explicit TextRecog(SystemServices& services);
    // A reader that only reads: a learning read keeps no picture of a glyph it could not tell.
    TextRecog();
    virtual ~TextRecog() = default;

    void Configure(int fontId);

    // Reads a picture cut to a rectangle (inclusive), for a learning read
    // only drawings identical to a record.
    std::string ReadTextInBitmap(int x1, int y1, int x2, int y2, const DibImage& bitmap, ColorRef text,
                                 ColorRef background, bool learn, int tolerance, int restartOffset, bool trimRows);
    // One glyph of a read: its first and last column in the picture, and what it read as.
    struct GlyphRead {
        int first, last;
        char read;
    };
    // The same read glyph by glyph.
    std::vector<GlyphRead> ReadEachInBitmap(int x1, int y1, int x2, int y2, const DibImage& bitmap, ColorRef text,
                                            ColorRef background, bool learn, int tolerance, int restartOffset,
                                            bool trimRows);
    static std::string Joined(const std::vector<GlyphRead>& glyphs);

    // How many glyphs a read of the whole two-colour picture cuts.
    static int GlyphCount(const DibImage& filtered, ColorRef text);

    char RecogniseGlyph(const DibImage& glyph, ColorRef background, bool learn);
    // Whether a drawing labelled as a sign or nothing reads so (by default),
    // or is read from the other records alone.
    void ReadSignsOrNothing(bool read) { signsOrNothing_ = read; }
    // Whether a learning read takes only drawings identical to a record (by
    // default), or reads as in play, so that a drawing read soundly from
    // others is not collected and asked about.
    void LearnFromExactReadsOnly(bool only) { learnExactOnly_ = only; }
    // Asked, where a fan rank read from now on would be told only if drawn
    // whole, whether it is, no card lying over its box (none: never).
    void ReadWholeRanksWhere(std::function<bool()> whole) {
        wholeRanks_ = std::move(whole);
        readAsWhole_ = false;
    }
    // Whether a rank read since was taken only because it was drawn whole.
    bool ReadAsWhole() const { return readAsWhole_; }
    static int ParseNumber(const std::string& text);

    // Another table in place of the built-in one (empty: the built-in one).
    void UseTable(GlyphTableHandle table);
    // Also hands every glyph of a learning read to `observer`, with its place
    // in the read and what it was read as ('.' when unknown), so a learning
    // tool can label it and see where it stood among the glyphs it knows.
    using Observer = std::function<void(const DibImage& glyph, ColorRef background, int index, char read)>;
    void SetObserver(Observer observer) {
        observer_ = std::move(observer);
    }

private:
    // A font's records split into rows once, and its lowest score.
    struct Record {
        RunRows rows;
        InkMasks masks;
        long ink;
        char label;
    };
    struct FontRecords {
        int minScore = 0;
        std::vector<Record> records;
        bool everyCharacter = true;  // a record of each character the font shows
        // The first record of each ink pattern, by the places of its ink.
        std::map<std::vector<std::int32_t>, std::size_t> perfect;
    };
    const FontRecords& RecordsOf(int fontId);
    char RecogniseTurned(const RunRows& rows, int minScore);
    char RecogniseTurnedSign(const RunRows& rows, int minScore);
    char RecogniseNoSign(const RunRows& rows);
    bool Reads(char label) const { return signsOrNothing_ || !IsSignOrNothing(label); }

    std::vector<GlyphRead> ReadFiltered(int x1, int y1, int x2, int y2, const DibImage& filtered, ColorRef text,
                                        ColorRef background, bool learn, int restartOffset, bool trimRows);

    SystemServices* services_ = nullptr;  // where a learning read keeps the glyphs it could not tell
    int fontId_ = 0;
    GlyphTableHandle owned_;
    std::span<const std::int32_t> table_;
    std::unordered_map<int, FontRecords> fonts_;
    Observer observer_;
    GlyphDump dump_;
    bool signsOrNothing_ = true;
    bool learnExactOnly_ = true;
    std::function<bool()> wholeRanks_;
    bool readAsWhole_ = false;
};
