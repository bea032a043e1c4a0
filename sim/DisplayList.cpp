/*
 * Records each canvas call as one JSON operation, in call order, and Json joins them into one
 * array for a browser to replay. No pixels are sent as images: Label draws the block capitals into
 * a scratch mask, and Mask turns that mask's black pixels into ink runs. Glyph does the same with
 * the look's glyph image when the look has no font for that place. Turned paints into a nested
 * list that shares the same look and embeds that list's array.
 */
#include "sim/DisplayList.h"

#include <cstdio>

#include "image/Painter.h"
#include "image/Raster.h"

namespace {

// Six lowercase hex digits inside JSON quotes: Rgb(185, 25, 25) gives "#b91919".
std::string Colour(ColorRef c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(c), GreenOf(c), BlueOf(c));
    return std::string("\"") + text + "\"";
}

std::string Area(const TableRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

// A JSON string of printable ASCII (the table's texts and fonts are).
std::string Quoted(std::string_view text) {
    // Only quotes and backslashes are escaped, so the text must hold no control characters.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The characters a place's font shows for a glyph: ranks and digits as
// themselves, suits as their signs.
std::string FontText(GlyphPlace place, char c) {
    // Suits come out as JSON escapes of the suit signs, and any letter other than S, H or D in a
    // suit place shows as the club sign.
    const bool suit = place == GlyphPlace::kCornerSuit || place == GlyphPlace::kFanSuit || place == GlyphPlace::kBoxSuit;
    if (!suit) return std::string(1, c);
    switch (c) {
        case 'S': return "\\u2660";
        case 'H': return "\\u2665";
        case 'D': return "\\u2666";
        default: return "\\u2663";
    }
}

}  // namespace

std::string CssFont(const LookFont& font) {
    return std::string(font.bold ? "bold " : "") + std::to_string(font.pixels) + "px \"" + font.family + "\"";
}

void DisplayList::Fill(const TableRect& area, ColorRef colour) {
    operations_.push_back("[\"f\"," + Area(area) + "," + Colour(colour) + "]");
}

void DisplayList::Frame(const TableRect& area, ColorRef colour) {
    operations_.push_back("[\"r\"," + Area(area) + "," + Colour(colour) + "]");
}

void DisplayList::Picture(int id, int x, int y) {
    operations_.push_back("[\"p\"," + std::to_string(id) + "," + std::to_string(x) + "," + std::to_string(y) + "]");
}

// The block capitals are the table's own pixel art: their ink as it is.
void DisplayList::Label(int x, int y, std::string_view text, ColorRef colour) {
    // Mask reads only exact black as ink, so the label is drawn black on white and takes its
    // colour only in the runs.
    DibImage mask;
    mask.Create(static_cast<std::uint32_t>(LabelWidth(text)), kLabelHeight, 24, 0);
    FillBox(mask, 0, 0, mask.Width(), mask.Height(), Rgb(255, 255, 255));
    DrawLabel(mask, 0, 0, text, Rgb(0, 0, 0));
    Mask(mask, x, y, colour);
}

void DisplayList::Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) {
    const DibImage& image = look_.Glyph(place, c);
    const auto& font = look_.fonts[static_cast<int>(place)];
    // A place without a font falls back to the glyph image's own ink runs.
    if (!font) {
        Mask(image, x, y, ink);
        return;
    }
    // The text's baseline on the glyph image's bottom, its start on the image's left.
    operations_.push_back("[\"x\"," + Quoted(CssFont(*font)) + ",\"" + FontText(place, c) + "\"," + Colour(ink) + "," +
                          std::to_string(x) + "," + std::to_string(y + image.Height()) + "]");
}

void DisplayList::Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) {
    DisplayList inside(look_);
    paint(inside);
    // Each transform number gets four decimals, with commas between them and none in front.
    std::string m;
    for (double v : picture.transform) {
        char number[32];
        std::snprintf(number, sizeof number, "%s%.4f", m.empty() ? "" : ",", v);
        m += number;
    }
    operations_.push_back("[\"t\",[" + m + "],[" + Area(picture.clip) + "]," + inside.Json() + "]");
}

void DisplayList::Mask(const DibImage& mask, int x, int y, ColorRef ink) {
    constexpr ColorRef maskInk = Rgb(0, 0, 0);
    std::string runs;
    for (int row = 0; row < mask.Height(); ++row) {
        // The column only advances inside the loop body, so the loop has no step of its own. A row
        // with black at columns 3 to 5, drawn at (10, 20), adds ",13,20,3".
        for (int col = 0; col < mask.Width();) {
            if (RasterGet(mask, col, row) != maskInk) {
                ++col;
                continue;
            }
            const int start = col;
            while (col < mask.Width() && RasterGet(mask, col, row) == maskInk) ++col;
            runs += "," + std::to_string(x + start) + "," + std::to_string(y + row) + "," + std::to_string(col - start);
        }
    }
    // A mask with no black pixel adds no operation.
    if (!runs.empty()) operations_.push_back("[\"i\"," + Colour(ink) + runs + "]");
}

std::string DisplayList::Json() const {
    std::string out = "[";
    for (std::size_t i = 0; i < operations_.size(); ++i) out += (i ? "," : "") + operations_[i];
    return out + "]";
}
