#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/DibImage.h"

// A glyph the reader could not tell, as it was read: its font, the place
// it was read from, its picture and run list, and the label it was given.
struct UnknownGlyph {
    int font;
    int place;
    DibImage image;
    ColorRef background;
    std::vector<std::int32_t> runs;  // the record without its label
    char label = 0;                  // 0 until labelled
    bool inferred = false;           // labelled from the game's logic, not asked
};

// The glyphs collected while the user plays or watches with learning on,
// each once, and the user's label for each: the glyph table they make.
class GlyphLabelling {
public:
    // The records of a glyph table, as glyphs labelled earlier (without
    // pictures); the table must be sound (see GlyphTableProblem).
    void Keep(std::span<const std::int32_t> table);

    // The index of the glyph, newly collected or seen before; none for a
    // font the reader has no section for.
    std::optional<std::size_t> Collect(int font, int place, const DibImage& glyph, ColorRef background);
    const std::vector<UnknownGlyph>& Glyphs() const { return glyphs_; }
    std::optional<std::size_t> NextUnlabelled(std::size_t from = 0) const;

    // A font's characters (CharactersOf) are its keys; lower case is taken
    // as upper case; Space says the drawing shows no character; a key the
    // glyph's font cannot show is refused with the reason in `message`.
    bool Label(std::size_t index, char key, std::string& message);
    // A label the game's logic gives (a key of the font, or kNoCharacter).
    void Infer(std::size_t index, char label);
    // Takes a label back, so the drawing is asked again.
    void Unlabel(std::size_t index);
    // Drawings labelled as characters (the table's records, ambiguous ones too).
    int Labelled() const;
    // Drawings settled from the game's logic, and by the user.
    int Inferred() const;
    int Asked() const;
    // A drawing that stands for more than one character (given two labels):
    // it is kept labelled '.', so the reader takes it as unknown and never
    // as one of them or as the nearest other record.
    void MarkAmbiguous(std::size_t index);

    // The reader's sections in their order, each with its lowest score, and
    // the labelled glyphs as records.
    std::vector<std::int32_t> Table() const;

private:
    std::vector<UnknownGlyph> glyphs_;
};
