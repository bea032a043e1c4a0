/*
 * Tests WindowCapture against a virtual desktop holding one 500 x 400 window, painted green with
 * embedded picture 321 drawn at targetAt_. Most tests snapshot the window first. Searches given
 * the window handle then read that snapshot in window coordinates, while the desktop handle reads
 * the live screen in screen coordinates. Found points are the centre of the matched area, and
 * misses leave the output point unchanged.
 */
#include "recog/WindowCapture.h"

#include <gtest/gtest.h>

#include "image/Raster.h"
#include "platform/virtual/VirtualDesktop.h"
#include "recog/ColourSearch.h"
#include "recog/PictureCuts.h"
#include "res/PictureTable.h"
#include "state/ProcessState.h"

namespace {

// Half of 23, truncated, is 11: the offset from a match's corner to the point reported.
constexpr int kTestTarget = 321;  // a 23 x 23 anchor

class WindowCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        ASSERT_TRUE(LoadEmbeddedPicture(kTestTarget, target_));
        WindowToCreate desc;
        desc.title = "Game";
        desc.rect = Rect{200, 100, 700, 500};
        // The lambda reads targetAt_ each time it paints, so moving it changes later screen reads
        // but not an existing snapshot.
        desc.paint = [this](DibImage& canvas) {
            RasterFill(canvas, 0, 0, canvas.Width(), canvas.Height(), Rgb(0, 90, 0));
            RasterBlit(canvas, targetAt_.x, targetAt_.y, target_);
        };
        game_ = desktop_.CreateWindow(desc);
    }

    VirtualDesktop desktop_;
    WindowCapture capture_{desktop_, desktop_};
    DibImage target_;
    Point targetAt_{300, 250};
    WindowHandle game_ = 0;
};

TEST_F(WindowCaptureTest, SnapshotIsOnePixelLargerThanTheWindow) {
    ASSERT_TRUE(capture_.SnapshotWindow(game_));
    // The window spans 200..700 by 100..500, 500 x 400, yet the snapshot is one pixel larger each
    // way.
    EXPECT_EQ(capture_.Snapshot().Width(), 501);
    EXPECT_EQ(capture_.Snapshot().Height(), 401);
    // A failed snapshot leaves the snapshot empty rather than keeping the previous one.
    EXPECT_FALSE(capture_.SnapshotWindow(0xBAD));
    EXPECT_TRUE(capture_.Snapshot().IsEmpty());
}

TEST_F(WindowCaptureTest, WindowCapturesComeFromTheSnapshot) {
    capture_.SnapshotWindow(game_);
    targetAt_ = Point{10, 10};  // the screen changes; the snapshot does not
    Point p;
    ASSERT_TRUE(capture_.FindTemplate(game_, kTestTarget, 0, p, 250, 200, 400, 330));
    EXPECT_EQ(p, (Point{300 + 11, 250 + 11}));
    // The desktop path reads the screen as it is now, in screen coordinates.
    ASSERT_TRUE(capture_.FindTemplate(desktop_.GetDesktopWindow(), kTestTarget, 0, p, 200, 100, 300, 200));
    // Window origin 200,100 plus the moved anchor at 10,10 plus the centre offset 11.
    EXPECT_EQ(p, (Point{200 + 10 + 11, 100 + 10 + 11}));
}

TEST_F(WindowCaptureTest, FindTemplateMissesLeaveThePointAlone) {
    capture_.SnapshotWindow(game_);
    Point p{-3, -3};
    EXPECT_FALSE(capture_.FindTemplate(game_, kTestTarget, 0, p, 0, 0, 200, 200));
    EXPECT_FALSE(capture_.FindTemplate(game_, 123456, 0, p, 0, 0, 499, 399));  // no such picture
    // A 10 x 10 area cannot hold the 23 x 23 anchor.
    EXPECT_FALSE(capture_.FindTemplate(game_, kTestTarget, 0, p, 300, 250, 310, 260));  // area too small
    EXPECT_EQ(p, (Point{-3, -3}));
}

TEST_F(WindowCaptureTest, ColourSearchCountAndChecksum) {
    capture_.SnapshotWindow(game_);
    Point p;
    ASSERT_TRUE(capture_.FindColour(game_, Rgb(0, 90, 0), p, 40, 50, 60, 70, ScanMode::First,
                                    ScanOrder::Forward));
    EXPECT_EQ(p, (Point{40, 50}));
    // Both corners are inclusive: 0..9 by 0..9 is 100 pixels.
    EXPECT_EQ(capture_.CountColour(game_, Rgb(0, 90, 0), 0, 0, 9, 9, 0), 100);

    DibImage area;
    capture_.CaptureRect(game_, 300, 250, 322, 272, area);
    std::uint32_t sum = 0;
    PixelChecksum(area, sum);
    ASSERT_TRUE(capture_.MatchAreaChecksum(game_, sum, p, 300, 250, 322, 272));
    EXPECT_EQ(p, (Point{300 + 23 / 2, 250 + 23 / 2}));
    EXPECT_FALSE(capture_.MatchAreaChecksum(game_, sum + 1, p, 300, 250, 322, 272));
}

TEST_F(WindowCaptureTest, PaletteAreasMatchTheUntouchedChecksum) {
    // Replaces the snapshot with a 50 x 40 palette picture. The centre is x1 plus half the
    // inclusive width: 3 + 10/2 = 8, 4 + 10/2 = 9.
    capture_.Snapshot().Create(50, 40, 8, 0);
    Point p;
    EXPECT_TRUE(capture_.MatchAreaChecksum(game_, 0xFFFFFFFFu, p, 3, 4, 12, 13));
    EXPECT_EQ(p, (Point{8, 9}));
}

TEST_F(WindowCaptureTest, DebugFramesOnlyWhenAsked) {
    capture_.SnapshotWindow(game_);
    Point p;
    capture_.FindTemplate(game_, kTestTarget, 0, p, 250, 200, 400, 330);
    EXPECT_TRUE(desktop_.Frames().empty());
    capture_.FindTemplate(game_, kTestTarget, 0, p, 250, 200, 400, 330, true, true);
    ASSERT_EQ(desktop_.Frames().size(), 2u);
    EXPECT_EQ(desktop_.Frames()[0].pen, kAreaPen);
    EXPECT_EQ(desktop_.Frames()[1].pen, kMatchPen);
    // The match frame's left edge is the reported centre 311 minus 11.
    EXPECT_EQ(desktop_.Frames()[1].x1, 311 - 11);
}

TEST_F(WindowCaptureTest, OddRectanglesNeverFault) {
    capture_.SnapshotWindow(game_);
    Point p;
    DibImage out;
    EXPECT_TRUE(capture_.CaptureRect(game_, 5, 5, 5, 5, out));
    EXPECT_EQ(out.Width(), 1);
    // Corners given in reverse order count nothing.
    EXPECT_EQ(capture_.CountColour(game_, 0, 600, 600, 400, 400, 0), 0);
    EXPECT_FALSE(capture_.FindColour(game_, Rgb(1, 2, 3), p, -100, -100, -50, -50, ScanMode::All, ScanOrder::Forward));
    // Of the 81 x 81 area, the 21 x 21 corner inside the snapshot is green, so colour 0 is counted
    // only on the rest.
    EXPECT_EQ(capture_.CountColour(game_, 0, 480, 380, 560, 460, 0), 81 * 81 - 21 * 21);
    capture_.Snapshot().Clear();
    EXPECT_FALSE(capture_.FindTemplate(game_, kTestTarget, 0, p, 0, 0, 499, 399));
}

}  // namespace
