/*
 * Drives labelling over a GlyphWatch, keeping the index of the drawing shown within
 * Labelling().Glyphs(). Start and LabelWith both run Infer before choosing with NextToAsk, so
 * labels the deals settle are never asked. AskConflicting reopens a label the deals contradict by
 * removing it and showing that drawing. Prompt builds the request text from the shown drawing's
 * font and place.
 */
#include "ui/GlyphLabeller.h"

#include <algorithm>
#include <cctype>

#include "recog/GlyphTable.h"

namespace {

const char* FontName(int font) {
    switch (font) {
        case FontId::Tokens: return "tokens digit";
        case FontId::RankA: return "card rank, layout A";
        case FontId::SuitA: return "card suit, layout A";
        case FontId::FanRank: return "hand rank, layout B";
        case FontId::FanSuit: return "hand suit, layout B";
        case FontId::TableRankB: return "table rank, layout B";
        case FontId::TrumpSignA: return "trump sign, layout A";
        // Any font not named above falls to the table-suit name.
        default: return "table suit, layout B";
    }
}

// Where the reader first met a glyph, as the user sees the table.
std::string WhereRead(const UnknownGlyph& glyph) {
    static constexpr const char* kTableSeats[] = {"the left player's", "your partner's", "the right player's", "your"};
    if (glyph.font == FontId::Tokens) return "in the tokens won";
    if (glyph.font == FontId::TrumpSignA) return "in the contract";
    // The four places from kTablePlace map to seats in kTableSeats order. For example, kTablePlace
    // + 1 reads "on your partner's card on the table".
    if (glyph.place >= kTablePlace && glyph.place < kTablePlace + 4) {
        return std::string("on ") + kTableSeats[glyph.place - kTablePlace] + " card on the table";
    }
    const bool fan = glyph.font == FontId::FanRank || glyph.font == FontId::FanSuit;
    // Hand places count from zero, so they are shown plus one. A FanRank glyph at place 2 reads
    // "in a hand, fan place 3 from the right".
    return "in a hand, " + std::string(fan ? "fan place " : "card ") + std::to_string(glyph.place + 1) +
           (fan ? " from the right" : " from the left");
}

}  // namespace

bool GlyphLabeller::Start(std::string& message) {
    // Inference runs before asking, so nothing the deals already settle is shown.
    glyphs_.Infer();
    const auto next = glyphs_.NextToAsk();
    if (!next) {
        // Tells nothing collected yet apart from everything already labelled.
        message = glyphs_.Labelling().Glyphs().empty() ? "No glyphs collected yet: switch learning on and play or watch a while."
                                                       : "Every glyph collected has its label.";
        return false;
    }
    active_ = true;
    glyph_ = *next;
    message.clear();
    return true;
}

bool GlyphLabeller::LabelWith(char key, std::string& message) {
    // If the watch refuses the key, its message is returned and the same drawing stays shown.
    if (!glyphs_.Label(glyph_, key, message)) return false;
    message = key == ' ' ? "Shows no character."
                         : std::string("Labelled ") + static_cast<char>(std::toupper(static_cast<unsigned char>(key))) + ".";
    // A new label may settle others, so inference runs again before the next drawing is chosen.
    glyphs_.Infer();
    if (const auto next = glyphs_.NextToAsk()) {
        glyph_ = *next;
    } else {
        active_ = false;
        message = "Every glyph has been through: save the pack to keep the labels.";
    }
    return true;
}

bool GlyphLabeller::AskConflicting(std::string& message) {
    const std::optional<GlyphWatch::Conflict> conflict = glyphs_.FindConflict();
    // A conflict with no drawing attached gives nothing to reopen.
    if (!conflict || !conflict->drawing) return false;
    // Unlabelling makes the drawing open again, so it is counted and asked like any other.
    glyphs_.Labelling().Unlabel(*conflict->drawing);
    active_ = true;
    glyph_ = *conflict->drawing;
    message = "Not saved: this glyph's label breaks the game's logic (" + conflict->why + "): press its key again.";
    return true;
}

std::string GlyphLabeller::Prompt() const {
    const std::vector<UnknownGlyph>& glyphs = glyphs_.Labelling().Glyphs();
    const UnknownGlyph& glyph = Shown();
    // Counts every drawing with label 0, including the one shown when it is still open.
    const auto open = std::count_if(glyphs.begin(), glyphs.end(), [](const UnknownGlyph& g) { return g.label == 0; });
    return "Glyph to label (" + std::to_string(open) + " open), " + FontName(glyph.font) + ", read " + WhereRead(glyph) +
           ": press its key (" + std::string(CharactersOf(glyph.font)) + "); Space when it shows none, Esc ends labelling.";
}
