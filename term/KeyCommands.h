#pragma once

#include <termios.h>

#include "app/MainDialog.h"
#include "platform/MessagePump.h"

// The keys of the terminal program, read without waiting for Enter: a
// toggles AutoPlay, h shows a hint, p plays it, q quits (as does Ctrl+C).
// AutoPlay asked for before the game is found starts once it is.
class KeyCommands : public TimerSink {
public:
    KeyCommands(CBaseTemplateDlg& dialog, MessagePump& pump, bool autoPlay);
    ~KeyCommands() override;
    KeyCommands(const KeyCommands&) = delete;
    KeyCommands& operator=(const KeyCommands&) = delete;

    void OnTimer(std::uintptr_t id) override;

private:
    CBaseTemplateDlg& dialog_;
    MessagePump& pump_;
    bool terminal_ = false;
    bool reading_ = true;
    bool autoPlayWanted_ = false;
    termios saved_{};
};
