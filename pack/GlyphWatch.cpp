#include "pack/GlyphWatch.h"

#include <tuple>

#include "recog/GlyphTable.h"
#include "recog/TextRecog.h"
#include "screen/GameScreen.h"

std::optional<std::size_t> GlyphWatch::Saw(int font, int place, int index, const DibImage& glyph, ColorRef background,
                                           char read) {
    std::optional<std::size_t> collected;
    if (read == '.' || keepReads_) collected = labelling_.Collect(font, place, glyph, background);
    if (collected && read != '.' && !labelling_.Glyphs()[*collected].label) KeepRead(*collected, read);
    // A card is named by its read's first glyph.
    if (index == 0) pending_.push_back({{font, place}, GlyphSeen{collected, read}});
    return collected;
}

void GlyphWatch::ScreenRead(bool bidding, bool partnersHand, char trump, const std::vector<CardEdge>& fanEdges) {
    const bool newDeal = bidding && played_;
    if (!newDeal && pending_ == last_ && partnersHand == lastPartners_ && trump == lastTrump_ && fanEdges == lastEdges_) {
        pending_.clear();
        return;
    }
    if (newDeal) {
        ++deal_;
        played_ = false;
    }
    inference_.BeginScreen(screens_++, deal_, partnersHand ? kPartnerSeat : kUserSeat, trump);
    for (const auto& [at, seen] : pending_) {
        inference_.Saw(at.first, at.second, seen);
        played_ = played_ || (at.second >= kTablePlace && at.second < kTablePlace + 4);
    }
    inference_.SawFanEdges(fanEdges);
    last_ = std::move(pending_);
    lastEdges_ = fanEdges;
    lastPartners_ = partnersHand;
    lastTrump_ = trump;
    pending_.clear();
}

void GlyphWatch::KeepRead(std::size_t drawing, char read) {
    if (refuted_.count(drawing)) return;
    labelling_.Infer(drawing, read);
    reads_.insert(drawing);
}

int GlyphWatch::Infer() {
    // Each read may let the deals settle more, and each label settled may
    // read another. A drawing is read once unless the user labels it, and a
    // refuted read never again, so this ends.
    for (int labelled = 0;;) {
        DropRefutedReads();
        labelled += inference_.Infer(labelling_);
        const int read = ReadOpenRanks();
        if (read == 0) return labelled;
        labelled += read;
    }
}

// A fan rank met before the labels that read it now was collected and would
// be asked about, though the reader reads it soundly in play. Only ranks: a
// fan's suit box is read together with the card to its right.
int GlyphWatch::ReadOpenRanks() {
    TextRecog reader;
    reader.UseTable(ShareGlyphTable(labelling_.Table()));
    reader.Configure(FontId::FanRank);
    int read = 0;
    for (std::size_t i = 0; i < labelling_.Glyphs().size(); ++i) {
        const UnknownGlyph& glyph = labelling_.Glyphs()[i];
        if (glyph.label || glyph.font != FontId::FanRank || refuted_.count(i)) continue;
        const char c = reader.RecogniseGlyph(glyph.image, glyph.background, false);
        if (c == '.') continue;
        KeepRead(i, c);
        ++read;
    }
    return read;
}

// A read is no proof: where the deals break with it, it goes, and so does
// every label they settled while it stood, to be settled anew without it.
// Where no one read is to blame, every read goes; what breaks the deals
// then is a user's label, asked again before the pack is saved.
void GlyphWatch::DropRefutedReads() {
    while (!Contradiction().empty()) {
        const std::optional<std::size_t> one = RefutedRead();
        const std::vector<std::size_t> refuted = one ? std::vector{*one} : StandingReads();
        if (refuted.empty()) return;
        for (std::size_t i : refuted) {
            labelling_.Unlabel(i);
            refuted_.insert(i);
        }
        for (std::size_t i = 0; i < labelling_.Glyphs().size(); ++i) {
            const UnknownGlyph& glyph = labelling_.Glyphs()[i];
            if (glyph.label && glyph.inferred && !reads_.count(i)) labelling_.Unlabel(i);
        }
    }
}

std::vector<std::size_t> GlyphWatch::StandingReads() const {
    std::vector<std::size_t> standing;
    for (std::size_t i : reads_) {
        const UnknownGlyph& glyph = labelling_.Glyphs()[i];
        if (glyph.label && glyph.inferred) standing.push_back(i);
    }
    return standing;
}

std::optional<std::size_t> GlyphWatch::RefutedRead() {
    for (std::size_t i : StandingReads()) {
        const char read = labelling_.Glyphs()[i].label;
        labelling_.Unlabel(i);
        const bool fits = Contradiction().empty();
        labelling_.Infer(i, read);
        if (fits) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> GlyphWatch::NextToAsk() const {
    const std::vector<UnknownGlyph>& glyphs = labelling_.Glyphs();
    const std::vector<int> seen = inference_.Sightings(glyphs.size());
    const std::vector<bool> unread = inference_.ReadOnlyWhereNoCardIs(labelling_);
    const auto plainness = [&](std::size_t i) {
        const UnknownGlyph& g = glyphs[i];
        const bool rank = g.font == FontId::FanRank || g.font == FontId::RankA;
        const bool tableCard = g.place >= kTablePlace && g.place < kTablePlace + 4;
        return std::tuple{tableCard || g.font == FontId::Tokens, rank, seen[i]};
    };
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (!glyphs[i].label && !unread[i] && (!best || plainness(i) > plainness(*best))) best = i;
    }
    return best;
}

int GlyphWatch::Waiting() const {
    const std::vector<UnknownGlyph>& glyphs = labelling_.Glyphs();
    int open = 0;
    for (const UnknownGlyph& glyph : glyphs) open += !glyph.label;
    // Telling which open drawings are read goes over every screen watched:
    // only when a screen or a label came since.
    const std::tuple<int, std::size_t, int> now{screens_, glyphs.size(), open};
    if (now == waitingFor_) return waiting_;
    const std::vector<bool> unread = inference_.ReadOnlyWhereNoCardIs(labelling_);
    waiting_ = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) waiting_ += !glyphs[i].label && !unread[i];
    waitingFor_ = now;
    return waiting_;
}

std::optional<GlyphWatch::Conflict> GlyphWatch::FindConflict() const {
    const std::string why = Contradiction();
    if (why.empty()) return std::nullopt;
    const std::vector<UnknownGlyph>& glyphs = labelling_.Glyphs();
    for (bool inferred : {false, true}) {
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (!glyphs[i].label || glyphs[i].inferred != inferred) continue;
            GlyphLabelling without = labelling_;
            without.Unlabel(i);
            if (inference_.Contradiction(without).empty()) return Conflict{i, why};
        }
    }
    return Conflict{std::nullopt, why};
}
