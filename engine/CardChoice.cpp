/*
 * Picks the user side's card from what CardQueries reports about the hand, the table and the
 * unseen cards. ChooseLead tries six lead rules in a fixed order and takes the first that yields a
 * slot. ChooseFollow and ChooseVoidPlay choose between winning and ducking, and both consult
 * PartnerWinning so that a trick already held by seat 1 or 3 is not overtaken. Every rule answers
 * with a hand slot or -1.
 */
#include "engine/CardChoice.h"

namespace {

constexpr char kSuitsCDHS[] = {'C', 'D', 'H', 'S'};

}  // namespace

bool CardChoice::PartnerHolds(int seat, char suit) const {
    const CCard& card = cards_.TableCards[seat];
    return card.IsValid() && card.suit == suit;
}

int CardChoice::LeadUntouchedAce() const {
    for (char s : kSuitsCDHS) {
        // When a suit's held and unseen cards add up to 13, none of its cards has been played, so
        // the ace is led while the suit is untouched.
        if (Held(s) + Outstanding(s) == 13 && Holds('A', s)) return Play('A', s);
    }
    return -1;
}

int CardChoice::LeadLastOutstanding() const {
    for (char s : kSuitsCDHS) {
        // Exactly one card of this non-trump suit remains unseen, and the lead happens only when
        // my top card beats it.
        if (s == Trump() || Outstanding(s) != 1 || Held(s) == 0) continue;
        if (RankValue(MyHighest(s)) > RankValue(HighestOfSuit(s))) return PlayHighest(s);
    }
    return -1;
}

int CardChoice::LeadWinningSingleton() const {
    for (char s : kSuitsCDHS) {
        if (s == Trump() || Held(s) != 1) continue;
        if (RankValue(MyHighest(s)) > RankValue(HighestOfSuit(s))) return PlayHighest(s);
    }
    return -1;
}

int CardChoice::LeadOnlySuit() const {
    const int n = CardCount();
    // When every held card is of one suit, that suit's highest card is led.
    for (char s : {'C', 'S', 'D', 'H'}) {
        if (Held(s) == n) return PlayHighest(s);
    }
    return -1;
}

int CardChoice::LeadTopSuit() const {
    const char s = TopSuitToLead();
    return s == '.' ? -1 : PlayHighest(s);
}

int CardChoice::LeadWeakestSuit() const {
    bool allClear = true;
    // allClear is true when no suit is both held and still unseen. Then every suit qualifies
    // below; otherwise only suits with unseen cards do.
    for (char s : kSuitsCDHS) allClear = allClear && !(Held(s) > 0 && Outstanding(s) > 0);
    int best = 15;
    char chosen = '.';
    for (char s : kSuitsCDHS) {
        if (!(Outstanding(s) > 0 || allClear)) continue;
        const int average = AverageValue(s);
        // An average of 0 means the suit is not held. The strict < keeps the earlier suit in C, D,
        // H, S order on a tie.
        if (average > 0 && (chosen == '.' || average < best)) {
            chosen = s;
            best = average;
        }
    }
    return chosen == '.' ? -1 : PlayHighest(chosen);
}

bool CardChoice::PartnerWinning() const {
    const char led = Led();
    const char trump = Trump();
    // WinnerSeat gives seat 0 when no card of the led suit is on the table, so oddWinner is then
    // false.
    const bool oddWinner = WinnerSeat(led) % 2 == 1;
    if (CountOnTable(led) == 3 && oddWinner) return true;
    // Three cards are down, and the single trump among them belongs to SeatPartner or SeatUser.
    if (CardsOnTable() == 3 && CountOnTable(trump) == 1 &&
        (PartnerHolds(SeatPartner, trump) || PartnerHolds(SeatUser, trump))) {
        return true;
    }
    if (!oddWinner || CountOnTable(trump) != 0) return false;
    // With no trump down and seat 1 or 3 ahead, two more cases count as winning: holding the ace
    // over a tabled king, or the ace and king over a tabled queen.
    if (OnTable('K', led) && Holds('A', led)) return true;
    return OnTable('Q', led) && Holds('A', led) && Holds('K', led);
}

int CardChoice::ChooseFollow() const {
    const char led = Led();
    const char tableTop = TopOnTable(led);
    const char myTop = MyHighest(led);
    // Tying or beating the top led card on the table is enough to play high. That is skipped when
    // the partnership already leads, or when a trump has cut a non-trump lead; the lowest card of
    // the led suit goes instead.
    if (RankValue(myTop) >= RankValue(tableTop) && !PartnerWinning() &&
        (led == Trump() || CountOnTable(Trump()) == 0)) {
        return Play(myTop, led);
    }
    return PlayLowest(led);
}

int CardChoice::ChooseVoidPlay() const {
    const char trump = Trump();
    const int trumpsOnTable = CountOnTable(trump);
    const bool canOvertrump =
        trumpsOnTable == 0 || RankValue(MyHighest(trump)) > RankValue(TopOnTable(trump));
    if (Held(trump) > 0 && !PartnerWinning() && canOvertrump) {
        // With three cards down and no trump among them, any trump wins, so the lowest one is
        // enough; otherwise the highest is played.
        return CardsOnTable() == 3 && trumpsOnTable == 0 ? PlayLowest(trump) : PlayHighest(trump);
    }
    char discard = '.';
    for (char s : kSuitsCDHS) {
        if (s == trump) continue;
        // Discards from the longest non-trump suit, taking the earlier of C, D, H, S on equal
        // length. When no non-trump card is held, the lowest trump is played.
        if (Held(s) > (discard == '.' ? 0 : Held(discard))) discard = s;
    }
    return PlayLowest(discard == '.' ? trump : discard);
}

int CardChoice::ChooseLead() const {
    // The rules are tried in this order, and the first non-negative slot wins.
    for (int (CardChoice::*rule)() const : {&CardChoice::LeadUntouchedAce, &CardChoice::LeadLastOutstanding,
                                            &CardChoice::LeadWinningSingleton, &CardChoice::LeadOnlySuit,
                                            &CardChoice::LeadTopSuit, &CardChoice::LeadWeakestSuit}) {
        const int slot = (this->*rule)();
        if (slot >= 0) return slot;
    }
    return -1;
}

char CardChoice::TopSuitToLead() const {
    int best = 13;
    char choice = '.';
    for (char s : {'C', 'D', 'S', 'H'}) {
        // Trump is never led here, and hearts only once SpadesOpen() holds.
        if (s == Trump() || (s == 'H' && !SpadesOpen())) continue;
        if (Held(s) == 0 || Outstanding(s) == 0) continue;
        const char top = MyHighest(s);
        const int above = CountAbove(top, s);
        // When no unseen card beats my top, this suit is taken at once. Otherwise the suit with
        // the fewest unseen cards above wins, provided at least one unseen card lies below.
        if (above == 0) return s;
        if (above < best && CountBelow(top, s) > 0) {
            choice = s;
            best = above;
        }
    }
    return choice;
}
