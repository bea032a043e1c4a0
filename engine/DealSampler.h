#pragma once

#include <array>
#include <random>

#include "engine/DealKnowledge.h"

// Draws the hidden hands of a known deal, every deal that fits (sizes and
// voids) as likely as any other. The unseen cards go to buckets: one per
// hidden hand, and one for the cards played out of sight. How many cards of
// each suit a bucket gets is drawn first, weighted by the number of deals
// with those counts, then which cards.
class DealSampler {
public:
    explicit DealSampler(const KnownDeal& deal);

    // False when no deal fits: the voids leave some card nowhere to go.
    bool Possible() const { return Ways(0, capacity_) > 0; }

    // A full position: the known hands and one draw of the hidden ones.
    DoubleDummyPosition Draw(std::mt19937& random) const;

private:
    static constexpr int kBuckets = 4;  // at most three hidden hands, and the cards played out of sight
    static constexpr int kPlayedBucket = -1;
    using Counts = std::array<int, kBuckets>;

    // Deals of suits `suit` to 3 into buckets with room `room`.
    double Ways(int suit, const Counts& room) const;
    // Ways to split the suit's cards into `split` over the buckets.
    double Splits(int suit, const Counts& split) const;
    static int Index(const Counts& room);

    const KnownDeal& deal_;
    std::array<int, kBuckets> seats_{};  // our seat number of each bucket; kPlayedBucket for the played cards
    int buckets_ = 0;
    Counts capacity_{};
    std::array<std::vector<CCard>, 4> suitCards_;  // the pool by suit index
    mutable std::array<std::vector<double>, 5> ways_;  // memo by suit and room; -1 unknown
};
