#pragma once

#include <windows.h>

// A bitmap resource drawn with white as the transparent colour. Its mask
// and the contexts that hold it and the picture are made once, when it is
// loaded: the hint panel draws a few hundred of them twice a second.
class CTransBmp {
public:
    CTransBmp() = default;
    ~CTransBmp();
    CTransBmp(const CTransBmp&) = delete;
    CTransBmp& operator=(const CTransBmp&) = delete;

    // False, and nothing to draw, for a missing resource.
    bool Load(int resourceId);
    SIZE GetSize() const { return size_; }
    // Leaves the destination as it was under the white pixels.
    void DrawTransparent(HDC dc, int x, int y) const;
    // A plain copy of the part from (fromX, fromY) to (x, y).
    void Copy(HDC dc, int x, int y, int width, int height, int fromX, int fromY) const;
    // Row `fromY` repeated over `height` rows from (x, y).
    void RepeatRow(HDC dc, int x, int y, int width, int height, int fromY) const;

private:
    void Release();

    HBITMAP bitmap_ = nullptr;
    HBITMAP mask_ = nullptr;  // white pixels 1, all others 0
    HDC pictureDc_ = nullptr;
    HDC maskDc_ = nullptr;
    HGDIOBJ oldPicture_ = nullptr;
    HGDIOBJ oldMask_ = nullptr;
    SIZE size_{0, 0};
};
