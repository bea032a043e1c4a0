/*
 * Compares everything a reader published after its scans with the practice table's truth for one
 * scene, appending one text line per difference to the shared list and recording in the coverage
 * which screen kinds, dialogs and hand sizes were seen. Read is the entry point: it tallies
 * coverage, compares the state string, the scan fields, the table and hand cards and, on the
 * results stage, the match outcome. It then checks click targets. Nothing is the check for times
 * when the game is hidden.
 */
#include "harness/ReadComparison.h"

#include "config/Settings.h"
#include "sim/PracticeGame.h"
#include "state/CardTables.h"
#include "state/ScanResults.h"
#include "state/StateString.h"

namespace {

// An empty card becomes "" and any other card becomes its rank then its suit, so it compares
// directly with the truth strings, where "" means no card.
std::string CardText(const CCard& card) { return card.IsEmpty() ? "" : std::string{card.rank, card.suit}; }

// The element the game puts under a state position's click, or 0 for
// positions that are only looked at; the dialog's answer is the one the
// user's settings allow.
int ElementOf(int position, bool cancelAllowed) {
    // Button and bid positions click the element with their own number. Each dialog position maps
    // to its dialog button. The yes/no dialog is answered "yes" only when the settings allow
    // cancelling.
    switch (position) {
        case PosMainButton: case PosPlayTypeButton: case PosStartGameButton: case PosBlueOk:
        case PosBidSpade: case PosBidHeart: case PosBidDiamond: case PosBidClub: case PosBidNoTrump:
        case PosOrangeOk: case PosBidLevelDigit: case PosShowButton:
            return position;
        case PosDialogChecksum1: return element::kDialogNo;
        case PosDialogChecksum2: return element::kDialogYes;
        case PosDialogYesNo: return cancelAllowed ? element::kDialogYes : element::kDialogNo;
        default:
            return position >= PosDialogOk1 && position <= PosDialogOk8 ? element::kDialogOk : 0;
    }
}

}  // namespace

void ReadComparison::Read(ReaderView s, const ScreenTruth& truth, const GameView& scene) {
    Tally(truth);
    Expect("state", s.state, truth.state);
    const GameContext& game = s.screen.Game();
    Expect("ScreenKind", static_cast<int>(game.scan.Kind), static_cast<int>(truth.screenKind));
    Expect("PlusLayout", game.scan.PlusLayout, truth.plusLayout);
    Expect("TrumpSuit", game.cards.TrumpSuit, truth.trumpSuit);
    for (int seat = 0; seat < 4; ++seat) {
        Expect(("SeatNumbers " + std::to_string(seat)).c_str(), game.scan.SeatNumbers[seat], truth.seatNumbers[seat]);
        Expect(("TableCards " + std::to_string(seat)).c_str(), CardText(game.cards.TableCards[seat]), truth.table[seat]);
    }
    // The lowest bid digit is compared only when the state string marks its position found, since
    // otherwise no value was read.
    if (IsFound(s.state, PosBidLevelDigit)) Expect("LowestBidDigit", game.scan.LowestBidDigit, truth.lowestBidDigit);
    for (int slot = 0; slot < 13; ++slot) ReadSlot(s, truth, slot);
    // The match outcome and tokens are read only from a results screen, so they are compared only
    // at that stage.
    if (scene.stage == Stage::Results) {
        Expect("IsMatchWon", s.screen.IsMatchWon(), truth.matchWon);
        Expect("ReadTokensWon", s.screen.ReadTokensWon(), truth.tokensWon);
    }
    ClickAreas(s, scene);
}

void ReadComparison::Nothing(ReaderView s, const char* when) {
    // A hidden game counts as read if the state differs from the empty template or if any game
    // area was located.
    if (s.state != StateTemplate() || s.screen.HasGameArea()) {
        Fail(std::string(when) + ": read " + s.state + " where nothing can be seen");
    }
}

void ReadComparison::ClickAreas(ReaderView s, const GameView& scene) {
    const TableScreen drawn = DrawTableScreen(scene);
    const SimHand& hand = scene.topPlayable ? scene.topHand : scene.hand;
    const bool cardsPlayable = scene.elements.count(element::kCard) > 0;
    const bool cancel = s.screen.Game().settings.Cancel;
    // When the scene offers no card element, the loop starts at the main button and skips every
    // hand slot.
    for (int position = cardsPlayable ? 0 : PosMainButton; position < kStateLength; ++position) {
        const ElementRect& r = s.screen.ClickTargets()[static_cast<std::size_t>(position)];
        const bool slot = position <= PosLastCardSlot;
        // A slot is checked only if the table drew a card there and the reader read a valid card.
        // Any other position is checked only if a click maps it to an element and the state marks
        // it found.
        const bool clickable = slot ? !drawn.truth.hand[position].empty() && s.screen.Game().cards.HandCards[position].IsValid()
                                    : ElementOf(position, cancel) && IsFound(s.state, position);
        if (!clickable) continue;
        const auto wanted = [&](int element, int detail) {
            if (!slot) return element == ElementOf(position, cancel);
            // For a slot, the point must be a card whose hand index is within the shown hand and
            // whose rank equals the first character of the truth text.
            return element == element::kCard && detail < static_cast<int>(hand.size()) &&
                   hand[static_cast<std::size_t>(detail)].rank == drawn.truth.hand[position][0];
        };
        // The max keeps an empty rectangle from skipping its check: it still tests its top-left
        // pixel.
        for (int y = r.top; y < std::max(r.bottom, r.top + 1); ++y) {
            for (int x = r.left; x < std::max(r.right, r.left + 1); ++x) {
                int detail = 0;
                // Screen pixels are taken relative to the page's origin and scaled back to page
                // pixels before asking the drawn table what lies there.
                const int element = drawn.ElementAt(s.scale.ToPage(x - s.page.x), s.scale.ToPage(y - s.page.y), detail);
                if (wanted(element, detail)) continue;
                Fail("click area of position " + std::to_string(position) + " reaches (" + std::to_string(x) +
                     "," + std::to_string(y) + ") outside its element");
                // Only the first stray point of a position is reported: setting y to the bottom
                // ends the outer loop too.
                y = r.bottom;
                break;
            }
        }
    }
}

void ReadComparison::ReadSlot(ReaderView s, const ScreenTruth& truth, int slot) {
    const std::string name = "HandCards " + std::to_string(slot);
    const CCard& read = s.screen.Game().cards.HandCards[slot];
    Expect(name.c_str(), CardText(read), truth.hand[slot]);
    // Only a card read is ever clicked.
    if (truth.hand[slot].empty() || !read.IsValid()) return;
    const ElementRect& r = s.screen.ClickTargets()[slot];
    const TableRect& page = truth.handAreas[slot];
    // The card's page rectangle is moved to screen coordinates by scaling each edge and adding the
    // page origin, and the click rectangle must lie fully inside it.
    const TableRect area{s.page.x + s.scale(page.left), s.page.y + s.scale(page.top), s.page.x + s.scale(page.right),
                         s.page.y + s.scale(page.bottom)};
    if (r.left < area.left || r.top < area.top || r.right > area.right || r.bottom > area.bottom) {
        std::ostringstream line;
        line << "click rectangle " << slot << ": (" << r.left << "," << r.top << ")-(" << r.right << ","
             << r.bottom << ") outside the card (" << area.left << "," << area.top << ")-(" << area.right
             << "," << area.bottom << ")";
        Fail(line.str());
    }
}

void ReadComparison::Tally(const ScreenTruth& truth) {
    coverage_.screenKinds.insert(static_cast<int>(truth.screenKind));
    for (int position = PosDialogOk1; position <= PosDialogChecksum2; ++position) {
        const bool dialog = position <= PosDialogChecksum1 || position >= PosDialogOk7;
        if (dialog && IsFound(truth.state, position)) coverage_.dialogs.insert(position);
    }
    int cards = 0;
    for (const std::string& card : truth.hand) cards += !card.empty();
    // Hand sizes are kept apart per layout, with plusLayout choosing the set, and an empty hand is
    // not recorded.
    if (cards > 0) coverage_.handSizes[truth.plusLayout].insert(cards);
}
