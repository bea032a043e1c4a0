#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "pack/CardNodes.h"

// A trick as the table showed it: each seat's card by its rank and suit
// nodes, and the seat that led it where a screen showed it under way.
struct TrickSeen {
    TableNodes cards;
    std::optional<int> leader;
    bool told = true;  // false where its screens disagree on who led
    bool Complete() const;
};

// A deal's tricks as the table showed them, in order, and the trump suit
// read on its screens ('Z' where none, or not one alone, was).
struct DealTricks {
    std::vector<TrickSeen> tricks;
    std::set<char> trumps;
    std::set<std::size_t> signs;  // the trump sign's drawings its screens showed
    // Every trick seen complete: a trick missed would pair a trick with the
    // next one's leader wrongly.
    bool Whole() const;
    char Trump() const { return trumps.size() == 1 ? *trumps.begin() : 'Z'; }
    // The seat that won trick t, where the next trick was seen under way.
    std::optional<int> Winner(std::size_t t) const;
};

// The deals whose every trick the table showed, by deal.
std::map<int, DealTricks> Tricks(const ScreensSeen& screens, const GlyphLabelling& labelling);
