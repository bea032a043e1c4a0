#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/GlyphLabelling.h"

// What the screens read while learning showed of the deals' cards, kept as
// the drawings met, so that each new label reads every screen again.

inline constexpr int kUserSeat = 3, kPartnerSeat = 1;
inline constexpr char kRanksLowToHigh[] = "23456789TJQKA";
inline constexpr std::size_t kCardsInHand = 13;

bool IsRank(char c);
bool IsSuit(char c);

// A glyph as a learning read met it: a drawing of the labelling, or a
// character the reader told.
struct GlyphSeen {
    std::optional<std::size_t> drawing;
    char read = '.';
    bool operator==(const GlyphSeen&) const = default;
};

struct CardSeen {
    std::optional<GlyphSeen> rank, suit;
    // At a fan's place: whether the card edge beside it showed a card
    // there; unset where it could not tell.
    std::optional<bool> shown;
};

struct ScreenSeen {
    int deal = 0, handSeat = kUserSeat;
    char trump = 'Z';
    // A fan's suit signs are read right to left, a covered one taking the
    // suit read before it; a row's are read card by card.
    bool fan = false;
    std::optional<GlyphSeen> trumpSign;  // where read as a glyph
    std::array<CardSeen, 4> table;
    std::map<int, CardSeen> hand;  // by place, left to right
};

// By the screens' numbers, in the order they showed.
using ScreensSeen = std::map<int, ScreenSeen>;

// A glyph's character as the labels tell it; 0 where they do not yet.
char LabelOf(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling);
// The card on the table at a seat, "" when its glyphs do not tell it.
std::string TableCard(const ScreenSeen& screen, std::size_t seat, const GlyphLabelling& labelling);
// The hand shows a drawing not labelled yet.
bool HasOpenDrawing(const ScreenSeen& screen, const GlyphLabelling& labelling);

using Played = std::array<std::vector<std::string>, 4>;  // each seat's cards, in the order played
// Each deal's seats' cards, as the table showed them played; false with
// `why` when a card was played twice.
bool SeatCards(const ScreensSeen& screens, const GlyphLabelling& labelling, std::map<int, Played>& seats, std::string& why);
bool Holds(const std::vector<std::string>& cards, const std::string& card);
