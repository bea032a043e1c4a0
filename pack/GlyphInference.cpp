/*
 * Gathers what each learning screen showed into screens_, keyed by screen number, and derives
 * drawing labels from it. BeginScreen opens a screen, and Saw and SawFanEdges fill it; a glyph
 * arriving before any screen is begun is dropped. Infer repeatedly settles labels from the order
 * of ranks, the trumps and the hands' evidence, keeping them only while the deals stay consistent.
 * Label checks a user's key against the same evidence and restores the drawing's earlier state
 * when the key contradicts the deals.
 */
#include "pack/GlyphInference.h"

#include "pack/HandFitting.h"
#include "pack/RankInference.h"
#include "pack/TrumpInference.h"
#include "recog/GlyphTable.h"
#include "screen/GameScreen.h"

namespace {

bool IsTableFont(int font) { return font == FontId::TableRankB || font == FontId::TableSuitB; }
bool IsRankFont(int font) { return font == FontId::RankA || font == FontId::TableRankB || font == FontId::FanRank; }

// The labels the order of ranks and the trumps settle.
std::vector<std::size_t> SettleByOrderAndTrumps(const ScreensSeen& screens, GlyphLabelling& labelling) {
    std::vector<std::size_t> settled = SettleRanksByOrder(screens, labelling);
    for (const std::vector<std::size_t>& more : {SettleTrumps(screens, labelling), SettleTrumpSigns(screens, labelling)}) {
        settled.insert(settled.end(), more.begin(), more.end());
    }
    return settled;
}

}  // namespace

// Reusing a screen number wipes what it held, so reading a screen again replaces its glyphs rather
// than adding to them.
void GlyphInference::BeginScreen(int screen, int deal, int handSeat, char trump) {
    ScreenSeen& begun = screens_[screen];
    begun = ScreenSeen{};
    begun.deal = deal;
    begun.handSeat = handSeat;
    begun.trump = trump;
    current_ = screen;
}

void GlyphInference::Saw(int font, int place, GlyphSeen seen) {
    const auto at = current_ ? screens_.find(*current_) : screens_.end();
    if (at == screens_.end()) return;
    ScreenSeen& screen = at->second;
    // The trump sign is kept apart from the cards, whatever its place.
    if (font == FontId::TrumpSignA) {
        screen.trumpSign = seen;
        return;
    }
    const bool rank = IsRankFont(font);
    CardSeen* card = nullptr;
    // Places kTablePlace to kTablePlace + 3 are the four seats; a glyph at one of them counts only
    // in a table font or the A rank and suit fonts.
    if (place >= kTablePlace && place < kTablePlace + 4 && (IsTableFont(font) || font == FontId::RankA || font == FontId::SuitA)) {
        card = &screen.table[static_cast<std::size_t>(place - kTablePlace)];
    } else if (place >= 0 && place < kTablePlace && !IsTableFont(font) && font != FontId::Tokens && font != FontId::TrumpSignA) {
        // The screen counts as a fan if the last hand glyph came in a fan font.
        screen.fan = font == FontId::FanRank || font == FontId::FanSuit;
        // A fan's places count from the right.
        card = &screen.hand[screen.fan ? -place : place];
    }
    // Rank fonts fill the rank, every other font fills the suit; a later glyph at the same place
    // replaces the earlier one.
    if (card) (rank ? card->rank : card->suit) = seen;
}

void GlyphInference::SawFanEdges(const std::vector<CardEdge>& edges) {
    const auto at = current_ ? screens_.find(*current_) : screens_.end();
    if (at == screens_.end() || !at->second.fan) return;
    // Edges are indexed by fan place from the right, which matches the -place keys Saw stores. An
    // unsure edge leaves `shown` unset, and an edge with no glyph at its place is skipped.
    for (std::size_t place = 0; place < edges.size(); ++place) {
        const auto card = at->second.hand.find(-static_cast<int>(place));
        if (card == at->second.hand.end() || edges[place] == CardEdge::kUnsure) continue;
        card->second.shown = edges[place] == CardEdge::kShown;
    }
}

// Only table and hand glyphs count, not trump signs; a drawing number at or past `drawings` is
// ignored.
std::vector<int> GlyphInference::Sightings(std::size_t drawings) const {
    std::vector<int> n(drawings, 0);
    const auto count = [&](const std::optional<GlyphSeen>& seen) {
        if (seen && seen->drawing && *seen->drawing < drawings) ++n[*seen->drawing];
    };
    for (const auto& [number, screen] : screens_) {
        for (const CardSeen& card : screen.table) count(card.rank), count(card.suit);
        for (const auto& [place, card] : screen.hand) count(card.rank), count(card.suit);
    }
    return n;
}

int GlyphInference::Infer(GlyphLabelling& labelling) const {
    // What the deals left open before is settled anew with the deals since.
    for (std::size_t i = 0; i < labelling.Glyphs().size(); ++i) {
        // Sign-or-nothing labels depend on the deals seen so far, so every run clears them and
        // LabelSignsOrNothing sets them again at the end.
        if (IsSignOrNothing(labelling.Glyphs()[i].label)) labelling.Unlabel(i);
    }
    int labelled = 0;
    bool byOrder = true;
    // Each round's new labels feed the next round's evidence. The loop ends when a round settles
    // nothing, or when its labels contradict each other and are undone.
    for (;;) {
        std::map<std::size_t, DrawingEvidence> evidence;
        std::string why;
        std::vector<std::size_t> settled = byOrder ? SettleByOrderAndTrumps(screens_, labelling) : std::vector<std::size_t>{};
        if (!GatherEvidence(screens_, labelling, evidence, why, true)) {
            for (std::size_t drawing : settled) labelling.Unlabel(drawing);
            // What the order and the trumps settled breaks a hand: the hands alone settle on.
            if (settled.empty()) break;
            // Later rounds run on hand evidence alone, so `settled` holds only labels drawn from
            // that evidence.
            byOrder = false;
            continue;
        }
        for (const auto& [drawing, e] : evidence) {
            // Labels already held are left alone; only drawings whose evidence decides a single
            // character are inferred.
            if (labelling.Glyphs()[drawing].label) continue;
            const char label = e.Decided();
            if (!label) continue;
            labelling.Infer(drawing, label);
            settled.push_back(drawing);
        }
        // Each label fits every hand alone; should they not fit together,
        // none of them is kept and the user is asked instead.
        if (!settled.empty() && !Contradiction(labelling).empty()) {
            for (std::size_t drawing : settled) labelling.Unlabel(drawing);
            break;
        }
        if (settled.empty()) break;
        labelled += static_cast<int>(settled.size());
    }
    return labelled + LabelSignsOrNothing(labelling);
}

int GlyphInference::LabelSignsOrNothing(GlyphLabelling& labelling) const {
    std::map<std::size_t, DrawingEvidence> evidence;
    std::string why;
    if (!GatherEvidence(screens_, labelling, evidence, why, false)) return 0;
    int labelled = 0;
    for (const auto& [drawing, e] : evidence) {
        const UnknownGlyph& glyph = labelling.Glyphs()[drawing];
        // Only an unlabelled fan-suit drawing qualifies, and only if its evidence allows exactly
        // two characters, one of them no character.
        if (glyph.label || glyph.font != FontId::FanSuit || !e.possible || e.possible->size() != 2 ||
            !e.possible->count(kNoCharacter)) {
            continue;
        }
        // This picks the character that is not kNoCharacter: from {kNoCharacter, 'H'} it takes
        // 'H', and the drawing becomes SignOrNothing('H').
        const char suit = *e.possible->begin() == kNoCharacter ? *e.possible->rbegin() : *e.possible->begin();
        if (!IsSuit(suit)) continue;
        labelling.Infer(drawing, SignOrNothing(suit));
        ++labelled;
    }
    return labelled;
}

std::vector<bool> GlyphInference::ReadOnlyWhereNoCardIs(const GlyphLabelling& labelling) const {
    std::vector<bool> unread(labelling.Glyphs().size(), false);
    std::map<std::size_t, DrawingEvidence> evidence;
    std::string why;
    if (!GatherEvidence(screens_, labelling, evidence, why, false)) return unread;
    for (const auto& [drawing, e] : evidence) {
        // A suit box where no card stands may show anything: the reader never reads it.
        unread[drawing] = labelling.Glyphs()[drawing].font == FontId::FanSuit && e.possible && e.possible->size() == 5;
    }
    return unread;
}

std::string GlyphInference::Contradiction(const GlyphLabelling& labelling) const {
    std::map<std::size_t, DrawingEvidence> evidence;
    std::string why;
    // The result of the evidence gathering is ignored; an empty `why` means the labels fit every
    // deal.
    GatherEvidence(screens_, labelling, evidence, why, false);
    return why;
}

bool GlyphInference::Label(GlyphLabelling& labelling, std::size_t drawing, char key, std::string& message) const {
    // Both the earlier label and whether it was inferred are kept, so a refused key can be undone
    // exactly.
    const char before = drawing < labelling.Glyphs().size() ? labelling.Glyphs()[drawing].label : 0;
    const bool inferred = drawing < labelling.Glyphs().size() && labelling.Glyphs()[drawing].inferred;
    const bool soundBefore = Contradiction(labelling).empty();
    if (!labelling.Label(drawing, key, message)) return false;
    const std::string why = Contradiction(labelling);
    // A contradiction already there is not this label's doing.
    if (why.empty() || !soundBefore) return true;
    // Never stored: the drawing is as it was, and asked again.
    labelling.Unlabel(drawing);
    // The restore goes by kind: an inferred label is inferred again, an ambiguous mark is marked
    // again, and a user's label is labelled again.
    if (inferred) labelling.Infer(drawing, before);
    if (!inferred && before == kAmbiguous) labelling.MarkAmbiguous(drawing);
    if (!inferred && before && before != kAmbiguous) labelling.Label(drawing, before, message);
    message = "the game says otherwise (" + why + "): look again";
    return false;
}
