/*
 * Fills, copies, transparently copies and scales DibImage pixels, with y counted from the top row
 * as in Raster.h. Rows are stored bottom-up, so top-based row y is found at RowPointer(Height() -
 * 1 - y). When the images are 24-bit, fills and copies write whole rows of blue, green, red bytes.
 * Other depths go one pixel at a time through RasterGet and RasterPut, which also ignore
 * coordinates outside the image. Both scalers create a new 24-bit image of the requested size and
 * read the source through RasterGet.
 */
#include "image/Raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

void RasterFill(DibImage& image, int x1, int y1, int x2, int y2, ColorRef colour) {
    // The half-open rectangle is clipped on each side: on a 100-wide image, x1 = -5 and x2 = 120
    // become 0 and 100.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, image.Width());
    y2 = std::min(y2, image.Height());
    // An empty rectangle, or one wholly outside the image, ends up with x1 >= x2 or y1 >= y2 after
    // clipping and writes nothing.
    if (x1 >= x2 || y1 >= y2) return;
    if (image.BitsPerPixel() != 24) {
        for (int y = y1; y < y2; ++y) {
            for (int x = x1; x < x2; ++x) RasterPut(image, x, y, colour);
        }
        return;
    }
    // One row of the colour is built once, in the stored blue, green, red byte order, and then
    // copied into every target row.
    std::vector<std::uint8_t> row(3 * static_cast<std::size_t>(x2 - x1));
    for (std::size_t i = 0; i < row.size(); i += 3) {
        row[i] = static_cast<std::uint8_t>(BlueOf(colour));
        row[i + 1] = static_cast<std::uint8_t>(GreenOf(colour));
        row[i + 2] = static_cast<std::uint8_t>(RedOf(colour));
    }
    for (int y = y1; y < y2; ++y) {
        // The copy starts 3 * x1 bytes into the stored row that holds top-based row y.
        std::memcpy(image.RowPointer(image.Height() - 1 - y) + 3 * x1, row.data(), row.size());
    }
}

void RasterBlit(DibImage& target, int x, int y, const DibImage& source) {
    // sx1..sx2 and sy1..sy2 bound the part of the source that lands inside the target. With x =
    // -10 the first ten source columns fall off the left, so sx1 = 10. On a 100-wide target with x
    // = 90, only sx2 = 10 columns fit.
    const int sx1 = std::max(0, -x);
    const int sy1 = std::max(0, -y);
    const int sx2 = std::min(source.Width(), target.Width() - x);
    const int sy2 = std::min(source.Height(), target.Height() - y);
    if (sx1 >= sx2 || sy1 >= sy2) return;
    // Rows can be copied byte for byte only when both images are 24-bit; otherwise each pixel is
    // converted through its image's own colour operations.
    const bool direct = source.BitsPerPixel() == 24 && target.BitsPerPixel() == 24;
    for (int sy = sy1; sy < sy2; ++sy) {
        if (direct) {
            const std::uint8_t* from = source.RowPointer(source.Height() - 1 - sy) + 3 * sx1;
            std::uint8_t* to = target.RowPointer(target.Height() - 1 - (y + sy)) + 3 * (x + sx1);
            std::memcpy(to, from, 3 * static_cast<std::size_t>(sx2 - sx1));
            continue;
        }
        for (int sx = sx1; sx < sx2; ++sx) RasterPut(target, x + sx, y + sy, RasterGet(source, sx, sy));
    }
}

void RasterBlitTransparent(DibImage& target, int x, int y, const DibImage& source, ColorRef transparent) {
    // No clipping is done here: RasterPut drops any pixel that falls outside the target.
    for (int sy = 0; sy < source.Height(); ++sy) {
        for (int sx = 0; sx < source.Width(); ++sx) {
            const ColorRef colour = RasterGet(source, sx, sy);
            if (colour != transparent) RasterPut(target, x + sx, y + sy, colour);
        }
    }
}

DibImage RasterScaled(const DibImage& source, int width, int height) {
    DibImage scaled;
    scaled.Create(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24, 0);
    for (int y = 0; y < height; ++y) {
        // Integer form of floor((y + 0.5) * H / height). Scaling a 10-row source to 4 rows: y = 0
        // reads row 10 / 8 = 1, and y = 3 reads row 70 / 8 = 8.
        const int sy = (2 * y + 1) * source.Height() / (2 * height);
        for (int x = 0; x < width; ++x) RasterPut(scaled, x, y, RasterGet(source, (2 * x + 1) * source.Width() / (2 * width), sy));
    }
    return scaled;
}

namespace {

// The cubic convolution kernel with a = -1/2: sharp, as browsers smooth.
double CubicWeight(double distance) {
    // The weight is 1 at distance 0 and 0 at distances 1 and 2, so a scaled pixel whose centre
    // falls on a source pixel copies it exactly. The negative lobe between 1 and 2 can push a
    // blend outside 0..255.
    const double d = std::fabs(distance);
    if (d < 1) return (1.5 * d - 2.5) * d * d + 1;
    if (d < 2) return ((-0.5 * d + 2.5) * d - 4) * d + 2;
    return 0;
}

// The four source pixels along one axis that blend into a scaled pixel, and their weights.
struct CubicTaps {
    std::array<int, 4> at;
    std::array<double, 4> weight;
};

CubicTaps TapsFor(int scaled, int scaledSize, int sourceSize) {
    // The centre of the scaled pixel in source coordinates, where source pixel k is centred at k.
    // Scaling 10 to 5, pixel 0 gives 0.5 * 2 - 0.5 = 0.5, so base is 0 and the taps sit at
    // distances 1.5, 0.5, 0.5 and 1.5.
    const double centre = (scaled + 0.5) * sourceSize / scaledSize - 0.5;
    const int base = static_cast<int>(std::floor(centre));
    CubicTaps taps{};
    for (int i = 0; i < 4; ++i) {
        // A tap past an edge repeats the edge pixel, for example -1 becomes 0. Its weight still
        // uses the unclamped distance, so the edge pixel counts twice rather than the blend losing
        // weight.
        taps.at[static_cast<std::size_t>(i)] = std::clamp(base - 1 + i, 0, sourceSize - 1);
        taps.weight[static_cast<std::size_t>(i)] = CubicWeight(centre - (base - 1 + i));
    }
    return taps;
}

}  // namespace

DibImage RasterSmoothScaled(const DibImage& source, int width, int height) {
    DibImage scaled;
    scaled.Create(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24, 0);
    // An empty source has nothing to blend, so the new image is returned as Create made it.
    if (source.Width() == 0 || source.Height() == 0) return scaled;
    for (int y = 0; y < height; ++y) {
        // Row taps depend only on y and are worked out once per row; column taps are recomputed
        // for each x.
        const CubicTaps rows = TapsFor(y, height, source.Height());
        for (int x = 0; x < width; ++x) {
            const CubicTaps columns = TapsFor(x, width, source.Width());
            std::array<double, 3> sum{};
            for (std::size_t j = 0; j < 4; ++j) {
                for (std::size_t i = 0; i < 4; ++i) {
                    const ColorRef c = RasterGet(source, columns.at[i], rows.at[j]);
                    const double w = columns.weight[i] * rows.weight[j];
                    sum[0] += w * RedOf(c);
                    sum[1] += w * GreenOf(c);
                    sum[2] += w * BlueOf(c);
                }
            }
            // Each channel is rounded and clamped to 0..255 because the kernel's negative lobes
            // can overshoot near sharp edges.
            const auto channel = [&](std::size_t k) { return std::clamp(static_cast<int>(std::lround(sum[k])), 0, 255); };
            RasterPut(scaled, x, y, Rgb(channel(0), channel(1), channel(2)));
        }
    }
    return scaled;
}
