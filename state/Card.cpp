/*
 * Maps rank characters to the values 2..14 and back through one string ordered from two up to ace,
 * so 'T' at index 8 gives 10.
 */
#include "state/Card.h"

namespace {
constexpr char kRanks[] = "23456789TJQKA";
}  // namespace

int RankValue(char rank) {
    for (int i = 0; kRanks[i]; ++i) {
        if (kRanks[i] == rank) return i + 2;
    }
    return 0;
}

char RankChar(int value) { return value >= 2 && value <= 14 ? kRanks[value - 2] : '.'; }

int CCard::RankValue() const { return ::RankValue(rank); }
