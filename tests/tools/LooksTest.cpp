/*
 * Tests table looks: colours, fonts, pictures and glyphs drawn by code (FirstLook, SecondLook,
 * ThirdLook, FontLooks) and stored in folders under looks/, which ReadTableLook reads back.
 * ExpectSameLook compares a read look with a drawn one, down to the pixels. Other tests write
 * looks with WriteTableLook and WriteLikeLook, check that a look "like" another takes that look's
 * art, and check that the pictures on a drawn table screen show the look's own pixels. They also
 * check that each kind of bad file is reported with its path and a reason.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "image/Raster.h"
#include "res/PictureIds.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"
#include "tools/looks/FontLooks.h"
#include "tools/looks/SecondLook.h"
#include "tools/looks/ThirdLook.h"

namespace {

// Colours and fonts are compared whole. Pictures must match in number and by id, and each glyph
// the drawn look has per place is looked up in the read look.
void ExpectSameLook(const TableLook& read, const TableLook& drawn) {
    EXPECT_EQ(read.colours, drawn.colours);
    EXPECT_EQ(read.fonts, drawn.fonts);
    ASSERT_EQ(read.pictures.size(), drawn.pictures.size());
    for (const auto& [id, picture] : drawn.pictures) EXPECT_TRUE(SamePixels(read.Picture(id), picture)) << id;
    for (int p = 0; p < kGlyphPlaces; ++p)
        for (const auto& [c, glyph] : drawn.glyphs[p])
            EXPECT_TRUE(SamePixels(read.Glyph(static_cast<GlyphPlace>(p), c), glyph)) << GlyphPlaceName(static_cast<GlyphPlace>(p)) << c;
}

TEST(LooksTest, CommittedLooksAreWhatTheCodeDraws) {
    // The committed folders looks/1, looks/2 and looks/3 must match what the code draws now.
    for (const auto& [name, drawn] : {std::pair{"1", FirstLook()}, std::pair{"2", SecondLook()}, std::pair{"3", ThirdLook()}}) {
        SCOPED_TRACE(name);
        TableLook read;
        std::vector<std::string> problems;
        // Only the first problem goes into the failure message.
        ASSERT_TRUE(ReadTableLook(std::string(BV_SOURCE_DIR) + "/looks/" + name, read, problems))
            << (problems.empty() ? "" : problems[0]);
        ExpectSameLook(read, drawn);
    }
    // Each font look lives in a folder named after it.
    for (const FontLook& font : FontLooks()) {
        SCOPED_TRACE(font.name);
        TableLook read;
        std::vector<std::string> problems;
        ASSERT_TRUE(ReadTableLook(std::string(BV_SOURCE_DIR) + "/looks/" + font.name, read, problems))
            << (problems.empty() ? "" : problems[0]);
        ExpectSameLook(read, font.look);
    }
}

// A look like another is read as that look with its own colours and fonts;
// it names a look beside it, and one that is itself whole.
TEST(LooksTest, ALookLikeAnotherTakesItsArtAndChangesItsFontsAndColours) {
    TempDir dir;
    const TableLook third = ThirdLook();
    TableLook changed = third;
    // changed differs from the third look only in the token font and the felt colour, so look 9,
    // read back, must show the third look's art with those two changes.
    changed.fonts[static_cast<int>(GlyphPlace::kTokens)] = LookFont{"DejaVu Serif", false, 14};
    changed.colours[static_cast<int>(LookColour::kFelt)] = Rgb(1, 2, 3);
    std::string problem;
    ASSERT_TRUE(WriteTableLook(dir.File("3"), third, problem)) << problem;
    ASSERT_TRUE(WriteLikeLook(dir.File("9"), "3", third, changed, problem)) << problem;
    TableLook read;
    std::vector<std::string> problems;
    // A path with a trailing slash is accepted.
    ASSERT_TRUE(ReadTableLook(dir.File("9") + "/", read, problems)) << problems[0];
    ExpectSameLook(read, changed);

    // A like line must name a sibling folder by bare name, must not name a look that is itself
    // like another (9 is like 3), and for a missing look 7 the problem starts with "like 7: "
    // followed by that look's own problem.
    struct Case {
        const char* like;
        const char* expected;
    } cases[] = {
        {"../3", "look.txt: \"like ../3\" names a folder beside this one by its name alone"},
        {"9", "look.txt: look 9 is itself like another: name that one"},
        {"7", "like 7: "},
    };
    std::filesystem::create_directories(dir.File("10"));
    for (const Case& c : cases) {
        // Truncating rewrites look.txt for each case, so it holds a single like line.
        std::ofstream(dir.File("10/look.txt"), std::ios::trunc) << "like " << c.like << "\n";
        EXPECT_FALSE(ReadTableLook(dir.File("10"), read, problems)) << c.like;
        ASSERT_FALSE(problems.empty());
        // rfind from position 0 can only match at the start, so this checks a prefix.
        EXPECT_EQ(problems[0].rfind(c.expected, 0), 0u) << problems[0];
    }
}

// Only what the reader fixes for every look is alike: the seat digits.
TEST(LooksTest, SecondLookHasItsOwnArtwork) {
    const TableLook& first = FirstLook();
    const TableLook second = SecondLook();
    for (const auto& [id, picture] : second.pictures) {
        // Seat digit ids are the only pictures expected to be identical; every other picture,
        // every glyph and every colour must differ from the first look.
        const bool seatDigit = std::count(std::begin(picture::kSeatDigits), std::end(picture::kSeatDigits), id) > 0;
        EXPECT_EQ(SamePixels(picture, first.Picture(id)), seatDigit) << id;
    }
    for (int p = 0; p < kGlyphPlaces; ++p)
        for (char c : GlyphCharacters(static_cast<GlyphPlace>(p)))
            EXPECT_FALSE(SamePixels(second.Glyph(static_cast<GlyphPlace>(p), c), first.Glyph(static_cast<GlyphPlace>(p), c)))
                << GlyphPlaceName(static_cast<GlyphPlace>(p)) << c;
    for (int i = 0; i < kLookColours; ++i) EXPECT_NE(second.colours[i], first.colours[i]) << LookColourName(static_cast<LookColour>(i));
}

// Every picture the table says it drew shows where it says, in the look's
// pixels: what the capture workflow relies on.
TEST(LooksTest, PlacedPicturesShowTheLooksPixels) {
    const TableLook second = SecondLook();
    // Each scene is found by name and drawn with the second look, and must place at least one
    // picture.
    for (const char* name : {"lobby", "room-main", "bidding-level-a", "play-7-a", "play-dummy-b", "results-won", "dialog-28"}) {
        SCOPED_TRACE(name);
        const auto view = FindScene(name);
        ASSERT_TRUE(view);
        const TableScreen screen = DrawTableScreen(*view, second);
        ASSERT_FALSE(screen.pictures.empty());
        for (const PlacedPicture& placed : screen.pictures) {
            const DibImage& picture = second.Picture(placed.id);
            DibImage shown;
            // The screen area where each picture claims to be is copied pixel by pixel into a
            // 24-bit image of the picture's size, then compared with the picture.
            shown.Create(picture.Width(), picture.Height(), 24, 0);
            for (int y = 0; y < picture.Height(); ++y)
                for (int x = 0; x < picture.Width(); ++x) RasterPut(shown, x, y, RasterGet(screen.image, placed.left + x, placed.top + y));
            EXPECT_TRUE(SamePixels(shown, picture)) << placed.id << " at " << placed.left << "," << placed.top;
        }
    }
}

// SetUp writes the first look into the fixture's temporary folder; each case then spoils one file
// of it.
class LookFaultTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string problem;
        ASSERT_TRUE(WriteTableLook(dir_.Path().string(), FirstLook(), problem)) << problem;
    }
    std::string File(const std::string& name) const { return dir_.File(name); }
    void SaveGlyph(const std::string& name, const DibImage& glyph) {
        DibImage copy(glyph);
        ASSERT_TRUE(copy.SaveToFile(File(name).c_str(), DibImage::kTypeBmp));
    }
    // A white 24-bit image; the glyph cases draw black on it.
    DibImage Blank(int width, int height) {
        DibImage image;
        image.Create(width, height, 24, 0);
        FillBox(image, 0, 0, width, height, Rgb(255, 255, 255));
        return image;
    }
    TempDir dir_;
};

TEST_F(LookFaultTest, EachBadFileIsNamedWithItsReason) {
    struct Case {
        const char* what;
        std::function<void(LookFaultTest&)> spoil;
        const char* expected;
    };
    const Case cases[] = {
        {"missing picture", [](LookFaultTest& t) { std::filesystem::remove(t.File("pictures/321.bmp")); }, "pictures/321.bmp: missing"},
        {"cut short", [](LookFaultTest& t) {
             const std::string bytes = FileText(t.File("pictures/229.bmp"));
             std::ofstream(t.File("pictures/229.bmp"), std::ios::binary) << bytes.substr(0, bytes.size() / 2);
         }, "pictures/229.bmp: not an uncompressed 24-bit BMP, or cut short"},
        {"wrong size", [](LookFaultTest& t) {
             DibImage small = t.Blank(5, 5);
             ASSERT_TRUE(small.SaveToFile(t.File("pictures/223.bmp").c_str(), DibImage::kTypeBmp));
         }, "pictures/223.bmp: is 5x5, this id's picture is"},
        {"grey in a glyph", [](LookFaultTest& t) {
             DibImage glyph = FirstLook().Glyph(GlyphPlace::kFanRank, 'K');
             RasterPut(glyph, 0, 0, Rgb(128, 128, 128));
             t.SaveGlyph("glyphs/fan-rank/K.bmp", glyph);
         }, "glyphs/fan-rank/K.bmp: has a pixel neither black nor white at 0,0"},
        {"glyph in two", [](LookFaultTest& t) {
             DibImage glyph = t.Blank(5, 7);
             FillBox(glyph, 0, 0, 1, 7, 0);
             FillBox(glyph, 3, 0, 4, 7, 0);
             t.SaveGlyph("glyphs/corner-rank/7.bmp", glyph);
         }, "glyphs/corner-rank/7.bmp: a blank column splits it in two"},
        {"glyph too large", [](LookFaultTest& t) { t.SaveGlyph("glyphs/tokens/3.bmp", t.Blank(20, 20)); },
         "glyphs/tokens/3.bmp: is 20x20, this place holds at most 13x16"},
        {"trump count out of reach", [](LookFaultTest& t) {
             DibImage glyph = t.Blank(9, 9);
             FillBox(glyph, 0, 0, 9, 9, 0);
             t.SaveGlyph("glyphs/corner-suit/C.bmp", glyph);
         }, "glyphs/corner-suit/C.bmp: 81 ink pixels; the trump sign shows 56"},
        {"unknown colour", [](LookFaultTest& t) { std::ofstream(t.File("look.txt"), std::ios::app) << "sky 1 2 3\n"; },
         "look.txt: line 26: no colour is called \"sky\""},
        {"colour out of range", [](LookFaultTest& t) { std::ofstream(t.File("look.txt"), std::ios::app) << "felt 300 2 3\n"; },
         "look.txt: line 26: not \"felt red green blue\" with values 0 to 255"},
        {"colour left out", [](LookFaultTest& t) { std::ofstream(t.File("look.txt"), std::ios::trunc) << "# nothing\n"; },
         "look.txt: no colour \"felt\""},
        {"font of no place", [](LookFaultTest& t) { std::ofstream(t.File("look.txt"), std::ios::app) << "font hat \"DejaVu Sans\" bold 9\n"; },
         "look.txt: line 26: no glyph place is called \"hat\""},
        {"font unquoted", [](LookFaultTest& t) { std::ofstream(t.File("look.txt"), std::ios::app) << "font fan-rank DejaVu Sans bold 9\n"; },
         "look.txt: line 26: not \"font fan-rank \"family\" bold|normal pixels\""},
        {"font too large", [](LookFaultTest& t) { std::ofstream(t.File("look.txt"), std::ios::app) << "font tokens \"DejaVu Sans\" normal 400\n"; },
         "look.txt: line 26: not \"font tokens"},
        {"font with markup", [](LookFaultTest& t) { std::ofstream(t.File("look.txt"), std::ios::app) << "font tokens \"a;b\" normal 20\n"; },
         "look.txt: line 26: a font family is plain text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Calling SetUp again rewrites the first look before each case, instead of leaving the
        // previous case's damage in place.
        SetUp();
        c.spoil(*this);
        TableLook look;
        std::vector<std::string> problems;
        EXPECT_FALSE(ReadTableLook(dir_.Path().string(), look, problems));
        bool named = false;
        // A spoiled file can cause several problems, so the case passes if any of them starts with
        // the expected text.
        for (const std::string& problem : problems) named |= problem.find(c.expected) == 0;
        EXPECT_TRUE(named) << (problems.empty() ? "no problem" : problems[0]);
    }
}

TEST(LooksTest, NoFolderIsAProblem) {
    TableLook look;
    std::vector<std::string> problems;
    // A missing folder gives exactly one problem.
    EXPECT_FALSE(ReadTableLook("/nonexistent/look", look, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "/nonexistent/look: no such folder");
}

}  // namespace
