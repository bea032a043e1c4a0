#include "sim/TableScreen.h"

#include <algorithm>

#include "image/Painter.h"
#include "image/Raster.h"
#include "res/PictureIds.h"
#include "sim/CardPainter.h"

// The table draws at its own places, written from how the game lays itself
// out and never taken from the reader's layout table: it stands for the
// game, which shares no code with us, so a wrong number in either shows as
// a misread instead of agreeing with itself. The fans (sim/FanPainter) and
// the ground-truth test keep their own account for the same reason.
namespace {

constexpr int X = kAnchorX;
constexpr int Y = kAnchorY;
constexpr int kChrome = 64;  // the browser's own bar above the page

// The lobby's Play button is told by these, in every look.
constexpr ColorRef kDarkText = Rgb(33, 33, 33);
constexpr ColorRef kOrangeMark = Rgb(255, 150, 0);
// The tokens' digits and the dialogs' title bar, in every look.
constexpr ColorRef kTokensInk = Rgb(255, 240, 132);
constexpr ColorRef kNavy = Rgb(0, 0, 128);

class Drawer {
public:
    Drawer(TableScreen& screen, TableCanvas& canvas, const TableLook& look) : s_(screen), canvas_(canvas), look_(look) {}

    TableCanvas& Canvas() { return canvas_; }
    ScreenTruth& Truth() { return s_.truth; }
    const TableLook& Look() const { return look_; }
    ColorRef Colour(LookColour colour) const { return look_.Colour(colour); }

    // Draws a picture with its top-left at (x, y); returns its area.
    TableRect Picture(int id, int x, int y) { return PlaceLookPicture(s_, canvas_, look_, id, x, y); }
    void Fill(int x1, int y1, int x2, int y2, ColorRef colour) { canvas_.Fill(TableRect{x1, y1, x2, y2}, colour); }
    void Label(int x, int y, std::string_view text, ColorRef colour) { canvas_.Label(x, y, text, colour); }
    // The area clicks on it go to `element`.
    void Hit(const TableRect& area, int element, int detail = 0) {
        for (int y = std::max(area.top, 0); y < std::min(area.bottom, kTableHeight); ++y)
            for (int x = std::max(area.left, 0); x < std::min(area.right, kTableWidth); ++x)
                s_.hits[static_cast<std::size_t>(y) * kTableWidth + x] = element * 16 + detail;
    }
    void Found(int position) { s_.truth.state[position] = 'X'; }
    // What is drawn over `area` hides the pictures there.
    void Cover(const TableRect& area) {
        std::erase_if(s_.pictures, [&](const PlacedPicture& p) {
            const DibImage& picture = look_.Picture(p.id);
            return p.left < area.right && p.left + picture.Width() > area.left && p.top < area.bottom &&
                   p.top + picture.Height() > area.top;
        });
    }

private:
    TableScreen& s_;
    TableCanvas& canvas_;
    const TableLook& look_;
};

void DrawChrome(Drawer& d) {
    d.Fill(0, 0, kTableWidth, kChrome, d.Colour(LookColour::kBrowserBar));
    d.Fill(90, 18, 900, 46, d.Colour(LookColour::kBrowserField));
    d.Label(100, 29, "PRACTICE.TABLE/BRIDGE", d.Colour(LookColour::kBrowserText));
}

// The anchor picture, with its match point (its centre) on the anchor.
void DrawAnchor(Drawer& d, const GameView& view) {
    const DibImage* picture = d.Look().Find(view.anchorId);
    if (!picture) return;  // a screen without its anchor: nothing can find it
    // The results anchor stands for the point (122, 6) to the right of where it matches.
    const int mx = view.anchorId == picture::kAnchorResults ? X - 122 : X;
    const int my = view.anchorId == picture::kAnchorResults ? Y - 6 : Y;
    d.Picture(view.anchorId, mx - picture->Width() / 2, my - picture->Height() / 2);
}

TableRect Union(const TableRect& a, const TableRect& b) {
    return TableRect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                     std::max(a.bottom, b.bottom)};
}

// A button reaches beyond its picture: the game takes clicks within these
// offsets of the picture's centre, as the reader aims them.
TableRect Around(const TableRect& picture, int left, int top, int right, int bottom) {
    const int cx = picture.left + (picture.right - picture.left) / 2;
    const int cy = picture.top + (picture.bottom - picture.top) / 2;
    return Union(picture, TableRect{cx + left, cy + top, cx + right + 1, cy + bottom + 1});
}

TableRect AroundCentre(const TableRect& r, int dx, int dy) { return Around(r, -dx, -dy, dx, dy); }

// An area given in anchor offsets, both ends inclusive.
TableRect Area(int left, int top, int right, int bottom) {
    return TableRect{X + left, Y + top, X + right + 1, Y + bottom + 1};
}

// The continue screen's bar: the anchor and its button.
const TableRect kContinueArea = Area(-24, -21, 96, 24);

// The lobby's Play button: the anchor bar is its left edge, dark text and an
// orange mark beside it. It stays on the page under a dialog.
// A lobby whose anchor is the Play bar's edge shows the lobby's Play button.
bool ShowsLobbyBar(const GameView& view) {
    return view.screenKind == ScreenKind::Lobby &&
           std::find(std::begin(picture::kLobbyBarEdge), std::end(picture::kLobbyBarEdge), view.anchorId) != std::end(picture::kLobbyBarEdge);
}

void DrawLobbyButtonLook(Drawer& d) {
    d.Fill(X + 4, Y - 12, X + 160, Y + 13, d.Colour(LookColour::kLobbyButton));
    d.Label(X + 40, Y - 6, "PLAY NOW", kDarkText);
    d.Label(X + 41, Y - 6, "PLAY NOW", kDarkText);
    d.Fill(X + 21, Y + 14, X + 29, Y + 24, kOrangeMark);
}

void DrawLobbyButton(Drawer& d) {
    DrawLobbyButtonLook(d);
    d.Hit(Area(-4, -12, 160, 15), element::kPlayButton);
}

void DrawMainButton(Drawer& d, const GameView& view) {
    struct Place {
        ScreenKind kind;
        int id, x, y;
        TableRect area;  // where the button takes clicks
    };
    static const Place kPlaces[] = {
        {ScreenKind::RedEdge, picture::kMainButtonEdgesAndDiscs[0], X + 220, Y + 10, Area(194, 3, 289, 35)},   {ScreenKind::GreyDisc, picture::kMainButtonEdgesAndDiscs[0], X - 140, Y - 84, Area(-168, -89, -75, -59)},
        {ScreenKind::SmallRedEdge, picture::kMainButtonEdgesAndDiscs[1], X + 410, Y + 12, Area(382, 7, 476, 40)},   {ScreenKind::GreenDisc, picture::kMainButtonEdgesAndDiscs[0], X + 300, Y - 52, Area(278, -57, 374, -25)},
        {ScreenKind::GoldEdge, picture::kMainButtonGoldEdge[0], X + 320, Y + 160, Area(295, 145, 392, 191)},
    };
    if (view.screenKind == ScreenKind::YellowBar) {
        d.Label(X + 12, Y - 3, "CONTINUE", d.Colour(LookColour::kContinueText));
        d.Hit(kContinueArea, element::kMainButton);
        return;
    }
    if (view.screenKind == ScreenKind::BlueCorner) {
        d.Hit(Around(d.Picture(picture::kMainButtonBlueCorner, X + 150, Y + 150), -20, -13, 101, 12), element::kMainButton);
        return;
    }
    if (view.screenKind == ScreenKind::GoldEdge && view.alternate) {
        // The second look: the other picture at the default place.
        d.Hit(Union(d.Picture(picture::kMainButtonGoldEdge[1], X + 320, Y + 70), Area(295, 55, 397, 100)), element::kMainButton);
        return;
    }
    for (const Place& p : kPlaces) {
        if (p.kind != view.screenKind) continue;
        d.Hit(Union(d.Picture(p.id, p.x, p.y), p.area), element::kMainButton);
        return;
    }
    // Any other screen: the main button of the default test, or one of its
    // wordings, which the game takes within eight pixels of their centre.
    static constexpr int kWordings[] = {picture::kMainButton, picture::kMainButtonWords[0], picture::kMainButtonWords[1],
                                        picture::kMainButtonWords[2]};
    const int id = kWordings[view.wording % 4];
    const int reach = id == picture::kMainButton ? 15 : 8;
    d.Hit(Around(d.Picture(id, X + 100, Y + 40), -reach, -std::min(reach, 10), reach, std::min(reach, 10)), element::kMainButton);
}

void DrawPlayButton(Drawer& d, const GameView& view) {
    if (ShowsLobbyBar(view)) {
        DrawLobbyButton(d);
        return;
    }
    // The results screen's Play button starts the next game; a kind 11 room
    // shows the same button.
    if (view.stage == Stage::Results || view.screenKind == ScreenKind::Lobby) {
        d.Hit(AroundCentre(d.Picture(picture::kPlayButton, X + 150, Y + 40), 10, 10), element::kPlayButton);
        return;
    }
    d.Hit(Union(d.Picture(view.alternate ? 308 : 307, X + 190, Y + 215), Area(163, 202, 289, 240)), element::kPlayButton);
}

// The level row: levels 1 to 7, 28 pixels apart; legal levels up to 4 show
// the orange digits, higher legal ones a plain orange button.
void DrawLevelRow(Drawer& d, const GameView& view) {
    for (int level = 1; level <= 7; ++level) {
        const int x = X - 300 + 28 * (level - 1);
        const int y = Y - 190;
        const bool legal = level >= view.lowestLevel;
        if (legal && level <= 4) {
            d.Picture(picture::kLowestBidDigit1 + level - 1, x, y);
        } else {
            d.Fill(x, y, x + 13, y + 13, d.Colour(legal ? LookColour::kLevelLegal : LookColour::kLevelIllegal));
            d.Label(x + 4, y + 3, std::string(1, static_cast<char>('0' + level)),
                      d.Colour(legal ? LookColour::kLevelLegalText : LookColour::kLevelIllegalText));
        }
        // The click of the level button lands within ten pixels of its digit.
        if (legal) d.Hit(TableRect{x - 4, y - 3, x + 17, y + 16}, element::kBidLevel, level);
    }
}

void DrawStrainButtons(Drawer& d, const GameView& view) {
    struct Button {
        int element, idA, xA, yA, idB, xB, yB;
        TableRect areaA, areaB;  // the whole button in each layout
    };
    static const Button kButtons[] = {
        {element::kBidSpade, 286, X - 89, Y - 131, 294, X + 279, Y + 91, Area(-95, -132, -52, -119), Area(277, 88, 300, 113)},
        {element::kBidHeart, 285, X - 141, Y - 131, 295, X + 248, Y + 91, Area(-147, -132, -104, -119), Area(245, 87, 272, 114)},
        {element::kBidDiamond, 284, X - 193, Y - 131, 296, X + 217, Y + 91, Area(-199, -132, -156, -120), Area(214, 88, 240, 114)},
        {element::kBidClub, 279, X - 246, Y - 131, 297, X + 186, Y + 91, Area(-254, -133, -207, -119), Area(183, 88, 209, 115)},
        {element::kBidNoTrump, 278, X + 60, Y - 138, 298, X + 275, Y + 333, Area(33, -143, 123, -120), Area(243, 325, 332, 355)},
    };
    for (const Button& b : kButtons) {
        if (!view.elements.count(b.element)) continue;
        const TableRect picture = view.layoutB ? d.Picture(b.idB, b.xB, b.yB) : d.Picture(b.idA, b.xA, b.yA);
        d.Hit(Union(picture, view.layoutB ? b.areaB : b.areaA), b.element);
    }
}

void DrawPass(Drawer& d) {
    const TableRect area{X - 60, Y - 172, X - 60 + LabelWidth("PASS") + 8, Y - 172 + kLabelHeight + 6};
    d.Fill(area.left, area.top, area.right, area.bottom, d.Colour(LookColour::kPassFace));
    d.Canvas().Frame(area, d.Colour(LookColour::kPassText));
    d.Label(area.left + 4, area.top + 3, "PASS", d.Colour(LookColour::kPassText));
    d.Hit(area, element::kPass);
}

void DrawElements(Drawer& d, const GameView& view) {
    for (int e : view.elements) {
        switch (e) {
            case element::kMainButton: DrawMainButton(d, view); break;
            case element::kPlayButton: DrawPlayButton(d, view); break;
            case element::kStartGame:
                // "Start Game", "Play Again" or the orange OK.
                d.Hit(Around(d.Picture(view.alternate ? 271 : view.wording % 2 ? 270 : 243, X - 250, Y + 40), -15, -10, 15, 10), e);
                break;
            case element::kBlueOk: d.Hit(AroundCentre(d.Picture(picture::kBlueOk, X + 120, Y + 150), 10, 10), e); break;
            case element::kOrangeOk: d.Hit(Around(d.Picture(picture::kOrangeOk, X - 240, Y + 40), -42, -10, 23, 8), e); break;
            case element::kShow: d.Hit(Union(d.Picture(picture::kShow, X - 380, Y - 14), Area(-402, -20, -284, 6)), e); break;
            case element::kBidLevel: DrawLevelRow(d, view); break;
            case element::kPass: DrawPass(d); break;
            case element::kUserTurn:
                if (view.layoutB) {
                    d.Picture(view.anchorId == picture::kAnchorBiddingB[1] ? picture::kUserTurnB[1] : picture::kUserTurnB[0], X + 230, Y + 285);
                } else {
                    d.Picture(picture::kUserTurnA, X + 244, Y - 3);
                }
                break;
            case element::kPartnerTurn:
                if (view.layoutB) {
                    d.Picture(picture::kPartnerTurnB, X + 230, Y + 172);
                } else {
                    d.Picture(picture::kPartnerTurnA, X + 230, Y - 94);
                }
                break;
            default: break;  // strains and cards are drawn with their groups
        }
    }
    DrawStrainButtons(d, view);
}

// The results: the won marker and the tokens, light digits on black.
void DrawResults(Drawer& d, const GameView& view) {
    if (view.matchWon) d.Picture(picture::kMatchWon, X - 51, Y - 96);
    // Stops above the offset anchor that shares the screen with it.
    d.Fill(X - 185, Y - 39, X - 63, Y - 15, d.Colour(LookColour::kResultsBox));
    int x = X - 175;
    for (char digit : std::to_string(view.tokensWon)) {
        d.Canvas().Glyph(GlyphPlace::kTokens, digit, x, Y - 32, kTokensInk);
        x += 14;
    }
    d.Truth().matchWon = view.matchWon;
    d.Truth().tokensWon = view.tokensWon;
}

// Seat numbers: the digit pictures, six pixels apart and right-aligned in
// each step, each area's first column blank.
void DrawSeatNumbers(Drawer& d, const GameView& view) {
    static constexpr int kAreas[4][2] = {{X - 120, Y + 23}, {X + 199, Y - 98}, {X + 270, Y + 23}, {X + 99, Y + 244}};
    for (int seat = 0; seat < 4; ++seat) {
        const int x = kAreas[seat][0], y = kAreas[seat][1];
        d.Fill(x, y, x + 30, y + 9, d.Colour(LookColour::kSeatBox));
        int cell = x + 2;
        for (char digit : std::to_string(view.seatNumbers[seat])) {
            const int id = picture::kSeatDigits[digit - '0'];
            d.Picture(id, cell + 5 - d.Look().Picture(id).Width(), y + 1);
            cell += 6;
        }
        d.Truth().seatNumbers[seat] = view.seatNumbers[seat];
    }
}

// A navy-titled dialog; its buttons sit at fixed places from the corner.
void DrawDialog(Drawer& d, DialogKind kind) {
    const int a = kDialogLeft, b = kDialogTop;
    d.Cover(TableRect{a, b, a + 212, b + 172});
    d.Fill(a, b, a + 212, b + 172, d.Colour(LookColour::kDialogFace));
    d.Canvas().Frame(TableRect{a, b, a + 212, b + 172}, d.Colour(LookColour::kDialogFrame));
    d.Fill(a, b, a + 212, b + 18, kNavy);
    d.Label(a + 6, b + 6, "POGO", d.Colour(LookColour::kDialogTitleText));
    struct Place {
        DialogKind kind;
        int x, y;
    };
    // Each OK lies wholly inside its own place and in no other.
    static constexpr Place kOkPlaces[] = {
        {DialogKind::Ok18, 30, 112}, {DialogKind::Ok19, 100, 43}, {DialogKind::Ok20, 90, 66},
        {DialogKind::Ok21, 40, 50},  {DialogKind::Ok22, 110, 52}, {DialogKind::Ok26, 125, 80},
        {DialogKind::Ok27, 150, 80},
    };
    for (const Place& p : kOkPlaces) {
        if (p.kind != kind) continue;
        d.Hit(AroundCentre(d.Picture(picture::kDialogOk, a + p.x, b + p.y), 10, 10), element::kDialogOk);
        d.Found(static_cast<int>(kind));
    }
    if (kind == DialogKind::YesNo) {
        d.Hit(AroundCentre(d.Picture(picture::kDialogYes, a + 130, b + 80), 10, 10), element::kDialogYes);
        d.Hit(AroundCentre(d.Picture(picture::kDialogNo, a + 162, b + 80), 10, 10), element::kDialogNo);
        d.Found(28);
    }
    if (kind == DialogKind::Adjust) {
        DrawAdjustAreas(d.Canvas(), d.Look(), a, b);
        d.Hit(AroundCentre(TableRect{a + 99, b + 143, a + 148, b + 163}, 21, 10), element::kDialogNo);
        d.Hit(AroundCentre(TableRect{a + 159, b + 145, a + 201, b + 161}, 21, 10), element::kDialogYes);
        d.Found(23);
        d.Found(29);
    }
}

void DrawTrumpSign(Drawer& d, const GameView& view) {
    if (view.trump == '.') return;
    if (view.layoutB) {
        const int ids[] = {302, 299, 301, 300};  // C, D, H, S
        const int suit = std::string("CDHS").find(view.trump);
        if (view.trump != 'N') d.Picture(ids[suit], X + 226, Y + 204);
    } else {
        DrawTrumpSignA(d.Canvas(), d.Look(), X - 82, Y - 57, view.trump);
    }
    d.Truth().trumpSuit = view.trump == 'N' ? 'Z' : view.trump;
}

}  // namespace

int TableScreen::ElementAt(int x, int y, int& detail) const {
    if (x < 0 || y < 0 || x >= kTableWidth || y >= kTableHeight) return 0;
    const int code = hits[static_cast<std::size_t>(y) * kTableWidth + x];
    detail = code % 16;
    return code / 16;
}

TableRect PlaceLookPicture(TableScreen& screen, TableCanvas& canvas, const TableLook& look, int id, int x, int y) {
    const DibImage& picture = look.Picture(id);
    canvas.Picture(id, x, y);
    screen.pictures.push_back(PlacedPicture{id, x, y});
    return TableRect{x, y, x + picture.Width(), y + picture.Height()};
}

TableScreen DrawTableScreen(const GameView& view, const TableLook& look, TableCanvas* page) {
    TableScreen screen;
    RedrawTableScreen(view, look, screen, page);
    return screen;
}

void RedrawTableScreen(const GameView& view, const TableLook& look, TableScreen& screen, TableCanvas* page) {
    screen.image.Create(kTableWidth, kTableHeight, 24, 0);
    screen.hits.assign(static_cast<std::size_t>(kTableWidth) * kTableHeight, 0);
    screen.pictures.clear();
    screen.truth = ScreenTruth{};
    RasterCanvas raster(screen.image, look);
    CanvasPair both(raster, page ? *page : raster);
    TableCanvas& canvas = page ? static_cast<TableCanvas&>(both) : raster;
    Drawer d(screen, canvas, look);
    const bool atTable = view.stage != Stage::Lobby && view.stage != Stage::Room && view.stage != Stage::Intro &&
                         view.stage != Stage::Continue;
    d.Fill(0, kChrome, kTableWidth, kTableHeight, look.Colour(atTable ? LookColour::kFelt : LookColour::kLobby));
    DrawChrome(d);
    DrawAnchor(d, view);
    ScreenTruth& truth = screen.truth;
    truth.screenKind = view.screenKind;
    truth.plusLayout = view.layoutB;
    truth.anchorX = X;
    truth.anchorY = Y;
    if (atTable && !view.layoutB && view.stage != Stage::Results) DrawSeatNumbers(d, view);
    if (atTable || view.stage == Stage::Results) DrawTrumpSign(d, view);
    DrawCards(screen, canvas, view, look, [&](const TableRect& area, int slot) {
        d.Hit(area, element::kCard, slot);
    });
    if (view.stage == Stage::Results) DrawResults(d, view);
    DrawElements(d, view);
    for (int e : view.elements) {
        if (e < 56) d.Found(e);
    }
    if (view.lowestLevel > 0 && view.lowestLevel <= 4 && view.elements.count(element::kBidLevel)) {
        truth.lowestBidDigit = view.lowestLevel;
    }
    if (view.elements.count(element::kUserTurn) || view.elements.count(element::kPartnerTurn)) d.Found(15);
    // The page's own buttons stay under a dialog (which the game answers
    // first): the continue bar, which is the anchor itself, and the lobby's Play.
    if (view.dialog && view.screenKind == ScreenKind::YellowBar) d.Hit(kContinueArea, element::kMainButton);
    if (view.screenKind == ScreenKind::YellowBar) d.Found(element::kMainButton);
    if (view.dialog && ShowsLobbyBar(view)) {
        DrawLobbyButton(d);
        d.Found(element::kPlayButton);
    }
    if (view.dialog) DrawDialog(d, *view.dialog);
}
