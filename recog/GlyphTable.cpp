// The glyph table's sections. The records are learned from the practice
// table; until they are, each section holds its header only and every
// glyph reads as '.'.
#include "recog/GlyphTable.h"

namespace {

constexpr std::int32_t kTable[] = {
    FontId::TableSuitB, 75, 0, kSectionEnd,
    FontId::TableRankB, 85, 0, kSectionEnd,
    FontId::FanSuit,    85, 0, kSectionEnd,
    FontId::FanRank,    85, 0, kSectionEnd,
    FontId::Tokens,     75, 0, kSectionEnd,
    FontId::RankA,      1,  0, kSectionEnd,
    FontId::SuitA,      2,  0, kSectionEnd,
};

}  // namespace

std::span<const std::int32_t> GlyphTable() { return kTable; }
