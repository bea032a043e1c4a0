#pragma once

#include <string>
#include <vector>

#include "sim/TableCanvas.h"

// The table's strokes for a browser to draw on an HTML canvas, as JSON:
// an array of operations, each an array led by its letter:
//   ["f", left, top, right, bottom, "#rrggbb"]     fill
//   ["r", left, top, right, bottom, "#rrggbb"]     one-pixel frame inside
//   ["p", id, x, y]                                 the look's picture
//   ["i", "#rrggbb", x, y, width, ...]              ink runs one pixel high
//   ["x", "<css font>", "text", "#rrggbb", x, baseline]
//   ["t", [a, b, c, d, e, f], [left, top, right, bottom], [operations]]
// Pictures are drawn at integer points, text in the look's fonts, and turned
// pictures by the browser's own transform.
class DisplayList : public TableCanvas {
public:
    explicit DisplayList(const TableLook& look) : look_(look) {}
    void Fill(const TableRect& area, ColorRef colour) override;
    void Frame(const TableRect& area, ColorRef colour) override;
    void Picture(int id, int x, int y) override;
    void Label(int x, int y, std::string_view text, ColorRef colour) override;
    void Mask(const DibImage& mask, int x, int y, ColorRef ink) override;
    void Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) override;
    void Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) override;

    // The operations as a JSON array.
    std::string Json() const;

private:
    const TableLook& look_;
    std::vector<std::string> operations_;
};

// The CSS font of a look's font, e.g. bold 18px "Liberation Serif".
std::string CssFont(const LookFont& font);
