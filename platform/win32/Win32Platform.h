#pragma once

#include "platform/Platform.h"
#include "platform/win32/Win32Input.h"
#include "platform/win32/Win32MessageLoop.h"
#include "platform/win32/Win32ScreenCapture.h"
#include "platform/win32/Win32Services.h"
#include "platform/win32/Win32WindowManager.h"

// The real Windows services, as the Platform the core is given.
struct Win32Platform {
    Win32WindowManager windows;
    Win32ScreenCapture screen;
    Win32Input input;
    Win32MessageLoop loop;
    Win32Services services;
    TimeSeededRandom random;
    Platform platform{windows, screen, input, loop, loop, services, random};
};
