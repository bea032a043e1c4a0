#pragma once

#include <cstdint>
#include <span>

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

constexpr std::int32_t kSectionEnd = 2000;

// A record's label: '0' has one of its own, as 0 would read as a row's end.
constexpr std::int32_t kZeroLabel = -9999;
// The label of a drawing that stands for more than one character: it reads
// as what an unknown glyph reads as.
constexpr char kAmbiguous = '.';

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
