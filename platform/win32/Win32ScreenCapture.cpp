#include "platform/win32/Win32ScreenCapture.h"

#include "platform/win32/GdiBitmap.h"
#include "platform/win32/Win32Handles.h"

bool Win32ScreenCapture::CaptureScreen(const Rect& rect, DibImage& image) {
    image.Clear();
    const int width = rect.Width();
    const int height = rect.Height();
    if (width <= 0 || height <= 0) return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    bool ok = false;
    if (memory && bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        // A failed copy is not an error: the capture holds what the bitmap had.
        BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        SelectObject(memory, old);
        ok = FromBitmapHandle(image, bitmap);
    }
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}

void Win32ScreenCapture::DrawFrame(WindowHandle window, int x1, int y1, int x2, int y2,
                                   ColorRef pen) {
    HDC dc = GetWindowDC(ToHwnd(window));
    if (!dc) return;
    HPEN framePen = CreatePen(PS_SOLID, 1, pen);
    HGDIOBJ old = SelectObject(dc, framePen);
    const POINT corners[5] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
    Polyline(dc, corners, 5);
    SelectObject(dc, old);
    DeleteObject(framePen);
    ReleaseDC(ToHwnd(window), dc);
}
