#pragma once

#include "platform/Platform.h"
#include "platform/virtual/VirtualDesktop.h"
#include "platform/virtual/VirtualMessageLoop.h"
#include "platform/virtual/VirtualServices.h"

// One virtual world: desktop, virtual time, services and random numbers
// from a seed, and the Platform view of them that the core is given.
struct VirtualPlatform {
    explicit VirtualPlatform(int width = 1280, int height = 1024, std::uint32_t seed = 1)
        : desktop(width, height), random(seed) {}

    VirtualDesktop desktop;
    VirtualMessageLoop loop;
    VirtualServices services;
    SeededRandom random;
    Platform platform{desktop, desktop, desktop, loop, loop, services, random};
};
