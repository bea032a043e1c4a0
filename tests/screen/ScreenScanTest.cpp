#include <gtest/gtest.h>

#include <tuple>

#include <map>
#include <random>
#include <set>
#include <span>

#include "config/Settings.h"
#include "harness/PracticeTable.h"
#include "image/Raster.h"
#include "platform/BrowserWindows.h"
#include "platform/virtual/VirtualPlatform.h"
#include "recog/GlyphTable.h"
#include "recog/TextRecog.h"
#include "screen/GameScreen.h"
#include "sim/FanPainter.h"
#include "sim/SceneCatalogue.h"
#include "state/ProcessState.h"
#include "state/StateString.h"
#include "tests/support/GlyphTableWithout.h"

namespace {

class ScreenScanTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        PracticeTable::Options options;
        options.startZoomed = false;
        table_ = std::make_unique<PracticeTable>(world_.desktop, world_.loop, options);
    }
    // Scans until the area is found (a search covers the window in six ticks).
    std::string Scan() {
        std::string state = screen_.ScanScreen();
        for (int tick = 0; tick < 6 && !screen_.HasGameArea(); ++tick) state = screen_.ScanScreen();
        return state;
    }
    void Check(const GameView& view, const std::string& name) {
        table_->ShowScene(view);
        screen_.UnlockArea();
        const ScreenTruth truth = DrawTableScreen(view).truth;
        const std::string state = Scan();
        EXPECT_EQ(state, truth.state) << name;
        EXPECT_EQ(game_.scan.Kind, truth.screenKind) << name;
        EXPECT_EQ(game_.cards.TrumpSuit, truth.trumpSuit) << name;
        EXPECT_EQ(game_.scan.SeatNumbers, truth.seatNumbers) << name;
        if (IsFound(state, PosBidLevelDigit)) {
            EXPECT_EQ(game_.scan.LowestBidDigit, truth.lowestBidDigit) << name;
        }
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(Text(game_.cards.TableCards[seat]), truth.table[seat]) << name << " seat " << seat;
        for (int slot = 0; slot < 13; ++slot) {
            EXPECT_EQ(Text(game_.cards.HandCards[slot]), truth.hand[slot]) << name << " slot " << slot;
            if (truth.hand[slot].empty()) continue;
            // The click target lies inside the card.
            const ElementRect& r = screen_.ClickTargets()[slot];
            const TableRect& area = truth.handAreas[slot];
            EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom)
                << name << " slot " << slot;
        }
        if (view.stage == Stage::Results) {
            EXPECT_EQ(screen_.IsMatchWon(), truth.matchWon) << name;
            EXPECT_EQ(screen_.ReadTokensWon(), truth.tokensWon) << name;
        }
    }
    static std::string Text(const CCard& card) { return card.IsEmpty() ? "" : std::string{card.rank, card.suit}; }

    VirtualPlatform world_;
    GameContext game_;
    GameScreen screen_{world_.platform, game_};
    std::unique_ptr<PracticeTable> table_;
};

TEST_F(ScreenScanTest, EveryCatalogueScreenReadsAsItsTruth) {
    for (const std::string& name : SceneNames()) Check(*FindScene(name), name);
}

TEST_F(ScreenScanTest, RandomScreensReadAsTheirTruth) {
    for (std::uint32_t seed = 100; seed < 120; ++seed) Check(RandomScene(seed), "random " + std::to_string(seed));
}

// Whatever a table lacks, a card is never read as another card: one it
// cannot read is unknown in its own slot (in a fan, where the cards' edges
// tell a card from a place without one, the cards after it are read in
// their own slots), every card read keeps its click target on it, and the
// reading says a card went unread.
TEST_F(ScreenScanTest, ACardNotReadIsNeverTakenForAnother) {
    struct Case {
        int font;
        char label;
    };
    const Case cases[] = {{FontId::FanRank, 'Q'}, {FontId::FanSuit, 'H'}, {FontId::RankA, 'K'}, {FontId::TableRankB, '5'}};
    for (const Case& c : cases) {
        screen_.UseGlyphTable(ShareGlyphTable(GlyphTableWithout(c.font, c.label)));
        int unread = 0, readPastUnread = 0;
        for (std::uint32_t seed = 100; seed < 112; ++seed) {
            const GameView view = RandomScene(seed);
            table_->ShowScene(view);
            screen_.UnlockArea();
            const ScreenTruth truth = DrawTableScreen(view).truth;
            Scan();
            const std::string name = std::string("without ") + c.label + " of font " + std::to_string(c.font) +
                                     ", random " + std::to_string(seed);
            bool missed = false;
            for (int slot = 12; slot >= 0; --slot) {
                const std::string read = Text(game_.cards.HandCards[slot]);
                if (missed && !read.empty()) ++readPastUnread;
                missed = missed || read != truth.hand[slot];
                if (read.empty()) continue;
                EXPECT_EQ(read, truth.hand[slot]) << name << " slot " << slot;
                const ElementRect& r = screen_.ClickTargets()[slot];
                const TableRect& area = truth.handAreas[slot];
                EXPECT_TRUE(r.left >= area.left && r.right <= area.right && r.top >= area.top && r.bottom <= area.bottom)
                    << name << " slot " << slot;
            }
            EXPECT_EQ(game_.cards.HandUnread, missed) << name;
            for (int seat = 0; seat < 4; ++seat) {
                const std::string read = Text(game_.cards.TableCards[seat]);
                if (!read.empty()) {
                    EXPECT_EQ(read, truth.table[seat]) << name << " seat " << seat;
                }
                missed = missed || read != truth.table[seat];
            }
            unread += missed;
        }
        EXPECT_GT(unread, 0) << "no scene showed a " << c.label << " of font " << c.font;
        if (c.font == FontId::FanRank) {
            EXPECT_GT(readPastUnread, 0);
        }
    }
}

TEST_F(ScreenScanTest, NoGameGivesTheTemplate) {
    table_.reset();
    EXPECT_EQ(screen_.ScanScreen(), StateTemplate());
}

TEST_F(ScreenScanTest, HeldButtonReturnsThePreviousResult) {
    table_->ShowScene(*FindScene("start-a"));
    const std::string before = Scan();
    ASSERT_TRUE(IsFound(before, PosStartGameButton));
    table_->ShowScene(*FindScene("lobby"));
    world_.desktop.SetUserButton(win::kVkLButton, true);
    EXPECT_EQ(screen_.ScanScreen(), before);
}

TEST_F(ScreenScanTest, YesOrNoFollowsTheCancelSetting) {
    const auto view = FindScene("dialog-28");
    table_->ShowScene(*view);
    const TableScreen drawn = DrawTableScreen(*view);
    // The click target of position 28 lies on the button the setting names.
    const auto answered = [&] {
        const ElementRect& r = screen_.ClickTargets()[PosDialogYesNo];
        int detail = 0;
        return drawn.ElementAt((r.left + r.right) / 2, (r.top + r.bottom) / 2, detail);
    };
    game_.settings.Cancel = true;
    ASSERT_TRUE(IsFound(Scan(), PosDialogYesNo));
    EXPECT_EQ(answered(), element::kDialogYes);
    game_.settings.Cancel = false;
    ASSERT_TRUE(IsFound(screen_.ScanScreen(), PosDialogYesNo));
    EXPECT_EQ(answered(), element::kDialogNo);
}

// Learning asks about a card's first glyph only (what follows is a piece of
// something else) and about every digit of a number.
TEST_F(ScreenScanTest, LearningCollectsACardsFirstGlyphAndEveryDigit) {
    std::vector<std::int32_t> empty;
    for (int font : {FontId::Tokens, FontId::RankA, FontId::SuitA, FontId::FanRank, FontId::FanSuit}) {
        empty.insert(empty.end(), {font, 50, 0, kSectionEnd});
    }
    screen_.UseGlyphTable(ShareGlyphTable(empty));
    std::map<int, std::set<int>> indices;  // by font
    screen_.SetGlyphLearner([&](int font, int, int index, const DibImage&, ColorRef, char) { indices[font].insert(index); });
    for (std::uint32_t seed = 100; seed < 140; ++seed) {
        table_->ShowScene(RandomScene(seed));
        screen_.UnlockArea();
        Scan();
    }
    GameView results = *FindScene("results-won");
    results.tokensWon = 1234;
    table_->ShowScene(results);
    screen_.UnlockArea();
    Scan();
    screen_.ReadTokensWon();
    // A fan's suits are read only once its ranks are known, so none here.
    for (int font : {FontId::RankA, FontId::SuitA, FontId::FanRank}) EXPECT_EQ(indices[font], std::set<int>{0}) << font;
    EXPECT_EQ(indices[FontId::Tokens], (std::set<int>{0, 1, 2, 3}));
}

// Once a learning read of a screen is done the reader says whether the
// bidding is on (a deal being dealt), whose hand it read and the trump
// suit it read, in both layouts, and of a fan, which places hold a card.
TEST_F(ScreenScanTest, ALearningReadSaysWhetherTheBiddingIsOnWhoseHandItReadAndTheTrump) {
    struct Case {
        const char* scene;
        bool bidding, partnersHand;
    };
    const Case cases[] = {{"bidding-level-a", true, false},  {"bidding-level-b", true, false},
                          {"bidding-strains-b", true, false}, {"play-13-a", false, false},
                          {"play-dummy-a", false, true},      {"play-dummy-b", false, true},
                          {"play-full-trick-b", false, false}};
    for (const Case& c : cases) {
        std::vector<std::tuple<bool, bool, char>> told;
        std::vector<CardEdge> edges;
        screen_.SetGlyphLearner([](int, int, int, const DibImage&, ColorRef, char) {},
                                [&](bool bidding, bool partnersHand, char trump, const std::vector<CardEdge>& fanEdges) {
                                    told.emplace_back(bidding, partnersHand, trump);
                                    edges = fanEdges;
                                });
        const GameView view = *FindScene(c.scene);
        table_->ShowScene(view);
        screen_.UnlockArea();
        Scan();
        ASSERT_FALSE(told.empty()) << c.scene;
        const char trump = c.bidding || view.trump == 'N' ? 'Z' : view.trump;
        EXPECT_EQ(told.back(), std::make_tuple(c.bidding, c.partnersHand, trump)) << c.scene;
        if (!view.layoutB) {
            EXPECT_TRUE(edges.empty()) << c.scene;
            continue;
        }
        // Up to the leftmost card, each place says whether a card stands there.
        const std::vector<int> cards = FanPositions(view.topPlayable ? view.topHand : view.hand);
        ASSERT_EQ(edges.size(), static_cast<std::size_t>(layout::kFanPlaces)) << c.scene;
        for (int k = 0; k <= *std::max_element(cards.begin(), cards.end()); ++k) {
            const bool card = std::find(cards.begin(), cards.end(), k) != cards.end();
            EXPECT_EQ(edges[static_cast<std::size_t>(k)], card ? CardEdge::kShown : CardEdge::kAbsent) << c.scene << " " << k;
        }
    }
}

// A number with a digit the table does not know is no number, not the
// number of the digits it knows.
TEST_F(ScreenScanTest, TokensWithAnUnknownDigitAreUnknown) {
    // The built-in table with the tokens' 3 left out.
    const std::span<const std::int32_t> tokens = GlyphSection(GlyphTable(), FontId::Tokens);
    std::vector<std::int32_t> table{FontId::Tokens, tokens[0], 0};
    std::vector<std::int32_t> record;
    for (std::int32_t value : tokens.subspan(2)) {
        record.push_back(value);
        if (value >= 0) continue;
        if (value != LabelValue('3')) table.insert(table.end(), record.begin(), record.end());
        record.clear();
    }
    table.push_back(kSectionEnd);
    GameView results = *FindScene("results-won");
    results.tokensWon = 1234;
    table_->ShowScene(results);
    Scan();
    ASSERT_EQ(screen_.ReadTokensWon(), 1234);
    screen_.UseGlyphTable(ShareGlyphTable(table));
    EXPECT_EQ(screen_.ReadTokensWon(), -1);
}

// The reader at a window that shows a picture of the table, changed as a
// browser may draw it.
struct ChangedPicture {
    VirtualPlatform world;
    GameContext game;
    GameScreen screen{world.platform, game};
    TableScreen table;
    explicit ChangedPicture(const GameView& view) : table(DrawTableScreen(view)) {
        ResetProcessState();
        WindowToCreate desc;
        desc.title = "Bridge - Google Chrome";
        desc.className = browser_class::kChrome;
        desc.rect = Rect{50, 40, 50 + kTableWidth, 40 + kTableHeight};
        desc.paint = [this](DibImage& canvas) { RasterBlit(canvas, 0, 0, table.image); };
        world.desktop.CreateWindow(desc);
    }
    void Scan() {
        for (int tick = 0; tick < 7 && !screen.HasGameArea(); ++tick) screen.ScanScreen();
        screen.ScanScreen();
    }
};

// A face may draw a corner's suit sign a pixel left of where the table puts
// it, onto the column by the card's edge: the sign is still read.
TEST(ScreenScanChangedPictures, ASuitSignReachingTheCardsEdgeIsRead) {
    ChangedPicture shown(*FindScene("play-13-a"));
    DibImage& image = shown.table.image;
    for (const TableRect& card : shown.table.truth.handAreas) {
        for (int y = card.top + 15; y < card.top + 28; ++y)
            for (int x = card.left + 1; x < card.left + 14; ++x) RasterPut(image, x, y, RasterGet(image, x + 1, y));
    }
    shown.Scan();
    for (int slot = 0; slot < 13; ++slot) {
        const CCard& card = shown.game.cards.HandCards[slot];
        EXPECT_EQ(std::string({card.rank, card.suit}), shown.table.truth.hand[slot]) << slot;
    }
}

// A serif face may draw a digit's thin strokes lighter than the ink: the
// digit is still read. The 3 of "35" drawn so in its middle column comes
// apart in the ink alone (read whole, not as two unknown pieces); drawn so
// left of its middle, the ink alone shows a drawing the reader cannot tell
// (read as the whole 3 the half-covered pixels show).
TEST(ScreenScanChangedPictures, ADigitWithStrokesLighterThanTheInkIsRead) {
    constexpr ColorRef kInk = 0x84F0FF;
    for (bool leftPart : {false, true}) {
        GameView results = *FindScene("results-won");
        results.tokensWon = 35;
        ChangedPicture shown(results);
        DibImage& image = shown.table.image;
        const int left = kAnchorX - 183, top = kAnchorY - 37, right = kAnchorX - 65, bottom = kAnchorY - 13;
        const auto inkAt = [&](int x, int y) { return ChannelDistance(RasterGet(image, x, y), kInk) <= 50; };
        const auto columnInked = [&](int x) {
            for (int y = top; y <= bottom; ++y)
                if (inkAt(x, y)) return true;
            return false;
        };
        int first = left;
        while (first <= right && !columnInked(first)) ++first;
        int end = first;
        while (end <= right && columnInked(end)) ++end;
        ASSERT_GT(end - first, 2) << "the 3 is drawn";
        // Drawn at three fifths of the ink over the box's background.
        const int middle = (first + end) / 2;
        const ColorRef background = RasterGet(image, left, top);
        const auto blend = [](int back, int ink) { return back + (ink - back) * 3 / 5; };
        for (int x = leftPart ? first : middle; x <= middle; ++x) {
            for (int y = top; y <= bottom; ++y) {
                if (!inkAt(x, y)) continue;
                RasterPut(image, x, y,
                          Rgb(blend(RedOf(background), RedOf(kInk)), blend(GreenOf(background), GreenOf(kInk)),
                              blend(BlueOf(background), BlueOf(kInk))));
            }
        }
        shown.Scan();
        EXPECT_EQ(shown.screen.ReadTokensWon(), 35) << (leftPart ? "left part" : "middle column");
    }
}

}  // namespace

namespace {

// Noise, solid colours, half-drawn tables and other pictures never upset the scan.
TEST(ScreenScanBadInput, OddPicturesGiveAWellFormedString) {
    VirtualPlatform world;
    GameContext game;
    GameScreen screen(world.platform, game);
    ResetProcessState();
    std::mt19937 random(99);
    int kind = 0;
    WindowToCreate desc;
    desc.title = "Some Game - Google Chrome";
    desc.className = browser_class::kChrome;
    desc.rect = Rect{50, 40, 50 + kTableWidth, 40 + kTableHeight};
    std::optional<TableScreen> table;
    desc.paint = [&](DibImage& canvas) {
        switch (kind % 4) {
            case 0:  // noise
                for (int y = 0; y < canvas.Height(); ++y)
                    for (int x = 0; x < canvas.Width(); ++x) RasterPut(canvas, x, y, random() & 0xFFFFFF);
                break;
            case 1:  // a solid colour
                RasterFill(canvas, 0, 0, canvas.Width(), canvas.Height(), random() & 0xFFFFFF);
                break;
            default:  // half of a real table, the rest noise
                RasterBlit(canvas, 0, 0, table->image);
                for (int y = canvas.Height() / 2; y < canvas.Height(); ++y)
                    for (int x = 0; x < canvas.Width(); ++x) RasterPut(canvas, x, y, random() & 0xFFFFFF);
        }
    };
    world.desktop.CreateWindow(desc);
    for (kind = 0; kind < 16; ++kind) {
        table = DrawTableScreen(RandomScene(static_cast<std::uint32_t>(kind)));
        screen.UnlockArea();
        for (int tick = 0; tick < 6; ++tick) {
            const std::string state = screen.ScanScreen();
            ASSERT_TRUE(IsValidState(state)) << kind;
        }
        ASSERT_TRUE(std::string("CDHSZ").find(game.cards.TrumpSuit) != std::string::npos);
    }
}

}  // namespace
