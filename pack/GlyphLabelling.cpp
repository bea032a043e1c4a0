/*
 * Keeps the collected glyphs, each identified by its font and run list together, and converts them
 * to and from a glyph table of int32 values. A table is a series of sections: a font, its lowest
 * score and a 0, then records made of non-negative runs each closed by a negative label value,
 * then kSectionEnd. Keep loads records labelled earlier, Collect adds drawings met while reading,
 * the label methods set or clear labels, and Table writes the labelled glyphs back out in
 * kSections order.
 */
#include "pack/GlyphLabelling.h"

#include <algorithm>
#include <cctype>

#include "recog/GlyphTable.h"
#include "recog/RunList.h"

namespace {

// The sections in table order, with their lowest scores.
constexpr std::pair<int, int> kSections[] = {{FontId::TableSuitB, 75}, {FontId::TableRankB, 85},
                                            {FontId::FanSuit, 85},    {FontId::FanRank, 85},
                                            {FontId::Tokens, 75},     {FontId::RankA, 1},
                                            {FontId::SuitA, 2},       {FontId::TrumpSignA, 85}};

}  // namespace

void GlyphLabelling::Keep(std::span<const std::int32_t> table) {
    std::size_t i = 0;
    // A section needs its three header values; fewer left over ends the reading.
    while (i + 3 <= table.size()) {
        const int font = table[i];
        i += 3;  // the font, its lowest score and a 0
        std::vector<std::int32_t> runs;
        for (; i < table.size() && table[i] != kSectionEnd; ++i) {
            // Non-negative values are runs; a negative value is the record's label and closes the
            // record.
            if (table[i] >= 0) {
                runs.push_back(table[i]);
                continue;
            }
            const char label = LabelChar(table[i]);
            // Where a record with this font and these runs is already kept, the earlier label
            // stands and this one is dropped.
            if (std::none_of(glyphs_.begin(), glyphs_.end(), [&](const UnknownGlyph& g) { return g.font == font && g.runs == runs; })) {
                // Kept records have place 0, no picture and background 0.
                glyphs_.push_back(UnknownGlyph{font, 0, DibImage(), 0, runs, label});
            }
            runs.clear();
        }
        ++i;  // the section's end
    }
}

std::optional<std::size_t> GlyphLabelling::Collect(int font, int place, const DibImage& glyph, ColorRef background) {
    // Fonts outside kSections are never collected, so every collected glyph has a section in
    // Table.
    if (std::none_of(std::begin(kSections), std::end(kSections), [&](const auto& s) { return s.first == font; })) {
        return std::nullopt;
    }
    std::vector<std::int32_t> runs = RunList(glyph, background);
    runs.pop_back();  // the list's end stands where the label goes
    for (std::size_t i = 0; i < glyphs_.size(); ++i) {
        if (glyphs_[i].font == font && glyphs_[i].runs == runs) return i;
    }
    glyphs_.push_back(UnknownGlyph{font, place, glyph, background, std::move(runs)});
    return glyphs_.size() - 1;
}

std::optional<std::size_t> GlyphLabelling::NextUnlabelled(std::size_t from) const {
    for (std::size_t i = from; i < glyphs_.size(); ++i) {
        if (!glyphs_[i].label) return i;
    }
    return std::nullopt;
}

bool GlyphLabelling::Label(std::size_t index, char key, std::string& message) {
    if (index >= glyphs_.size()) {
        message = "no such glyph";
        return false;
    }
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    const std::string_view keys = CharactersOf(glyphs_[index].font);
    // The no-character key passes for any font; any other key must be one of the font's
    // characters, so 'q' is taken as 'Q' and then checked.
    if (upper != kNoCharacter && keys.find(upper) == std::string_view::npos) {
        message = "this glyph is one of " + std::string(keys) + ", or Space for none";
        return false;
    }
    glyphs_[index].label = upper;
    // A user's label replaces an inferred one, so the glyph now counts in Asked rather than in
    // Inferred.
    glyphs_[index].inferred = false;
    message.clear();
    return true;
}

void GlyphLabelling::Infer(std::size_t index, char label) {
    if (index >= glyphs_.size()) return;
    glyphs_[index].label = label;
    glyphs_[index].inferred = true;
}

void GlyphLabelling::Unlabel(std::size_t index) {
    if (index >= glyphs_.size()) return;
    glyphs_[index].label = 0;
    glyphs_[index].inferred = false;
}

void GlyphLabelling::MarkAmbiguous(std::size_t index) {
    // The inferred flag is left as it was.
    if (index < glyphs_.size()) glyphs_[index].label = kAmbiguous;
}

int GlyphLabelling::Labelled() const {
    // Ambiguous labels count here; labels saying no character do not.
    return static_cast<int>(std::count_if(glyphs_.begin(), glyphs_.end(),
                                          [](const UnknownGlyph& g) { return g.label != 0 && g.label != kNoCharacter; }));
}

int GlyphLabelling::Inferred() const {
    // Any nonzero label counts here, the no-character label included, unlike in Labelled.
    return static_cast<int>(std::count_if(glyphs_.begin(), glyphs_.end(), [](const UnknownGlyph& g) { return g.label && g.inferred; }));
}

int GlyphLabelling::Asked() const {
    return static_cast<int>(std::count_if(glyphs_.begin(), glyphs_.end(), [](const UnknownGlyph& g) { return g.label && !g.inferred; }));
}

std::vector<std::int32_t> GlyphLabelling::Table() const {
    std::vector<std::int32_t> table;
    for (const auto& [font, minScore] : kSections) {
        table.insert(table.end(), {font, minScore, 0});
        // In run-list order: the table does not depend on when a glyph was seen.
        std::vector<const UnknownGlyph*> records;
        for (const UnknownGlyph& glyph : glyphs_) {
            // Labels of no character and ambiguous labels also become records; unlabelled glyphs
            // are left out.
            if (glyph.font == font && glyph.label) records.push_back(&glyph);
        }
        std::sort(records.begin(), records.end(), [](const UnknownGlyph* a, const UnknownGlyph* b) { return a->runs < b->runs; });
        for (const UnknownGlyph* glyph : records) {
            table.insert(table.end(), glyph->runs.begin(), glyph->runs.end());
            table.push_back(LabelValue(glyph->label));
        }
        // A font with no records still gets its header and end, so every section appears.
        table.push_back(kSectionEnd);
    }
    return table;
}
