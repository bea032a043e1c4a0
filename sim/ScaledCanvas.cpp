/*
 * Implements TableCanvas on a DibImage at a page scale. Page coordinates pass through scale_ to
 * pixels. Pictures and masks are resized to their scaled sizes before drawing. Labels are rendered
 * at page size as a black-on-white mask, then scaled and inked like glyphs. Turned pictures are
 * painted upright into their own image by a nested ScaledCanvas, then mapped onto the clip through
 * the inverse of their transform.
 */
#include "sim/ScaledCanvas.h"

#include <cmath>

#include "image/Painter.h"
#include "image/Raster.h"

namespace {

constexpr ColorRef kMaskInk = Rgb(0, 0, 0);

}  // namespace

void ScaledCanvas::Fill(const TableRect& area, ColorRef colour) {
    FillBox(image_, scale_(area.left), scale_(area.top), scale_(area.right), scale_(area.bottom), colour);
}

void ScaledCanvas::Frame(const TableRect& area, ColorRef colour) {
    const int l = area.left, t = area.top, r = area.right, b = area.bottom;
    // Four strips one page unit wide, each scaled on its own, so the frame thickens with the
    // scale.
    Fill(TableRect{l, t, r, t + 1}, colour);
    Fill(TableRect{l, b - 1, r, b}, colour);
    Fill(TableRect{l, t, l + 1, b}, colour);
    Fill(TableRect{r - 1, t, r, b}, colour);
}

void ScaledCanvas::Picture(int id, int x, int y) {
    const DibImage& picture = look_.Picture(id);
    RasterBlit(image_, scale_(x), scale_(y), RasterScaled(picture, scale_(picture.Width()), scale_(picture.Height())));
}

void ScaledCanvas::Label(int x, int y, std::string_view text, ColorRef colour) {
    DibImage mask;
    mask.Create(static_cast<std::uint32_t>(LabelWidth(text)), kLabelHeight, 24, 0);
    // A white ground with black ink forms the mask that Mask then draws in `colour`.
    RasterFill(mask, 0, 0, mask.Width(), mask.Height(), 0xFFFFFF);
    DrawLabel(mask, 0, 0, text, kMaskInk);
    Mask(mask, x, y, colour);
}

void ScaledCanvas::Mask(const DibImage& mask, int x, int y, ColorRef ink) {
    DrawGlyph(image_, scale_(x), scale_(y), RasterScaled(mask, scale_(mask.Width()), scale_(mask.Height())), ink);
}

void ScaledCanvas::Glyph(GlyphPlace place, char c, int x, int y, ColorRef ink) { Mask(look_.Glyph(place, c), x, y, ink); }

// Each pixel of the clip takes the upright pixel its centre maps back to.
void ScaledCanvas::Turned(const TurnedPicture& picture, const std::function<void(TableCanvas&)>& paint) {
    DibImage upright;
    upright.Create(static_cast<std::uint32_t>(scale_(picture.width)), static_cast<std::uint32_t>(scale_(picture.height)), 24, 0);
    ScaledCanvas canvas(upright, look_, scale_);
    paint(canvas);
    const auto [a, b, c, d, e, f] = picture.transform;
    const double det = a * d - b * c, s = scale_.Percent() / 100.0;
    // A transform with zero determinant cannot be inverted, so nothing reaches the image.
    if (det == 0) return;
    const TableRect& clip = picture.clip;
    for (int y = scale_(clip.top); y < scale_(clip.bottom); ++y) {
        for (int x = scale_(clip.left); x < scale_(clip.right); ++x) {
            // This solves x = a·u + c·v + e and y = b·u + d·v + f for u and v in page units.
            // Example at 100 % with transform {0,1,-1,0,50,0}: pixel (30,10) gives dx -19.5 and dy
            // 10.5, so u is 10.5 and v is 19.5.
            const double dx = (x + 0.5) / s - e, dy = (y + 0.5) / s - f;
            const double u = (d * dx - c * dy) / det, v = (a * dy - b * dx) / det;
            // Pixels whose source falls outside the upright picture keep what was already drawn.
            if (u < 0 || v < 0 || u >= picture.width || v >= picture.height) continue;
            RasterPut(image_, x, y, RasterGet(upright, static_cast<int>(u * s), static_cast<int>(v * s)));
        }
    }
}
