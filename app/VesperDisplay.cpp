/*
 * Builds each paint of the hint panel as a list of pictures and numbers rather than drawing. Paint
 * runs five planners over the state and game held since SetState, button first and arrow last, so
 * later items lie over earlier ones. ShowActions moves the marker to the layout entry of the first
 * suggested action and restarts the paint count that PlanArrow uses to retire it. RenderPanel
 * turns a plan into pixels over the skin. DescribePlan and ParsePlan carry a plan to and from one
 * line of text.
 */
#include "app/VesperDisplay.h"

#include <cstdio>
#include <cstring>
#include <sstream>

#include "config/Settings.h"
#include "image/Raster.h"
#include "res/PictureTable.h"
#include "state/StateString.h"

namespace {

// Picture numbers passed to LoadEmbeddedPicture; kArrow also lets ShownOverBlink recognise a drawn
// arrow.
constexpr int kArrow = 158;
constexpr int kWhiteCard = 191, kOrangeCard = 201, kBlueCard = 244;
// Rank letters high to low; a rank's offset here indexes both picture tables, so their orders must
// match this one.
constexpr char kRankOrder[] = "AKQJT98765432";
constexpr int kBlackRanks[] = {179, 184, 186, 183, 189, 178, 180, 187, 188, 181, 182, 190, 185};
constexpr int kRedRanks[] = {208, 213, 218, 212, 215, 207, 209, 219, 214, 210, 211, 216, 217};

namespace panel {
constexpr int kGreyOk = 228, kYes = 249, kNo = 250, kSubtract = 230, kAdd = 251, kStart = 224;
constexpr int kStartGame = 232, kPass = 221, kTram = 246, kShowCards = 260, kOrangeSquare = 268;
constexpr int kOrangeOk = 267, kPlay = 269;
constexpr int kBidClubs = 280, kBidDiamonds = 281, kBidHearts = 282, kBidSpades = 283;
}  // namespace panel

// The hand slots' row; PlanArrow also uses it to tell a hand marker from any other.
constexpr int kHandRowY = 145;
// First layout entry of each group: history 56 to 59, last trick 60 to 63, void marks 64 to 75,
// deck 76, tricks won 78 to 81, which ends at kLayoutEntries.
constexpr int kHistoryEntry = 56, kLastTrickEntry = 60, kVoidEntry = 64, kDeckEntry = 76, kTricksEntry = 78;
constexpr int kNumberBox = 20;

int SuitPicture(char suit) {
    switch (suit) {
        case 'C': return 197;
        case 'S': return 196;
        case 'D': return 198;
        case 'H': return 199;
        default: return 0;
    }
}

int RankPicture(char rank, char suit) {
    // The zero check matters: strchr finds the terminator for a zero rank, whose offset of 13 is
    // past both tables. Example: 'Q' of 'H' sits at offset 2, giving kRedRanks[2].
    const char* at = rank ? std::strchr(kRankOrder, rank) : nullptr;
    if (!at) return 0;
    const bool red = suit == 'H' || suit == 'D';
    return (red ? kRedRanks : kBlackRanks)[at - kRankOrder];
}

// A picture number of 0 marks the item as a number instead, as DescribePlan and RenderPanel read
// it.
void AddPicture(PanelPlan& plan, int picture, Point at) { plan.push_back(PanelItem{picture, at, {}, {}}); }

void AddNumber(PanelPlan& plan, int number, Rect box) { plan.push_back(PanelItem{0, {}, std::to_string(number), box}); }

// A card with neither a rank nor a suit picture is an empty card: nothing.
void AddCard(PanelPlan& plan, const CCard& card, Point at, bool handCard) {
    const int rank = RankPicture(card.rank, card.suit);
    const int suit = SuitPicture(card.suit);
    if (!rank && !suit) return;
    // Orange face for a marked card, blue for a hand card with the second mark, white otherwise;
    // it sits 2 pixels up and left of the rank and is added first so rank and suit lie over it.
    const int face = card.mark ? kOrangeCard : handCard && card.mark2 ? kBlueCard : kWhiteCard;
    AddPicture(plan, face, Point{at.x - 2, at.y - 2});
    if (rank) AddPicture(plan, rank, at);
    if (suit) AddPicture(plan, suit, Point{at.x + 1, at.y + 13});
}

}  // namespace

VesperDisplay::VesperDisplay() {
    // Entries no rule below sets stay kNone.
    m_positions.fill(kNone);
    // Hand slots 11 pixels apart: slot 4 is at (46, 145).
    for (int i = 0; i < kHandSlots; ++i) m_positions[i] = Point{2 + 11 * i, kHandRowY};
    for (int i : {PosMainButton, PosPlayTypeButton, PosUnusedPass, PosDialogOk1, PosDialogOk2, PosDialogOk3, PosDialogOk4,
                  PosDialogOk5, PosStartGameButton, PosUnusedTram, PosDialogOk7, PosDialogOk8, PosDialogYesNo, PosBlueOk,
                  PosBidSpade, PosBidHeart, PosBidDiamond, PosBidClub, PosBidNoTrump, PosBidLevelDigit}) {
        // These buttons share one spot, so pointed() cannot tell them apart.
        m_positions[i] = Point{160, 140};
    }
    // The checksum entries sit a pixel off that spot and off each other, so a marker at either
    // matches only that entry.
    m_positions[PosDialogChecksum1] = Point{155, 140};
    m_positions[PosDialogChecksum2] = Point{156, 141};
    m_positions[PosOrangeOk] = Point{148, 140};
    m_positions[PosShowButton] = Point{140, 140};
    // One point per seat, in seat order, as a diamond around a centre.
    const Point history[] = {{4, 255}, {19, 242}, {34, 255}, {19, 268}};
    const Point lastTrick[] = {{162, 78}, {177, 65}, {192, 78}, {177, 91}};
    const Point tricks[] = {{154, 83}, {172, 64}, {190, 83}, {172, 102}};
    for (int s = 0; s < kSeats; ++s) {
        m_positions[kHistoryEntry + s] = history[s];
        m_positions[kLastTrickEntry + s] = lastTrick[s];
        m_positions[kTricksEntry + s] = tricks[s];
    }
    // Three groups of four, 10 pixels apart with a wider gap between groups; entry i shows
    // VoidMarks[i / 4][i % 4].
    const int voidX[] = {2, 12, 22, 32, 54, 64, 74, 84, 106, 116, 126, 136};
    for (int i = 0; i < 12; ++i) m_positions[kVoidEntry + i] = Point{voidX[i], 123};
    m_positions[kDeckEntry] = Point{2, 11};
}

Point VesperDisplay::Entry(int index) const {
    // An out-of-range index gives kNone instead of reading past the array.
    return index >= 0 && index < kLayoutEntries ? m_positions[index] : kNone;
}

void VesperDisplay::ShowActions(const ActionList& actions) {
    m_marker = actions.empty() ? kNone : Entry(actions.front());
    // A new suggestion restarts the count PlanArrow retires the arrow by.
    m_paints = 0;
    if (m_marker.x != m_lastMarker.x && m_marker.y != m_lastMarker.y) {
        m_arrowHidden = false;
    }
    m_lastMarker = m_marker;
}

PanelPlan VesperDisplay::Paint() {
    PanelPlan plan;
    // With no state, nothing is drawn, and neither the paint count nor the blink moves.
    if (m_state.empty()) return plan;
    PlanButton(plan);
    PlanTricks(plan);
    PlanHandAndDeck(plan);
    PlanNumbers(plan);
    // Planned last so the arrow lies over everything and ShownOverBlink finds it at the back.
    PlanArrow(plan);
    ++m_paints;
    // Toggled after planning: starting false, the first paint shows the arrow and the next hides
    // it.
    m_arrowHidden = !m_arrowHidden;
    return plan;
}

// The button the game shows: the first rule that holds.
void VesperDisplay::PlanButton(PanelPlan& plan) const {
    const auto found = [this](int position) { return IsFound(m_state, position); };
    const auto at = [&](int picture, int entry) { AddPicture(plan, picture, m_positions[entry]); };
    const auto pointed = [this](int entry) { return m_marker == m_positions[entry]; };
    const char strain = m_game.engine.ChosenStrain;
    bool okShown = false;
    // Any of these OK buttons gives the grey OK, drawn at PosDialogOk1's spot, which they all
    // share.
    for (int p : {PosDialogOk1, PosDialogOk2, PosDialogOk3, PosDialogOk4, PosDialogOk5, PosDialogOk7, PosDialogOk8,
                  PosBlueOk}) {
        okShown = okShown || found(p);
    }
    if (okShown) return at(panel::kGreyOk, PosDialogOk1);
    // Yes or No picture by the Cancel setting.
    if (found(PosDialogYesNo)) return at(m_game.settings.Cancel ? panel::kYes : panel::kNo, PosDialogYesNo);
    // Checksum buttons are drawn only while the marker points at them.
    if (found(PosDialogChecksum1) && pointed(PosDialogChecksum1)) return at(panel::kSubtract, PosDialogChecksum1);
    if (found(PosDialogChecksum2) && pointed(PosDialogChecksum2)) return at(panel::kAdd, PosDialogChecksum2);
    if (found(PosMainButton)) return at(panel::kStart, PosMainButton);
    if (found(PosStartGameButton) && m_game.settings.Robot) return at(panel::kStartGame, PosStartGameButton);
    // A bid suit button only for the strain the engine chose.
    if (found(PosBidClub) && strain == 'C') return at(panel::kBidClubs, PosBidClub);
    if (found(PosBidDiamond) && strain == 'D') return at(panel::kBidDiamonds, PosBidDiamond);
    if (found(PosBidHeart) && strain == 'H') return at(panel::kBidHearts, PosBidHeart);
    if (found(PosBidSpade) && strain == 'S') return at(panel::kBidSpades, PosBidSpade);
    if (found(PosUnusedPass) || found(PosBidNoTrump)) return at(panel::kPass, PosUnusedPass);
    if (found(PosUnusedTram)) return at(panel::kTram, PosUnusedTram);
    if (found(PosShowButton)) return at(panel::kShowCards, PosShowButton);
    if (found(PosBidLevelDigit)) return at(panel::kOrangeSquare, PosBidLevelDigit);
    if (found(PosOrangeOk)) return at(panel::kOrangeOk, PosOrangeOk);
    // When no rule holds, no button is planned.
    if (found(PosPlayTypeButton)) return at(panel::kPlay, PosPlayTypeButton);
}

// The last finished trick, and the deal's tricks four to a row.
void VesperDisplay::PlanTricks(PanelPlan& plan) const {
    for (int s = 0; s < kSeats; ++s) {
        const Point p = m_positions[kLastTrickEntry + s];
        // The last trick is drawn 55 pixels above its entries: seat 0 at (162, 23).
        AddCard(plan, m_game.engine.PreviousTrick[s], Point{p.x, p.y - 55}, false);
    }
    for (int k = 0; k < kHistoryTricks; ++k) {
        for (int s = 0; s < kSeats; ++s) {
            const Point p = m_positions[kHistoryEntry + s];
            // Trick k goes in column k % 4, 53 pixels apart, and row k / 4, 55 apart, starting a
            // row above the entries; trick 5 puts seat 0 at (57, 255).
            AddCard(plan, m_game.engine.TrickHistory[s][k], Point{p.x + 53 * (k % 4), p.y + 55 * (k / 4) - 55}, false);
        }
    }
}

// The hand, then the unseen cards (packed to the left when Collapse is on),
// then the suits each other seat has shown out of.
void VesperDisplay::PlanHandAndDeck(PanelPlan& plan) const {
    for (int i = 0; i < kHandSlots; ++i) AddCard(plan, m_game.cards.HandCards[i], m_positions[i], true);
    const Point deck = m_positions[kDeckEntry];
    for (int r = 0; r < 4; ++r) {
        int packed = 0;
        // Four rows of 13, 26 pixels apart. With Collapse a card's column is the count of drawn
        // cards before it in its row, so a row whose first two cards are cleared puts its third at
        // x = 2; empty cards add nothing either way.
        for (int c = 0; c < 13; ++c) {
            const CCard& card = m_game.cards.DeckCards[r * 13 + c];
            const bool drawn = RankPicture(card.rank, card.suit) || SuitPicture(card.suit);
            const int column = m_game.settings.Collapse ? packed : c;
            AddCard(plan, card, Point{deck.x + 11 * column, deck.y + 26 * r}, false);
            packed += drawn;
        }
    }
    for (int i = 0; i < 12; ++i) {
        const int suit = SuitPicture(m_game.engine.VoidMarks[i / 4][i % 4]);
        if (suit) AddPicture(plan, suit, m_positions[kVoidEntry + i]);
    }
}

void VesperDisplay::PlanNumbers(PanelPlan& plan) const {
    for (int s = 0; s < kSeats; ++s) {
        const Point p = m_positions[kTricksEntry + s];
        // Tricks won in a 20-pixel box at the seat's entry: seat 0 gets (154, 83, 174, 103).
        AddNumber(plan, m_game.engine.TricksWon[s], Rect{p.x, p.y, p.x + kNumberBox, p.y + kNumberBox});
    }
    if (IsFound(m_state, 53)) {
        const Point p = m_positions[53];
        // A 16-pixel box one pixel inside that entry, only while the state marks it found.
        AddNumber(plan, m_game.engine.BidLevelShown, Rect{p.x + 1, p.y + 1, p.x + 17, p.y + 17});
    }
}

// The arrow shows on every other paint, and goes after six paints, or
// after its first when hints are not always shown.
void VesperDisplay::PlanArrow(PanelPlan& plan) {
    // Cleared first so ShownOverBlink adds nothing once the marker is gone.
    m_arrowAt = kNone;
    if (m_marker == kNone) return;
    // 12 pixels above the marker, and 7 left for a hand card: hand slot 4 at (46, 145) gives (39,
    // 133).
    m_arrowAt = Point{m_marker.y == kHandRowY ? m_marker.x - 7 : m_marker.x, m_marker.y - 12};
    if (!m_arrowHidden) AddPicture(plan, kArrow, m_arrowAt);
    // m_paints counts from 0 after ShowActions and rises after this step, so the seventh paint
    // still plans the arrow and then clears the marker; with AlwaysHint off the first paint does.
    if (m_paints > 5 || !m_game.settings.AlwaysHint) m_marker = kNone;
}

PanelPlan VesperDisplay::ShownOverBlink(PanelPlan plan) const {
    // A drawn arrow is the last item, since PlanArrow runs last.
    const bool drawn = !plan.empty() && plan.back().picture == kArrow;
    if (m_arrowAt != kNone && !drawn) AddPicture(plan, kArrow, m_arrowAt);
    return plan;
}

DibImage RenderPanel(const PanelPlan& plan, int width, int height) {
    DibImage panel;
    // A 24-bit panel; the skin is shifted by the panel's offset so the part under the panel lines
    // up.
    panel.Create(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24, 0);
    DibImage skin;
    if (LoadEmbeddedPicture(kSkinBitmap, skin)) RasterBlit(panel, -kPanelLeft, -kPanelTop, skin);
    for (const PanelItem& item : plan) {
        DibImage picture;
        // Text items and pictures that fail to load are left out; white pixels let the layers
        // below show through.
        if (item.picture && LoadEmbeddedPicture(item.picture, picture)) {
            RasterBlitTransparent(panel, item.at.x, item.at.y, picture, Rgb(255, 255, 255));
        }
    }
    return panel;
}

std::string DescribePlan(const PanelPlan& plan) {
    std::string text;
    char item[64];
    for (const PanelItem& i : plan) {
        if (i.picture) {
            std::snprintf(item, sizeof item, "%d@%d,%d", i.picture, i.at.x, i.at.y);
        } else {
            // Text past 8 characters is cut.
            std::snprintf(item, sizeof item, "#%.8s@%d,%d,%d,%d", i.text.c_str(), i.box.left, i.box.top, i.box.right,
                          i.box.bottom);
        }
        if (!text.empty()) text += ' ';
        text += item;
    }
    return text;
}

bool ParsePlan(const std::string& text, PanelPlan& plan) {
    plan.clear();
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        PanelItem item;
        char number[16] = {};
        int used = 0;
        // %n checks that the whole word was read; the picture must be positive, since 0 means a
        // number.
        if (std::sscanf(word.c_str(), "%d@%d,%d%n", &item.picture, &item.at.x, &item.at.y, &used) == 3 &&
            used == static_cast<int>(word.size()) && item.picture > 0) {
            plan.push_back(item);
        } else if (std::sscanf(word.c_str(), "#%15[^@]@%d,%d,%d,%d%n", number, &item.box.left, &item.box.top,
                               &item.box.right, &item.box.bottom, &used) == 5 &&
                   used == static_cast<int>(word.size())) {
            item.text = number;
            plan.push_back(item);
        } else {
            // Any bad word empties the plan, so the result is all or nothing; empty text gives
            // true and an empty plan.
            plan.clear();
            return false;
        }
    }
    return true;
}
