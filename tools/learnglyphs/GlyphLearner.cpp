#include "tools/learnglyphs/GlyphLearner.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <queue>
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

namespace {

constexpr char kRanks[] = "23456789TJQKA";
constexpr char kSuits[] = "CDHS";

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
            [this](bool bidding, bool partnersHand, char trump) { watch_.ScreenRead(bidding, partnersHand, trump); },
            asking == Asking::kEveryGlyph ? LearningReads::kExactOnly : LearningReads::kAsInPlay);
    }

    // Reads the screen with learning on; true when it held a glyph not yet known.
    bool Learn(const GameView& view) {
        view_ = view;
        if (!show_.Show(view)) return false;
        truth_ = DrawTableScreen(view, look_).truth;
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
            // A sign or nothing is right where the user sees either.
            const bool fits = glyph.label == answer || (IsSignOrNothing(glyph.label) &&
                                                        (answer == kNoCharacter || answer == SuitOfSignOrNothing(glyph.label)));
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
        if (place == kTrumpPlace) return truth_.trumpSuit == 'Z' ? 'N' : truth_.trumpSuit;
        if (index != 0) return 0;  // a read's first glyph is its card's
        std::string card;
        if (place >= kTablePlace) {
            card = truth_.table[place - kTablePlace];
        } else if (font == FontId::FanRank || font == FontId::FanSuit) {
            card = FanCard(place);
        } else {
            card = truth_.hand[place];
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
            return truth_.suitShown[slot] ? hand[i].Text() : std::string{hand[i].rank, '?'};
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
            KeepAnswer(*collected, Truth(font, place, index));
        }
    }

    // What the user would answer about a drawing: the character it shows
    // where it was seen (a suit sign the table calls covered at one place
    // may show enough of itself at another), nothing where it never shows
    // one, or that it stands for two characters.
    void KeepAnswer(std::size_t drawing, char truth) {
        const char answer = !truth || truth == '?' ? kNoCharacter : truth;
        const auto [at, added] = answers_.emplace(drawing, answer);
        if (added || at->second == answer || answer == kNoCharacter || at->second == kAmbiguous) return;
        at->second = at->second == kNoCharacter ? answer : kAmbiguous;
    }

    void Ask(std::size_t drawing) {
        const auto answer = answers_.find(drawing);
        std::string message;
        if (answer == answers_.end() || answer->second == kAmbiguous) {
            Labelling().MarkAmbiguous(drawing);
        } else if (!watch_.Label(drawing, answer->second, message)) {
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
    ScreenTruth truth_;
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

// n cards in `groups` runs of one suit, split at places the shift picks: a
// fan spaces its cards by suit, so this moves cards across its positions.
SimHand GroupedCards(int n, int shift, int groups, int variant = 0) {
    std::vector<int> cuts(static_cast<std::size_t>(std::max(n - 1, 0)));
    for (int i = 0; i < n - 1; ++i) cuts[static_cast<std::size_t>(i)] = i + 1;
    std::mt19937 random(static_cast<std::uint32_t>(n * 131 + shift * 7 + groups + variant * 7919));
    std::shuffle(cuts.begin(), cuts.end(), random);
    cuts.resize(static_cast<std::size_t>(std::min(groups - 1, n - 1)));
    SimHand hand;
    int group = 0;
    for (int i = 0; i < n; ++i) {
        group += std::count(cuts.begin(), cuts.end(), i);
        hand.push_back(SimCard{kRanks[(i + shift) % 13], kSuits[(group + shift) % 4]});
    }
    return hand;
}

GameView PlayView(bool layoutB, SimHand hand, SimHand top, bool topPlays, std::array<std::optional<SimCard>, 4> table) {
    GameView v;
    v.stage = Stage::Play;
    v.layoutB = layoutB;
    v.anchorId = layoutB ? 292 : 157;
    v.screenKind = ScreenKind::PlayOrResults;
    v.hand = std::move(hand);
    v.topHand = std::move(top);
    v.topPlayable = topPlays;
    v.table = table;
    v.trump = 'S';
    v.elements = {topPlays ? element::kPartnerTurn : element::kUserTurn, element::kCard};
    return v;
}

// The bidding at the user's turn, the hand read again from its own row or fan.
GameView BiddingView(bool layoutB, SimHand hand) {
    GameView v = PlayView(layoutB, std::move(hand), {}, false, {});
    v.stage = Stage::Bidding;
    v.anchorId = layoutB ? 292 : 276;
    v.screenKind = layoutB ? ScreenKind::PlayOrResults : ScreenKind::BiddingA;
    v.lowestLevel = 1;
    v.elements = {element::kBidLevel, element::kPass};
    return v;
}

// A match won, with the tokens it gave.
GameView ResultsView(int tokens) {
    GameView v;
    v.stage = Stage::Results;
    v.anchorId = 287;
    v.screenKind = ScreenKind::PlayOrResults;
    v.matchWon = true;
    v.tokensWon = tokens;
    return v;
}

// The view with every card's suit moved `turn` places on in clubs, diamonds,
// hearts, spades.
GameView SuitsTurned(GameView view, int turn) {
    const auto turned = [turn](SimCard& card) {
        card.suit = kSuits[(std::string(kSuits).find(card.suit) + static_cast<std::size_t>(turn)) % 4];
    };
    for (SimCard& card : view.hand) turned(card);
    for (SimCard& card : view.topHand) turned(card);
    for (auto& card : view.table)
        if (card) turned(*card);
    return view;
}

// Every screen the reader must know the glyphs of.
std::vector<GameView> EveryScreen() {
    std::vector<GameView> views;
    for (bool b : {false, true}) {
        for (int n = 1; n <= 13; ++n) {
            for (int shift = 0; shift < 13; ++shift) {
                std::array<std::optional<SimCard>, 4> table;
                for (int seat = 0; seat < 4; ++seat) table[seat] = SimCard{kRanks[(shift + 3 * seat) % 13], kSuits[(shift + seat) % 4]};
                // Rows do not depend on suits; fans take every way of grouping them.
                for (int groups : b ? std::vector<int>{1, 2, 3, 4, n} : std::vector<int>{n}) {
                    const SimHand hand = GroupedCards(n, shift, groups), other = GroupedCards(n, shift + 5, groups);
                    views.push_back(PlayView(b, hand, other, false, table));
                    views.push_back(PlayView(b, other, hand, true, table));
                }
                // Each trump sign, and no trump, over the deals.
                views.back().trump = "SHDCN"[shift % 5];
            }
        }
        // The bidding screens read the hand again from their own row or fan,
        // on grey cards: each rank in both inks.
        const GameView bidding = BiddingView(b, GroupedCards(13, 0, 13));
        views.push_back(bidding);
        views.push_back(SuitsTurned(bidding, 2));
    }
    for (int tokens : {0, 1234, 5678, 90, 25, 30}) views.push_back(ResultsView(tokens));
    return views;
}

// What a screen shows of the glyphs, one key per drawing that could differ:
// a rank by its place, character and ink, a suit by its place when it shows.
std::vector<std::string> GlyphKeys(const GameView& view) {
    std::vector<std::string> keys;
    const auto card = [&keys](const std::string& place, const SimCard& c, bool suitShows) {
        keys.push_back(place + " rank " + c.rank + (IsRedSuit(c.suit) ? " red" : " black"));
        if (suitShows) keys.push_back(place + " suit " + c.suit);
    };
    for (int seat = 0; seat < 4; ++seat) {
        if (view.table[seat]) card(view.layoutB ? "box" : "table", *view.table[seat], true);
    }
    const bool atTable = view.stage != Stage::Lobby && view.stage != Stage::Room && view.stage != Stage::Intro &&
                         view.stage != Stage::Continue;
    if (!view.layoutB && view.trump != '.' && (atTable || view.stage == Stage::Results)) {
        keys.push_back(std::string("trump ") + view.trump);
    }
    if (view.stage == Stage::Results) {
        const std::string digits = std::to_string(view.tokensWon);
        for (std::size_t i = 0; i < digits.size(); ++i) keys.push_back("token " + std::to_string(i) + digits[i]);
    }
    // Only the hand the reader reads gives glyphs; a fan turns each of its
    // positions its own way, and shows a card's suit where the next card is
    // of another suit.
    const SimHand& cards = view.topPlayable ? view.topHand : view.hand;
    const std::vector<int> positions = FanPositions(cards);
    const std::string background = view.stage == Stage::Bidding ? "grey " : "";
    const std::size_t n = cards.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool last = i + 1 == n;
        // The next card covers this one's boxes more or less by how close it lies.
        const std::string gap = last ? "last" : std::to_string(positions[n - 1 - i] - positions[n - 2 - i]);
        const std::string place = view.layoutB ? (view.topPlayable ? "top " : "bottom ") +
                                                     std::to_string(positions[n - 1 - i]) + " gap " + gap
                                               : background + "row";
        card(place, cards[i], !view.layoutB || last || cards[i + 1].suit != cards[i].suit);
    }
    return keys;
}

// The screen's glyph keys as numbers, each key numbered when first met.
std::vector<int> KeyIds(const GameView& view, std::map<std::string, int>& ids) {
    std::vector<int> numbers;
    for (const std::string& key : GlyphKeys(view)) numbers.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
    return numbers;
}

}  // namespace

namespace {

// One deal as the user watches it: the bidding, then each trick in three
// screens: the user's turn and the partner's (the dummy's hand, read from
// the top), in the order they come, and the trick complete (nobody's
// turn). Every seat plays a random legal card; the winner leads the next trick.
std::vector<GameView> WatchedDeal(std::mt19937& random, bool layoutB) {
    constexpr int kUser = GlyphInference::kUserSeat, kPartner = GlyphInference::kPartnerSeat;
    const SimHands hands = DealSimHands(random);
    const char trump = "SHDCN"[random() % 5];
    TrickPlay play(hands, trump == 'N' ? '.' : trump, static_cast<int>(random() % 4));
    std::vector<GameView> views{BiddingView(layoutB, hands[kUser])};
    for (int trick = 0; trick < 13; ++trick) {
        while (!play.TrickComplete()) {
            const int seat = play.Turn();
            if (seat == kUser || seat == kPartner) {
                views.push_back(PlayView(layoutB, play.Hands()[kUser], play.Hands()[kPartner], seat == kPartner, play.Table()));
            }
            const std::vector<SimCard> legal = play.LegalCards(seat);
            play.Play(legal[random() % legal.size()]);
        }
        views.push_back(PlayView(layoutB, play.Hands()[kUser], play.Hands()[kPartner], false, play.Table()));
        views.back().elements = {};  // the trick shown a while: nobody's turn
        play.ClearTrick();
    }
    for (GameView& view : views) view.trump = trump;
    return views;
}

// The results screen after a deal, with what the practice table pays for
// a match won by up to seven tricks, or nothing for one lost.
GameView DealResults(std::mt19937& random) {
    const bool won = random() % 2 == 0;
    GameView view = ResultsView(won ? 25 + 5 * static_cast<int>(random() % 8) : 0);
    view.matchWon = won;
    return view;
}

// Deals the user watches: of a pool of deals in both layouts, each deal
// that shows a drawing the deals kept before did not, the one showing most
// first; of each, its bidding (where the reader sees a deal begin), every
// trick complete (what each seat played) and once under way (who led it),
// and the screens that show such a drawing; then the results screens, for
// the tokens' digits. The user sees every screen: those left out only
// spare the tools' time, as they tell the learning less.
std::vector<GameView> WatchedDeals() {
    constexpr int kPool = 1500;
    std::mt19937 random(20261215);
    std::vector<std::vector<GameView>> pool;
    std::map<std::string, int> ids;
    std::vector<std::vector<std::vector<int>>> keys;  // by deal and screen
    for (int deal = 0; deal < kPool; ++deal) {
        pool.push_back(WatchedDeal(random, deal % 2 == 1));
        keys.emplace_back();
        for (const GameView& view : pool.back()) keys.back().push_back(KeyIds(view, ids));
    }
    std::vector<bool> shown(ids.size(), false);
    const auto gain = [&](const std::vector<int>& screen) {
        return static_cast<int>(std::count_if(screen.begin(), screen.end(), [&](int k) { return !shown[static_cast<std::size_t>(k)]; }));
    };
    std::vector<GameView> screens;
    for (;;) {
        std::size_t best = 0;
        int most = 0;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            std::set<int> unseen;
            for (const std::vector<int>& screen : keys[i])
                for (int k : screen)
                    if (!shown[static_cast<std::size_t>(k)]) unseen.insert(k);
            if (static_cast<int>(unseen.size()) > most) most = static_cast<int>(unseen.size()), best = i;
        }
        if (most == 0) break;
        bool ledShown = false;  // in this trick
        for (std::size_t v = 0; v < pool[best].size(); ++v) {
            const GameView& view = pool[best][v];
            const bool biddingOrTrickComplete = v % 3 == 0;
            const auto onTable = std::count_if(view.table.begin(), view.table.end(), [](const auto& c) { return c.has_value(); });
            const bool showsLeader = !biddingOrTrickComplete && !ledShown && onTable > 0 && onTable < 4;
            ledShown = !biddingOrTrickComplete && (ledShown || showsLeader);
            if (gain(keys[best][v]) == 0 && !biddingOrTrickComplete && !showsLeader) continue;
            for (int k : keys[best][v]) shown[static_cast<std::size_t>(k)] = true;
            screens.push_back(view);
        }
    }
    for (int tokens : {1234, 5678, 90}) screens.push_back(ResultsView(tokens));
    return screens;
}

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

// Each drawing of a glyph once: a screen is kept only when it shows a card,
// place or digit no screen kept before showed. Fan cards count per fan
// position (each turned its own way), others per card and background.
// Fans of every size cut into suit runs at other places than the screens
// above, their suits turned round too: every rank meets every fan position
// in both inks with every gap to the next card.
std::vector<GameView> MoreFans() {
    std::vector<GameView> views;
    for (int variant = 1; variant <= 3; ++variant)
        for (int n = 2; n <= 13; ++n)
            for (int shift = 0; shift < 13; ++shift)
                for (int groups : {2, 3, 4, 5, 6}) {
                    const SimHand hand = GroupedCards(n, shift, groups, variant);
                    const SimHand other = GroupedCards(n, shift + 5, groups, variant);
                    views.push_back(PlayView(true, hand, other, false, {}));
                    views.push_back(PlayView(true, other, hand, true, {}));
                }
    const std::size_t made = views.size();
    for (int turn = 1; turn < 4; ++turn)
        for (std::size_t i = 0; i < made; ++i) views.push_back(SuitsTurned(views[i], turn));
    return views;
}

std::vector<GameView> GlyphCoveringScreens() {
    std::vector<GameView> candidates = EveryScreen();
    const std::vector<GameView> more = MoreFans();
    candidates.insert(candidates.end(), more.begin(), more.end());
    // Greedy cover, lazily: the screen that shows most drawings not yet
    // shown, until none shows any.
    std::map<std::string, int> ids;
    std::vector<std::vector<int>> keys;
    for (const GameView& view : candidates) keys.push_back(KeyIds(view, ids));
    std::vector<bool> shown(ids.size(), false);
    const auto gain = [&](std::size_t i) {
        int n = 0;
        for (int key : keys[i]) n += !shown[static_cast<std::size_t>(key)];
        return n;
    };
    std::priority_queue<std::pair<int, std::size_t>> queue;
    for (std::size_t i = 0; i < candidates.size(); ++i) queue.push({gain(i), i});
    std::vector<GameView> kept;
    while (!queue.empty() && queue.top().first > 0) {
        const std::size_t i = queue.top().second;
        queue.pop();
        const int now = gain(i);
        if (!queue.empty() && now < queue.top().first) {
            queue.push({now, i});
            continue;
        }
        if (now == 0) break;
        for (int key : keys[i]) shown[static_cast<std::size_t>(key)] = true;
        kept.push_back(candidates[i]);
    }
    return kept;
}
