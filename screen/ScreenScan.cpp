// The screen scan: every test of one tick cuts its pixels from the snapshot
// that LocateGameArea took, so all answers describe the same instant.
#include <algorithm>
#include <vector>

#include "config/Settings.h"
#include "image/Raster.h"
#include "recog/GlyphTable.h"
#include "recog/TemplateMatch.h"
#include "recog/InkFilters.h"
#include "recog/PictureCuts.h"
#include "screen/DialogCorner.h"
#include "res/DialogChecksums.h"
#include "res/PictureIds.h"
#include "screen/ElementEntries.h"
#include "screen/GameLayout.h"
#include "screen/GameScreen.h"
#include "state/StateString.h"

namespace {

constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kRed = 0x0000FF;

}  // namespace

void GameScreen::NarrowTo(int entry, Point p, const Offsets& box) { clickTargets_[entry] = scale_.ClickArea(p, box); }

void GameScreen::SearchAt(int entry, const ElementRect& area) {
    searchAreas_[entry] = area;
    ClickWithin(entry, entry);
}

void GameScreen::ClickWithin(int position, int entry) { clickTargets_[position] = scale_.Clickable(searchAreas_[entry]); }

bool GameScreen::TestTemplate(std::string& state, int position, int entry, int id, int tolerance) {
    return TestTemplate(state, position, entry, std::span<const int>(&id, 1), tolerance);
}

bool GameScreen::TestTemplate(std::string& state, int position, int entry, std::span<const int> ids, int tolerance) {
    Point p;
    bool found = false;
    for (int id : ids) {
        if (!found) found = Search(id, tolerance, searchAreas_[entry], p);
    }
    MarkFound(state, position, found);
    if (found) lastFound_ = p;
    return found;
}

void GameScreen::ScanTrumpSuit() {
    game_.cards.TrumpUnread = false;
    if (game_.scan.PlusLayout) {
        struct Sign {
            int id, entry;
            char suit;
        };
        static constexpr Sign kSigns[] = {{picture::kTrumpDiamondsB, EntryTrumpDiamondsB, 'D'},
                                          {picture::kTrumpSpadesB, EntryTrumpSpadesB, 'S'},
                                          {picture::kTrumpHeartsB, EntryTrumpHeartsB, 'H'},
                                          {picture::kTrumpClubsB, EntryTrumpClubsB, 'C'}};
        game_.cards.TrumpSuit = 'Z';
        for (const Sign& sign : kSigns) {
            Point p;
            if (Search(sign.id, 25, searchAreas_[sign.entry], p)) {
                game_.cards.TrumpSuit = sign.suit;
                return;
            }
        }
        return;
    }
    // Layout A: the sign is told by its exact count of black or red pixels.
    // A count holds at the scale it was made for only: a drawing scaled
    // keeps no exact count (its lines grow by the scale, its areas by the
    // square, and smoothing shares its edges), so off 100 % the sign is read
    // as a glyph of its own, as learned from the game ('N' for no trump).
    const ElementRect r = scale_.Around(anchor_, layout::kTrumpSignA);
    if (scale_.Percent() != 100) {
        const char sign = ReadGlyph(FontId::TrumpSignA, kTrumpPlace, r, {kRed, kBlack}, 0xFFFFFF, 1);
        game_.cards.TrumpSuit = sign != 0 && std::string("CDHS").find(sign) != std::string::npos ? sign : 'Z';
        game_.cards.TrumpUnread = sign == '.';
        return;
    }
    const int black = capture_.CountColour(gameWindow_, kBlack, r.left, r.top, r.right, r.bottom, 1);
    const int red = capture_.CountColour(gameWindow_, kRed, r.left, r.top, r.right, r.bottom, 1);
    game_.cards.TrumpSuit = black == 56 ? 'C' : red == 61 ? 'D' : red == 74 ? 'H' : black == 67 ? 'S' : 'Z';
}

void GameScreen::ScanMainButton(std::string& state) {
    if (TestTemplate(state, PosMainButton, PosMainButton, picture::kMainButton, 0)) {
        NarrowTo(PosMainButton, lastFound_, layout::kMainButtonClick);
    } else if (TestTemplate(state, PosMainButton, PosMainButton, picture::kMainButtonWords, 0)) {
        NarrowTo(PosMainButton, lastFound_, layout::kMainButtonWordsClick);
    }
}

void GameScreen::ScanKindMainButton(std::string& state) {
    switch (game_.scan.Kind) {
        case ScreenKind::BlueCorner:
            ClickWithin(PosMainButton, EntryMainButtonBlueCorner);
            if (TestTemplate(state, PosMainButton, EntryMainButtonBlueCorner, picture::kMainButtonBlueCorner, 25)) {
                NarrowTo(EntryMainButtonBlueCorner, lastFound_, layout::kMainButtonBlueCornerClick);
                clickTargets_[PosMainButton] = clickTargets_[EntryMainButtonBlueCorner];
            }
            break;
        case ScreenKind::RedEdge:
        case ScreenKind::GreyDisc:
        case ScreenKind::SmallRedEdge: {
            const int kind = static_cast<int>(game_.scan.Kind) - static_cast<int>(ScreenKind::RedEdge);
            SearchAt(EntryMainButtonEdgesAndDiscs, scale_.Around(anchor_, layout::kMainButtonRedEdgeToSmallRedEdge[kind]));
            ClickWithin(PosMainButton, EntryMainButtonEdgesAndDiscs);
            TestTemplate(state, PosMainButton, EntryMainButtonEdgesAndDiscs, picture::kMainButtonEdgesAndDiscs, 25);
            break;
        }
        case ScreenKind::GreenDisc:
            ClickWithin(PosMainButton, EntryMainButtonEdgesAndDiscs);
            TestTemplate(state, PosMainButton, EntryMainButtonEdgesAndDiscs, picture::kMainButtonEdgesAndDiscs, 25);
            break;
        case ScreenKind::GoldEdge: {
            // The button's usual place first, then the default area.
            const ElementRect defaultArea = searchAreas_[EntryMainButtonGoldEdge];
            for (const ElementRect& area : {scale_.Around(anchor_, layout::kMainButtonGoldEdgeUsual), defaultArea}) {
                SearchAt(EntryMainButtonGoldEdge, area);
                ClickWithin(PosMainButton, EntryMainButtonGoldEdge);
                if (TestTemplate(state, PosMainButton, EntryMainButtonGoldEdge, picture::kMainButtonGoldEdge, 25)) break;
            }
            break;
        }
        case ScreenKind::YellowBar:
            ClickWithin(PosMainButton, PosYellowBarMainButtonArea);
            if (TestTemplate(state, PosMainButton, PosYellowBarMainButtonArea, picture::kAnchorYellowBar, 25)) {
                NarrowTo(PosYellowBarMainButtonArea, lastFound_, layout::kMainButtonYellowBarClick);
            }
            break;
        default:
            break;
    }
}

// Searches an entry again where the scan's first test left it, widened
// around its centre until the picture fits: the box left around an earlier
// hit is smaller than the picture that was found there.
void GameScreen::FitPictureIn(int entry, int id) {
    int w = 0, h = 0;
    if (!capture_.TemplateSize(id, w, h)) return;
    const ElementRect& r = clickTargets_[entry];
    const int left = (r.left + r.right) / 2 - w / 2, top = (r.top + r.bottom) / 2 - h / 2;
    SearchAt(entry, ElementRect{std::min(r.left, left), std::min(r.top, top), std::max(r.right, left + w - 1),
                                std::max(r.bottom, top + h - 1)});
}

void GameScreen::ScanPlayButton(std::string& state, bool again) {
    if (again) FitPictureIn(PosPlayTypeButton, picture::kPlayButton);
    if (TestTemplate(state, PosPlayTypeButton, PosPlayTypeButton, picture::kPlayButton, 15)) {
        NarrowTo(PosPlayTypeButton, lastFound_, layout::kPlayButtonClick);
        return;
    }
    // The lobby's Play bar: its edge beside dark text and an orange mark.
    SearchAt(PosPlayTypeButton, scale_.Around(anchor_, layout::kLobbyBarArea));
    Point p;
    bool found = false;
    for (int id : picture::kLobbyBarEdge) {
        if (!found) found = Search(id, 35, searchAreas_[PosPlayTypeButton], p);
    }
    const bool bar = found && LobbyBarColoursPass(p);
    MarkFound(state, PosPlayTypeButton, bar);
    if (bar) NarrowTo(PosPlayTypeButton, p, layout::kLobbyBarClick);
}

void GameScreen::ScanTurnMarkers(std::string& state, bool userTurn) {
    const bool b = game_.scan.PlusLayout;
    if (!userTurn) {
        if (b) ClickWithin(PosPartnerToPlay, EntryPartnerTurnB);
        const int entry = b ? int{EntryPartnerTurnB} : int{PosPartnerToPlay};
        TestTemplate(state, PosPartnerToPlay, entry, b ? picture::kPartnerTurnB : picture::kPartnerTurnA, 25);
        return;
    }
    if (b) ClickWithin(PosUserToPlay, EntryUserTurnB);
    if (b ? TestTemplate(state, PosUserToPlay, EntryUserTurnB, picture::kUserTurnB, 25)
          : TestTemplate(state, PosUserToPlay, PosUserToPlay, picture::kUserTurnA, 0)) {
        return;
    }
    // No marker at the bottom: the top seat's marker decides.
    MarkFound(state, PosUserToPlay, IsFound(state, PosPartnerToPlay));
}

void GameScreen::ScanBidding(std::string& state) {
    if (game_.scan.Kind == ScreenKind::BiddingB) {
        static constexpr int kFrom[] = {EntrySpadesB, EntryHeartsB, EntryDiamondsB, EntryClubsB, EntryNoTrumpB};
        for (int i = 0; i < 5; ++i) {
            ClickWithin(PosBidSpade + i, kFrom[i]);
            TestTemplate(state, PosBidSpade + i, kFrom[i], picture::kStrainsB[i], 25);
        }
    }
    if (game_.scan.Kind == ScreenKind::BiddingA) {
        for (int i = 0; i < 5; ++i) TestTemplate(state, PosBidSpade + i, PosBidSpade + i, picture::kStrainsA[i], 25);
    }
}

bool GameScreen::FindDialogCorner(Point& corner) {
    Rect r;
    platform_.windows.GetWindowRect(gameWindow_, r);
    return ::FindDialogCorner(capture_.Snapshot(), r.Width(), r.Height(), corner);
}

void GameScreen::ScanDialogs(std::string& state) {
    Point corner;
    if (!FindDialogCorner(corner)) return;
    for (const layout::Area& button : layout::kDialogButtons) {
        const int position = button.entry;
        SearchAt(position, scale_.Around(corner, button.box));
        // The yes/no dialog is answered by the button the Cancel setting names.
        const int id = position != PosDialogYesNo ? picture::kDialogOk
                       : game_.settings.Cancel         ? picture::kDialogYes
                                                   : picture::kDialogNo;
        if (TestTemplate(state, position, position, id, 0)) NarrowTo(position, lastFound_, layout::kDialogButtonClick);
    }
    for (const layout::Area& area : layout::kDialogChecksums) {
        Point centre;
        const ElementRect r = scale_.Around(corner, area.box);
        const bool found = capture_.MatchAreaChecksum(gameWindow_, PiecesOf(pieces_).DialogChecksum(area.entry), centre, r.left, r.top,
                                                      r.right, r.bottom);
        MarkFound(state, area.entry, found);
        if (found) NarrowTo(area.entry, centre, layout::kDialogChecksumClick);
    }
}

// A seat digit as it is matched. At 100 % only its black pixels count.
// Off 100 % it is matched on its own smoothed pixels, and the next digit's
// picture, placed at its own rounded pixel, may cover its last column: that
// column is left out.
bool GameScreen::SeatDigitShape(int digit, DibImage& shape) const {
    DibImage whole;
    if (!PiecesOf(pieces_).Picture(picture::kSeatDigits[digit], whole)) return false;
    if (scale_.Percent() == 100 || whole.Width() < 2) {
        TwoColourFilter(whole, kBlack, 0xFFFFFF, shape, 0);
        return true;
    }
    return CropBitmap(whole, 0, 0, whole.Width() - 2, whole.Height() - 1, shape);
}

int GameScreen::ReadNumber(const ElementRect& area) {
    if (!HasGameArea()) return 0;
    DibImage captured;
    capture_.CaptureRect(gameWindow_, area.left, area.top, area.right, area.bottom, captured);
    const bool atHundred = scale_.Percent() == 100;
    DibImage filtered;
    TwoColourFilter(captured, kBlack, 0xFFFFFF, filtered, scale_.InkTolerance(0));
    // The last column and the bottom row are not looked at, nor a row inked
    // from end to end: off 100 % the area may take in a line beside the box.
    const int columns = filtered.Width() - 1, rows = filtered.Height() - 1;
    std::vector<bool> line(static_cast<std::size_t>(std::max(rows, 0)));
    for (int y = 0; y < rows; ++y) {
        int inked = 0;
        while (inked < columns && RasterGet(filtered, inked, y) == kBlack) ++inked;
        line[static_cast<std::size_t>(y)] = columns > 0 && inked == columns;
    }
    const auto ink = [&](int x) {
        for (int y = 0; y < rows; ++y) {
            if (!line[static_cast<std::size_t>(y)] && RasterGet(filtered, x, y) == kBlack) return true;
        }
        return false;
    };
    int number = 0;
    int x = 0;
    while (x < columns) {
        while (x < columns && ink(x)) ++x;  // before the first blank column
        while (x < columns && !ink(x)) ++x;
        if (x >= columns) break;
        // A digit picture starts with a blank column; off 100 % its first
        // ink may be too faint to count, so the digit is looked for a
        // column further either way.
        const int slack = atHundred ? 0 : 1;
        const layout::DigitCell& cell = layout::kSeatDigit;
        const int s = x - scale_(1) - slack;
        DibImage cut;
        capture_.CaptureRect(gameWindow_, area.left + s, area.top, area.left + s + scale_(cell.width) + 2 * slack,
                             area.top + scale_(cell.height), cut);
        if (atHundred) TwoColourFilter(cut, kBlack, 0xFFFFFF, cut, 0);
        for (int digit = 0; digit < 10; ++digit) {
            Point p;
            DibImage shape;
            if (!SeatDigitShape(digit, shape)) continue;
            if (MatchTemplate(cut, shape, p, scale_.PictureTolerance(0))) {
                number = number * 10 + digit;
                break;
            }
        }
        x = s + scale_(cell.step);
    }
    return number;
}

void GameScreen::ScanSeatNumbers() {
    for (int seat = 0; seat < 4; ++seat) game_.scan.SeatNumbers[seat] = ReadNumber(seatNumberAreas_[seat]);
}

std::string GameScreen::ScanScreen() {
    if (!LocateGameArea()) return StateTemplate();
    if (IsPrimaryButtonDown()) return lastResult_.empty() ? StateTemplate() : lastResult_;
    std::string state = StateTemplate();
    learnedFanEdges_.clear();
    ScanTrumpSuit();
    ScanTurnMarkers(state, false);
    ReadCards(state);
    if (TestTemplate(state, PosBlueOk, PosBlueOk, picture::kBlueOk, 25)) NarrowTo(PosBlueOk, lastFound_, layout::kBlueOkClick);
    if (TestTemplate(state, PosOrangeOk, PosOrangeOk, picture::kOrangeOk, 15)) {
        NarrowTo(PosOrangeOk, lastFound_, layout::kOrangeOkClick);
    }
    Point digit;
    for (int level = 1; level <= 4; ++level) {
        if (IsFound(state, PosBidLevelDigit)) break;
        if (TestTemplate(state, PosBidLevelDigit, PosBidLevelDigit, picture::kLowestBidDigit1 + level - 1, 15)) {
            game_.scan.LowestBidDigit = level;
            digit = lastFound_;
        }
    }
    if (IsFound(state, PosBidLevelDigit)) NarrowTo(PosBidLevelDigit, digit, layout::kBidLevelDigitClick);
    TestTemplate(state, PosShowButton, PosShowButton, picture::kShow, 15);
    ScanMainButton(state);
    ScanPlayButton(state, false);
    ScanTurnMarkers(state, true);
    const ScreenKind kind = game_.scan.Kind;
    ScanKindMainButton(state);
    if (kind == ScreenKind::WhiteCorner) {
        ClickWithin(PosPlayTypeButton, EntryPlayTypeWhiteCorner);
        TestTemplate(state, PosPlayTypeButton, EntryPlayTypeWhiteCorner, picture::kPlayTypeWhiteCorner, 25);
    }
    if (kind == ScreenKind::BiddingB) ReadHandFan(false);
    ScanBidding(state);
    if (kind == ScreenKind::BiddingA) ReadHandRow(scale_.Around(anchor_, layout::kBiddingHandRowA));
    if (TestTemplate(state, PosStartGameButton, PosStartGameButton, picture::kStartGame, 0)) {
        NarrowTo(PosStartGameButton, lastFound_, layout::kStartGameClick);
    }
    ScanSeatNumbers();
    ScanDialogs(state);
    // Kind 11 tests position 14 once more, from the entry the first test left.
    if (kind == ScreenKind::Lobby) ScanPlayButton(state, true);
    if (learner_ && screenLearned_) {
        const bool bidding = kind == ScreenKind::BiddingA || kind == ScreenKind::BiddingB || IsFound(state, PosBidLevelDigit);
        screenLearned_(bidding, !bidding && IsFound(state, PosPartnerToPlay), game_.cards.TrumpSuit, learnedFanEdges_);
    }
    lastResult_ = state;
    return state;
}
