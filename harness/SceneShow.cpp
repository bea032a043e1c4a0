/*
 * Sets up a virtual desktop sized for the display scale and sends the reader's log and dump output
 * to a temporary scratch folder. The practice table, not zoomed, is placed on that desktop, and
 * scenes are shown by handing them to it.
 */
#include "harness/SceneShow.h"

#include <filesystem>

#include "diag/DebugLog.h"

VirtualSceneShow::VirtualSceneShow(std::shared_ptr<const TableLook> look, int scalePercent)
    : world_(ScreenForScale(scalePercent).x, ScreenForScale(scalePercent).y) {
    // The reader's log and dump files go to a scratch folder.
    const auto scratch = std::filesystem::temp_directory_path() / "learn-glyphs";
    std::filesystem::create_directories(scratch);
    g_debugLog.path = (scratch / "DebugLog.txt").string();
    world_.services = VirtualServices((scratch / "Release" / "learn-glyphs").string());
    PracticeTable::Options options;
    options.startZoomed = false;
    options.look = std::move(look);
    options.scalePercent = scalePercent;
    table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, options);
}

bool VirtualSceneShow::Show(const GameView& scene) {
    table_->ShowScene(scene);
    // Showing on the virtual table is reported as always succeeding.
    return true;
}
