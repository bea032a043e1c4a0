#pragma once

#include <array>
#include <optional>
#include <vector>

#include "sim/SimCard.h"

// The play of one deal: who is to play, what is legal, who wins each trick.
class TrickPlay {
public:
    TrickPlay(const SimHands& hands, char trump, int leader);

    const SimHands& Hands() const { return hands_; }
    int Turn() const { return turn_; }
    char Trump() const { return trump_; }
    // Cards of the trick being played, by seat; a finished trick stays until
    // ClearTrick.
    const std::array<std::optional<SimCard>, 4>& Table() const { return table_; }
    bool TrickComplete() const { return played_ == 4; }
    bool DealOver() const { return tricksPlayed_ == 13 && !TrickComplete(); }
    int TricksOf(int seat) const { return tricks_[seat]; }
    int TricksPlayed() const { return tricksPlayed_; }

    bool IsLegal(int seat, const SimCard& card) const;
    std::vector<SimCard> LegalCards(int seat) const;
    // Plays for the seat to play; false (and nothing changes) when illegal.
    bool Play(SimCard card);
    // Clears a complete trick; its winner leads the next.
    void ClearTrick();
    // The seat winning the trick so far.
    int Winning() const;

private:
    SimHands hands_;
    char trump_;
    int leader_;
    int turn_;
    int played_ = 0;
    int tricksPlayed_ = 0;
    std::array<std::optional<SimCard>, 4> table_;
    std::array<int, 4> tricks_{};
};

// A sensible robot: wins cheaply when it can, lets its partner's winner
// stand, ruffs low, discards from its longest side suit.
SimCard RobotCard(const TrickPlay& play);
