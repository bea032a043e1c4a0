#pragma once

#include <cstdint>
#include <span>

// The reference glyphs, in sections: font id, lowest score (a percentage),
// 0, then glyph records, then 2000. A record is its rows from the top, each
// a list of run lengths (background, ink, background, ...) ended by 0, then
// the label: -9999 for '0', -1 to -9 for '1' to '9', -c for the character c.
std::span<const std::int32_t> GlyphTable();

// The seven fonts: one per place the reader reads glyphs.
namespace FontId {
constexpr int Tokens = 2001;
constexpr int RankA = 2002;
constexpr int SuitA = 2003;
constexpr int FanRank = 2010;
constexpr int FanSuit = 2011;
constexpr int TableRankB = 2012;
constexpr int TableSuitB = 2013;
}  // namespace FontId

constexpr std::int32_t kSectionEnd = 2000;
