#pragma once

#include "image/DibImage.h"
#include "platform/PlatformTypes.h"

// Reading the screen, as BitBlt from the screen device context does.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // Copies the screen rectangle into a new 24-bit image of its size. Parts of
    // the rectangle off the screen come back black.
    virtual bool CaptureScreen(const Rect& rect, DibImage& image) = 0;
    // Debug aid: a one-pixel frame through the inclusive corners, drawn on the
    // window's device context (the desktop window draws on the screen).
    virtual void DrawFrame(WindowHandle window, int x1, int y1, int x2, int y2, ColorRef pen) = 0;
};
