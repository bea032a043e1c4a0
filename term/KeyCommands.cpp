#include "term/KeyCommands.h"

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "state/AppFlags.h"

namespace {

constexpr std::uintptr_t kKeyTimer = 1;
constexpr std::uint32_t kKeyPeriod = 100;
// Looking for the game to start AutoPlay searches the whole window: once a second.
constexpr int kStartEvery = 10;

volatile std::sig_atomic_t g_stop = 0;

void OnStopSignal(int) { g_stop = 1; }

}  // namespace

KeyCommands::KeyCommands(CBaseTemplateDlg& dialog, MessagePump& pump, bool keepAutoPlay)
    : dialog_(dialog), pump_(pump), keepAutoPlay_(keepAutoPlay), startWanted_(keepAutoPlay) {
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);
    terminal_ = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_) == 0;
    if (terminal_) {
        termios keys = saved_;
        keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
        tcsetattr(STDIN_FILENO, TCSANOW, &keys);
    }
    pump_.SetTimer(*this, kKeyTimer, kKeyPeriod);
}

KeyCommands::~KeyCommands() {
    pump_.KillTimers(*this);
    if (terminal_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
}

void KeyCommands::OnTimer(std::uintptr_t) {
    if (g_stop) {
        pump_.PostQuitMessage(0);
        return;
    }
    KeepAutoPlay();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (reading_ && poll(&input, 1, 0) > 0) {
        char key = 0;
        if (read(STDIN_FILENO, &key, 1) != 1) {
            // Input closed: the program goes on until a signal ends it.
            reading_ = false;
            break;
        }
        switch (key) {
            case 'a':
                keepAutoPlay_ = startWanted_ = false;
                dialog_.ToggleAutoPlay();
                std::printf("bridge-vesper: AutoPlay %s\n", g_autoPlay ? "on" : "off (or no game found yet)");
                break;
            case 'h': dialog_.ShowHint(); break;
            case 'p': dialog_.PlayHint(); break;
            case 'q': pump_.PostQuitMessage(0); return;
            default: break;
        }
    }
    wasOn_ = g_autoPlay;
}

void KeyCommands::KeepAutoPlay() {
    // AutoPlay stops when the game window is lost; any other stop (a play
    // time limit, the button held) stays.
    if (keepAutoPlay_ && wasOn_ && !g_autoPlay && !dialog_.Screen().HasGameWindow()) {
        std::printf("bridge-vesper: the game is gone; AutoPlay starts again when it is back\n");
        startWanted_ = true;
    }
    if (startWanted_ && !g_autoPlay && ++ticks_ % kStartEvery == 0) {
        dialog_.ToggleAutoPlay();
        if (g_autoPlay) std::printf("bridge-vesper: AutoPlay on\n");
    }
    startWanted_ = startWanted_ && !g_autoPlay;
}
