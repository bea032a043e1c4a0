/*
 * Checks how VesperDisplay turns a found-state string and the game context into a PanelPlan:
 * pictures at points and texts in boxes. It also checks how the hint arrow set by ShowActions
 * blinks, moves and disappears. StateWith builds a 56-character state, and Draws and CountOf
 * search a plan. Paint re-sets the last state with the current game_, so changes a test makes to
 * the game reach the next paint. The last tests check rendered pixels and the text form of a plan
 * that DescribePlan writes and ParsePlan reads back.
 */
#include "app/VesperDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/Settings.h"
#include "image/Raster.h"
#include "res/PictureTable.h"
#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ProcessState.h"

namespace {

// Every position is '.' except the listed ones, which become 'X'; positions must lie in 0 to 55.
std::string StateWith(std::initializer_list<int> positions) {
    std::string state(56, '.');
    for (int p : positions) state[static_cast<std::size_t>(p)] = 'X';
    return state;
}

bool Draws(const PanelPlan& plan, int picture, Point at) {
    return std::any_of(plan.begin(), plan.end(), [&](const PanelItem& i) { return i.picture == picture && i.at == at; });
}

int CountOf(const PanelPlan& plan, int picture) {
    return static_cast<int>(std::count_if(plan.begin(), plan.end(), [&](const PanelItem& i) { return i.picture == picture; }));
}

constexpr int kArrow = 158;

class VesperDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        display_.SetState(StateWith({}), game_);
    }
    // A paint of the last state with the game as the test left it.
    PanelPlan Paint() {
        // SetState takes the game along with the state, so re-setting it here lets a test change
        // game_ after its last SetState.
        display_.SetState(display_.State(), game_);
        return display_.Paint();
    }
    GameContext game_;
    VesperDisplay display_;
};

TEST_F(VesperDisplayTest, DrawsNothingBeforeTheFirstState) {
    VesperDisplay fresh;
    EXPECT_TRUE(fresh.Paint().empty());
}

// Which button picture shows, and where: the first rule that holds.
TEST_F(VesperDisplayTest, ButtonPictureFollowsTheFirstRuleThatHolds) {
    game_.engine.ChosenStrain = 'H';
    struct Case {
        std::initializer_list<int> found;
        ActionList actions;
        int picture;
        Point at;
    };
    // Each case gives found positions, the actions for the arrow, and the expected button picture
    // and point; picture 0 means no button at all.
    const Case cases[] = {
        {{14, 19, 13}, {}, 228, {160, 140}},   // grey OK before everything
        {{28}, {}, 250, {160, 140}},           // No unless Cancel is on
        {{23}, {}, 0, {}},                     // Subtract only with the arrow on it
        {{23}, {23}, 230, {155, 140}},
        {{29}, {29}, 251, {156, 141}},
        {{13, 24}, {}, 224, {160, 140}},       // Start before Start Game
        {{24}, {}, 232, {160, 140}},
        {{46, 47}, {}, 282, {160, 140}},       // the chosen strain's bid picture
        {{46}, {}, 0, {}},
        {{50}, {}, 221, {160, 140}},
        {{54}, {}, 260, {140, 140}},
        {{53}, {}, 268, {160, 140}},
        {{52}, {}, 267, {148, 140}},
        {{14}, {}, 269, {160, 140}},
    };
    // Summing over every button picture makes a second button showing fail too, not just a missing
    // one.
    const std::vector<int> buttons = {228, 249, 250, 230, 251, 224, 232, 221, 246, 260, 268, 267, 269, 280, 281, 282, 283};
    for (const Case& c : cases) {
        display_.SetState(StateWith(c.found), game_);
        display_.ShowActions(c.actions);
        const PanelPlan plan = Paint();
        int shown = 0;
        for (int b : buttons) shown += CountOf(plan, b);
        EXPECT_EQ(shown, c.picture ? 1 : 0) << c.picture;
        if (c.picture) {
            EXPECT_TRUE(Draws(plan, c.picture, c.at)) << c.picture;
        }
    }
}

TEST_F(VesperDisplayTest, CardsTakeTheirFaceColourAndSuitPictures) {
    game_.cards.HandCards[0] = CCard('Q', 'H');
    game_.cards.HandCards[1] = CCard('T', 'S');
    game_.cards.HandCards[1].mark2 = 1;
    game_.engine.PreviousTrick[2] = CCard('A', 'D');
    game_.engine.PreviousTrick[2].mark = 1;
    game_.engine.PreviousTrick[2].mark2 = 1;  // blue is for hand cards only
    game_.cards.HandCards[2] = CCard('X', '?');  // neither picture: nothing at all
    const PanelPlan plan = Paint();
    EXPECT_TRUE(Draws(plan, 191, {0, 143}));
    EXPECT_TRUE(Draws(plan, 218, {2, 145}));  // red queen
    EXPECT_TRUE(Draws(plan, 199, {3, 158}));
    EXPECT_TRUE(Draws(plan, 244, {11, 143}));
    EXPECT_TRUE(Draws(plan, 189, {13, 145}));  // black ten
    EXPECT_TRUE(Draws(plan, 201, {190, 21}));  // last trick, seat 2, moved up 55
    EXPECT_TRUE(Draws(plan, 208, {192, 23}));
    for (const PanelItem& i : plan) EXPECT_FALSE(i.at.x == 22 && i.at.y == 145);
}

TEST_F(VesperDisplayTest, TrickHistoryRunsFourTricksToARow) {
    game_.engine.TrickHistory[3][5] = CCard('2', 'C');  // the user's card of the sixth trick
    const PanelPlan plan = Paint();
    // Trick index 5 is the second trick of the second row of four. The expected point is written
    // as a base plus one 53-pixel column step, with 55 added and taken back on y.
    EXPECT_TRUE(Draws(plan, 185, {19 + 53, 268 + 55 - 55}));
}

TEST_F(VesperDisplayTest, DeckRowsPackOnlyWithTheCollapseSetting) {
    game_.cards.DeckCards = FullDeck();
    // Clearing the first deck card lets the test see whether the second card moves into its slot.
    game_.cards.DeckCards[0].Clear();  // the first card of the first row is gone
    game_.settings.Collapse = true;
    PanelPlan plan = Paint();
    const int secondCardRank = 213;  // the king of hearts, a red K
    // Collapsed, the second card packs into the first slot at x 2; uncollapsed it keeps its own
    // slot at x 13, one 11-pixel step right.
    EXPECT_TRUE(Draws(plan, secondCardRank, {2, 11}));
    game_.settings.Collapse = false;
    plan = Paint();
    EXPECT_TRUE(Draws(plan, secondCardRank, {13, 11}));
}

TEST_F(VesperDisplayTest, NumbersAreCentredInTheirBoxes) {
    game_.engine.TricksWon = {1, 2, 3, 4};
    game_.engine.BidLevelShown = 3;
    display_.SetState(StateWith({53}), game_);
    const PanelPlan plan = Paint();
    std::vector<std::pair<std::string, Rect>> texts;
    // Text items are the ones with picture 0, so texts collects the four TricksWon counts and then
    // the bid level, in plan order.
    for (const PanelItem& i : plan)
        if (!i.picture) texts.emplace_back(i.text, i.box);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], std::make_pair(std::string("1"), Rect{154, 83, 174, 103}));
    // The fourth count's box sits 18 right of and 19 below the first, each box 20 by 20, while the
    // bid level's box is 16 by 16.
    EXPECT_EQ(texts[3], std::make_pair(std::string("4"), Rect{172, 102, 192, 122}));
    EXPECT_EQ(texts[4], std::make_pair(std::string("3"), Rect{161, 141, 177, 157}));
}

TEST_F(VesperDisplayTest, ArrowBlinksForSixPaintsThenGoes) {
    display_.ShowActions({4});
    std::string shown;
    // Each paint adds 'A' if the arrow is drawn and '.' if not, so the string records the blink
    // phase by phase.
    for (int i = 0; i < 8; ++i) shown += CountOf(Paint(), kArrow) ? 'A' : '.';
    EXPECT_EQ(shown, "A.A.A.A.");
    // Choosing a new action after the blink has ended brings the arrow back, at that action's
    // point.
    EXPECT_TRUE(Draws([&] { display_.ShowActions({13}); return Paint(); }(), kArrow, {160, 128}));
}

TEST_F(VesperDisplayTest, TheBlinkAloneIsNoNewLook) {
    display_.ShowActions({4});
    std::vector<std::string> looks;
    // ShownOverBlink reports a hidden blink phase as the shown look, so the first seven looks
    // match and only the arrow's end changes the look.
    for (int i = 0; i < 9; ++i) looks.push_back(DescribePlan(display_.ShownOverBlink(Paint())));
    for (int i = 1; i < 7; ++i) EXPECT_EQ(looks[i], looks[0]) << i;
    EXPECT_NE(looks[0].find("158@39,133"), std::string::npos);
    EXPECT_EQ(looks[7].find("158@"), std::string::npos);  // the arrow gone is a new look
    EXPECT_EQ(looks[8], looks[7]);
}

TEST_F(VesperDisplayTest, ArrowOverAHandCardSitsSevenPixelsLeft) {
    display_.ShowActions({4});
    // Action 4 points at hand-card x 2 + 44; less seven pixels gives 39, the point the look at 233
    // holds.
    EXPECT_TRUE(Draws(Paint(), kArrow, {2 + 44 - 7, 133}));
}

TEST_F(VesperDisplayTest, ANewSuggestionSharingARowKeepsTheBlinkPhase) {
    display_.ShowActions({4});
    Paint();  // shown; the next phase is hidden
    // Action 5 shares a coordinate with action 4, so the phase carries on and this paint is
    // hidden.
    display_.ShowActions({5});  // same hand row
    EXPECT_EQ(CountOf(Paint(), kArrow), 0);
    display_.ShowActions({18});
    Paint();  // shown, so the next phase is hidden again
    display_.ShowActions({60});  // no shared coordinate: the blink restarts shown
    EXPECT_EQ(CountOf(Paint(), kArrow), 1);
}

TEST_F(VesperDisplayTest, NoArrowWithoutALayoutEntryOrAfterAnEmptyList) {
    for (int code : {15, 17, 30, 44, 55, 77}) {
        // Each of these codes has no layout entry, so the marker stays kNone.
        display_.ShowActions({code});
        EXPECT_EQ(display_.Marker(), VesperDisplay::kNone) << code;
    }
    display_.ShowActions({3});
    // An empty list clears the arrow left by action 3.
    display_.ShowActions({});
    EXPECT_EQ(CountOf(Paint(), kArrow), 0);
}

TEST_F(VesperDisplayTest, WithoutAlwaysHintTheArrowShowsOnOnePaint) {
    // Without AlwaysHint the arrow is drawn once, and the marker is back to kNone right after that
    // paint.
    game_.settings.AlwaysHint = false;
    display_.ShowActions({13});
    EXPECT_EQ(CountOf(Paint(), kArrow), 1);
    EXPECT_EQ(display_.Marker(), VesperDisplay::kNone);
}

// The pixels: the skin under the panel, each picture with white left out.
TEST_F(VesperDisplayTest, RenderShowsTheSkinAndThePicturesOverIt) {
    game_.cards.HandCards[0] = CCard('A', 'S');
    display_.ShowActions({0});
    const DibImage panel = RenderPanel(Paint());
    DibImage skin, arrow, face;
    ASSERT_TRUE(LoadEmbeddedPicture(156, skin) && LoadEmbeddedPicture(158, arrow) && LoadEmbeddedPicture(191, face));
    // The skin is drawn shifted: panel point 100,300 shows skin pixel 108,311, an offset of 8 and
    // 11.
    EXPECT_EQ(RasterGet(panel, 100, 300), RasterGet(skin, 108, 311));
    for (int y = 0; y < arrow.Height(); ++y)
        for (int x = 0; x < arrow.Width(); ++x) {
            const ColorRef a = RasterGet(arrow, x, y);
            // Action 0's arrow sits at -5,133. Pixels falling left of the panel are skipped, and
            // so are white ones, since white is left out when drawing.
            const int px = -5 + x, py = 133 + y;
            if (px < 0 || a == Rgb(255, 255, 255)) continue;
            EXPECT_EQ(RasterGet(panel, px, py), a) << x << "," << y;
        }
    // The card face's grey frame lies under nothing else.
    EXPECT_EQ(RasterGet(panel, 0, 143 + 25), RasterGet(face, 0, 25));
}

}  // namespace

namespace {

TEST(PanelPlanTextTest, APlanSurvivesItsTextAndBadLinesAreRefused) {
    // One picture item and one text item, which has picture 0; the text form is "picture@x,y" and
    // "#text@left,top,right,bottom", joined by a space.
    const PanelPlan plan = {PanelItem{158, {-5, 133}, "", {}}, PanelItem{0, {}, "12", Rect{154, 83, 174, 103}}};
    const std::string text = DescribePlan(plan);
    EXPECT_EQ(text, "158@-5,133 #12@154,83,174,103");
    PanelPlan back;
    ASSERT_TRUE(ParsePlan(text, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].picture, 158);
    EXPECT_EQ(back[0].at, (Point{-5, 133}));
    EXPECT_EQ(back[1].text, "12");
    EXPECT_EQ(back[1].box, (Rect{154, 83, 174, 103}));
    // These lines have too few numbers, a non-number, trailing junk, a short box, or picture 0 on
    // a picture item. Each is refused and leaves back empty, even though the parse above filled
    // it.
    for (const char* bad : {"158@1", "x@1,2", "158@1,2junk", "#5@1,2,3", "0@1,2"}) {
        EXPECT_FALSE(ParsePlan(bad, back)) << bad;
        EXPECT_TRUE(back.empty());
    }
    // An empty text parses as an empty plan.
    EXPECT_TRUE(ParsePlan("", back));
}

}  // namespace
