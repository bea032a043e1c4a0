#pragma once

#include <cstddef>
#include <string>

#include "pack/GlyphWatch.h"

// The capture window's labelling mode: the labels the deals watched settle
// come first, then each drawing they leave open is shown enlarged and takes
// the user's key, unless the deals contradict it.
class GlyphLabeller {
public:
    explicit GlyphLabeller(GlyphWatch& glyphs) : glyphs_(glyphs) {}

    bool Active() const { return active_; }
    void Stop() { active_ = false; }
    // The drawing shown while the mode is on.
    const UnknownGlyph& Shown() const { return glyphs_.Labelling().Glyphs()[glyph_]; }

    // Starts at the first drawing to ask; false, with the reason in
    // `message`, when none waits.
    bool Start(std::string& message);
    // The user's key for the drawing shown (Space: it shows no character);
    // the mode moves on to the next drawing, or ends when none is left.
    // False where the deals refuse the key; `message` says what happened.
    bool LabelWith(char key, std::string& message);
    // A label the deals watched since contradict is asked again: shown, its
    // label taken away until the user's key. False when there is none.
    bool AskConflicting(std::string& message);
    // What the user is asked, with the keys the drawing's font takes.
    std::string Prompt() const;

private:
    GlyphWatch& glyphs_;
    bool active_ = false;
    std::size_t glyph_ = 0;
};
