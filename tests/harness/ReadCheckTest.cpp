#include "harness/ReadCheck.h"

#include <gtest/gtest.h>

#include "harness/SceneShow.h"
#include "harness/TableCapture.h"
#include "image/Raster.h"
#include "res/PictureIds.h"
#include "sim/SceneCatalogue.h"
#include "tools/learnglyphs/GlyphLearner.h"

namespace {

// Every awkward case, twice over, on scenes of the run's own choosing.
TEST(ReadCheck, EveryCaseReadsAsTheTruth) {
    ReadCheck check;
    const int cases = static_cast<int>(Awkward::Count);
    for (int index = 0; index < 2 * cases; ++index) {
        const Awkward how = ReadCheckCase(index);
        for (const std::string& line : check.Check(ReadCheckScene(3, index), how)) {
            ADD_FAILURE() << "scene " << index << " (" << AwkwardName(how) << "): " << line;
        }
    }
}

// A reader that sees nothing must be reported, not waved through.
TEST(ReadCheck, ReportsAScreenItCannotRead) {
    ReadCheck check;
    GameView scene = ReadCheckScene(3, 0);
    scene.anchorId = 0;  // no anchor picture: the game area cannot be found
    EXPECT_FALSE(check.Check(scene, Awkward::None).empty());
}

// A card read as another card is told from one read as unknown: the first
// is the misread nobody would notice.
TEST(ReadCheck, TheRunCountsCardsReadAsAnotherCard) {
    ReadCheckRun run;
    run.Add("scene 0", {"HandCards 3: read KS, truth QS", "TableCards 1: read , truth AD", "HandCards 4: read .S, truth 4S",
                        "TrumpSuit: read H, truth S"});
    run.Add("scene 1", {});
    run.Add("scene 2", {"TableCards 0: read 7C, truth "});
    EXPECT_EQ(run.scenes, 3);
    EXPECT_EQ(run.mismatched, 2);
    EXPECT_EQ(run.otherCards, 2);
    EXPECT_EQ(run.byField, (std::map<std::string, int>{{"HandCards", 2}, {"TableCards", 2}, {"TrumpSuit", 1}}));
}

// A pack captured from the table's screens reads every case as the
// embedded set does; the same pack with one anchor spoiled loses that
// screen kind, so the reader does compare with the pack.
TEST(ReadCheck, ReadsWithAPackCapturedFromTheScreens) {
    PackCapture capture;
    CaptureFromTable(capture, nullptr, 1, 20);
    PicturePack pack = capture.Pack();
    ASSERT_EQ(pack.checksums.size(), 2u);
    ASSERT_TRUE(pack.pictures.count(picture::kAnchorRedEdge));

    ReadCheck check;
    check.UsePack(pack);
    const int cases = static_cast<int>(Awkward::Count);
    for (int index = 0; index < cases; ++index) {
        for (const std::string& line : check.Check(ReadCheckScene(5, index), ReadCheckCase(index))) {
            ADD_FAILURE() << "scene " << index << ": " << line;
        }
    }
    const auto scene = FindView([](const GameView& v) { return v.anchorId == picture::kAnchorRedEdge; }, false, 1, 300);
    ASSERT_TRUE(scene);
    EXPECT_TRUE(check.Check(*scene, Awkward::None).empty());
    DibImage& anchor = pack.pictures.at(picture::kAnchorRedEdge);
    RasterFill(anchor, 0, 0, anchor.Width(), anchor.Height(), Rgb(255, 0, 255));
    check.UsePack(pack);
    EXPECT_FALSE(check.Check(*scene, Awkward::None).empty());
}

// On a monitor set to 125 % (each page pixel 1.25 screen pixels, drawings
// rounding apart by phase) or 200 % the table's window is as much larger: a
// pack captured there, its glyphs learned from the same screens, reads every
// element, card, sign and seat number, and each click lands on its element.
class ReadCheckAtScale : public testing::TestWithParam<int> {};

TEST_P(ReadCheckAtScale, ReadsTheTableDrawnAtTheScale) {
    const int kScale = GetParam();
    PackCapture capture(kScale);
    CaptureFromTable(capture, nullptr, 1, 20);
    ASSERT_TRUE(capture.Missing().empty());
    PicturePack pack = capture.Pack();
    EXPECT_EQ(pack.scalePercent, kScale);
    std::vector<GameView> scenes;
    for (const char* name : {"play-13-a", "play-7-b", "bidding-strains-a", "results-won", "dialog-22"}) {
        scenes.push_back(*FindScene(name));
    }
    scenes[0].trump = 'H';
    VirtualSceneShow show(nullptr, kScale);
    const LearnedGlyphs glyphs = LearnGlyphsFrom(show, FirstLook(), ShareReaderPack(pack).pieces, scenes, Rereading::kNextPass);
    EXPECT_EQ(glyphs.conflicts, 0);
    pack.glyphs = glyphs.table;

    ReadCheck check;
    check.UsePack(pack);
    check.UseScale(kScale);
    for (const GameView& scene : scenes) {
        for (Awkward how : {Awkward::None, Awkward::CoveredAside, Awkward::Resized}) {
            for (const std::string& line : check.Check(scene, how)) ADD_FAILURE() << AwkwardName(how) << ": " << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ReadCheckAtScale, testing::Values(125, 200));

}  // namespace
