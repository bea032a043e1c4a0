/*
 * Samples hidden hands uniformly by counting first. Ways counts, suit by suit with a memo keyed on
 * each bucket's remaining room, the card-for-card deals that fill every bucket exactly and respect
 * voids. Draw then picks each suit's split in proportion to the deals it leaves for the later
 * suits, and shuffles to choose the cards.
 */
#include "engine/DealSampler.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kRoom = 14;  // a bucket holds 0 to 13 cards

// Computed in double because 13! already exceeds a 32-bit int and these counts are multiplied
// further.
double Factorial(int n) {
    double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

// Calls `visit` with every split of n cards over four buckets.
template <typename Visit>
void EachSplit(int n, Visit visit) {
    for (int a = 0; a <= n; ++a) {
        for (int b = 0; a + b <= n; ++b) {
            for (int c = 0; a + b + c <= n; ++c) visit(std::array<int, 4>{a, b, c, n - a - b - c});
        }
    }
}

// The room left after a split, none when it does not fit.
std::optional<std::array<int, 4>> RoomAfter(std::array<int, 4> room, const std::array<int, 4>& split) {
    for (int h = 0; h < 4; ++h) {
        room[h] -= split[h];
        if (room[h] < 0) return std::nullopt;
    }
    return room;
}

}  // namespace

DealSampler::DealSampler(const KnownDeal& deal) : deal_(deal) {
    // Hidden seats take buckets in seat order, three at most, and the bucket for cards played out
    // of sight always goes last. Unused buckets keep capacity 0.
    for (int seat = 0; seat < 4 && buckets_ < kBuckets - 1; ++seat) {
        if (!deal.hidden[seat]) continue;
        seats_[buckets_] = seat;
        capacity_[buckets_++] = std::clamp(deal.handSize[seat], 0, 13);
    }
    seats_[buckets_] = kPlayedBucket;
    capacity_[buckets_++] = std::clamp(deal.playedUnseen, 0, 13);
    for (const CCard& card : deal.pool) suitCards_[SuitIndex(card.suit)].push_back(card);
    for (auto& memo : ways_) memo.assign(kRoom * kRoom * kRoom * kRoom, -1);
}

int DealSampler::Index(const Counts& room) {
    int index = 0;
    // Reads the room as a base-14 number: {5,5,3,0} gives ((5*14+5)*14+3)*14 = 14742.
    for (int r : room) index = index * kRoom + r;
    return index;
}

double DealSampler::Splits(int suit, const Counts& split) const {
    double ways = Factorial(static_cast<int>(suitCards_[suit].size()));
    for (int h = 0; h < kBuckets; ++h) {
        if (split[h] == 0) continue;
        // A bucket past the last one in use, or a hidden seat that is void in the suit, can take
        // none of its cards. The played bucket ignores voids.
        if (h >= buckets_ || (seats_[h] != kPlayedBucket && deal_.voids[seats_[h]][suit])) return 0;
        // Builds the multinomial n!/(k1!k2!...): three cards split {2,1,0,0} give 3!/(2!*1!) = 3
        // ways.
        ways /= Factorial(split[h]);
    }
    return ways;
}

double DealSampler::Ways(int suit, const Counts& room) const {
    // Past the last suit, a deal counts once, and only if every bucket is exactly full.
    if (suit == 4) return room == Counts{} ? 1 : 0;
    double& memo = ways_[suit][Index(room)];
    if (memo >= 0) return memo;
    double total = 0;
    EachSplit(static_cast<int>(suitCards_[suit].size()), [&](const Counts& split) {
        const auto rest = RoomAfter(room, split);
        const double splits = rest ? Splits(suit, split) : 0;
        if (splits > 0) total += splits * Ways(suit + 1, *rest);
    });
    return memo = total;
}

DoubleDummyPosition DealSampler::Draw(std::mt19937& random) const {
    DoubleDummyPosition position = deal_.position;
    Counts room = capacity_;
    for (int suit = 0; suit < 4; ++suit) {
        // Pick this suit's split in proportion to the deals that follow from it.
        double pick = std::uniform_real_distribution<double>(0, Ways(suit, room))(random);
        Counts chosen{};
        bool found = false;
        EachSplit(static_cast<int>(suitCards_[suit].size()), [&](const Counts& split) {
            const auto rest = RoomAfter(room, split);
            if (found || !rest) return;
            const double weight = Splits(suit, split) * Ways(suit + 1, *rest);
            if (weight <= 0) return;
            chosen = split;
            // chosen keeps the last split of positive weight, so if rounding leaves pick at or
            // above the total, the result is still a split that fits.
            if (pick < weight) found = true;
            pick -= weight;
        });
        // Shuffling and then handing out consecutive runs makes each bucket's cards uniform. The
        // played bucket's run is dropped.
        std::vector<CCard> cards = suitCards_[suit];
        std::shuffle(cards.begin(), cards.end(), random);
        auto next = cards.begin();
        for (int h = 0; h < buckets_; ++h) {
            if (seats_[h] != kPlayedBucket) {
                position.hands[seats_[h]].insert(position.hands[seats_[h]].end(), next, next + chosen[h]);
            }
            next += chosen[h];
            // Shrinking the room makes the next suit's weights count only deals that agree with
            // this split.
            room[h] -= chosen[h];
        }
    }
    return position;
}
