#include "pack/RankOrder.h"

#include <algorithm>
#include <functional>

void RankOrder::Distinct(std::vector<long> nodes) {
    std::sort(nodes.begin(), nodes.end());
    if (nodes.size() > 1) distinct_.insert(std::move(nodes));
}

bool RankOrder::Closure(std::map<long, std::set<long>>& under) const {
    enum class Mark { kOpen, kGoing, kDone };
    std::map<long, Mark> marks;
    std::function<bool(long)> visit = [&](long node) {
        Mark& mark = marks[node];
        if (mark == Mark::kGoing) return false;  // a loop
        if (mark == Mark::kDone) return true;
        mark = Mark::kGoing;
        std::set<long>& all = under[node];
        const auto direct = below_.find(node);
        if (direct != below_.end()) {
            for (long low : direct->second) {
                if (!visit(low)) return false;
                all.insert(low);
                all.insert(under[low].begin(), under[low].end());
            }
        }
        marks[node] = Mark::kDone;
        return true;
    };
    for (const auto& [node, lows] : below_) {
        if (!visit(node)) return false;
    }
    return true;
}

namespace {

// The least rank above nodes of distinct ranks each at least its low:
// the k that stand at or above the i-th lowest low reach that low + k - 1.
int Past(std::vector<int> lows) {
    std::sort(lows.begin(), lows.end());
    int reach = -1;
    for (std::size_t i = 0; i < lows.size(); ++i)
        reach = std::max(reach, lows[i] + static_cast<int>(lows.size() - 1 - i));
    return reach + 1;
}

// The nodes a node is linked to, none where it has no entry.
const std::set<long>& Linked(const std::map<long, std::set<long>>& links, long node) {
    static const std::set<long> kNone;
    const auto at = links.find(node);
    return at == links.end() ? kNone : at->second;
}

}  // namespace

bool RankOrder::Tighten(Ranges& ranges, const std::map<long, std::set<long>>& under,
                        const std::map<long, std::set<long>>& over, bool& changed) const {
    const auto raise = [&](Range& r, int low) {
        if (low > r.low) r.low = low, changed = true;
    };
    const auto lower = [&](Range& r, int high) {
        if (high < r.high) r.high = high, changed = true;
    };
    for (auto& [node, range] : ranges) {
        const std::set<long>& lows = Linked(under, node);
        const std::set<long>& highs = Linked(over, node);
        for (long low : lows) raise(range, ranges[low].low + 1);
        for (long high : highs) lower(range, ranges[high].high - 1);
        // Cards of one suit below it have as many ranks below its own.
        for (const std::vector<long>& set : distinct_) {
            std::vector<int> below, above;  // above: mirrored, as distances from the ace
            for (long other : set) {
                if (lows.count(other)) below.push_back(ranges[other].low);
                if (highs.count(other)) above.push_back(kHighest - ranges[other].high);
            }
            if (!below.empty()) raise(range, Past(below));
            if (!above.empty()) lower(range, kHighest - Past(above));
        }
        if (range.low > range.high) return false;
    }
    for (const std::vector<long>& set : distinct_) {
        if (!Exclude(ranges, set, changed)) return false;
    }
    return true;
}

// Ranks the cards of one suit share with none: a rank settled on one is
// no other's; where all thirteen stand, a rank only one can take is its.
bool RankOrder::Exclude(Ranges& ranges, const std::vector<long>& nodes, bool& changed) {
    std::set<int> taken;
    for (long node : nodes) {
        const Range& r = ranges[node];
        if (r.Settled() && !taken.insert(r.low).second) return false;
    }
    for (long node : nodes) {
        Range& r = ranges[node];
        if (r.Settled()) continue;
        const Range was = r;
        while (r.low <= r.high && taken.count(r.low)) ++r.low;
        while (r.high >= r.low && taken.count(r.high)) --r.high;
        if (r.low > r.high) return false;
        changed = changed || r.low != was.low || r.high != was.high;
    }
    if (nodes.size() != kHighest + 1) return true;
    for (int rank = 0; rank <= kHighest; ++rank) {
        if (taken.count(rank)) continue;
        std::vector<long> can;
        for (long node : nodes) {
            if (ranges[node].low <= rank && rank <= ranges[node].high) can.push_back(node);
        }
        if (can.empty()) return false;
        if (can.size() == 1) {
            ranges[can.front()] = Range{rank, rank};
            changed = true;
        }
    }
    return true;
}

std::optional<std::map<long, int>> RankOrder::Settle() const {
    Ranges ranges;
    const auto add = [&](long node) {
        if (ranges.count(node)) return;
        ranges[node] =
            node < 0 ? Range{static_cast<int>(-1 - node), static_cast<int>(-1 - node)} : Range{};
    };
    for (const auto& [high, lows] : below_) {
        add(high);
        for (long low : lows) add(low);
    }
    for (const std::vector<long>& set : distinct_) {
        if (std::adjacent_find(set.begin(), set.end()) != set.end())
            return std::nullopt;  // one rank twice in a suit
        for (long node : set) add(node);
    }
    std::map<long, std::set<long>> under, over;
    if (!Closure(under)) return std::nullopt;
    for (const auto& [node, lows] : under) {
        for (long low : lows) over[low].insert(node);
    }
    // Each round that changes anything narrows a range: there are few.
    for (bool changed = true; changed;) {
        changed = false;
        if (!Tighten(ranges, under, over, changed)) return std::nullopt;
    }
    std::map<long, int> settled;
    for (const auto& [node, range] : ranges) {
        if (node >= 0 && range.Settled()) settled[node] = range.low;
    }
    return settled;
}
