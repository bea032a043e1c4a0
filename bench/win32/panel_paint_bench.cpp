// panel-paint-bench.exe: how long the hint panel takes to paint on Windows
// (under Wine here), with the busiest plan of the practice table's scenes.
// Google Benchmark has no Windows build in the package archive, so this
// times the paints itself: 20 paints, each made synchronous by UpdateWindow,
// the median printed.
// The virtual desktop's headers come before <windows.h>, whose CreateWindow
// macro would rename the desktop's own.
#include "harness/PracticeTable.h"
#include "platform/virtual/VirtualPlatform.h"
#include "screen/GameScreen.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/VesperDisplay.h"
#include "ui/DisplayPanel.h"

namespace {

constexpr int kPaints = 20;

// The scene whose panel draws the most pictures, read as the program reads it.
std::string BusiestState(std::string& sceneName, std::size_t& pictures, GameContext& busiestGame) {
    std::string busiest;
    pictures = 0;
    for (const std::string& name : SceneNames()) {
        ResetProcessState();
        VirtualPlatform world;
        PracticeTable::Options options;
        options.startZoomed = false;
        PracticeTable table(world.desktop, world.loop, options);
        world.desktop.SetForegroundWindow(table.Window());
        table.ShowScene(FindScene(name));
        GameContext game;
        GameScreen screen(world.platform, game);
        std::string state;
        for (int tick = 0; tick < 8 && !screen.HasGameArea(); ++tick) state = screen.ScanScreen();
        state = screen.ScanScreen();
        VesperDisplay display;
        display.SetState(state, game);
        const PanelPlan plan = display.Paint();
        const auto count = static_cast<std::size_t>(
            std::count_if(plan.begin(), plan.end(), [](const PanelItem& item) { return item.picture != 0; }));
        if (count > pictures) {
            pictures = count;
            busiest = state;
            busiestGame = game;
            sceneName = name;
        }
    }
    return busiest;
}

}  // namespace

int main() {
    std::string scene;
    std::size_t pictures = 0;
    GameContext game;
    const std::string state = BusiestState(scene, pictures, game);
    HWND window = CreateWindowExA(0, "STATIC", "panel", WS_POPUP | WS_VISIBLE, 10, 10, kPanelWidth, kPanelHeight,
                                  nullptr, nullptr, nullptr, nullptr);
    DisplayPanel panel;
    panel.Subclass(window);
    panel.SetState(state, game);
    UpdateWindow(window);
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int i = 0; i < kPaints; ++i) {
        InvalidateRect(window, nullptr, FALSE);
        QueryPerformanceCounter(&start);
        UpdateWindow(window);
        QueryPerformanceCounter(&end);
        times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                        static_cast<double>(frequency.QuadPart));
    }
    std::sort(times.begin(), times.end());
    std::printf("panel-paint-bench: scene %s, %zu pictures a paint, %d paints: median %.2f ms, fastest %.2f ms, "
                "slowest %.2f ms\n",
                scene.c_str(), pictures, kPaints, times[kPaints / 2], times.front(), times.back());
    DestroyWindow(window);
    return 0;
}
