/*
 * Turns what learning read back into cards. A glyph's character comes from its drawing's label
 * where it has a drawing, and otherwise from the character the reader told. A table card is the
 * two-character string of its rank and suit. SeatCards walks every screen in order of number and
 * records, for each deal, the cards each seat played; it stops at the first card played twice or
 * the first seat with more than kCardsInHand cards.
 */
#include "pack/DealsSeen.h"

#include <algorithm>

bool IsRank(char c) { return c != 0 && std::string(kRanksLowToHigh).find(c) != std::string::npos; }
bool IsSuit(char c) { return c == 'C' || c == 'D' || c == 'H' || c == 'S'; }

char LabelOf(const std::optional<GlyphSeen>& seen, const GlyphLabelling& labelling) {
    if (!seen) return 0;
    // A drawing's label wins over any character read, and it is 0 while the drawing is unlabelled.
    if (seen->drawing) return labelling.Glyphs()[*seen->drawing].label;
    // '.' is GlyphSeen's default, meaning nothing was read, so it maps to 0 like a missing glyph.
    return seen->read == '.' ? 0 : seen->read;
}

std::string TableCard(const ScreenSeen& screen, std::size_t seat, const GlyphLabelling& labelling) {
    const char rank = LabelOf(screen.table[seat].rank, labelling), suit = LabelOf(screen.table[seat].suit, labelling);
    // Both halves must be told: rank 'Q' with an unlabelled suit gives "", the same as an empty
    // table.
    return IsRank(rank) && IsSuit(suit) ? std::string{rank, suit} : "";
}

bool HasOpenDrawing(const ScreenSeen& screen, const GlyphLabelling& labelling) {
    const auto open = [&](const std::optional<GlyphSeen>& seen) { return seen && seen->drawing && !labelling.Glyphs()[*seen->drawing].label; };
    return std::any_of(screen.hand.begin(), screen.hand.end(),
                       [&](const auto& place) { return open(place.second.rank) || open(place.second.suit); });
}

bool Holds(const std::vector<std::string>& cards, const std::string& card) {
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

bool SeatCards(const ScreensSeen& screens, const GlyphLabelling& labelling, std::map<int, Played>& seats, std::string& why) {
    // Starts as "" for every seat, so an empty table at a deal's first screen records nothing.
    std::map<int, std::array<std::string, 4>> shown;  // the card each seat showed last, by deal
    for (const auto& [number, screen] : screens) {
        Played& played = seats[screen.deal];
        for (std::size_t seat = 0; seat < 4; ++seat) {
            const std::string card = TableCard(screen, seat, labelling);
            std::string& last = shown[screen.deal][seat];
            // A card stays on the table a while; a play is a card that was not there.
            if (card == last) continue;
            // This is updated before the empty check: "QH" on two screens is one play, but "QH",
            // then "", then "QH" again is reported as played twice.
            last = card;
            if (card.empty()) continue;
            // The seat playing the card is checked too, so one seat repeating a card also fails.
            for (std::size_t other = 0; other < 4; ++other) {
                if (Holds(played[other], card)) {
                    why = "deal " + std::to_string(screen.deal) + ": " + card + " played twice";
                    return false;
                }
            }
            played[seat].push_back(card);
            if (played[seat].size() > kCardsInHand) {
                why = "deal " + std::to_string(screen.deal) + ": a seat played more than 13 cards";
                return false;
            }
        }
    }
    return true;
}
