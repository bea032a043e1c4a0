// bridge-vesper: the assistant on Linux under X11, in a terminal. It finds
// the browser window that shows the game, reads it every half second and,
// with AutoPlay on, plays with the mouse.
// Usage: bridge-vesper [--autoplay]
#include <cstdio>
#include <cstring>

#include "app/MainDialog.h"
#include "diag/DebugLog.h"
#include "platform/x11/X11Platform.h"
#include "term/KeyCommands.h"
#include "term/RawTerminal.h"
#include "term/StopSignals.h"
#include "term/TerminalView.h"

int main(int argc, char** argv) {
    bool autoPlay = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--autoplay") != 0) {
            std::fprintf(stderr, "usage: bridge-vesper [--autoplay]\n");
            return 2;
        }
        autoPlay = true;
    }
    X11Platform platform;
    if (!platform.Ok()) {
        std::fprintf(stderr, "bridge-vesper: no X display (is DISPLAY set?)\n");
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // lines show as they come, also in a log
    PlaceDebugLogBeside(platform.services.GetModuleFileNameA());
    std::printf("bridge-vesper: keys: a AutoPlay on/off, h hint, p play the hint, q quit\n");
    TerminalView view(stdout);
    CBaseTemplateDlg dialog(platform.platform, view);
    dialog.OnInitDialog();
    CatchStopSignals();
    const RawTerminal terminal;
    KeyCommands keys(dialog, platform.loop, autoPlay);
    return platform.loop.RunMessageLoop();
}
