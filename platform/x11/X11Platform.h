#pragma once

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/posix/PosixServices.h"
#include "platform/posix/SteadyMessageLoop.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11Input.h"
#include "platform/x11/X11ScreenCapture.h"
#include "platform/x11/X11WindowManager.h"

// The platform on Linux under X11; Ok() is false without a display.
struct X11Platform {
    X11Connection connection;
    X11WindowManager windows{connection};
    X11ScreenCapture screen{connection};
    X11Input input{connection};
    SteadyMessageLoop loop;
    PosixServices services;
    TimeSeededRandom random;
    Platform platform{windows, screen, input, loop, loop, services, random};

    bool Ok() const { return connection.Ok(); }
};
