#pragma once

#include <optional>
#include <span>

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// Finding and counting colours in a picture.

enum class ScanMode {
    All,    // examine every pixel
    First,  // stop at the first match
};

enum class ScanOrder {
    Forward,   // leftmost match, or rows from the top
    Backward,  // rightmost match, or rows from the bottom
};

// x2 and y2 are exclusive unless `inclusive` is set.
bool FindColourInBitmap(const DibImage& bitmap, ColorRef colour, Point& point, int x1, int y1,
                        int x2, int y2, ScanMode scanMode, ScanOrder scanOrder, bool inclusive);
int CountColourInBitmap(const DibImage& bitmap, ColorRef colour, int tolerance);
// Every pixel of the area (right and bottom exclusive, inside the picture)
// within `noise` per channel of its top-left one.
bool OneColour(const DibImage& image, const Rect& area, int noise);
// The colour most pixels have.
ColorRef CommonestColour(const DibImage& image);
// The ink most pixels are nearest to, counting only pixels within the
// tolerance of it; none when no pixel is.
std::optional<ColorRef> DominantInk(const DibImage& image, std::span<const ColorRef> inks, int tolerance);
