#pragma once

#include <cstdint>

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// Questions about captured pictures. Pixel positions count y from the top
// row; rectangles are inclusive corners unless a function says otherwise.

namespace ScanMode {
constexpr int All = 0;    // examine every pixel
constexpr int First = 1;  // stop at the first match
}  // namespace ScanMode

namespace ScanOrder {
constexpr int Forward = 0;   // leftmost match, or rows from the top
constexpr int Backward = 1;  // rightmost match, or rows from the bottom
}  // namespace ScanOrder

// Pens of the debug frames.
constexpr ColorRef kAreaPen = Rgb(0, 255, 0);
constexpr ColorRef kMatchPen = Rgb(255, 0, 0);

// Cuts the inclusive rectangle out of the source, in the source's format.
// Parts outside the source come out black. Always true.
bool CropBitmap(const DibImage& source, int x1, int y1, int x2, int y2, DibImage& out);
void BitmapSize(const DibImage& bitmap, int& width, int& height);

// First position, in reading order, where the template matches within
// MatchTolerance; `point` gets the template's centre there.
bool MatchTemplate(const DibImage& haystack, const DibImage& templ, Point& point);
bool FindTemplateInBitmap(const DibImage& haystack, int resourceId, Point& point);
// A template picture by resource id from the program's embedded pictures.
bool LoadTemplateBitmap(int resourceId, DibImage& image);

// x2 and y2 are exclusive unless `inclusive` is set.
bool FindColourInBitmap(const DibImage& bitmap, ColorRef colour, Point& point, int x1, int y1,
                        int x2, int y2, int scanMode, int scanOrder, bool inclusive);
int CountColourInBitmap(const DibImage& bitmap, ColorRef colour, int tolerance);
// Text-coloured pixels become exactly the text colour, all others the
// background; true when any pixel was text. `source` and `out` may be one image.
bool TwoColourFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour,
                     DibImage& out, int tolerance);
bool PixelChecksum(const DibImage& bitmap, std::uint32_t& checksum);
bool RotateBitmap(DibImage& bitmap, float angle);
bool SaveBitmapFile(DibImage& bitmap, const char* path);
