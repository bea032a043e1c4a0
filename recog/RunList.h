#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "image/DibImage.h"

// A glyph as run lengths: each row from the top as alternating background
// and ink runs (background first), ended by 0; the whole list ended by -1.
std::vector<std::int32_t> RunList(const DibImage& glyph, ColorRef background);

// A run list or record split into its rows (each without its 0); the split
// stops at the first negative entry.
using RunRows = std::vector<std::span<const std::int32_t>>;
RunRows SplitRows(std::span<const std::int32_t> list);

// How well a run list matches a glyph record: shared ink over the larger
// ink, in percent, truncated. `record` runs up to and including its label.
int GlyphScore(const std::vector<std::int32_t>& runs, std::span<const std::int32_t> record);
// The same over lists already split, for comparing one glyph with many records.
int GlyphScore(const RunRows& glyphRows, const RunRows& recordRows);

// Where the ink lies, row by row, with nothing after the last inked row: two
// lists score 100 exactly when they have ink and the same ink places.
std::vector<std::int32_t> InkPlaces(const RunRows& rows);

// A list's ink as bits, a row's from the left in each word; empty for a
// list wider than 64.
using InkMasks = std::vector<std::uint64_t>;
InkMasks InkMasksOf(const RunRows& rows);
// How well two lists match where a pixel's step counts as a match: of each
// one's ink, the part within one pixel (across or diagonally) of the other's
// ink, the smaller part, in percent, truncated; 0 where either has no ink.
int NearScore(const InkMasks& a, const InkMasks& b);
// The exact score at the best of the nine placements of `b` a pixel about
// (across, up, down or diagonally) or in place; 0 where either has no ink.
int ShiftedScore(const InkMasks& a, const InkMasks& b);

// The ink of a run list or record split into rows: its ink runs added up.
long InkOf(const RunRows& rows);
// The highest score two lists with this much ink could reach.
int ScoreBound(long inkA, long inkB);
