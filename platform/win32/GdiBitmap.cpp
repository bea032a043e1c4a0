#include "platform/win32/GdiBitmap.h"

#include <cstring>
#include <vector>

namespace {

// BITMAPINFO with room for a full palette.
struct InfoWithPalette {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
};

void FillInfo(const DibImage& image, InfoWithPalette& info) {
    std::memset(&info, 0, sizeof info);
    std::memcpy(&info.header, &image.Header(), sizeof info.header);
    if (image.HasPalette()) std::memcpy(info.colours, image.Palette(), image.PaletteBytes());
}

}  // namespace

bool FromBitmapHandle(DibImage& image, HBITMAP bitmap, HPALETTE palette) {
    if (!image.Clear() || !bitmap) return false;
    BITMAP bm{};
    if (!GetObjectA(bitmap, sizeof bm, &bm)) return false;
    const int bits = bm.bmBitsPixel * bm.bmPlanes;
    if (!image.Create(bm.bmWidth, bm.bmHeight, bits, 0)) return false;
    HDC dc = GetDC(nullptr);
    HPALETTE oldPalette = nullptr;
    if (palette) {
        oldPalette = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
    }
    InfoWithPalette info;
    FillInfo(image, info);
    const int rows = GetDIBits(dc, bitmap, 0, bm.bmHeight, image.RowPointer(0),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    if (rows && image.HasPalette()) {
        image.SetPaletteEntries(reinterpret_cast<const RgbQuad*>(info.colours),
                                image.Header().clrUsed);
    }
    if (oldPalette) SelectPalette(dc, oldPalette, FALSE);
    ReleaseDC(nullptr, dc);
    if (!rows) {
        image.Clear();
        return false;
    }
    return true;
}

HBITMAP ToBitmapHandle(const DibImage& image, HDC dc) {
    if (image.IsEmpty()) return nullptr;
    InfoWithPalette info;
    FillInfo(image, info);
    const auto* bmi = reinterpret_cast<const BITMAPINFO*>(&info);
    if (dc) {
        return CreateDIBitmap(dc, &info.header, CBM_INIT, image.RowPointer(0), bmi,
                              DIB_RGB_COLORS);
    }
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section && bits) std::memcpy(bits, image.RowPointer(0), image.Header().sizeImage);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return section;
}

void DrawImage(HDC dc, int x, int y, const DibImage& image) {
    if (image.IsEmpty()) return;
    InfoWithPalette info;
    FillInfo(image, info);
    SetDIBitsToDevice(dc, x, y, image.Width(), image.Height(), 0, 0, 0, image.Height(), image.RowPointer(0),
                      reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
}
