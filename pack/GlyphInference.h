#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/DealsSeen.h"
#include "screen/FanEdges.h"

// What the game's own logic says of the drawings the reader met while the
// user watched deals. A deal holds each card once; a seat's cards are the
// thirteen it plays to the table; the hand a screen shows is those it has
// not played yet, sorted by suit (the suits in some order) and by rank,
// high to the left. Where that hand can stand at the places read in one
// way only, the drawings there take their labels. In a hand the cards of
// one suit stand in the order of their ranks (in a fan, a covered sign's
// card of the suit read to its right), and they differ from the cards of
// their suit the other seats played: over enough deals that tells the
// ranks with few cards played. The winner of a trick leads the next: its
// card outranks the others of its suit, and one not of the suit led is a
// trump, the suit the deal's trump sign shows. A screen the hand cannot
// fit, or a card played twice, shows a label the logic contradicts.
// The hands are fitted in HandFitting, the order of ranks worked out in
// RankInference, the trumps in TrumpInference; this keeps the screens and
// settles the labels with them in turn.
class GlyphInference {
public:
    // A screen read with learning on, numbered in the order the screens
    // showed; read again, it replaces what was seen on it before. `deal`
    // counts the deals watched; the hand shown is `handSeat`'s; `trump` is
    // the trump suit's letter as read, 'Z' where none was.
    void BeginScreen(int screen, int deal, int handSeat, char trump = 'Z');
    // A card's glyph the reader met on the screen begun last.
    void Saw(int font, int place, GlyphSeen seen);
    // The card edge beside each fan place of that screen, by place: kept
    // for the places that showed a glyph.
    void SawFanEdges(const std::vector<CardEdge>& edges);

    // Labels every unlabelled drawing the deals settle; how many it labelled.
    int Infer(GlyphLabelling& labelling) const;
    // The user's label, kept only when the game's logic does not contradict
    // it; otherwise `message` says why and the drawing stays as it was.
    bool Label(GlyphLabelling& labelling, std::size_t drawing, char key, std::string& message) const;
    // Where the labels break the game's logic, or "" where they do not.
    std::string Contradiction(const GlyphLabelling& labelling) const;
    // Each of the labelling's drawings that the deals showed only in a fan's
    // suit box where no card stands: the reader does not read it there, and
    // they tell nothing of it.
    std::vector<bool> ReadOnlyWhereNoCardIs(const GlyphLabelling& labelling) const;
    // How many times each of the labelling's drawings was seen at a card's place.
    std::vector<int> Sightings(std::size_t drawings) const;

private:
    // Labels each fan suit drawing the deals showed only as its card's sign
    // or as nothing, where the card to its right is of that suit, as a sign
    // or nothing (see IsSignOrNothing); how many it labelled.
    int LabelSignsOrNothing(GlyphLabelling& labelling) const;

    ScreensSeen screens_;
    std::optional<int> current_;  // the screen begun last
};
