/*
 * Two TableCanvas painters: RasterCanvas turns each stroke into pixel writes on a borrowed
 * DibImage, taking pictures and glyph images from the look it refers to, and CanvasPair passes
 * every stroke to two canvases, first then second. Neither owns what it refers to, so the image,
 * the look and both canvases must outlive them.
 */
#include "sim/TableCanvas.h"

#include "image/Painter.h"
#include "image/Raster.h"

void RasterCanvas::Fill(const TableRect& area, ColorRef colour) {
    FillBox(image_, area.left, area.top, area.right, area.bottom, colour);
}

void RasterCanvas::Frame(const TableRect& area, ColorRef colour) {
    FrameBox(image_, area.left, area.top, area.right, area.bottom, colour);
}

void RasterCanvas::Picture(int id, int x, int y) { RasterBlit(image_, x, y, look_.Picture(id)); }

void RasterCanvas::Label(int x, int y, std::string_view text, ColorRef colour) { DrawLabel(image_, x, y, text, colour); }

void RasterCanvas::Mask(const DibImage& mask, int x, int y, ColorRef ink) { DrawGlyph(image_, x, y, mask, ink); }

void RasterCanvas::Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) {
    DrawGlyph(image_, x, y, look_.Glyph(place, c), ink);
}

// The upright picture is painted into a fresh 24-bit image of the picture's width and height by a
// nested RasterCanvas sharing this look, then handed to the picture's rasterise callback;
// transform and clip are not read here, so how the result reaches image_ is up to rasterise.
void RasterCanvas::Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) {
    DibImage upright;
    upright.Create(static_cast<std::uint32_t>(picture.width), static_cast<std::uint32_t>(picture.height), 24, 0);
    RasterCanvas canvas(upright, look_);
    paint(canvas);
    picture.rasterise(upright);
}

void CanvasPair::Fill(const TableRect& area, ColorRef colour) {
    first_.Fill(area, colour);
    second_.Fill(area, colour);
}

void CanvasPair::Frame(const TableRect& area, ColorRef colour) {
    first_.Frame(area, colour);
    second_.Frame(area, colour);
}

void CanvasPair::Picture(int id, int x, int y) {
    first_.Picture(id, x, y);
    second_.Picture(id, x, y);
}

void CanvasPair::Label(int x, int y, std::string_view text, ColorRef colour) {
    first_.Label(x, y, text, colour);
    second_.Label(x, y, text, colour);
}

void CanvasPair::Mask(const DibImage& mask, int x, int y, ColorRef ink) {
    first_.Mask(mask, x, y, ink);
    second_.Mask(mask, x, y, ink);
}

void CanvasPair::Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) {
    first_.Glyph(place, c, x, y, ink);
    second_.Glyph(place, c, x, y, ink);
}

// The same `paint` is handed to both canvases, so it may run once for each and should draw the
// same strokes every time.
void CanvasPair::Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) {
    first_.Turned(picture, paint);
    second_.Turned(picture, paint);
}
