#pragma once

#include "app/MainDialog.h"
#include "platform/MessagePump.h"
#include "term/AutoPlayKeeper.h"

// The keys of the terminal program, read as they are pressed every 100 ms:
// a toggles AutoPlay, h shows a hint, p plays it, q quits (as does a stop
// signal). AutoPlay asked for on the command line is kept by the keeper
// until the a key takes over.
class KeyCommands : public TimerSink {
public:
    KeyCommands(CBaseTemplateDlg& dialog, MessagePump& pump, bool keepAutoPlay);
    ~KeyCommands() override;
    KeyCommands(const KeyCommands&) = delete;
    KeyCommands& operator=(const KeyCommands&) = delete;

    void OnTimer(std::uintptr_t id) override;
    // One key, as read.
    void OnKey(char key);

private:
    CBaseTemplateDlg& dialog_;
    MessagePump& pump_;
    AutoPlayKeeper keeper_;
    bool reading_ = true;
};
