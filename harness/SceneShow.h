#pragma once

#include <memory>

#include "harness/PracticeTable.h"
#include "platform/Platform.h"
#include "platform/virtual/VirtualPlatform.h"
#include "sim/PracticeGame.h"
#include "sim/TableLook.h"

// A table that puts scenes in front of a reader: the practice table on a
// virtual desktop, or its drawn page in a real browser.
class SceneShow {
public:
    virtual ~SceneShow() = default;
    // What a reader reads the shown scene through.
    virtual const Platform& ReaderPlatform() = 0;
    // Puts the scene on the screen; false when it could not be shown.
    virtual bool Show(const GameView& scene) = 0;
};

// The practice table's window on a virtual desktop of its own.
class VirtualSceneShow : public SceneShow {
public:
    // The table drawn in `look` at a display scale, in percent.
    explicit VirtualSceneShow(std::shared_ptr<const TableLook> look, int scalePercent = 100);
    const Platform& ReaderPlatform() override { return world_.platform; }
    bool Show(const GameView& scene) override;

private:
    VirtualPlatform world_;  // a screen that holds the table at its scale
    std::unique_ptr<PracticeTable> table_;
};
