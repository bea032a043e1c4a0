/*
 * Cuts rectangles out of pictures, optionally after turning them, and checksums pixels. Corners
 * are inclusive and the result starts zeroed, so parts of the box outside the picture stay zero;
 * 24-bit pictures take byte paths, others go index by index.
 */
#include "recog/PictureCuts.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "image/Crc32Table.h"
#include "image/Raster.h"
#include "recog/PixelCompare.h"

using pixel::IsDirect;
using pixel::TopRow;

bool CropBitmap(const DibImage& source, int x1, int y1, int x2, int y2, DibImage& out) {
    // Example: x1=10, x2=19 gives a width of 10. A non-positive size or an empty source leaves an
    // empty image, yet true is still returned.
    const int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    DibImage crop;
    if (width > 0 && height > 0 && !source.IsEmpty() &&
        crop.Create(width, height, source.BitsPerPixel(), 0)) {
        std::memset(crop.RowPointer(0), 0, crop.Header().sizeImage);
        crop.SetPaletteEntries(source.Palette(), source.Header().clrUsed);
        if (IsDirect(source)) {
            // Drawing the source at (-x1,-y1) puts its pixel (x1,y1) at the crop's origin.
            RasterBlit(crop, -x1, -y1, source);
        } else {
            for (int y = std::max(0, -y1); y < height && y1 + y < source.Height(); ++y) {
                for (int x = std::max(0, -x1); x < width && x1 + x < source.Width(); ++x) {
                    // Rows are stored bottom up, so both row numbers are flipped from the
                    // top-based ones.
                    crop.StorePixelIndex(x, height - 1 - y,
                                         source.PixelIndex(x1 + x, source.Height() - 1 - (y1 + y)));
                }
            }
        }
    }
    out = std::move(crop);
    return true;
}

bool RotateAndCrop(const DibImage& source, float angle, int x1, int y1, int x2, int y2, DibImage& out) {
    if (!IsDirect(source)) {
        // Pictures that are not 24-bit are turned whole and then cropped.
        DibImage turned(source);
        turned.RotateBy(angle);
        return CropBitmap(turned, x1, y1, x2, y2, out);
    }
    const Rotation turn(angle, source.Width(), source.Height());
    const int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    DibImage crop;
    if (width > 0 && height > 0 && crop.Create(width, height, 24, 0)) {
        std::memset(crop.RowPointer(0), 0, crop.Header().sizeImage);
        for (int y = std::max(0, -y1); y < height && y1 + y < turn.Height(); ++y) {
            std::uint8_t* to = crop.RowPointer(height - 1 - y);
            for (int x = std::max(0, -x1); x < width && x1 + x < turn.Width(); ++x) {
                int sx = 0, sy = 0;
                // Each crop pixel is mapped back through the rotation, with y given in the turned
                // picture's bottom-up row order.
                turn.SourceOf(x1 + x, turn.Height() - 1 - (y1 + y), sx, sy);
                const bool inside = sx >= 0 && sy >= 0 && sx < source.Width() && sy < source.Height();
                const RgbQuad c = inside ? RgbQuad{} : source.PixelColour(sx, sy);
                const std::uint8_t* from = inside ? source.RowPointer(sy) + 3 * sx : &c.blue;
                std::memcpy(to + 3 * x, from, 3);
            }
        }
    }
    out = std::move(crop);
    return true;
}

bool PixelChecksum(const DibImage& bitmap, std::uint32_t& checksum) {
    const std::array<std::uint32_t, 256>& table = Crc32Table();
    std::uint32_t c = 0xFFFFFFFFu;
    if (IsDirect(bitmap)) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            // Rows are read top first, 3 bytes per pixel, so row padding never enters the value.
            const std::uint8_t* p = TopRow(bitmap, y);
            // Unlike CRC-32 the value is inverted after every byte.
            for (int i = 0; i < 3 * bitmap.Width(); ++i) c = ~(table[(c ^ p[i]) & 0xFF] ^ (c >> 8));
        }
    }
    checksum = c;
    return true;
}
