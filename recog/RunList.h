#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "image/DibImage.h"

// A glyph as run lengths: each row from the top as alternating background
// and ink runs (background first), ended by 0; the whole list ended by -1.
std::vector<std::int32_t> RunList(const DibImage& glyph, ColorRef background);

// How well a run list matches a glyph record: shared ink over the larger
// ink, in percent, truncated. `record` runs up to and including its label.
int GlyphScore(const std::vector<std::int32_t>& runs, std::span<const std::int32_t> record);
