#pragma once

#include "platform/Platform.h"
#include "platform/virtual/VirtualDesktop.h"
#include "platform/virtual/VirtualMessageLoop.h"
#include "platform/virtual/VirtualServices.h"

// One virtual world: desktop, virtual time and services, and the Platform
// view of them that the core is given.
struct VirtualPlatform {
    explicit VirtualPlatform(int width = 1280, int height = 1024) : desktop(width, height) {}

    VirtualDesktop desktop;
    VirtualMessageLoop loop;
    VirtualServices services;
    Platform platform{desktop, desktop, desktop, loop, loop, services};
};
