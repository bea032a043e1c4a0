#pragma once

// The window classes of the browsers the game is played in, as Windows
// names them: the reader's rules, the practice table's hosts and the
// drivers that look for them all take them from here.
namespace browser_class {
inline constexpr const char* kInternetExplorer = "IEFrame";
inline constexpr const char* kChrome = "Chrome_WidgetWin_1";  // Chrome, Chromium, Edge, Opera
inline constexpr const char* kFirefox = "MozillaWindowClass";
inline constexpr const char* kAll[] = {kInternetExplorer, kChrome, kFirefox};
// The frame of Windows' store apps: a browser when Edge is inside it.
inline constexpr const char* kStoreApp = "ApplicationFrameWindow";
inline constexpr const char* kEdgeTitle = "Microsoft Edge";
}  // namespace browser_class
