// Drives the browser end-to-end run once Chromium shows the practice
// table's page (drawn at the display scale --scale gives): zooms the page in
// as a user may have left it, starts the
// assistant with AutoPlay on, waits for the deals, stops it and checks the
// run against the table's records. Its last line:
//   browser-demo: deals N, matches M/M', won W/W', tokens K/K', clicks-outside C, zoom-reset yes|no, wall R s
// With --faults, once the first deal is over, the browser is minimised and
// restored, moved, and its page reloaded, while the assistant plays on.
// Usage: browser-demo-driver --table DIR --app PATH --deals N [--timeout S] [--faults]
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "harness/TableRecords.h"
#include "harness/ToolOptions.h"
#include "platform/x11/X11Platform.h"

extern char** environ;

namespace {

using WallClock = std::chrono::steady_clock;

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}


bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = WallClock::now() + limit;
    while (!done()) {
        if (WallClock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return true;
}

WindowHandle FindPage(X11WindowManager& windows) {
    for (WindowHandle window : windows.EnumWindows()) {
        if (windows.GetWindowTextA(window).rfind("Bridge - Pogo Games", 0) == 0) return window;
    }
    return 0;
}

void PressKeys(X11Input& input, std::initializer_list<int> keys) {
    std::vector<InputRecord> records;
    for (int vk : keys) records.push_back(InputRecord::Key(vk, false));
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) records.push_back(InputRecord::Key(*it, true));
    input.SendInput(records.data(), records.size());
}

// The page's zoom a "zoom R" line reports: its device pixel ratio is the
// zoom times the display's scale.
double ZoomOf(const std::string& line, int scalePercent) { return std::stod(line.substr(5)) * 100 / scalePercent; }

// The page's zooms in order and whether it went above 1 and back to 1
// before the first press reached the table.
bool ZoomResetBeforePress(const std::string& pageLog, int scalePercent) {
    bool zoomedIn = false, reset = false;
    for (const std::string& line : Lines(pageLog)) {
        if (line == "press") return reset;
        if (line.rfind("zoom ", 0) != 0) continue;
        const double zoom = ZoomOf(line, scalePercent);
        if (zoom > 1.001) zoomedIn = true;
        if (zoomedIn && zoom > 0.999 && zoom < 1.001) reset = true;
    }
    return false;
}

bool ZoomedIn(const std::string& pageLog, int scalePercent) {
    const std::vector<std::string> lines = Lines(pageLog);
    return !lines.empty() && lines.back().rfind("zoom ", 0) == 0 && ZoomOf(lines.back(), scalePercent) > 1.001;
}

// The last value the assistant printed for a line such as "Matches: 3".
int Printed(const std::string& appLog, const std::string& label) {
    int value = -1;
    for (const std::string& line : Lines(appLog)) {
        const std::size_t at = line.find("] " + label + ": ");
        if (at != std::string::npos) value = std::stoi(line.substr(at + label.size() + 4));
    }
    return value;
}

// What a user may do to the browser in the middle of a game.
void Disturb(X11Platform& x, WindowHandle page) {
    std::printf("driver: minimising the browser for 5 s\n");
    x.windows.ShowWindow(page, win::kSwMinimize);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    x.windows.ShowWindow(page, win::kSwRestore);
    x.windows.SetForegroundWindow(page);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::printf("driver: moving the browser 60 pixels right and 40 down\n");
    Rect r;
    x.windows.GetWindowRect(page, r);
    x.windows.SetWindowPos(page, win::kHwndTop, r.left + 60, r.top + 40, 0, 0, win::kSwpNoSize);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    std::printf("driver: reloading the page\n");
    x.windows.SetForegroundWindow(page);
    PressKeys(x.input, {win::kVkControl, 'R'});
}

}  // namespace

int main(int argc, char** argv) {
    std::string table, app;
    int deals = 1, timeout = 900, scalePercent = 100;
    bool faults = false;
    if (!ToolOptions()
             .Text("--table", table)
             .Text("--app", app)
             .Number("--deals", deals)
             .Number("--timeout", timeout)
             .Flag("--faults", faults)
             .Scale("--scale", scalePercent)
             .Parse(argc, argv) ||
        table.empty() || app.empty() || deals < 1) {
        std::fprintf(stderr, "usage: browser-demo-driver --table DIR --app PATH --deals N [--timeout S] [--faults] [--scale R]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto started = WallClock::now();
    X11Platform x;
    if (!x.Ok()) {
        std::fprintf(stderr, "driver: no X display\n");
        return 1;
    }
    WindowHandle page = 0;
    if (!WaitUntil([&] { return (page = FindPage(x.windows)) != 0; }, std::chrono::seconds(90))) {
        std::fprintf(stderr, "driver: no browser window showing the table\n");
        return 1;
    }
    std::printf("driver: the page is up in \"%s\" (%s)\n", x.windows.GetWindowTextA(page).c_str(), x.windows.GetClassNameA(page).c_str());
    // As a user may have left the page: zoomed in twice.
    const std::string pageLog = table + "/page.txt";
    x.windows.SetForegroundWindow(page);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PressKeys(x.input, {win::kVkControl, 0xBB});
    PressKeys(x.input, {win::kVkControl, 0xBB});
    if (!WaitUntil([&] { return ZoomedIn(pageLog, scalePercent); }, std::chrono::seconds(20))) {
        std::fprintf(stderr, "driver: the page did not zoom in\n");
        return 1;
    }
    std::printf("driver: %s\n", Lines(pageLog).back().c_str());

    const std::string appLog = table + "/app.log";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, appLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = app, flag = "--autoplay";
    char* appArgv[] = {program.data(), flag.data(), nullptr};
    pid_t assistant = 0;
    if (posix_spawn(&assistant, app.c_str(), &files, nullptr, appArgv, environ) != 0) {
        std::fprintf(stderr, "driver: cannot start %s\n", app.c_str());
        return 1;
    }
    if (faults && deals > 1 &&
        WaitUntil([&] { return ReadTruth(table)["deals"] >= 1; }, std::chrono::seconds(timeout))) {
        Disturb(x, page);
    }
    const bool played = WaitUntil([&] { return ReadTruth(table)["deals"] >= deals; }, std::chrono::seconds(timeout));
    // The assistant counts a match once it has read its results screen.
    WaitUntil([&] { return Printed(appLog, "Matches") >= ReadTruth(table)["matches"]; }, std::chrono::seconds(30));
    kill(assistant, SIGTERM);
    waitpid(assistant, nullptr, 0);

    std::map<std::string, int> truth = ReadTruth(table);
    int outside = 0;
    for (const RecordedClick& click : ReadClicks(table)) outside += !click.hit;
    const int matches = std::max(Printed(appLog, "Matches"), 0), won = std::max(Printed(appLog, "Won"), 0),
              tokens = std::max(Printed(appLog, "Tokens"), 0);
    const bool reset = ZoomResetBeforePress(pageLog, scalePercent);
    const long wall = std::chrono::duration_cast<std::chrono::seconds>(WallClock::now() - started).count();
    std::printf("browser-demo: deals %d, matches %d/%d, won %d/%d, tokens %d/%d, clicks-outside %d, zoom-reset %s, wall %ld s\n",
                truth["deals"], matches, truth["matches"], won, truth["won"], tokens, truth["tokens"], outside,
                reset ? "yes" : "no", wall);
    const bool passed = played && outside == 0 && reset && matches == truth["matches"] && won == truth["won"] &&
                        tokens == truth["tokens"];
    return passed ? 0 : 1;
}
