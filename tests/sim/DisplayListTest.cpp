#include "sim/DisplayList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <tuple>

#include "sim/FanPainter.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"

namespace {

std::string Recorded(const GameView& view, const TableLook& look, TableScreen* screen = nullptr) {
    DisplayList list(look);
    TableScreen drawn = DrawTableScreen(view, look, &list);
    if (screen) *screen = std::move(drawn);
    return list.Json();
}

// The page draws every picture where the table's own pixels show it.
TEST(DisplayListTest, PicturesAreDrawnWhereTheTablePlacedThem) {
    for (const char* name : {"lobby", "bidding-level-a", "play-dummy-b", "results-won", "dialog-28"}) {
        SCOPED_TRACE(name);
        const auto view = FindScene(name);
        ASSERT_TRUE(view);
        TableScreen screen;
        const std::string json = Recorded(*view, FirstLook(), &screen);
        std::set<std::tuple<int, int, int>> listed;
        const std::regex picture(R"re(\["p",(\d+),(-?\d+),(-?\d+)\])re");
        for (auto it = std::sregex_iterator(json.begin(), json.end(), picture); it != std::sregex_iterator(); ++it) {
            listed.insert({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
        }
        ASSERT_FALSE(screen.pictures.empty());
        for (const PlacedPicture& p : screen.pictures) EXPECT_TRUE(listed.count({p.id, p.left, p.top})) << p.id;
    }
}

// A fan card is turned by a rotation of its position's angle (no scaling),
// which the browser applies with its own smoothing.
TEST(DisplayListTest, FanCardsAreTurnedByTheirPositionsAngle) {
    const auto view = FindScene("play-13-b");
    ASSERT_TRUE(view);
    const std::string json = Recorded(*view, FirstLook());
    const std::regex turned(R"re(\["t",\[([-0-9.]+),([-0-9.]+),([-0-9.]+),([-0-9.]+),)re");
    std::set<int> angles;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), turned); it != std::sregex_iterator(); ++it) {
        const double a = std::stod((*it)[1]), b = std::stod((*it)[2]), c = std::stod((*it)[3]), d = std::stod((*it)[4]);
        EXPECT_NEAR(a * d - b * c, 1.0, 0.02);
        EXPECT_NEAR(a, d, 0.02);
        EXPECT_NEAR(b, -c, 0.02);
        angles.insert(static_cast<int>(std::lround(std::atan2(b, a) * 180 / 3.14159265358979)));
    }
    ASSERT_GE(angles.size(), 13u);  // the bottom fan's cards, and the dummy's
    std::set<int> positionAngles;
    for (const FanGeometry* fan : {&BottomFan(), &TopFan()})
        for (const FanPosition& p : fan->positions) positionAngles.insert(static_cast<int>(std::lround(p.angle)));
    // The screen's y axis points down: the page turns by the opposite sign.
    for (int angle : angles) EXPECT_TRUE(positionAngles.count(-angle)) << angle;
}

// Glyphs are text only where the look names a font; otherwise their ink.
TEST(DisplayListTest, GlyphsAreTextOnlyInTheLooksFonts) {
    const auto view = FindScene("play-13-b");
    ASSERT_TRUE(view);
    EXPECT_EQ(Recorded(*view, FirstLook()).find("[\"x\""), std::string::npos);
    TableLook withFonts = FirstLook();
    withFonts.fonts[static_cast<int>(GlyphPlace::kFanRank)] = LookFont{"DejaVu Sans", true, 20};
    const std::string json = Recorded(*view, withFonts);
    const auto count = [&json](const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = json.find(part); at != std::string::npos; at = json.find(part, at + 1)) ++n;
        return n;
    };
    // One rank in the font on each turned card; the suits stay ink.
    EXPECT_GT(count("[\"t\""), 0u);
    EXPECT_EQ(count("[\"x\",\"bold 20px \\\"DejaVu Sans\\\"\""), count("[\"t\""));
    EXPECT_EQ(count("[\"x\""), count("[\"t\""));
}

}  // namespace
