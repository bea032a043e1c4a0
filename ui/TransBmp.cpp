#include "ui/TransBmp.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

CTransBmp::~CTransBmp() {
    if (bitmap_) DeleteObject(bitmap_);
}

bool CTransBmp::Load(int resourceId) {
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId));
    return bitmap_ != nullptr;
}

SIZE CTransBmp::GetSize() const {
    BITMAP info{};
    if (!bitmap_ || !GetObjectA(bitmap_, sizeof info, &info)) return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

HBITMAP CTransBmp::CreateMask(HDC dc) const {
    const SIZE size = GetSize();
    HBITMAP mask = CreateBitmap(size.cx, size.cy, 1, 1, nullptr);
    HDC source = CreateCompatibleDC(dc);
    HDC target = CreateCompatibleDC(dc);
    HGDIOBJ oldSource = SelectObject(source, bitmap_);
    HGDIOBJ oldTarget = SelectObject(target, mask);
    // Copying colour to monochrome makes the background colour 1 and every other colour 0.
    SetBkColor(source, kWhite);
    BitBlt(target, 0, 0, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, oldSource);
    SelectObject(target, oldTarget);
    DeleteDC(source);
    DeleteDC(target);
    return mask;
}

// The destination XOR the picture, AND the mask (white where the picture is
// white), XOR the picture again: the destination stays under white.
void CTransBmp::DrawTransparent(HDC dc, int x, int y) const {
    if (!bitmap_) return;
    const SIZE size = GetSize();
    HBITMAP mask = CreateMask(dc);
    HDC work = CreateCompatibleDC(dc);
    HDC picture = CreateCompatibleDC(dc);
    HDC maskDc = CreateCompatibleDC(dc);
    HBITMAP workBitmap = CreateCompatibleBitmap(dc, size.cx, size.cy);
    HGDIOBJ oldWork = SelectObject(work, workBitmap);
    HGDIOBJ oldPicture = SelectObject(picture, bitmap_);
    HGDIOBJ oldMask = SelectObject(maskDc, mask);
    BitBlt(work, 0, 0, size.cx, size.cy, dc, x, y, SRCCOPY);
    SetBkColor(work, kWhite);
    SetTextColor(work, kBlack);
    BitBlt(work, 0, 0, size.cx, size.cy, picture, 0, 0, SRCINVERT);
    BitBlt(work, 0, 0, size.cx, size.cy, maskDc, 0, 0, SRCAND);
    BitBlt(work, 0, 0, size.cx, size.cy, picture, 0, 0, SRCINVERT);
    BitBlt(dc, x, y, size.cx, size.cy, work, 0, 0, SRCCOPY);
    SelectObject(work, oldWork);
    SelectObject(picture, oldPicture);
    SelectObject(maskDc, oldMask);
    DeleteObject(workBitmap);
    DeleteObject(mask);
    DeleteDC(work);
    DeleteDC(picture);
    DeleteDC(maskDc);
}

void CTransBmp::Copy(HDC dc, int x, int y, int width, int height, int fromX, int fromY) const {
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap_);
    BitBlt(dc, x, y, width, height, memory, fromX, fromY, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
}
