#pragma once

#include <span>
#include <string_view>

#include "image/DibImage.h"

// Simple drawing on 24-bit images, y counted from the top, everything
// clipped to the image. Shared by the picture set and the practice table.

void FillBox(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour);  // exclusive ends
void FrameBox(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour);  // exclusive ends
void FillDisc(DibImage& image, int cx, int cy, int radius, ColorRef colour);
void DrawLine(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour);

// A type face: 5 x 7 letters, 9 x 9 suit symbols and a 7 x 7 "10" drawn as
// one glyph; one string per row, '#' ink.
struct BlockLetter {
    char c;
    const char* rows[7];
};
struct SuitShape {
    char suit;
    const char* rows[9];
};
struct TypeFace {
    std::span<const BlockLetter> letters;
    std::span<const SuitShape> suits;
    const char* const* ten;  // 7 rows of 7
};

// The block face: upper-case letters, digits and " .+-!".
const TypeFace& BlockTypeFace();

// Text, one blank column between letters (lower case drawn as upper case).
void DrawLabel(DibImage& image, int x, int y, std::string_view text, ColorRef colour,
               const TypeFace& face = BlockTypeFace());
int LabelWidth(std::string_view text);
constexpr int kLabelHeight = 7;

// A suit symbol ('C', 'D', 'H', 'S') of 9 x 9 cells, each cell `scale` pixels.
void DrawSuit(DibImage& image, int x, int y, char suit, int scale, ColorRef colour,
              const TypeFace& face = BlockTypeFace());
constexpr int kSuitCells = 9;
