#include "platform/x11/X11ScreenCapture.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

#include "image/Raster.h"

namespace {

// A channel of a pixel value through its mask, as 0..255.
int Channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long bits = mask >> shift;
    return static_cast<int>(((pixel & mask) >> shift) * 255 / bits);
}

}  // namespace

bool X11ScreenCapture::CaptureScreen(const Rect& rect, DibImage& image) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return false;
    image.Create(static_cast<std::uint32_t>(rect.Width()), static_cast<std::uint32_t>(rect.Height()), 24, 0);
    Display* display = x_.Get();
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    // Off the screen stays black.
    const int left = std::max(rect.left, 0), top = std::max(rect.top, 0);
    const int right = std::min(rect.right, screenWidth), bottom = std::min(rect.bottom, screenHeight);
    if (left >= right || top >= bottom) return true;
    XImage* shot = XGetImage(display, x_.Root(), left, top, static_cast<unsigned>(right - left),
                             static_cast<unsigned>(bottom - top), AllPlanes, ZPixmap);
    if (!shot) return false;
    for (int y = 0; y < bottom - top; ++y) {
        for (int x = 0; x < right - left; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            RasterPut(image, left - rect.left + x, top - rect.top + y,
                      Rgb(Channel(pixel, shot->red_mask), Channel(pixel, shot->green_mask), Channel(pixel, shot->blue_mask)));
        }
    }
    XDestroyImage(shot);
    return true;
}

void X11ScreenCapture::DrawFrame(WindowHandle window, int x1, int y1, int x2, int y2, ColorRef pen) {
    Display* display = x_.Get();
    XGCValues values{};
    values.subwindow_mode = IncludeInferiors;
    values.foreground = (static_cast<unsigned long>(RedOf(pen)) << 16) | (GreenOf(pen) << 8) | BlueOf(pen);
    GC gc = XCreateGC(display, window ? window : x_.Root(), GCSubwindowMode | GCForeground, &values);
    XDrawRectangle(display, window ? window : x_.Root(), gc, x1, y1, static_cast<unsigned>(std::max(x2 - x1, 0)),
                   static_cast<unsigned>(std::max(y2 - y1, 0)));
    XFreeGC(display, gc);
    XFlush(display);
}
