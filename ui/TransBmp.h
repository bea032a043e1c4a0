#pragma once

#include <windows.h>

// A bitmap resource drawn with white as the transparent colour.
class CTransBmp {
public:
    CTransBmp() = default;
    ~CTransBmp();
    CTransBmp(const CTransBmp&) = delete;
    CTransBmp& operator=(const CTransBmp&) = delete;

    // False, and nothing to draw, for a missing resource.
    bool Load(int resourceId);
    SIZE GetSize() const;
    // A monochrome bitmap of the same size: white pixels 1, all others 0. The caller deletes it.
    HBITMAP CreateMask(HDC dc) const;
    void DrawTransparent(HDC dc, int x, int y) const;
    // A plain copy of the part from (fromX, fromY) to (x, y).
    void Copy(HDC dc, int x, int y, int width, int height, int fromX, int fromY) const;

private:
    HBITMAP bitmap_ = nullptr;
};
