#pragma once

#include <cstdint>

// Every wait and tick count goes through here, so tests run in virtual time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t GetTickCount() = 0;
    virtual void Sleep(std::uint32_t milliseconds) = 0;
};
