#pragma once

#include <string_view>

#include "image/DibImage.h"

// Simple drawing on 24-bit images, y counted from the top, everything
// clipped to the image. Shared by the picture set and the practice table.

void FillBox(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour);  // exclusive ends
void FrameBox(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour);  // exclusive ends
void FillDisc(DibImage& image, int cx, int cy, int radius, ColorRef colour);
void DrawLine(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour);

// Text in the 5 x 7 block font, one blank column between letters; upper-case
// letters, digits and " .+-!" (lower case is drawn as upper case).
void DrawLabel(DibImage& image, int x, int y, std::string_view text, ColorRef colour);
int LabelWidth(std::string_view text);
constexpr int kLabelHeight = 7;

// A suit symbol ('C', 'D', 'H', 'S') of 9 x 9 cells, each cell `scale` pixels.
void DrawSuit(DibImage& image, int x, int y, char suit, int scale, ColorRef colour);
constexpr int kSuitCells = 9;
