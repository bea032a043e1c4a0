#pragma once

#include "platform/ScreenCapture.h"
#include "platform/x11/X11Connection.h"

// The screen as the X server holds it, read with XGetImage from the root
// window (the composited picture every window shows on).
class X11ScreenCapture : public ScreenCapture {
public:
    explicit X11ScreenCapture(X11Connection& x) : x_(x) {}

    bool CaptureScreen(const Rect& rect, DibImage& image) override;
    void DrawFrame(WindowHandle window, int x1, int y1, int x2, int y2, ColorRef pen) override;

private:
    X11Connection& x_;
};
