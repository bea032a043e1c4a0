#pragma once

#include "screen/PageScale.h"
#include "sim/TableCanvas.h"

// Paints the table as a browser draws a page on a scaled display: every
// stroke at its page place times the scale, edges rounded to whole pixels;
// each picture, glyph and label scaled on its own to a whole number of
// pixels, so it looks the same wherever it stands; turned pictures through
// their transform at the scale.
class ScaledCanvas : public TableCanvas {
public:
    ScaledCanvas(DibImage& image, const TableLook& look, PageScale scale) : image_(image), look_(look), scale_(scale) {}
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
    PageScale scale_;
};
