// BridgeVesper.exe: the main dialog, run modally; the process ends with it.
#include <windows.h>
#include <commctrl.h>

#include "diag/DebugLog.h"
#include "platform/win32/Win32Platform.h"
#include "ui/MainWindow.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // As the manifest says, for systems that read only the call: window
    // rectangles, captures and mouse input all in physical pixels.
    if (!SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) SetProcessDPIAware();
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    Win32Platform platform;
    PlaceDebugLogBeside(platform.services.GetModuleFileNameA());
    MainWindow window(platform);
    window.Run();
    return 0;
}
