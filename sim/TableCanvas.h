#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "image/DibImage.h"
#include "sim/TableLook.h"

// An area of the window, right and bottom exclusive.
struct TableRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A picture painted upright and shown turned: `transform` takes its pixel
// coordinates to the window's (x' = a x + c y + e, y' = b x + d y + f, as a
// canvas's setTransform), shown only inside `clip`. The raster table lays
// it through `rasterise` instead, the exact inverse of the reader's own
// rotation, so that rotating it back cannot fail.
struct TurnedPicture {
    int width = 0, height = 0;
    std::array<double, 6> transform{};
    TableRect clip;
    std::function<void(const DibImage& upright)> rasterise;
};

// What the practice table paints with. The raster canvas paints the
// window's pixels; the display list records the same strokes for a browser
// to draw with its own text and transform engine.
class TableCanvas {
public:
    virtual ~TableCanvas() = default;
    virtual void Fill(const TableRect& area, ColorRef colour) = 0;
    // A one-pixel frame just inside the area.
    virtual void Frame(const TableRect& area, ColorRef colour) = 0;
    // The look's picture `id` with its top-left at (x, y).
    virtual void Picture(int id, int x, int y) = 0;
    // The table's own block capitals, their top-left at (x, y).
    virtual void Label(int x, int y, std::string_view text, ColorRef colour) = 0;
    // A mask's ink pixels (black) in `ink`, its top-left at (x, y): pixel
    // art whose exact pixels the game's readers count.
    virtual void Mask(const DibImage& mask, int x, int y, ColorRef ink) = 0;
    // A rank, suit or digit of a glyph place, its glyph image's top-left at
    // (x, y): that image's ink, or the look's font for the place.
    virtual void Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) = 0;
    // `paint` draws the upright picture on a canvas of its own size.
    virtual void Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) = 0;
};

// Paints into a 24-bit image exactly as the game's pixels are checked.
class RasterCanvas : public TableCanvas {
public:
    RasterCanvas(DibImage& image, const TableLook& look) : image_(image), look_(look) {}
    void Fill(const TableRect& area, ColorRef colour) override;
    void Frame(const TableRect& area, ColorRef colour) override;
    void Picture(int id, int x, int y) override;
    void Label(int x, int y, std::string_view text, ColorRef colour) override;
    void Mask(const DibImage& mask, int x, int y, ColorRef ink) override;
    void Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) override;
    void Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) override;

private:
    DibImage& image_;
    const TableLook& look_;
};

// Both at once: the raster for the hit map and the truth, the list for the page.
class CanvasPair : public TableCanvas {
public:
    CanvasPair(TableCanvas& first, TableCanvas& second) : first_(first), second_(second) {}
    void Fill(const TableRect& area, ColorRef colour) override;
    void Frame(const TableRect& area, ColorRef colour) override;
    void Picture(int id, int x, int y) override;
    void Label(int x, int y, std::string_view text, ColorRef colour) override;
    void Mask(const DibImage& mask, int x, int y, ColorRef ink) override;
    void Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) override;
    void Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) override;

private:
    TableCanvas& first_;
    TableCanvas& second_;
};
