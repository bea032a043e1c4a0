#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "pack/GlyphInference.h"
#include "pack/GlyphLabelling.h"

// Learning while the user plays or watches: the glyphs the reader meets
// are collected, and every screen read is kept with what it showed, so the
// game's own logic labels what the deals settle and the user is asked only
// the rest, the plainest first.
class GlyphWatch {
public:
    // Whether a drawing the reader read without a label of its own is kept
    // with what it read as, no key pressed, so that later reads take it
    // exactly: where the reader reads as in play, not only exact drawings.
    void KeepSoundReads(bool keep) { keepReads_ = keep; }
    // The reader's glyph learner: a glyph met on the screen being read.
    // The drawing it was collected as: if it was unknown, or read where
    // sound reads are kept.
    std::optional<std::size_t> Saw(int font, int place, int index, const DibImage& glyph, ColorRef background, char read);
    // The read of that screen is done. A screen of the bidding after cards
    // were played starts the next deal; a screen that shows what the one
    // before showed (the game read again half a second later) adds nothing.
    // `trump` is the suit letter read, 'Z' for none; `fanEdges` the card
    // edge beside each place of the fan read, by place.
    void ScreenRead(bool bidding, bool partnersHand, char trump = 'Z', const std::vector<CardEdge>& fanEdges = {});

    // Labels every drawing the deals watched settle, and every fan rank
    // still open that the reader, as in play, reads from the drawings
    // labelled since it was met; how many it labelled. A read the deals
    // refute is taken back first, with what they settled while it stood:
    // that drawing is asked, never read again.
    int Infer();
    // The drawing to ask about next: a card on the table or a token's digit
    // first (the hands are told from them), then a hand's rank, then the
    // rest (the trump sign, told from the tricks, among them), each the one
    // seen most often first. A drawing seen only where the reader does not
    // read it is not asked about.
    std::optional<std::size_t> NextToAsk() const;
    // The drawings that still wait for a label: those NextToAsk can give.
    int Waiting() const;
    // The user's label, refused with the reason when the deals contradict it.
    bool Label(std::size_t drawing, char key, std::string& message) {
        return inference_.Label(labelling_, drawing, key, message);
    }

    // Where the labels break the game's logic, or "" where they do not.
    std::string Contradiction() const { return inference_.Contradiction(labelling_); }

    // A label the deals contradict (those watched after it was given can):
    // the drawing without whose label they fit, the user's labels tried
    // before the inferred ones; none where no one label is to blame.
    struct Conflict {
        std::optional<std::size_t> drawing;
        std::string why;
    };
    // Before a pack is saved; none where the labels fit every deal.
    std::optional<Conflict> FindConflict() const;

    GlyphLabelling& Labelling() { return labelling_; }
    const GlyphLabelling& Labelling() const { return labelling_; }

private:
    // Labels a drawing with what the reader read it as, unless the deals
    // refuted that read before.
    void KeepRead(std::size_t drawing, char read);
    // Labels each fan rank still open with what it reads as from the labels
    // given; how many.
    int ReadOpenRanks();
    void DropRefutedReads();
    // The reads whose labels stand: not taken back, nor labelled by the user since.
    std::vector<std::size_t> StandingReads() const;
    // A read without whose label the deals fit; none where no one read is to blame.
    std::optional<std::size_t> RefutedRead();

    GlyphLabelling labelling_;
    GlyphInference inference_;
    using Sightings = std::vector<std::pair<std::pair<int, int>, GlyphSeen>>;  // (font, place) and what was seen
    Sightings pending_, last_;
    bool lastPartners_ = false;
    char lastTrump_ = 'Z';
    std::vector<CardEdge> lastEdges_;
    int screens_ = 0, deal_ = 0;
    mutable std::tuple<int, std::size_t, int> waitingFor_{-1, 0, 0};  // screens, drawings, open ones
    mutable int waiting_ = 0;
    bool played_ = false;  // the table showed a card in this deal
    bool keepReads_ = false;
    std::set<std::size_t> reads_;    // drawings labelled with what the reader read them as
    std::set<std::size_t> refuted_;  // reads the deals refuted
};
