#pragma once

#include "image/DibImage.h"

// Pixel access with y counted from the top row, as screen code thinks of it.
// 24-bit images are read through direct pointers; palette images fall back
// to the image's own colour operations.

inline ColorRef RasterGet(const DibImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return 0;
    if (image.BitsPerPixel() != 24) {
        return ColorRefFromQuad(image.PixelColour(x, image.Height() - 1 - y));
    }
    const std::uint8_t* p = image.RowPointer(image.Height() - 1 - y) + 3 * x;
    return Rgb(p[2], p[1], p[0]);
}

inline void RasterPut(DibImage& image, int x, int y, ColorRef colour) {
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
    image.SetPixelColour(x, image.Height() - 1 - y, colour);
}

// Fills x1 <= x < x2, y1 <= y < y2, clipped to the image.
void RasterFill(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour);

// Copies `source` with its top-left corner at (x, y) of `target`, clipped.
void RasterBlit(DibImage& target, int x, int y, const DibImage& source);

// `source` at `width` x `height`, each pixel taking the source pixel under its centre.
DibImage RasterScaled(const DibImage& source, int width, int height);
// The same smoothed, as a browser scales a picture: each pixel a cubic
// blend of the sixteen source pixels around its centre.
DibImage RasterSmoothScaled(const DibImage& source, int width, int height);

// As RasterBlit, leaving the target unchanged under pixels of the `transparent` colour.
void RasterBlitTransparent(DibImage& target, int x, int y, const DibImage& source, ColorRef transparent);

// `picture`'s pixels stand in `screen` with its top-left at (left, top).
inline bool SameAt(const DibImage& screen, const DibImage& picture, int left, int top) {
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (RasterGet(screen, left + x, top + y) != RasterGet(picture, x, y)) return false;
    return true;
}

// Two images of one size with the same pixels.
inline bool SamePixels(const DibImage& a, const DibImage& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() && SameAt(a, b, 0, 0);
}
