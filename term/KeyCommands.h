#pragma once

#include <termios.h>

#include "app/MainDialog.h"
#include "platform/MessagePump.h"

// The keys of the terminal program, read without waiting for Enter: a
// toggles AutoPlay, h shows a hint, p plays it, q quits (as does Ctrl+C).
// AutoPlay kept on from the command line starts once the game is found,
// and again when the game comes back after it was lost (closed, minimised,
// reloaded), until the a key takes over.
class KeyCommands : public TimerSink {
public:
    KeyCommands(CBaseTemplateDlg& dialog, MessagePump& pump, bool keepAutoPlay);
    ~KeyCommands() override;
    KeyCommands(const KeyCommands&) = delete;
    KeyCommands& operator=(const KeyCommands&) = delete;

    void OnTimer(std::uintptr_t id) override;

private:
    CBaseTemplateDlg& dialog_;
    MessagePump& pump_;
    bool terminal_ = false;
    void KeepAutoPlay();

    bool reading_ = true;
    bool keepAutoPlay_ = false;
    bool startWanted_ = false;
    bool wasOn_ = false;
    int ticks_ = 0;
    termios saved_{};
};
