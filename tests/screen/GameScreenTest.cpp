/*
 * Tests how GameScreen finds the game window and its play area, on a virtual desktop where a
 * practice table window is drawn. Each test builds windows or opens the table, then calls
 * LocateGameArea or FindGameWindow. It then checks the screen kind, layout and anchor written into
 * the game context, and the search state that AreaSearch exposes. The fixture owns the virtual
 * world, the context the screen writes its scan into, and the table. The screen is built from the
 * world's platform and that context.
 */
#include "screen/GameScreen.h"

#include <gtest/gtest.h>

#include "harness/PracticeTable.h"
#include "image/Raster.h"
#include "platform/BrowserWindows.h"
#include "platform/virtual/VirtualPlatform.h"
#include "res/PictureTable.h"
#include "res/ReaderPictures.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"

namespace {

class GameScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs before every test, so state kept in the process by one test's search cannot carry
        // into the next.
        ResetProcessState();
    }
    // Creates a bare window on the virtual desktop. The tests use it for candidates, for a window
    // in front, and for a cover over the table.
    WindowHandle Window(const char* title, const char* className, Rect rect) {
        WindowToCreate desc;
        desc.title = title;
        desc.className = className;
        desc.rect = rect;
        return world_.desktop.CreateWindow(desc);
    }
    // The practice table with its zoom already reset.
    void OpenTable() {
        PracticeTable::Options options;
        options.startZoomed = false;
        table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, options);
    }
    void ShowTable(const std::string& scene) {
        const auto view = FindScene(scene);
        ASSERT_TRUE(view) << scene;
        table_->ShowScene(*view);
    }
    // Searches until the area is found or every phase was tried.
    bool Locate() {
        // Each call is one step of the search, so false means seven steps in a row found nothing.
        for (int tick = 0; tick < 7; ++tick) {
            if (screen_.LocateGameArea()) return true;
        }
        return false;
    }
    void Unzoom() {
        world_.desktop.SetForegroundWindow(table_->Window());
        // Presses Control, presses and releases 0, then releases Control, in that order, as Ctrl+0
        // to the table brought to the front.
        const InputRecord keys[] = {InputRecord::Key(win::kVkControl, false), InputRecord::Key(win::kVk0, false),
                                    InputRecord::Key(win::kVk0, true), InputRecord::Key(win::kVkControl, true)};
        world_.desktop.SendInput(keys, 4);
    }

    VirtualPlatform world_;
    GameContext game_;
    // Built from world_ and game_, so those two must be declared above it to be constructed first.
    GameScreen screen_{world_.platform, game_};
    std::unique_ptr<PracticeTable> table_;
};

TEST_F(GameScreenTest, CandidateFilter) {
    const WindowHandle tooSmall = Window("Game", browser_class::kChrome, {0, 0, 450, 600});
    const WindowHandle tooLow = Window("Game", browser_class::kChrome, {0, 0, 600, 400});
    // With 450 wide or 400 high rejected and 451 by 401 accepted, both size bounds are strict.
    const WindowHandle justRight = Window("Game", browser_class::kChrome, {0, 0, 451, 401});
    const WindowHandle skipped = Window("Explorer", "CabinetWClass", {0, 0, 800, 600});
    const WindowHandle store = Window("Microsoft Store", browser_class::kStoreApp, {0, 0, 800, 600});
    const WindowHandle untitled = Window("", browser_class::kChrome, {0, 0, 800, 600});
    const WindowHandle minimised = Window("Game", browser_class::kFirefox, {0, 0, 800, 600});
    world_.desktop.ShowWindow(minimised, win::kSwMinimize);
    const auto candidates = screen_.CandidateWindows();
    // Only one window is left: the others are dropped for size, class, an empty title or being
    // minimised.
    EXPECT_EQ(candidates, std::vector<WindowHandle>{justRight});
    (void)tooSmall, (void)tooLow, (void)skipped, (void)store, (void)untitled;
}

TEST_F(GameScreenTest, ZoomIsResetOnceWhenTheNewWindowHasBeenInFront) {
    // Default options leave the table zoomed, unlike OpenTable.
    table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, PracticeTable::Options{});
    world_.desktop.SetForegroundWindow(table_->Window());
    EXPECT_FALSE(screen_.LocateGameArea());  // zoomed: nothing matches, and too early to reset
    EXPECT_TRUE(table_->Zoomed());
    // Advancing the virtual clock counts the table as having been in front long enough, so the
    // next call resets the zoom and clears the pending flag.
    world_.loop.Sleep(3000);
    screen_.LocateGameArea();
    EXPECT_FALSE(table_->Zoomed());
    EXPECT_FALSE(screen_.AreaSearch().ZoomResetPending);
    EXPECT_TRUE(Locate());
    EXPECT_EQ(static_cast<int>(game_.scan.Kind), 11);
}

TEST_F(GameScreenTest, NoZoomResetWhileAnotherWindowIsInFront) {
    table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, PracticeTable::Options{});
    // The table never comes to the front, so even after five seconds the reset stays pending and
    // the zoom untouched.
    world_.desktop.SetForegroundWindow(Window("Notes", "Notepad", {0, 0, 100, 100}));
    screen_.LocateGameArea();
    world_.loop.Sleep(5000);
    screen_.LocateGameArea();
    EXPECT_TRUE(table_->Zoomed());
    EXPECT_TRUE(screen_.AreaSearch().ZoomResetPending);
}

TEST_F(GameScreenTest, EveryScreenKindAndLayoutIsRecognised) {
    OpenTable();
    for (const std::string& name : SceneNames()) {
        const auto view = FindScene(name);
        ASSERT_TRUE(view);
        table_->ShowScene(*view);
        // The drawn scene gives the kind, layout and anchor the search must report for that scene.
        const ScreenTruth truth = DrawTableScreen(*view).truth;
        ASSERT_TRUE(Locate()) << name;
        EXPECT_EQ(game_.scan.Kind, truth.screenKind) << name;
        EXPECT_EQ(game_.scan.PlusLayout, truth.plusLayout) << name;
        EXPECT_EQ(screen_.Anchor(), (Point{truth.anchorX, truth.anchorY})) << name;
    }
}

TEST_F(GameScreenTest, PhasesAndAreaLock) {
    OpenTable();
    ShowTable("play-13-a");
    ASSERT_TRUE(Locate());
    EXPECT_TRUE(screen_.AreaSearch().AreaLocked);
    EXPECT_TRUE(screen_.LocateGameArea());
    // Once the area is locked, later calls report phase 7.
    EXPECT_EQ(screen_.AreaSearch().AreaSearchPhase, 7);
    // A pure move keeps the lock: coordinates are window-relative.
    Rect r;
    world_.desktop.GetWindowRect(table_->Window(), r);
    world_.desktop.MoveWindow(table_->Window(), Rect{r.left + 40, r.top + 20, r.right + 40, r.bottom + 20});
    EXPECT_TRUE(screen_.LocateGameArea());
    EXPECT_EQ(screen_.AreaSearch().AreaSearchPhase, 7);
    // A one-pixel resize unlocks before the phase is chosen: phase 1 at once.
    world_.desktop.MoveWindow(table_->Window(), Rect{r.left + 40, r.top + 20, r.right + 41, r.bottom + 20});
    screen_.LocateGameArea();
    EXPECT_EQ(screen_.AreaSearch().AreaSearchPhase, 1);
    EXPECT_TRUE(screen_.AreaSearch().AreaLocked);  // the anchor lies in the top-left quarter
}

// A pack handed to the reader replaces the pictures it searched for before
// at once, though it had them loaded; handing none puts the embedded back.
TEST_F(GameScreenTest, APackHandedInIsSearchedForAtOnce) {
    OpenTable();
    ShowTable("play-13-a");
    ASSERT_TRUE(Locate());
    std::map<int, DibImage> inverted;
    for (const ReaderPicture& r : ReaderPictures()) {
        DibImage picture;
        ASSERT_TRUE(LoadEmbeddedPicture(r.id, picture));
        // Inverting every pixel with XOR 0xFFFFFF keeps each picture's size but changes every
        // colour, so the pack's pictures no longer match the table.
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) RasterPut(picture, x, y, RasterGet(picture, x, y) ^ 0xFFFFFF);
        inverted[r.id] = picture;
    }
    screen_.UsePack(std::make_shared<const ReaderPieces>(inverted, std::map<int, std::uint32_t>{}, 100), nullptr);
    // Drops the lock so the next search must match the pack's pictures, not reuse the area found
    // before.
    screen_.UnlockArea();
    EXPECT_FALSE(Locate());
    screen_.UsePack(nullptr, nullptr);
    EXPECT_TRUE(Locate());
}

TEST_F(GameScreenTest, OffsetAnchorOfTheResultsScreen) {
    OpenTable();
    ShowTable("results-won");
    ASSERT_TRUE(Locate());
    // On this screen the point found lies 122 pixels left of and 6 above the anchor, yet Anchor
    // still reports the usual anchor.
    EXPECT_EQ(screen_.AreaSearch().LastAreaPoint, (Point{kAnchorX - 122, kAnchorY - 6}));
    EXPECT_EQ(screen_.Anchor(), (Point{kAnchorX, kAnchorY}));
}

TEST_F(GameScreenTest, ACoveredGameWindowIsLetGo) {
    OpenTable();
    ShowTable("play-13-a");
    ASSERT_TRUE(Locate());
    ASSERT_TRUE(screen_.FindGameWindow());
    EXPECT_EQ(screen_.AreaSearch().RememberedGameWindow, table_->Window());
    // Unconfirmed again (as after the window was hidden), now with another
    // window over the anchor's pixel: the game is not taken.
    screen_.ForgetGameWindow();
    Rect r;
    world_.desktop.GetWindowRect(table_->Window(), r);
    // A 40-pixel square centred on the anchor's pixel in screen coordinates, that is, the window's
    // corner plus the anchor offset.
    const WindowHandle cover = Window("Cover", "Notepad", {r.left + kAnchorX - 20, r.top + kAnchorY - 20, r.left + kAnchorX + 20, r.top + kAnchorY + 20});
    EXPECT_FALSE(screen_.FindGameWindow());
    // A window that is not confirmed is also not remembered: the handle goes back to 0.
    EXPECT_EQ(screen_.AreaSearch().RememberedGameWindow, 0u);
    world_.desktop.DestroyWindow(cover);
    // With the cover destroyed, the same table is confirmed again.
    EXPECT_TRUE(screen_.FindGameWindow());
}

TEST_F(GameScreenTest, HeldButtonSkipsTheSearch) {
    OpenTable();
    ShowTable("play-13-a");
    ASSERT_TRUE(Locate());
    const int phase = screen_.AreaSearch().AreaSearchPhase;
    world_.desktop.SetUserButton(win::kVkLButton, true);
    // While the left button is held, the kind checked below stays 0 and the phase is unchanged, so
    // no new search ran.
    EXPECT_TRUE(screen_.LocateGameArea());  // the previous lock
    EXPECT_EQ(static_cast<int>(game_.scan.Kind), 0);
    EXPECT_EQ(screen_.AreaSearch().AreaSearchPhase, phase);
    // Swapped buttons: the primary is the right one.
    world_.desktop.SetSwapButtons(true);
    EXPECT_FALSE(screen_.IsPrimaryButtonDown());
    EXPECT_TRUE(screen_.IsPrimaryButtonDown(true));
}

TEST_F(GameScreenTest, Anchor287AndElementRects) {
    OpenTable();
    ShowTable("play-13-a");
    ASSERT_TRUE(Locate());
    const auto& rects = screen_.SearchAreas();
    // Entry 0 is the fixed box {0, 10, 0, 10}, not placed from the anchor. Entry 53 and seat area
    // 3 are offsets from the anchor.
    EXPECT_EQ(rects[0], (ElementRect{0, 10, 0, 10}));
    EXPECT_EQ(rects[53], (ElementRect{kAnchorX - 340, kAnchorY - 224, kAnchorX + 65, kAnchorY - 142}));
    EXPECT_EQ(screen_.SeatNumberAreas()[3], (ElementRect{kAnchorX + 99, kAnchorY + 244, kAnchorX + 228, kAnchorY + 252}));
}

}  // namespace
