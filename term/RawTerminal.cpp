/*
 * Puts standard input into unechoed key-at-a-time mode for the object's life and puts the saved
 * settings back when it is destroyed.
 */
#include "term/RawTerminal.h"

#include <unistd.h>

RawTerminal::RawTerminal() {
    terminal_ = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_) == 0;
    if (!terminal_) return;
    termios keys = saved_;
    keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    tcsetattr(STDIN_FILENO, TCSANOW, &keys);
}

RawTerminal::~RawTerminal() {
    if (terminal_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
}
