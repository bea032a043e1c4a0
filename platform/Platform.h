#pragma once

#include "platform/Clock.h"
#include "platform/InputDevice.h"
#include "platform/MessagePump.h"
#include "platform/Random.h"
#include "platform/ScreenCapture.h"
#include "platform/SystemServices.h"
#include "platform/WindowManager.h"

// The platform services a piece of the core is given; a backend fills it.
struct Platform {
    WindowManager& windows;
    ScreenCapture& screen;
    InputDevice& input;
    Clock& clock;
    MessagePump& pump;
    SystemServices& services;
    Random& random;
};
