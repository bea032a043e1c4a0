/*
 * Runs a four-seat bridge auction and a simple robot bidder. Bid checks each call with IsLegal,
 * then records it with its bidder and moves the turn on. Result reads the contract only once
 * IsOver holds. Highest takes the last non-pass bid, and IsLegal keeps it the largest by demanding
 * a higher Rank each time. RobotBid builds its call from LowestLegalLevel and IsLegal.
 */
#include "sim/Auction.h"

namespace {

// Clubs rank lowest and no trump highest; any strain other than C, D, H or S ranks as no trump.
int StrainOrder(char strain) {
    switch (strain) {
        case 'C': return 0;
        case 'D': return 1;
        case 'H': return 2;
        case 'S': return 3;
        default: return 4;  // no trump
    }
}

}  // namespace

// Example: 1S is 1*5+3 = 8 and 2C is 10, so each level outranks every strain of the level below; a
// pass ranks -1.
int SimBid::Rank() const { return IsPass() ? -1 : level * 5 + StrainOrder(strain); }

std::optional<SimBid> Auction::Highest() const {
    std::optional<SimBid> best;
    for (const SimBid& bid : bids_) {
        if (!bid.IsPass()) best = bid;
    }
    return best;
}

bool Auction::IsOver() const {
    const int n = static_cast<int>(bids_.size());
    if (n >= 4 && PassedOut()) return true;
    if (!Highest() || n < 4) return false;
    // The last three calls must all be passes after some bid, as in 1H P P P.
    return bids_[n - 1].IsPass() && bids_[n - 2].IsPass() && bids_[n - 3].IsPass();
}

bool Auction::PassedOut() const {
    if (bids_.size() < 4) return false;
    for (const SimBid& bid : bids_) {
        if (!bid.IsPass()) return false;
    }
    return true;
}

int Auction::LowestLegalLevel() const {
    const auto best = Highest();
    if (!best) return 1;
    // After no trump every strain at that level is beaten: 2N gives 3, 2H gives 2, and 7N gives 8.
    return best->strain == 'N' ? best->level + 1 : best->level;
}

bool Auction::IsLegal(const SimBid& bid) const {
    if (IsOver()) return false;
    if (bid.IsPass()) return true;
    const bool strainKnown = bid.strain == 'C' || bid.strain == 'D' || bid.strain == 'H' || bid.strain == 'S' ||
                             bid.strain == 'N';
    if (!strainKnown || bid.level < 1 || bid.level > 7) return false;
    const auto best = Highest();
    return !best || bid.Rank() > best->Rank();
}

bool Auction::Bid(const SimBid& bid) {
    if (!IsLegal(bid)) return false;
    bids_.push_back(bid);
    bidders_.push_back(turn_);
    // turn_ moves only on a legal bid, which keeps bidders_ parallel to bids_.
    turn_ = (turn_ + 1) % 4;
    return true;
}

std::optional<Contract> Auction::Result() const {
    const auto best = Highest();
    if (!IsOver() || !best) return std::nullopt;
    int winner = -1;
    for (std::size_t i = 0; i < bids_.size(); ++i) {
        // Bids strictly rise, so only the winning bid itself equals the highest.
        if (bids_[i] == *best) winner = bidders_[i];
    }
    // When seat 1 or seat 3 wins, seat 3 declares.
    const bool ours = winner == 1 || winner == 3;
    int declarer = ours ? 3 : winner;
    if (!ours) {
        // The first of the winning side to name the strain declares.
        for (std::size_t i = 0; i < bids_.size(); ++i) {
            if (bids_[i].strain == best->strain && (bidders_[i] % 2) == (winner % 2)) {
                declarer = bidders_[i];
                break;
            }
        }
    }
    return Contract{*best, declarer};
}

SimBid RobotBid(const SimHand& hand, const Auction& auction) {
    char longest = 'C';
    for (char suit : kSimSuits) {
        // The >= makes a later suit in kSimSuits win a tie in length.
        if (CountSuit(hand, suit) >= CountSuit(hand, longest)) longest = suit;
    }
    const int points = HighCardPoints(hand);
    // Points and length buy levels: about 13 points open, more go higher.
    const int reach = points < 12 ? 0 : 1 + (points - 12) / 4 + std::max(0, CountSuit(hand, longest) - 5);
    for (int level = auction.LowestLegalLevel(); level <= std::min(reach, 7); ++level) {
        const SimBid bid{level, longest};
        if (auction.IsLegal(bid)) return bid;
    }
    return SimBid{};
}
