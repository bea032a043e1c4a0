// package-check.exe: what the release's zip must do on a user's machine.
//   --version EXE   prints the program's version from its version resource
//   --start FOLDER  starts FOLDER\BridgeVesper.exe as a user would, sees its
//                   window, opens the options dialog from the menu, presses
//                   OK and sees Tarnlo.ini written beside the program, then
//                   closes it; its last line says whether all of that held
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "harness/RealInput.h"

namespace {

// Both windows are found by the standard dialog class "#32770" and an exact title, so a changed
// caption makes a window count as missing.
constexpr const char* kMainTitle = "Bridge Vesper 1.1 - Pogo version";
constexpr const char* kOptionsTitle = "Program options";
// Handed to each click helper below along with the place to click.
constexpr POINT kPointerRest{5, 5};

// "1.1.0.0" from the fixed file information.
std::string Version(const std::string& exe) {
    DWORD ignored = 0;
    // The size call gives 0 when the file has no version resource or cannot be read; the test
    // below catches that before the empty buffer is used, and the empty result makes main exit
    // with 1.
    const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    std::vector<char> data(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoA(exe.c_str(), 0, size, data.data()) ||
        !VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&info), &length) || !info) {
        return "";
    }
    return std::to_string(HIWORD(info->dwFileVersionMS)) + "." + std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
           std::to_string(HIWORD(info->dwFileVersionLS)) + "." + std::to_string(LOWORD(info->dwFileVersionLS));
}

// Collects failures without stopping: each false Expect prints one "problem:" line and counts it,
// so one run lists every failed step and the verdict rests only on the count.
struct Check {
    int problems = 0;
    void Expect(bool ok, const char* problem) {
        if (ok) return;
        ++problems;
        std::printf("problem: %s\n", problem);
    }
};

int Start(const std::string& folder) {
    Check check;
    const std::string exe = folder + "\\BridgeVesper.exe", ini = folder + "\\Tarnlo.ini";
    // OK must create the settings file itself; if one were already there, the check after the
    // click would pass without proving anything.
    check.Expect(!std::filesystem::exists(ini), "the unpacked folder already holds a settings file");
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // Quoted so a folder with spaces stays one argument; CreateProcessA may write to the command
    // line, so it gets a string's buffer, and the working directory is the unpacked folder.
    std::string commandLine = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        std::printf("problem: BridgeVesper.exe does not start\npackage-check: started no\n");
        return 1;
    }
    HWND main = nullptr;
    // The lambda keeps each handle it finds, so main can be set even if the window never became
    // visible, and the steps below then still run.
    check.Expect(WaitFor([&] { return (main = FindWindowA("#32770", kMainTitle)) && IsWindowVisible(main); }, 30000),
                 "no window");
    HWND options = nullptr;
    if (main) {
        // A second passes before the menu is clicked.
        PumpFor(1000);
        check.Expect(ClickMenuThenFirstItem(main, 20, kPointerRest), "the Options menu did not open");
        check.Expect(WaitFor([&] { return (options = FindWindowA("#32770", kOptionsTitle)) != nullptr; }, 5000),
                     "the options dialog did not open");
    }
    // Without the options dialog the OK click and the file check are skipped; closing and waiting
    // below still happen.
    if (options) {
        PumpFor(300);
        ClickAt(CentreOf(GetDlgItem(options, IDOK)), kPointerRest);
        check.Expect(WaitFor([&] { return std::filesystem::exists(ini); }, 5000), "OK wrote no Tarnlo.ini beside it");
    }
    // Posted, not sent, so the check never blocks on the program's own message loop.
    if (main) PostMessageA(main, WM_CLOSE, 0, 0);
    check.Expect(WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0, "it did not end with its window");
    // A program still running after the 10-second wait is terminated with code 1, so no copy
    // outlives the check.
    if (WaitForSingleObject(process.hProcess, 0) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // The last line and the exit code agree: "yes" and 0 only when no Expect failed.
    std::printf("package-check: started %s\n", check.problems == 0 ? "yes" : "no");
    return check.problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Only exactly two arguments select a mode; any other count reaches the usage line and exit
    // code 2.
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode == "--version") {
        const std::string version = Version(argv[2]);
        if (version.empty()) return 1;
        std::printf("%s\n", version.c_str());
        return 0;
    }
    if (mode == "--start") return Start(argv[2]);
    std::fprintf(stderr, "usage: package-check --version EXE | --start FOLDER\n");
    return 2;
}
