#include "recog/PixelHelpers.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "image/Crc32Table.h"
#include "image/Raster.h"
#include "recog/CaptureState.h"
#include "res/PictureTable.h"

CaptureState g_capture;

namespace {

bool IsDirect(const DibImage& image) { return image.BitsPerPixel() == 24; }

bool Near(int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; }

bool NearColour(ColorRef a, ColorRef b, int tolerance) {
    return Near(RedOf(a), RedOf(b), tolerance) && Near(GreenOf(a), GreenOf(b), tolerance) &&
           Near(BlueOf(a), BlueOf(b), tolerance);
}

const std::uint8_t* TopRow(const DibImage& image, int y) {
    return image.RowPointer(image.Height() - 1 - y);
}

bool RowsMatch(const std::uint8_t* a, const std::uint8_t* b, int bytes, int tolerance) {
    if (tolerance == 0) return std::memcmp(a, b, bytes) == 0;
    for (int i = 0; i < bytes; ++i) {
        if (!Near(a[i], b[i], tolerance)) return false;
    }
    return true;
}

bool MatchesAt(const DibImage& haystack, const DibImage& templ, int x, int top, int tolerance) {
    const int w = templ.Width();
    if (IsDirect(haystack) && IsDirect(templ)) {
        // Most candidates fail at their first pixel: test it before whole rows.
        const std::uint8_t* first = TopRow(haystack, top) + 3 * x;
        const std::uint8_t* want = TopRow(templ, 0);
        if (!Near(first[0], want[0], tolerance) || !Near(first[1], want[1], tolerance) ||
            !Near(first[2], want[2], tolerance)) {
            return false;
        }
        for (int row = 0; row < templ.Height(); ++row) {
            if (!RowsMatch(TopRow(haystack, top + row) + 3 * x, TopRow(templ, row), 3 * w,
                           tolerance)) {
                return false;
            }
        }
        return true;
    }
    // Palette pictures compare colours exactly.
    for (int row = 0; row < templ.Height(); ++row) {
        for (int col = 0; col < w; ++col) {
            if (RasterGet(haystack, x + col, top + row) != RasterGet(templ, col, row)) return false;
        }
    }
    return true;
}

bool PixelMatches(const DibImage& bitmap, int x, int y, ColorRef colour) {
    const ColorRef pixel = RasterGet(bitmap, x, y);
    return IsDirect(bitmap) ? NearColour(pixel, colour, g_capture.MatchTolerance) : pixel == colour;
}

void ScanEveryPixel(const DibImage& bitmap, ColorRef colour, Point& point, int xs, int ys, int xe,
                    int ye, int scanOrder) {
    for (int y = ys; y < ye; ++y) {
        for (int x = xs; x < xe; ++x) {
            if (!PixelMatches(bitmap, x, y, colour)) continue;
            const bool better = point.x == -1 || (scanOrder == ScanOrder::Forward && x < point.x) ||
                                (scanOrder == ScanOrder::Backward && x > point.x);
            if (better) point = Point{x, y};
        }
    }
}

void ScanToFirst(const DibImage& bitmap, ColorRef colour, Point& point, int xs, int ys, int xe,
                 int ye, int scanOrder) {
    for (int i = 0; i < ye - ys; ++i) {
        const int y = scanOrder == ScanOrder::Forward ? ys + i : ye - 1 - i;
        for (int x = xs; x < xe; ++x) {
            if (PixelMatches(bitmap, x, y, colour)) {
                point = Point{x, y};
                return;
            }
        }
    }
}

}  // namespace

bool CropBitmap(const DibImage& source, int x1, int y1, int x2, int y2, DibImage& out) {
    const int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    DibImage crop;
    if (width > 0 && height > 0 && !source.IsEmpty() &&
        crop.Create(width, height, source.BitsPerPixel(), 0)) {
        std::memset(crop.RowPointer(0), 0, crop.Header().sizeImage);
        crop.SetPaletteEntries(source.Palette(), source.Header().clrUsed);
        if (IsDirect(source)) {
            RasterBlit(crop, -x1, -y1, source);
        } else {
            for (int y = std::max(0, -y1); y < height && y1 + y < source.Height(); ++y) {
                for (int x = std::max(0, -x1); x < width && x1 + x < source.Width(); ++x) {
                    crop.StorePixelIndex(x, height - 1 - y,
                                         source.PixelIndex(x1 + x, source.Height() - 1 - (y1 + y)));
                }
            }
        }
    }
    out = std::move(crop);
    return true;
}

void BitmapSize(const DibImage& bitmap, int& width, int& height) {
    width = bitmap.Width();
    height = bitmap.Height();
}

bool MatchTemplate(const DibImage& haystack, const DibImage& templ, Point& point) {
    const int w = templ.Width();
    const int h = templ.Height();
    if (haystack.IsEmpty() || templ.IsEmpty() || w > haystack.Width() || h > haystack.Height()) {
        return false;
    }
    const int tolerance = g_capture.MatchTolerance;
    for (int top = 0; top <= haystack.Height() - h; ++top) {
        for (int x = 0; x <= haystack.Width() - w; ++x) {
            if (MatchesAt(haystack, templ, x, top, tolerance)) {
                point = Point{x + w / 2, top + h / 2};
                return true;
            }
        }
    }
    return false;
}

bool LoadTemplateBitmap(int resourceId, DibImage& image) { return LoadPicture(resourceId, image); }

bool FindTemplateInBitmap(const DibImage& haystack, int resourceId, Point& point) {
    DibImage templ;
    return LoadTemplateBitmap(resourceId, templ) && MatchTemplate(haystack, templ, point);
}

bool FindColourInBitmap(const DibImage& bitmap, ColorRef colour, Point& point, int x1, int y1,
                        int x2, int y2, int scanMode, int scanOrder, bool inclusive) {
    if (inclusive) {
        ++x2;
        ++y2;
    }
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    if (x1 >= width || y1 >= height) return false;
    // Bounds before the first column or row would read outside the picture.
    const int xs = std::clamp(x1, 0, width);
    const int ys = std::clamp(y1, 0, height);
    const int xe = std::clamp(x2, 0, width);
    const int ye = std::clamp(y2, 0, height);
    point = Point{-1, -1};
    if (scanOrder == ScanOrder::Forward || scanOrder == ScanOrder::Backward) {
        if (scanMode == ScanMode::All) ScanEveryPixel(bitmap, colour, point, xs, ys, xe, ye, scanOrder);
        if (scanMode == ScanMode::First) ScanToFirst(bitmap, colour, point, xs, ys, xe, ye, scanOrder);
    }
    return point.x != -1;
}

int CountColourInBitmap(const DibImage& bitmap, ColorRef colour, int tolerance) {
    int count = 0;
    if (IsDirect(bitmap)) {
        const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
        for (int row = 0; row < bitmap.Height(); ++row) {
            const std::uint8_t* p = bitmap.RowPointer(row);
            for (int x = 0; x < bitmap.Width(); ++x, p += 3) {
                count += Near(p[0], b, tolerance) && Near(p[1], g, tolerance) &&
                         Near(p[2], r, tolerance);
            }
        }
        return count;
    }
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) count += NearColour(RasterGet(bitmap, x, y), colour, tolerance);
    }
    return count;
}

bool TwoColourFilter(const DibImage& source, ColorRef textColour, ColorRef backgroundColour,
                     DibImage& out, int tolerance) {
    DibImage result(source);
    int count = 0;
    for (int y = 0; y < result.Height(); ++y) {
        for (int x = 0; x < result.Width(); ++x) {
            const bool text = NearColour(RasterGet(result, x, y), textColour, tolerance);
            count += text;
            RasterPut(result, x, y, text ? textColour : backgroundColour);
        }
    }
    out = std::move(result);
    return count > 0;
}

bool PixelChecksum(const DibImage& bitmap, std::uint32_t& checksum) {
    const std::array<std::uint32_t, 256>& table = Crc32Table();
    std::uint32_t c = 0xFFFFFFFFu;
    if (IsDirect(bitmap)) {
        for (int y = 0; y < bitmap.Height(); ++y) {
            const std::uint8_t* p = TopRow(bitmap, y);
            // Unlike CRC-32 the value is inverted after every byte.
            for (int i = 0; i < 3 * bitmap.Width(); ++i) c = ~(table[(c ^ p[i]) & 0xFF] ^ (c >> 8));
        }
    }
    checksum = c;
    return true;
}

bool RotateBitmap(DibImage& bitmap, float angle) {
    bitmap.RotateBy(angle);
    return true;
}

bool SaveBitmapFile(DibImage& bitmap, const char* path) {
    return bitmap.SaveToFile(path, DibImage::kTypeBmp);
}
