/*
 * Gives WindowManager its default browser test and resolution, which backends may override.
 */
#include "platform/WindowManager.h"

#include <algorithm>
#include <cctype>

#include "platform/BrowserWindows.h"

namespace {

bool ContainsIgnoringCase(const std::string& text, const std::string& word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

}  // namespace

bool WindowManager::IsBrowserWindow(WindowHandle window) {
    // Class names match as substrings of their first 100 characters. A store-app frame counts only
    // when some descendant's title contains the Edge title, in any case.
    const std::string className = GetClassNameA(window).substr(0, 100);
    for (const char* browser : browser_class::kAll) {
        if (className.find(browser) != std::string::npos) return true;
    }
    if (className.find(browser_class::kStoreApp) == std::string::npos) return false;
    for (WindowHandle child : EnumChildWindows(window)) {
        if (ContainsIgnoringCase(GetWindowTextA(child), browser_class::kEdgeTitle)) return true;
    }
    return false;
}

// A backend that does not override this reports every window at 100 %.
unsigned WindowManager::GetDpiForWindow(WindowHandle) { return kDefaultDpi; }
