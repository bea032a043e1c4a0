#include "tools/learnglyphs/GlyphLearner.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>

#include "diag/DebugLog.h"
#include "harness/PracticeTable.h"
#include "harness/SceneShow.h"
#include "harness/Progress.h"
#include "pack/GlyphInference.h"
#include "pack/GlyphWatch.h"
#include "platform/virtual/VirtualPlatform.h"
#include "recog/GlyphTable.h"
#include "recog/RunList.h"
#include "screen/GameScreen.h"
#include "sim/FanPainter.h"
#include "sim/TrickPlay.h"
#include "tools/learnglyphs/LearningScreens.h"

namespace {

bool IsSuitFont(int font) {
    return font == FontId::SuitA || font == FontId::FanSuit || font == FontId::TableSuitB;
}

// How the user labels the glyphs collected: each one from what it shows,
// or only those the game's logic over the deals watched leaves open.
enum class Asking { kEveryGlyph, kWhatTheGameLeavesOpen };

class Learner {
public:
    Learner(SceneShow& show, const TableLook& look, const ReaderPiecesHandle& pieces, Rereading rereading,
            Asking asking = Asking::kEveryGlyph)
        : show_(show), look_(look), rereading_(rereading), asking_(asking), screen_(show.ReaderPlatform(), game_) {
        // Every glyph starts unknown: the sections without records.
        watch_.KeepSoundReads(asking == Asking::kWhatTheGameLeavesOpen);
        screen_.UsePack(pieces, ShareGlyphTable(watch_.Labelling().Table()));
        screen_.SetGlyphLearner(
            [this](int font, int place, int index, const DibImage& glyph, ColorRef bg, char read) {
                Saw(font, place, index, glyph, bg, read);
            },
            [this](bool bidding, bool partnersHand, char trump, const std::vector<CardEdge>& fanEdges) {
                watch_.ScreenRead(bidding, partnersHand, trump, fanEdges);
            },
            asking == Asking::kEveryGlyph ? LearningReads::kExactOnly : LearningReads::kAsInPlay);
    }

    // Reads the screen with learning on; true when it held a glyph not yet known.
    bool Learn(const GameView& view) {
        view_ = view;
        if (!show_.Show(view)) return false;
        RedrawTableScreen(view, look_, drawn_);
        int before = Records();
        Read();
        // A screen that gave new glyphs, read again at once with them: its
        // fans' suits are read once their ranks are known.
        for (int again = 0; rereading_ == Rereading::kAtOnce && again < 2 && unknown_ && Records() > before; ++again) {
            before = Records();
            UseLearned();
            Read();
        }
        return unknown_;
    }

    LearnedGlyphs Result() const {
        std::vector<std::string> notes;
        for (const auto& [index, note] : conflicts_) notes.push_back(note);
        const bool everyGlyph = asking_ == Asking::kEveryGlyph;
        return LearnedGlyphs{Labelling().Table(),
                             Labelling().Labelled(),
                             everyGlyph ? static_cast<int>(Labelling().Glyphs().size()) : Labelling().Asked(),
                             static_cast<int>(conflicts_.size()),
                             std::move(notes),
                             Labelling().Inferred(),
                             InferredOtherwise(),
                             AskedByKind()};
    }

    std::string AskedByKind() const {
        static const std::map<int, const char*> kKinds = {
            {FontId::Tokens, "tokens"},          {FontId::RankA, "rank A"},          {FontId::SuitA, "suit A"},
            {FontId::TrumpSignA, "trump sign A"}, {FontId::FanRank, "hand rank B"},   {FontId::FanSuit, "hand suit B"},
            {FontId::TableRankB, "table rank B"}, {FontId::TableSuitB, "table suit B"}};
        std::map<int, int> asked;
        for (const UnknownGlyph& glyph : Labelling().Glyphs()) asked[glyph.font] += glyph.label && !glyph.inferred;
        std::string text;
        for (const auto& [font, n] : asked) {
            if (n > 0) text += (text.empty() ? "" : ", ") + std::string(kKinds.at(font)) + " " + std::to_string(n);
        }
        return text;
    }

    // Inferred labels the user would have given otherwise, where the user
    // can tell.
    int InferredOtherwise() const {
        int n = 0;
        for (const auto& [drawing, answer] : answers_) {
            const UnknownGlyph& glyph = Labelling().Glyphs()[drawing];
            // A sign or nothing is right where the user sees either, and a
            // sign seen only covered is right as its card's suit or nothing.
            const auto either = [](char signOrNothing, char other) {
                return IsSignOrNothing(signOrNothing) &&
                       (other == kNoCharacter || other == SuitOfSignOrNothing(signOrNothing));
            };
            const bool fits = glyph.label == answer || either(glyph.label, answer) || either(answer, glyph.label);
            n += glyph.inferred && answer != kAmbiguous && !fits;
        }
        return n;
    }

    // Labels what the deals watched settle, and asks the user about one
    // drawing they leave open at a time, the logic running again after each answer.
    void InferAndAsk() {
        watch_.Infer();
        for (std::optional<std::size_t> next = watch_.NextToAsk(); next; next = watch_.NextToAsk()) {
            Ask(*next);
            watch_.Infer();
        }
    }
    int Records() const { return Labelling().Labelled(); }
    const GlyphLabelling& Labelling() const { return watch_.Labelling(); }
    GlyphLabelling& Labelling() { return watch_.Labelling(); }

    // Reads on with what was learned so far: a card a fan's rank names is
    // read as a card, its suit carried to the next.
    void UseLearned() {
        screen_.UseGlyphTable(ShareGlyphTable(Result().table));
    }

private:
    void Read() {
        unknown_ = false;
        // Every screen has its anchor where the last one had it, so the
        // search starts there and sweeps the window only if that fails.
        screen_.ScanScreen();
        for (int tick = 0; tick < 7 && !screen_.HasGameArea(); ++tick) screen_.ScanScreen();
        if (view_.stage == Stage::Results) ReadTokens();
    }

    // A number's glyphs stand for its digits one by one only where it came
    // out in as many glyphs as digits: of a digit split in two, the second
    // half would take the next digit's label. Else each shows no digit.
    void ReadTokens() {
        tokenGlyphs_.clear();
        screen_.ReadTokensWon();
        const bool whole = tokenGlyphs_.size() == std::to_string(view_.tokensWon).size();
        for (const Sighting& t : tokenGlyphs_) {
            Answer(FontId::Tokens, t.place, whole ? t.index : -1, t.collected);
        }
    }

    // The character a glyph read at this place shows, or 0 when it shows none.
    char Truth(int font, int place, int index) const {
        if (font == FontId::Tokens) {
            const std::string digits = std::to_string(view_.tokensWon);
            return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : 0;
        }
        // Every glyph of the trump sign (a suit, its rule, or "NT") names the trump.
        if (place == kTrumpPlace) return drawn_.truth.trumpSuit == 'Z' ? 'N' : drawn_.truth.trumpSuit;
        if (index != 0) return 0;  // a read's first glyph is its card's
        std::string card;
        if (place >= kTablePlace) {
            card = drawn_.truth.table[place - kTablePlace];
        } else if (font == FontId::FanRank || font == FontId::FanSuit) {
            card = FanCard(place);
        } else {
            card = drawn_.truth.hand[place];
        }
        if (card.size() != 2) return 0;
        return IsSuitFont(font) ? card[1] : card[0];
    }

    // The suit of the card at a fan position, shown or not; 0 for an empty position.
    char FanSuit(int position) const {
        const SimHand& hand = view_.topPlayable ? view_.topHand : view_.hand;
        const int n = static_cast<int>(hand.size());
        const std::vector<int> positions = FanPositions(hand);
        for (int i = 0; i < n; ++i) {
            if (positions[n - 1 - i] == position) return hand[i].suit;
        }
        return 0;
    }

    // The card at a fan position, or "" for an empty position or a hidden suit.
    std::string FanCard(int position) const {
        const SimHand& hand = view_.topPlayable ? view_.topHand : view_.hand;
        const int n = static_cast<int>(hand.size());
        const std::vector<int> positions = FanPositions(hand);
        for (int i = 0; i < n; ++i) {
            if (positions[n - 1 - i] != position) continue;
            const int slot = 13 - n + i;
            return drawn_.truth.suitShown[slot] ? hand[i].Text() : std::string{hand[i].rank, '?'};
        }
        return "";
    }

    void Saw(int font, int place, int index, const DibImage& glyph, ColorRef background, char read) {
        const std::optional<std::size_t> collected = watch_.Saw(font, place, index, glyph, background, read);
        // A number's glyphs are answered once it is read whole.
        if (font == FontId::Tokens) tokenGlyphs_.push_back(Sighting{place, index, collected});
        // A drawing settled as no character reads as unknown and is no news.
        if (read == '.') unknown_ = unknown_ || !collected || Labelling().Glyphs()[*collected].label == 0;
        if (font != FontId::Tokens) Answer(font, place, index, collected);
    }

    void Answer(int font, int place, int index, std::optional<std::size_t> collected) {
        if (asking_ == Asking::kEveryGlyph) {
            Label(font, place, index, collected);
        } else if (collected) {
            KeepAnswer(*collected, TableLabel(font, place, index));
        }
    }

    // What the user would answer about a drawing: the character it shows
    // where it was seen (a suit sign the table calls covered at one place
    // may show enough of itself at another), nothing where it never shows
    // one, or that it stands for two characters. A sign seen only covered
    // is kept as its suit's sign or nothing: read as its card's suit, it
    // reads what it shows; asked, the user says it shows nothing.
    void KeepAnswer(std::size_t drawing, char label) {
        const auto nothing = [](char c) { return c == kNoCharacter || IsSignOrNothing(c); };
        const char answer = label ? label : kNoCharacter;
        const auto [at, added] = answers_.emplace(drawing, answer);
        if (added || at->second == answer || at->second == kAmbiguous) return;
        if (nothing(answer) && nothing(at->second)) {
            at->second = kNoCharacter;
        } else if (!nothing(answer)) {
            at->second = nothing(at->second) ? answer : kAmbiguous;
        }
    }

    void Ask(std::size_t drawing) {
        const auto answer = answers_.find(drawing);
        std::string message;
        if (answer == answers_.end() || answer->second == kAmbiguous) {
            Labelling().MarkAmbiguous(drawing);
        } else if (!watch_.Label(drawing, IsSignOrNothing(answer->second) ? kNoCharacter : answer->second, message)) {
            conflicts_.emplace(drawing, "drawing " + std::to_string(drawing) + ": " + message);
            Labelling().MarkAmbiguous(drawing);
        }
    }

    // The table's label for a glyph: what it shows, and in a fan a rank box
    // where no card stands as nothing, a covered sign as its card's suit or
    // nothing (0 for a glyph the reader never reads).
    char TableLabel(int font, int place, int index) const {
        const char truth = Truth(font, place, index);
        if (index != 0) return truth;
        if (font == FontId::FanRank && !truth) return kNoCharacter;
        if (font == FontId::FanSuit && truth == '?') return SignOrNothing(FanSuit(place));
        return truth == '?' ? 0 : truth;
    }

    // Two labels of one drawing: a sign or nothing seen as that sign is the
    // sign, and as nothing or over cards of another suit it is nothing;
    // others that differ make it ambiguous.
    static char Merged(char given, char label) {
        if (!given || given == label) return label;
        const auto nothing = [](char c) { return c == kNoCharacter || IsSignOrNothing(c); };
        if (nothing(given) && nothing(label)) return kNoCharacter;
        if (IsSignOrNothing(given) && SuitOfSignOrNothing(given) == label) return label;
        if (IsSignOrNothing(label) && SuitOfSignOrNothing(label) == given) return given;
        return kAmbiguous;
    }

    void Label(int font, int place, int index, std::optional<std::size_t> collected) {
        const char label = TableLabel(font, place, index);
        if (!label || !collected) return;
        const char given = Labelling().Glyphs()[*collected].label;
        if (given == kAmbiguous) return;
        const char merged = Merged(given, label);
        if (merged == kAmbiguous) {
            conflicts_.emplace(*collected, "font " + std::to_string(font) + " at place " + std::to_string(place) +
                                               ": shows " + given + " and " + label + ", kept as unknown");
            Labelling().MarkAmbiguous(*collected);
        } else if (IsSignOrNothing(merged)) {
            Labelling().Infer(*collected, merged);  // no key says it: the deals would
        } else {
            std::string message;
            Labelling().Label(*collected, merged, message);
        }
    }

    SceneShow& show_;
    const TableLook& look_;
    Rereading rereading_;
    Asking asking_;
    GameContext game_;
    GameScreen screen_;
    GameView view_;
    TableScreen drawn_;  // the scene as drawn, for what the user sees on it
    bool unknown_ = false;
    struct Sighting {
        int place, index;
        std::optional<std::size_t> collected;
    };
    std::vector<Sighting> tokenGlyphs_;  // of the number on the screen
    GlyphWatch watch_;
    std::map<std::size_t, char> answers_;           // what the user answers about each drawing
    std::map<std::size_t, std::string> conflicts_;  // the first two labels of each
};

}  // namespace

LearnedGlyphs LearnGlyphsByWatching(SceneShow& show, const TableLook& look, const ReaderPiecesHandle& pieces) {
    Learner learner(show, look, pieces, Rereading::kNextPass, Asking::kWhatTheGameLeavesOpen);
    const std::vector<GameView> screens = WatchedDeals();
    Progress progress("learn-glyphs: screens watched", static_cast<int>(screens.size()));
    for (std::size_t n = 0; n < screens.size(); ++n) {
        progress.Done(static_cast<int>(n));
        learner.Learn(screens[n]);
    }
    learner.InferAndAsk();
    LearnedGlyphs result = learner.Result();
    result.dealsWatched = static_cast<int>(
        std::count_if(screens.begin(), screens.end(), [](const GameView& v) { return v.stage == Stage::Bidding; }));
    result.screensWatched = static_cast<int>(screens.size());
    return result;
}

void LearnGlyphsFromDeals(SceneShow& show, const TableLook& look, const ReaderPiecesHandle& pieces, std::uint32_t seed,
                          bool layoutB, const std::vector<int>& checkpoints, const AfterDeals& after) {
    Learner learner(show, look, pieces, Rereading::kNextPass, Asking::kWhatTheGameLeavesOpen);
    std::mt19937 random(seed);
    int deals = 0, screens = 0;
    for (int checkpoint : checkpoints) {
        Progress progress("learn-glyphs: deals watched", checkpoint);
        for (; deals < checkpoint; ++deals) {
            progress.Done(deals);
            std::vector<GameView> views = WatchedDeal(random, layoutB);
            views.push_back(DealResults(random));
            for (const GameView& view : views) learner.Learn(view);
            screens += static_cast<int>(views.size());
        }
        learner.InferAndAsk();
        // The capture reads on with every label given, as its window does.
        learner.UseLearned();
        LearnedGlyphs learned = learner.Result();
        learned.dealsWatched = deals;
        learned.screensWatched = screens;
        after(deals, learned);
    }
}

LearnedGlyphs LearnGlyphsFromTable(int every) {
    VirtualSceneShow show(nullptr, 100);
    std::vector<GameView> screens;
    const std::vector<GameView> all = EveryScreen();
    for (std::size_t i = 0; i < all.size(); i += static_cast<std::size_t>(std::max(every, 1))) screens.push_back(all[i]);
    return LearnGlyphsFrom(show, FirstLook(), nullptr, std::move(screens), Rereading::kNextPass);
}

LearnedGlyphs LearnGlyphsFrom(SceneShow& show, const TableLook& look, const ReaderPiecesHandle& pieces,
                              std::vector<GameView> screens, Rereading rereading) {
    Learner learner(show, look, pieces, rereading);
    // Passes until nothing new is learned. A screen whose glyphs were all
    // known stays known with more records, so only the others are read again.
    int pass = 0;
    for (int before = 0; !screens.empty() && (before == 0 || learner.Records() != before);) {
        before = learner.Records();
        std::vector<GameView> unknown;
        Progress progress("learn-glyphs: pass " + std::to_string(++pass) + ", screens", static_cast<int>(screens.size()));
        for (const GameView& view : screens) {
            progress.Done(static_cast<int>(&view - screens.data()));
            if (learner.Learn(view)) unknown.push_back(view);
        }
        screens = std::move(unknown);
        learner.UseLearned();
    }
    return learner.Result();
}
