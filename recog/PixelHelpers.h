#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "image/DibImage.h"
#include "image/RasterView.h"
#include "platform/PlatformTypes.h"

// Questions about captured pictures. Pixel positions count y from the top
// row; rectangles are inclusive corners unless a function says otherwise.

enum class ScanMode {
    All,    // examine every pixel
    First,  // stop at the first match
};

enum class ScanOrder {
    Forward,   // leftmost match, or rows from the top
    Backward,  // rightmost match, or rows from the bottom
};

// Pens of the debug frames.
constexpr ColorRef kAreaPen = Rgb(0, 255, 0);
constexpr ColorRef kMatchPen = Rgb(255, 0, 0);

// Cuts the inclusive rectangle out of the source, in the source's format.
// Parts outside the source come out black. Always true.
bool CropBitmap(const DibImage& source, int x1, int y1, int x2, int y2, DibImage& out);
void BitmapSize(const DibImage& bitmap, int& width, int& height);

// How far each channel of a template pixel may stray from the screen's. For
// a picture a scaled drawing smoothed, each place it lands smooths it a
// little differently; yet a pixel that is not pure black or white never
// matches a pure black or white one: a key colour one level off black is no
// black text.
struct MatchTolerance {
    constexpr MatchTolerance(int perChannel = 0) : channel(perChannel) {}  // NOLINT(google-explicit-constructor)
    constexpr MatchTolerance(int perChannel, bool smoothedDrawing) : channel(perChannel), smoothed(smoothedDrawing) {}
    int channel;
    bool smoothed = false;
};

// First position, in reading order, where the template matches within the
// tolerance; `point` gets the template's centre there.
bool MatchTemplate(const DibImage& haystack, const DibImage& templ, Point& point, MatchTolerance tolerance = {});
// Two template pixels tested at every position before whole rows: the one
// least like the template's commonest colour, at which most positions of a
// screen fail at once, and the one least like both.
struct TemplateProbes {
    Point first, second;
};
TemplateProbes DistinctivePixels(const RasterView& templ);
// The same search over views, with the template's probes and the tolerance given.
bool MatchTemplateView(const RasterView& area, const RasterView& templ, const TemplateProbes& probes,
                       MatchTolerance tolerance, Point& point);

// x2 and y2 are exclusive unless `inclusive` is set.
bool FindColourInBitmap(const DibImage& bitmap, ColorRef colour, Point& point, int x1, int y1,
                        int x2, int y2, ScanMode scanMode, ScanOrder scanOrder, bool inclusive);
int CountColourInBitmap(const DibImage& bitmap, ColorRef colour, int tolerance);
// The top-left corner of a dialog's navy title bar in a picture of the game
// window `width` x `height`: the topmost navy pixel of the first column
// x = 100, 200, ... that has one, then the leftmost navy pixel of its row.
bool FindDialogCorner(const DibImage& window, int width, int height, Point& corner);
// Text-coloured pixels become exactly the text colour, all others the
// background; true when any pixel was text. `source` and `out` may be one image.
bool TwoColourFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour,
                     DibImage& out, int tolerance);
// The same, where a pixel also counts as text when within the tolerance of
// a blend of `background` and at least half the text colour: the lighter
// pixels of a stroke thinner than a pixel. Non-text pixels become `paint`.
bool HalfInkFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour, ColorRef paint, DibImage& out,
                   int tolerance);
// The colour most pixels have.
ColorRef CommonestColour(const DibImage& image);
// The ink most pixels are nearest to, counting only pixels within the
// tolerance of it; none when no pixel is.
std::optional<ColorRef> DominantInk(const DibImage& image, std::span<const ColorRef> inks, int tolerance);
// In a two-colour picture, ink in the top or bottom `depth` rows parted from
// the rest of the ink by a blank row becomes background: a neighbour's edge.
void ClearDetachedEdgeRows(DibImage& filtered, ColorRef ink, ColorRef background, int depth);
bool PixelChecksum(const DibImage& bitmap, std::uint32_t& checksum);
bool RotateBitmap(DibImage& bitmap, float angle);
// The inclusive rectangle of the picture that RotateBitmap would make, with
// the same pixels, without turning the rest.
bool RotateAndCrop(const DibImage& source, float angle, int x1, int y1, int x2, int y2, DibImage& out);
bool SaveBitmapFile(DibImage& bitmap, const char* path);
