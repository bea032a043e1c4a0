#pragma once

#include <vector>

#include "image/DibImage.h"
#include "pack/OriginPlacing.h"
#include "pack/PackCapture.h"

// The seat numbers' digits, each a piece of its own: a user names the digit
// a cell shows with its key, as no layout says which digit stands where.

// The area a digit cell's frame covers: the widest digit's, left of the
// cell's right edge.
Rect DigitCellArea(const PackCapture& capture, Point cell);
// The cells, by the right edge and top of the digit's picture, seat by seat
// and left to right, that show a digit not taken yet outside the areas
// already `drawn`.
std::vector<Point> SeatDigitCells(const PackCapture& capture, const DibImage& screen, const OriginPlacing& placing,
                                  const std::vector<Rect>& drawn);
