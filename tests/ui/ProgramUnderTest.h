#pragma once

// BridgeVesper.exe started in a folder of its own for a test, and the
// helpers that find its windows and read them from outside.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "harness/RealInput.h"
#include "tests/support/TempDir.h"

inline constexpr const char* kMainTitle = "Bridge Vesper 1.1 - Pogo version";

inline POINT PointerRest() { return POINT{2, GetSystemMetrics(SM_CYSCREEN) - 2}; }

// Asked of the window itself: another process's edit box keeps its text to itself.
inline std::string TextOf(HWND window) {
    char text[256] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// A visible top-level window of the process with this title, other than `besides`.
inline HWND FindProcessWindow(DWORD process, const char* title, HWND besides = nullptr) {
    struct Search {
        DWORD process;
        const char* title;
        HWND besides;
        HWND found;
    } search{process, title, besides, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s.process || window == s.besides || !IsWindowVisible(window) || TextOf(window) != s.title) {
                return TRUE;
            }
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

inline HWND VisibleWindowOfClass(const char* className) {
    HWND window = FindWindowA(className, nullptr);
    return window && IsWindowVisible(window) ? window : nullptr;
}

// BridgeVesper.exe in a folder of its own with the given settings file.
class Program {
public:
    explicit Program(const std::string& ini, bool unwritable = false) {
        char self[MAX_PATH];
        GetModuleFileNameA(nullptr, self, sizeof self);
        const std::string exe = dir_.File("BridgeVesper.exe");
        EXPECT_TRUE(CopyFileA((std::filesystem::path(self).parent_path() / "BridgeVesper.exe").string().c_str(),
                              exe.c_str(), FALSE));
        std::ofstream(Ini(), std::ios::binary) << ini;
        // The settings are written beside the old file first: make that impossible.
        if (unwritable) std::filesystem::create_directory(Ini() + ".new");
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        std::string commandLine = "\"" + exe + "\"";
        EXPECT_TRUE(CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                   dir_.Path().string().c_str(), &startup, &process_));
        EXPECT_TRUE(WaitFor([&] { return (main_ = FindProcessWindow(process_.dwProcessId, kMainTitle)) != nullptr; },
                            20000));
        EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(main_) != FALSE; }, 5000));
    }
    ~Program() {
        PostMessageA(main_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    std::string Ini() const { return dir_.File("Tarnlo.ini"); }
    std::string Folder() const { return dir_.Path().string(); }
    HWND Main() const { return main_; }
    DWORD Id() const { return process_.dwProcessId; }

private:
    TempDir dir_;
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

