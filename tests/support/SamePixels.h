#pragma once

#include "image/DibImage.h"
#include "image/Raster.h"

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
