#pragma once

#include <termios.h>

// The terminal on standard input, for the program's life, hands over each
// key as it is pressed, without echo; it is put back as it was at the end.
// Input that is no terminal is left alone.
class RawTerminal {
public:
    RawTerminal();
    ~RawTerminal();
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

private:
    bool terminal_ = false;
    termios saved_{};
};
