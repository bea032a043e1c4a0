#pragma once

#include <array>
#include <random>

#include "engine/DealKnowledge.h"

// Draws the hidden hands of a known deal, every deal that fits (sizes and
// voids) as likely as any other. How many cards of each suit a hidden seat
// gets is drawn first, weighted by the number of deals with those counts,
// then which cards.
class DealSampler {
public:
    explicit DealSampler(const KnownDeal& deal);

    // False when no deal fits: the voids leave some card nowhere to go.
    bool Possible() const { return Ways(0, capacity_) > 0; }

    // A full position: the known hands and one draw of the hidden ones.
    DoubleDummyPosition Draw(std::mt19937& random) const;

private:
    static constexpr int kMaxHidden = 3;
    using Counts = std::array<int, kMaxHidden>;

    // Deals of suits `suit` to 3 into hidden hands with room `room`.
    double Ways(int suit, const Counts& room) const;
    // Ways to split the suit's `n` cards into `split` for the hidden seats.
    double Splits(int suit, const Counts& split) const;
    int Index(const Counts& room) const { return (room[0] * 14 + room[1]) * 14 + room[2]; }

    const KnownDeal& deal_;
    std::array<int, kMaxHidden> seats_{};  // our seat number of each hidden hand
    int hiddenCount_ = 0;
    Counts capacity_{};
    std::array<std::vector<CCard>, 4> suitCards_;  // the pool by suit index
    mutable std::array<std::vector<double>, 5> ways_;  // memo by suit and room; -1 unknown
};
