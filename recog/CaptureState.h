#pragma once

#include "image/DibImage.h"

// Process-wide state of the pixel helpers.
struct CaptureState {
    // Per-channel tolerance of template and colour searches. A caller that
    // sets it puts 0 back right after its search.
    int MatchTolerance = 0;
    // The last picture of the whole game window; window-relative captures are
    // cut from it, so one tick's questions see one consistent image.
    DibImage WindowSnapshot;
};

extern CaptureState g_capture;
