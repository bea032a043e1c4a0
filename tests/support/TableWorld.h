#pragma once

#include <functional>
#include <memory>
#include <string>

#include "harness/PracticeTable.h"
#include "platform/virtual/VirtualPlatform.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"

// A virtual desktop with the practice table open (zoom already reset) at
// the left, for tests of what the assistant does to the game.
struct TableWorld {
    TableWorld() {
        ResetProcessState();
        PracticeTable::Options options;
        options.startZoomed = false;
        options.left = 0;
        options.top = 60;
        table = std::make_unique<PracticeTable>(world.desktop, world.loop, options);
        world.desktop.SetForegroundWindow(table->Window());
    }
    void Show(const std::string& scene) { table->ShowScene(FindScene(scene)); }
    // Runs `action` once, `delay` ms of virtual time from now.
    void At(std::uint32_t delay, std::function<void()> action) {
        later_ = std::make_unique<OneShot>(world.loop, std::move(action));
        world.loop.SetTimer(*later_, 1, delay);
    }

    VirtualPlatform world;
    std::unique_ptr<PracticeTable> table;

private:
    struct OneShot : TimerSink {
        OneShot(MessagePump& pump, std::function<void()> action) : pump(pump), action(std::move(action)) {}
        ~OneShot() override { pump.KillTimers(*this); }
        void OnTimer(std::uintptr_t id) override {
            pump.KillTimer(*this, id);
            action();
        }
        MessagePump& pump;
        std::function<void()> action;
    };
    std::unique_ptr<OneShot> later_;
};
