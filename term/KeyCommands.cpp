/*
 * Turns terminal keys into dialog commands on a 100 ms timer. Each tick first checks for a stop
 * signal and ends the loop, then lets the AutoPlay keeper act, then reads every waiting byte
 * without blocking. The constructor sets the timer and the destructor kills it.
 */
#include "term/KeyCommands.h"

#include <poll.h>
#include <unistd.h>

#include <cstdio>

#include "term/StopSignals.h"

namespace {

constexpr std::uintptr_t kKeyTimer = 1;
constexpr std::uint32_t kKeyPeriod = 100;

}  // namespace

KeyCommands::KeyCommands(CBaseTemplateDlg& dialog, MessagePump& pump, bool keepAutoPlay)
    : dialog_(dialog), pump_(pump), keeper_(dialog, keepAutoPlay) {
    pump_.SetTimer(*this, kKeyTimer, kKeyPeriod);
}

KeyCommands::~KeyCommands() { pump_.KillTimers(*this); }

void KeyCommands::OnTimer(std::uintptr_t) {
    if (StopRequested()) {
        pump_.PostQuitMessage(0);
        return;
    }
    keeper_.Tick();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (reading_ && poll(&input, 1, 0) > 0) {
        char key = 0;
        // A read of zero bytes or an error stops all further reading, but later ticks still run
        // the stop check and the keeper.
        if (read(STDIN_FILENO, &key, 1) != 1) {
            // Input closed: the program goes on until a signal ends it.
            reading_ = false;
            break;
        }
        OnKey(key);
    }
}

void KeyCommands::OnKey(char key) {
    switch (key) {
        case 'a':
            // Taken over before the toggle, so the keeper cannot switch AutoPlay back on after the
            // user turns it off.
            keeper_.UserTookOver();
            dialog_.ToggleAutoPlay();
            std::printf("bridge-vesper: AutoPlay %s\n", dialog_.IsAutoPlayOn() ? "on" : "off (or no game found yet)");
            break;
        case 'h': dialog_.ShowHint(); break;
        case 'p': dialog_.PlayHint(); break;
        case 'q': pump_.PostQuitMessage(0); break;
        default: break;
    }
}
