#pragma once

#include "platform/ScreenCapture.h"

class Win32ScreenCapture : public ScreenCapture {
public:
    bool CaptureScreen(const Rect& rect, DibImage& image) override;
    void DrawFrame(WindowHandle window, int x1, int y1, int x2, int y2, ColorRef pen) override;
};
