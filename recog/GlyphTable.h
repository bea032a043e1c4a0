#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The reference glyphs, in sections: font id, lowest score (a percentage),
// 0, then glyph records, then 2000. A record is its rows from the top, each
// a list of run lengths (background, ink, background, ...) ended by 0, then
// the label: kZeroLabel for '0', -1 to -9 for '1' to '9', -c for the character c.
std::span<const std::int32_t> GlyphTable();

// The eight fonts: one per place the reader reads glyphs.
namespace FontId {
constexpr int Tokens = 2001;
constexpr int RankA = 2002;
constexpr int SuitA = 2003;
constexpr int TrumpSignA = 2004;  // read off 100 % only, so only a pack has it
constexpr int FanRank = 2010;
constexpr int FanSuit = 2011;
constexpr int TableRankB = 2012;
constexpr int TableSuitB = 2013;
}  // namespace FontId

// The characters a font's glyphs show: ranks, suits, digits, and for the
// trump sign the suits and N for no trump; none for any other font.
inline std::string_view CharactersOf(int fontId) {
    switch (fontId) {
        case FontId::Tokens: return "0123456789";
        case FontId::TrumpSignA: return "CDHSN";
        case FontId::SuitA: case FontId::FanSuit: case FontId::TableSuitB: return "CDHS";
        case FontId::RankA: case FontId::FanRank: case FontId::TableRankB: return "AKQJT98765432";
        default: return "";
    }
}

constexpr std::int32_t kSectionEnd = 2000;

// A record's label: '0' has one of its own, as 0 would read as a row's end.
constexpr std::int32_t kZeroLabel = -9999;
// The label of a drawing that stands for more than one character: it reads
// as what an unknown glyph reads as.
constexpr char kAmbiguous = '.';
// The label of a drawing that shows no character (the edge of a card at a
// place without one, a suit sign the next card covers). A pack keeps such
// drawings, so that the reader tells a place it knows to hold nothing from
// one it cannot read; it reads so only where a glyph is the very drawing.
constexpr char kNoCharacter = ' ';
// A fan's suit box drawing that the deals showed only where its card has
// the suit of the card to its right: a sign of that suit, or a piece of
// the next card. Labelled with the suit's letter in lower case, it reads as
// that suit beside a card of it, and as nothing told elsewhere.
inline bool IsSignOrNothing(char label) { return label == 'c' || label == 'd' || label == 'h' || label == 's'; }
inline char SignOrNothing(char suit) { return static_cast<char>(suit - 'A' + 'a'); }
inline char SuitOfSignOrNothing(char label) { return static_cast<char>(label - 'a' + 'A'); }
// Whether a glyph's read names a character: not 0 (no glyph), not unknown,
// not a drawing of nothing or a sign that may be nothing.
inline bool NamesCharacter(char read) {
    return read != 0 && read != kAmbiguous && read != kNoCharacter && !IsSignOrNothing(read);
}

inline char LabelChar(std::int32_t label) {
    if (label == kZeroLabel) return '0';
    if (label >= -9) return static_cast<char>('0' - label);
    return static_cast<char>(-label);
}

inline std::int32_t LabelValue(char c) {
    if (c == '0') return kZeroLabel;
    if (c >= '1' && c <= '9') return -(c - '0');
    return -static_cast<std::int32_t>(c);
}
