#pragma once

#include <optional>
#include <vector>

#include "sim/SimCard.h"

// A bid: a level 1..7 and a strain 'C', 'D', 'H', 'S' or 'N' (no trump), or a pass.
struct SimBid {
    int level = 0;  // 0 is a pass
    char strain = '.';

    bool IsPass() const { return level == 0; }
    int Rank() const;  // orders bids: higher is bigger
    friend bool operator==(const SimBid&, const SimBid&) = default;
};

struct Contract {
    SimBid bid;
    int declarer = -1;  // seat
};

// The auction round the table; the dealer bids first.
class Auction {
public:
    explicit Auction(int dealer) : turn_(dealer) {}

    int Turn() const { return turn_; }
    bool IsOver() const;
    bool PassedOut() const;
    // The lowest level at which a bid in some strain is still legal; 8 when none.
    int LowestLegalLevel() const;
    bool IsLegal(const SimBid& bid) const;
    // Makes the bid of the seat to bid; false (and nothing changes) when illegal.
    bool Bid(const SimBid& bid);
    // The final contract; the user declares whenever the user's side wins it.
    std::optional<Contract> Result() const;
    const std::vector<SimBid>& Bids() const { return bids_; }

private:
    std::optional<SimBid> Highest() const;

    int turn_;
    std::vector<SimBid> bids_;
    std::vector<int> bidders_;
};

// A robot's bid: its longest suit at the lowest legal level while its
// points and length support the level, else a pass.
SimBid RobotBid(const SimHand& hand, const Auction& auction);
