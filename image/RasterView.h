#pragma once

#include <cstddef>
#include <cstdint>

#include "image/DibImage.h"

// Read-only rows of 24-bit pixels, counted from the top: row y starts at
// top + y * step. A view into an image's buffer, so searches over part of a
// picture need no copy; it lives no longer than the image.
struct RasterView {
    const std::uint8_t* top = nullptr;
    std::ptrdiff_t step = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return top == nullptr || width <= 0 || height <= 0; }
    const std::uint8_t* Row(int y) const { return top + y * step; }
    const std::uint8_t* Pixel(int x, int y) const { return Row(y) + 3 * x; }
};

// The whole image; empty for an empty or palette image.
inline RasterView ViewOf(const DibImage& image) {
    if (image.IsEmpty() || image.BitsPerPixel() != 24) return {};
    return RasterView{image.RowPointer(image.Height() - 1), -static_cast<std::ptrdiff_t>(image.RowBytes()),
                      image.Width(), image.Height()};
}

// The inclusive rectangle of a view; empty unless it lies wholly inside.
inline RasterView SubView(const RasterView& view, int x1, int y1, int x2, int y2) {
    if (view.IsEmpty() || x1 < 0 || y1 < 0 || x2 >= view.width || y2 >= view.height || x2 < x1 || y2 < y1) return {};
    return RasterView{view.Pixel(x1, y1), view.step, x2 - x1 + 1, y2 - y1 + 1};
}
