#pragma once

#include "image/DibImage.h"

// The table's own glyphs for ranks, suits and numbers, one size per place
// the reader looks at. Each glyph is one connected run of columns, so the
// ten is drawn as a single joined "10".

// A rank in cells of `scale` pixels; 5 x 7 cells (the ten 7 x 7).
void DrawRankGlyph(DibImage& image, int x, int y, char rank, int scale, ColorRef colour);
int RankGlyphWidth(char rank, int scale);

// Decimal digits, 5 x 7 cells each with two blank cells between them.
void DrawNumber(DibImage& image, int x, int y, int number, int scale, ColorRef colour);
