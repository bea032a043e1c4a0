#pragma once

#include <algorithm>
#include <string>

#include "image/DibImage.h"
#include "image/Raster.h"

constexpr ColorRef kWhite = Rgb(255, 255, 255);

// A 24-bit picture of one colour.
inline DibImage Solid(int w, int h, ColorRef colour) {
    DibImage image;
    image.Create(w, h, 24, 0);
    RasterFill(image, 0, 0, w, h, colour);
    return image;
}

// One row of pixels from blue, green, red byte triples.
inline DibImage Bytes(const std::string& bgr) {
    DibImage image;
    image.Create(static_cast<int>(bgr.size() / 3), 1, 24, 0);
    std::copy(bgr.begin(), bgr.end(), image.RowPointer(0));
    return image;
}
