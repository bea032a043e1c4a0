// The table's ground truth against its own pixels, checked directly: every
// "X" position's picture is where the game's layout puts it, and no "."
// position shows one. No reader code is used here.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "image/Crc32Table.h"
#include "image/Painter.h"
#include "image/Raster.h"
#include "res/DialogChecksums.h"
#include "res/PictureTable.h"
#include "sim/FanPainter.h"
#include "sim/TableLook.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"

namespace {

constexpr int X = kAnchorX;
constexpr int Y = kAnchorY;

struct Area {
    int x1, y1, x2, y2;  // inclusive
};

DibImage Picture(int id) {
    DibImage p;
    LoadEmbeddedPicture(id, p);
    return p;
}

// The first picture of the list found pixel for pixel inside the area; 0 if none.
int FindIn(const DibImage& screen, std::initializer_list<int> ids, Area a) {
    for (int id : ids) {
        const DibImage p = Picture(id);
        for (int y = a.y1; y + p.Height() - 1 <= a.y2; ++y)
            for (int x = a.x1; x + p.Width() - 1 <= a.x2; ++x)
                if (SameAt(screen, p, x, y)) return id;
    }
    return 0;
}

int CountNear(const DibImage& screen, Area a, ColorRef colour) {
    int n = 0;
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) {
            const ColorRef c = RasterGet(screen, x, y);
            n += std::abs(RedOf(c) - RedOf(colour)) <= 1 && std::abs(GreenOf(c) - GreenOf(colour)) <= 1 &&
                 std::abs(BlueOf(c) - BlueOf(colour)) <= 1;
        }
    return n;
}

// What the game's layout says each position shows, for this screen.
std::string ExpectedState(const DibImage& s, const ScreenTruth& t) {
    std::string state(56, '.');
    const auto mark = [&](int position, bool found) { state[position] = found ? 'X' : '.'; };
    const int kind = static_cast<int>(t.screenKind);
    switch (kind) {
        case 1: mark(13, FindIn(s, {322}, {X + 90, Y + 117, X + 310, Y + 209})); break;
        case 2: mark(13, FindIn(s, {313, 314}, {X + 194, Y + 3, X + 289, Y + 35})); break;
        case 3: mark(13, FindIn(s, {313, 314}, {X - 168, Y - 89, X - 75, Y - 59})); break;
        case 4: mark(13, FindIn(s, {313, 314}, {X + 382, Y + 7, X + 476, Y + 40})); break;
        case 5: mark(13, FindIn(s, {313, 314}, {X + 278, Y - 57, X + 374, Y - 25})); break;
        case 6:
            mark(13, FindIn(s, {310, 311}, {X + 295, Y + 145, X + 392, Y + 191}) ||
                         FindIn(s, {310, 311}, {X + 295, Y + 55, X + 397, Y + 100}));
            break;
        case 12: mark(13, FindIn(s, {319, 320}, {X - 24, Y - 21, X + 96, Y + 24})); break;
        default: mark(13, FindIn(s, {223, 289, 290, 291}, {X - 14, Y - 125, X + 353, Y + 117}));
    }
    if (kind == 7) {
        mark(14, FindIn(s, {307, 308}, {X + 163, Y + 202, X + 289, Y + 240}));
    } else {
        const bool lobbyBar = kind == 11 && CountNear(s, {X + 35, Y - 8, X + 140, Y + 10}, Rgb(33, 33, 33)) >= 50;
        mark(14, FindIn(s, {258}, {X + 6, Y - 118, X + 352, Y + 129}) || lobbyBar);
    }
    const bool partner = t.plusLayout ? FindIn(s, {305}, {X + 218, Y + 166, X + 259, Y + 188})
                                      : FindIn(s, {275}, {X + 217, Y - 98, X + 253, Y - 80});
    const bool user = t.plusLayout ? FindIn(s, {303, 304}, {X + 212, Y + 279, X + 264, Y + 299})
                                   : FindIn(s, {255}, {X + 233, Y - 16, X + 261, Y + 12});
    mark(51, partner);
    mark(15, user || partner);
    mark(24, FindIn(s, {243, 270, 271}, {X - 364, Y - 74, X + 9, Y + 137}));
    mark(45, FindIn(s, {288}, {X + 73, Y + 135, X + 236, Y + 179}));
    mark(52, FindIn(s, {266}, {X - 282, Y + 22, X - 153, Y + 74}));
    mark(53, FindIn(s, {262, 263, 264, 265}, {X - 340, Y - 224, X + 65, Y - 142}));
    mark(54, FindIn(s, {259}, {X - 402, Y - 20, X - 284, Y + 6}));
    if (kind == 8) {
        mark(46, FindIn(s, {294}, {X + 277, Y + 88, X + 300, Y + 113}));
        mark(47, FindIn(s, {295}, {X + 245, Y + 87, X + 272, Y + 114}));
        mark(48, FindIn(s, {296}, {X + 214, Y + 88, X + 240, Y + 114}));
        mark(49, FindIn(s, {297}, {X + 183, Y + 88, X + 209, Y + 115}));
        mark(50, FindIn(s, {298}, {X + 243, Y + 325, X + 332, Y + 355}));
    }
    if (kind == 9) {
        mark(46, FindIn(s, {286}, {X - 95, Y - 132, X - 52, Y - 119}));
        mark(47, FindIn(s, {285}, {X - 147, Y - 132, X - 104, Y - 119}));
        mark(48, FindIn(s, {284}, {X - 199, Y - 132, X - 156, Y - 120}));
        mark(49, FindIn(s, {279}, {X - 254, Y - 133, X - 207, Y - 119}));
        mark(50, FindIn(s, {278}, {X + 33, Y - 143, X + 123, Y - 120}));
    }
    // Dialogs: the navy title found by the column scan, buttons from its corner.
    int a = -1, b = -1;
    for (int x = 100; x < kTableWidth && a < 0; x += 100) {
        for (int y = 0; y < kTableHeight && a < 0; ++y) {
            if (RasterGet(s, x, y) != Rgb(0, 0, 128)) continue;
            for (int left = 0; left <= x; ++left) {
                if (RasterGet(s, left, y) == Rgb(0, 0, 128)) {
                    a = left;
                    b = y;
                    break;
                }
            }
        }
    }
    if (a >= 0) {
        const Area places[] = {{a + 2, b + 107, a + 105, b + 133}, {a + 91, b + 43, a + 125, b + 71},
                               {a + 9, b + 59, a + 202, b + 86},   {a + 17, b + 43, a + 102, b + 70},
                               {a + 43, b + 45, a + 150, b + 71}};
        for (int i = 0; i < 5; ++i) mark(18 + i, FindIn(s, {229}, places[i]));
        mark(26, FindIn(s, {229}, {a + 119, b + 74, a + 154, b + 103}));
        mark(27, FindIn(s, {229}, {a + 138, b + 74, a + 178, b + 102}));
        mark(28, FindIn(s, {248}, {a + 127, b + 75, a + 193, b + 103}));
        // The two adjust areas hold exactly the adjust dialog's pixels.
        DibImage reference;
        reference.Create(kTableWidth, kTableHeight, 24, 0);
        RasterCanvas canvas(reference, FirstLook());
        DrawAdjustAreas(canvas, FirstLook(), a, b);
        const auto same = [&](Area area) {
            for (int y = area.y1; y <= area.y2; ++y)
                for (int x = area.x1; x <= area.x2; ++x)
                    if (RasterGet(s, x, y) != RasterGet(reference, x, y)) return false;
            return true;
        };
        mark(23, same({a + 99, b + 143, a + 147, b + 162}));
        mark(29, same({a + 159, b + 145, a + 200, b + 160}));
    }
    return state;
}

char TrumpFromSign(const DibImage& s) {
    const Area area{X - 82, Y - 57, X - 39, Y - 40};
    const int black = CountNear(s, area, Rgb(0, 0, 0)), red = CountNear(s, area, Rgb(255, 0, 0));
    return black == 56 ? 'C' : red == 61 ? 'D' : red == 74 ? 'H' : black == 67 ? 'S' : 'Z';
}

// The fan's area as the reader prepares it: card faces white, all else black.
DibImage PreparedFan(const DibImage& s, const FanGeometry& fan) {
    DibImage area;
    const int w = fan.right - fan.left + 1, h = fan.bottom - fan.top + 1;
    area.Create(w, h, 24, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const ColorRef c = RasterGet(s, X + fan.left + x, Y + fan.top + y);
            const bool face = std::abs(RedOf(c) - 253) <= 95 && std::abs(GreenOf(c) - 253) <= 95 && std::abs(BlueOf(c) - 253) <= 95;
            RasterPut(area, x, y, face ? Rgb(253, 253, 253) : 0);
        }
    return area;
}

// The ink of the rank box once the area is rotated as the reader rotates it:
// each box pixel taken from where the image's rotation takes it.
std::vector<bool> RankBoxInk(const DibImage& prepared, const FanGeometry& fan, int k) {
    const FanPosition& p = fan.positions[k];
    const Rotation turn(p.angle, prepared.Width(), prepared.Height());
    std::vector<bool> ink;
    for (int y = p.b + 1; y < p.b + 22; ++y)
        for (int x = p.a + 1; x < p.a + fan.rankWidth; ++x) {
            if (x >= turn.Width() || y >= turn.Height()) {
                ink.push_back(true);  // beyond the turned picture reads black
                continue;
            }
            int sx = 0, sy = 0;
            turn.SourceOf(x, turn.Height() - 1 - y, sx, sy);
            ink.push_back(prepared.PixelColour(sx, sy) == RgbQuad{});
        }
    return ink;
}

// The ink a rank glyph puts into a rank box, as the table draws it.
const std::vector<bool>& RankGlyphInk(char rank, const FanGeometry& fan) {
    static std::map<std::pair<char, const FanGeometry*>, std::vector<bool>> drawn;
    auto [it, added] = drawn.try_emplace({rank, &fan});
    if (!added) return it->second;
    DibImage box;
    box.Create(fan.rankWidth + 1, 23, 24, 0);
    FillBox(box, 0, 0, box.Width(), box.Height(), Rgb(255, 255, 255));
    DrawGlyph(box, 3, 4, FirstLook().Glyph(GlyphPlace::kFanRank, rank), 0);
    for (int y = 1; y < 22; ++y)
        for (int x = 1; x < fan.rankWidth; ++x) it->second.push_back(RasterGet(box, x, y) == 0);
    return it->second;
}

// How far two inks agree: shared ink over the larger ink, as glyphs are scored.
double Agreement(const std::vector<bool>& a, const std::vector<bool>& b) {
    int shared = 0, inkA = 0, inkB = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        shared += a[i] && b[i];
        inkA += a[i];
        inkB += b[i];
    }
    return std::max(inkA, inkB) ? static_cast<double>(shared) / std::max(inkA, inkB) : 0.0;
}

// The nearest-pixel rotation repeats and drops a few pixels; a fan glyph
// still reads at the fan fonts' lowest score.
constexpr double kReadable = 0.85;

void CheckScene(const GameView& view, const std::string& name) {
    const TableScreen screen = DrawTableScreen(view);
    const ScreenTruth& t = screen.truth;
    const DibImage anchor = Picture(view.anchorId);
    const int mx = view.anchorId == 287 ? X - 122 : X, my = view.anchorId == 287 ? Y - 6 : Y;
    ASSERT_TRUE(SameAt(screen.image, anchor, mx - anchor.Width() / 2, my - anchor.Height() / 2)) << name;
    ASSERT_EQ(ExpectedState(screen.image, t), t.state) << name;
    if (!t.plusLayout && view.trump != '.') {
        EXPECT_EQ(TrumpFromSign(screen.image), t.trumpSuit) << name;
    }
    if (t.state[53] == 'X') {
        EXPECT_EQ(FindIn(screen.image, {262, 263, 264, 265}, {X - 340, Y - 224, X + 65, Y - 142}) - 261, t.lowestBidDigit);
    }
    for (int slot = 0; slot < 13; ++slot) {
        if (t.hand[slot].empty() || t.plusLayout) continue;
        // Layout A: the corner mark at the card's top-left (grey while bidding), and the suit box the
        // reader clicks is the card's.
        const TableRect& area = t.handAreas[slot];
        const int mark = view.stage == Stage::Bidding ? 254 : 253;
        EXPECT_TRUE(SameAt(screen.image, Picture(mark), area.left, area.top)) << name << " slot " << slot;
        int detail = 0;
        const int element = screen.ElementAt(area.left + 6, area.top + 19, detail);
        if (element) {
            EXPECT_EQ(detail, slot) << name;
        }
    }
    if (t.plusLayout) {
        const bool top = view.topPlayable;
        const FanGeometry& fan = top ? TopFan() : BottomFan();
        const SimHand& hand = top ? view.topHand : view.hand;
        const int n = static_cast<int>(hand.size());
        if (n == 0 || view.stage == Stage::Start) return;
        const std::vector<int> used = FanPositions(hand);
        const DibImage prepared = PreparedFan(screen.image, fan);
        for (int k = 0; k < 19; ++k) {
            const auto at = std::find(used.begin(), used.end(), k);
            const std::vector<bool> ink = RankBoxInk(prepared, fan, k);
            if (at == used.end()) {
                // No rank glyph may show where no card lies.
                for (char rank : std::string("23456789TJQKA")) {
                    EXPECT_LT(Agreement(ink, RankGlyphInk(rank, fan)), kReadable) << name << " fan position " << k;
                }
                continue;
            }
            const int slot = 13 - n + static_cast<int>(used.end() - at) - 1;
            // Its rank glyph shows exactly in the box, unless the next card
            // lies on its right half.
            const bool coveredByNext = k > 0 && std::find(used.begin(), used.end(), k - 1) != used.end();
            if (coveredByNext) continue;
            EXPECT_GE(Agreement(ink, RankGlyphInk(t.hand[slot][0], fan)), kReadable)
                << name << " fan position " << k << " slot " << slot;
        }
    }
}

// The game's area checksum: a CRC-32 step per byte of the rows from the top,
// blue, green, red, with the value inverted after every byte.
std::uint32_t AreaChecksum(const DibImage& screen, Area a) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) {
            const ColorRef pixel = RasterGet(screen, x, y);
            for (int byte : {BlueOf(pixel), GreenOf(pixel), RedOf(pixel)}) c = ~(Crc32Table()[(c ^ byte) & 0xFF] ^ (c >> 8));
        }
    return c;
}

TEST(GroundTruth, AdjustDialogAreasHaveTheStoredChecksums) {
    const auto view = FindScene("dialog-29");
    ASSERT_TRUE(view);
    const TableScreen screen = DrawTableScreen(*view);
    const int a = kDialogLeft, b = kDialogTop;
    EXPECT_EQ(AreaChecksum(screen.image, {a + 99, b + 143, a + 147, b + 162}), kAdjustMinusChecksum);
    EXPECT_EQ(AreaChecksum(screen.image, {a + 159, b + 145, a + 200, b + 160}), kAdjustPlusChecksum);
}

TEST(GroundTruth, CatalogueScenesMatchTheirPixels) {
    for (const std::string& name : SceneNames()) {
        const auto view = FindScene(name);
        ASSERT_TRUE(view) << name;
        CheckScene(*view, name);
    }
}

// Random scenes mix what the catalogue shows one at a time; read-check
// covers thousands more through the reader.
TEST(GroundTruth, RandomScenesMatchTheirPixels) {
    for (std::uint32_t seed = 1; seed <= 20; ++seed) CheckScene(RandomScene(seed), "random " + std::to_string(seed));
}

}  // namespace
