/*
 * Tests the drawn picture set and the subset the screen scan searches for. DrawPictureSet must
 * hold 153 distinct ids, and listed ids must have the given sizes. At the scan's loosest
 * tolerance, no scan template may match inside another scan picture or on a plain area of one of
 * its own colours. Corner marks 253 and 254 must have an exact pixel layout.
 */
#include "tools/pictures/PictureSet.h"

#include <gtest/gtest.h>

#include <set>

#include "image/Raster.h"
#include "recog/TemplateMatch.h"
#include "tools/pictures/PictureParts.h"

namespace {

// The widest tolerance the scan uses.
constexpr int kLoosest = 35;

// Tiny marks are searched only inside card corners and turn markers.
bool IsTinyMark(int id) { return id == 253 || id == 254 || id == 255; }

// Matches at the loosest tolerance; the position found is ignored.
bool Finds(const DibImage& haystack, const DibImage& templ) {
    Point p;
    return MatchTemplate(haystack, templ, p, kLoosest);
}

TEST(PictureSet, IdsAreUniqueAndSizesAsTheTablesGive) {
    std::set<int> ids;
    for (const DrawnPicture& p : DrawPictureSet()) EXPECT_TRUE(ids.insert(p.id).second) << p.id;
    struct Size {
        int id, w, h;
    };
    const Size sizes[] = {{998, 7, 23}, {997, 6, 25}, {996, 7, 25}, {321, 23, 23}, {318, 23, 23},
                          {317, 23, 23}, {316, 19, 19}, {312, 19, 19}, {315, 19, 19}, {309, 19, 19},
                          {306, 23, 23}, {292, 19, 19}, {293, 19, 19}, {276, 17, 17}, {157, 17, 17},
                          {287, 17, 17}, {256, 11, 11}, {257, 11, 11}, {319, 12, 27}, {320, 12, 27},
                          {322, 23, 23}, {255, 7, 5},   {275, 21, 11}, {253, 3, 3},   {254, 3, 3},
                          {274, 13, 13}, {158, 23, 23}, {197, 9, 9},   {179, 11, 12}, {208, 11, 12},
                          {191, 15, 26}, {150, 100, 30}, {164, 100, 30}, {156, 227, 516}};
    for (const DrawnPicture& p : DrawPictureSet()) {
        for (const Size& s : sizes) {
            // Only ids in the table get a size check.
            if (s.id != p.id) continue;
            EXPECT_EQ(p.image.Width(), s.w) << p.id;
            EXPECT_EQ(p.image.Height(), s.h) << p.id;
        }
    }
    EXPECT_EQ(ids.size(), 153u);
}

TEST(PictureSet, NoScanPictureIsFoundInAnother) {
    const std::vector<DrawnPicture> scan = ScanPictures();
    for (const DrawnPicture& templ : scan) {
        // Tiny marks are not used as templates, since they are searched only inside card corners
        // and turn markers, but they are still searched as haystacks.
        if (IsTinyMark(templ.id)) continue;
        for (const DrawnPicture& haystack : scan) {
            if (haystack.id == templ.id) continue;
            EXPECT_FALSE(Finds(haystack.image, templ.image)) << templ.id << " in " << haystack.id;
        }
    }
}

TEST(PictureSet, NoScanPictureMatchesAPlainArea) {
    for (const DrawnPicture& templ : ScanPictures()) {
        // Every colour the template uses is collected; a canvas of the template's size filled with
        // any one of them must not match.
        std::set<ColorRef> colours;
        for (int y = 0; y < templ.image.Height(); ++y)
            for (int x = 0; x < templ.image.Width(); ++x) colours.insert(RasterGet(templ.image, x, y));
        for (ColorRef c : colours) {
            EXPECT_FALSE(Finds(Canvas(templ.image.Width(), templ.image.Height(), c), templ.image))
                << templ.id << " in plain " << std::hex << c;
        }
    }
}

TEST(PictureSet, CornerMarksAreExactlyAsTheReaderExpects) {
    for (const DrawnPicture& p : ScanPictures()) {
        if (p.id != 253 && p.id != 254) continue;
        // The top row and left column must be Rgb(1, 1, 1), and the other four pixels the face
        // colour: white for 253, grey 204 for 254.
        const ColorRef face = p.id == 253 ? Rgb(255, 255, 255) : Rgb(204, 204, 204);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(RasterGet(p.image, x, y), x == 0 || y == 0 ? Rgb(1, 1, 1) : face) << p.id;
    }
}

}  // namespace
