#pragma once

#include <cstdint>
#include <cstdlib>

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// How the recognisers compare pixels: within a tolerance per channel, and
// reading a bottom-up picture by rows from the top.
namespace pixel {

inline bool IsDirect(const DibImage& image) { return image.BitsPerPixel() == 24; }

inline bool Near(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }

inline bool NearColour(ColorRef a, ColorRef b, int tolerance) { return ChannelDistance(a, b) <= tolerance; }

inline const std::uint8_t* TopRow(const DibImage& image, int y) { return image.RowPointer(image.Height() - 1 - y); }

// Blue, green and red bytes each within the tolerance.
inline bool PixelNear(const std::uint8_t* a, const std::uint8_t* b, int tolerance) {
    return Near(a[0], b[0], tolerance) && Near(a[1], b[1], tolerance) && Near(a[2], b[2], tolerance);
}

}  // namespace pixel
