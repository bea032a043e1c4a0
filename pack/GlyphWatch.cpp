#include "pack/GlyphWatch.h"

#include <tuple>

#include "recog/GlyphTable.h"
#include "recog/TextRecog.h"
#include "screen/GameScreen.h"

std::optional<std::size_t> GlyphWatch::Saw(int font, int place, int index, const DibImage& glyph, ColorRef background,
                                           char read) {
    std::optional<std::size_t> collected;
    if (read == '.' || keepReads_) collected = labelling_.Collect(font, place, glyph, background);
    if (collected && read != '.' && !labelling_.Glyphs()[*collected].label) labelling_.Infer(*collected, read);
    // A card is named by its read's first glyph.
    if (index == 0) pending_.push_back({{font, place}, GlyphSeen{collected, read}});
    return collected;
}

void GlyphWatch::ScreenRead(bool bidding, bool partnersHand, char trump) {
    const bool newDeal = bidding && played_;
    if (!newDeal && pending_ == last_ && partnersHand == lastPartners_ && trump == lastTrump_) {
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
    last_ = std::move(pending_);
    lastPartners_ = partnersHand;
    lastTrump_ = trump;
    pending_.clear();
}

int GlyphWatch::Infer() {
    int labelled = inference_.Infer(labelling_);
    // Each read may let the deals settle more, and each label settled may read another.
    while (const int read = ReadOpenRanks()) labelled += read + inference_.Infer(labelling_);
    return labelled;
}

// A fan rank met before the labels that read it now was collected and would
// be asked about, though the reader reads it soundly in play. Only ranks: a
// fan's suit box is read together with the card to its right.
int GlyphWatch::ReadOpenRanks() {
    TextRecog reader;
    reader.UseTable(ShareGlyphTable(labelling_.Table()));
    reader.Configure(FontId::FanRank);
    const bool soundBefore = Contradiction().empty();
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < labelling_.Glyphs().size(); ++i) {
        const UnknownGlyph& glyph = labelling_.Glyphs()[i];
        if (glyph.label || glyph.font != FontId::FanRank) continue;
        const char c = reader.RecogniseGlyph(glyph.image, glyph.background, false);
        if (c == '.') continue;
        labelling_.Infer(i, c);
        read.push_back(i);
    }
    if (read.empty() || !soundBefore || Contradiction().empty()) return static_cast<int>(read.size());
    for (std::size_t i : read) labelling_.Unlabel(i);
    return 0;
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
