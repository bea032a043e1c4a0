#pragma once

#include <cstdint>

// One card as the screen reading writes it: a rank ('2'..'9', 'T', 'J', 'Q',
// 'K', 'A') and a suit ('C', 'D', 'H', 'S'), '.' for none, and two mark
// bytes for the hint panel.
class CCard {
public:
    CCard() = default;
    CCard(char rank, char suit) : rank(rank), suit(suit) {}
    virtual ~CCard() = default;
    CCard(const CCard&) = default;
    CCard& operator=(const CCard&) = default;

    bool IsEmpty() const { return rank == '.' && suit == '.'; }
    bool IsValid() const { return rank != '.' && suit != '.'; }
    bool SameCard(const CCard& other) const { return rank == other.rank && suit == other.suit; }
    bool Differs(const CCard& other) const { return !SameCard(other); }
    void Clear() { *this = CCard(); }
    int RankValue() const;

    char rank = '.';
    char suit = '.';
    std::uint8_t mark = 0;
    std::uint8_t mark2 = 0;
};

// '2'..'9' give 2..9, 'T' 10, 'J' 11, 'Q' 12, 'K' 13, 'A' 14; others 0.
int RankValue(char rank);
// The inverse; '.' for numbers outside 2..14.
char RankChar(int value);

constexpr char kNoTrump = 'Z';
