#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

// What the order of cards tells of their ranks, with no glyph read. A node
// is a card's rank as something stands for it: a drawing not labelled yet
// (a number from 0) or a rank already known (Known). The game shows some
// nodes ranking below others (a hand's run, a trick's winner) and sets of
// nodes whose ranks all differ (the cards of one suit in one deal).
class RankOrder {
  public:
    static constexpr int kHighest = 12;  // an ace; 0 is a 2
    static long Known(int rank) { return -1 - rank; }

    void Below(long high, long low) { below_[high].insert(low); }
    void Distinct(std::vector<long> nodes);

    // The rank of every drawing node the order settles; none where the
    // order contradicts itself (a loop, a rank two cards of a suit share).
    std::optional<std::map<long, int>> Settle() const;

  private:
    struct Range {
        int low = 0, high = kHighest;
        bool Settled() const { return low == high; }
    };
    using Ranges = std::map<long, Range>;
    // Every node seen below each, at any distance; false on a loop.
    bool Closure(std::map<long, std::set<long>>& under) const;
    // Tightens the ranges once; false when one empties.
    bool Tighten(Ranges& ranges, const std::map<long, std::set<long>>& under,
                 const std::map<long, std::set<long>>& over, bool& changed) const;
    static bool Exclude(Ranges& ranges, const std::vector<long>& nodes, bool& changed);

    std::map<long, std::set<long>> below_;
    std::set<std::vector<long>> distinct_;  // sorted; a hand shown again adds none
};
