#include "ui/TransBmp.h"

namespace {
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
}  // namespace

CTransBmp::~CTransBmp() { Release(); }

void CTransBmp::Release() {
    if (pictureDc_) {
        SelectObject(pictureDc_, oldPicture_);
        DeleteDC(pictureDc_);
    }
    if (maskDc_) {
        SelectObject(maskDc_, oldMask_);
        DeleteDC(maskDc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
    if (mask_) DeleteObject(mask_);
    bitmap_ = mask_ = nullptr;
    pictureDc_ = maskDc_ = nullptr;
    size_ = SIZE{0, 0};
}

bool CTransBmp::Load(int resourceId) {
    Release();
    bitmap_ = LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resourceId));
    BITMAP info{};
    if (!bitmap_ || !GetObjectA(bitmap_, sizeof info, &info)) {
        Release();
        return false;
    }
    size_ = SIZE{info.bmWidth, info.bmHeight};
    pictureDc_ = CreateCompatibleDC(nullptr);
    maskDc_ = CreateCompatibleDC(nullptr);
    mask_ = CreateBitmap(size_.cx, size_.cy, 1, 1, nullptr);
    oldPicture_ = SelectObject(pictureDc_, bitmap_);
    oldMask_ = SelectObject(maskDc_, mask_);
    // Copying colour to monochrome makes the background colour 1 and every other colour 0.
    SetBkColor(pictureDc_, kWhite);
    BitBlt(maskDc_, 0, 0, size_.cx, size_.cy, pictureDc_, 0, 0, SRCCOPY);
    return true;
}

// The destination XOR the picture, AND the mask (white where the picture is
// white), XOR the picture again: the destination stays under white. Drawn
// in place, so the panel draws into its off-screen buffer.
void CTransBmp::DrawTransparent(HDC dc, int x, int y) const {
    if (!bitmap_) return;
    const COLORREF oldBackground = SetBkColor(dc, kWhite);
    const COLORREF oldText = SetTextColor(dc, kBlack);
    BitBlt(dc, x, y, size_.cx, size_.cy, pictureDc_, 0, 0, SRCINVERT);
    BitBlt(dc, x, y, size_.cx, size_.cy, maskDc_, 0, 0, SRCAND);
    BitBlt(dc, x, y, size_.cx, size_.cy, pictureDc_, 0, 0, SRCINVERT);
    SetBkColor(dc, oldBackground);
    SetTextColor(dc, oldText);
}

void CTransBmp::Copy(HDC dc, int x, int y, int width, int height, int fromX, int fromY) const {
    if (bitmap_) BitBlt(dc, x, y, width, height, pictureDc_, fromX, fromY, SRCCOPY);
}

void CTransBmp::RepeatRow(HDC dc, int x, int y, int width, int height, int fromY) const {
    if (bitmap_ && height > 0) StretchBlt(dc, x, y, width, height, pictureDc_, 0, fromY, width, 1, SRCCOPY);
}
