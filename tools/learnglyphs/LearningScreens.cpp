#include "tools/learnglyphs/LearningScreens.h"

#include <algorithm>
#include <map>
#include <queue>
#include <string>

#include "recog/GlyphTable.h"
#include "res/PictureIds.h"
#include "sim/FanPainter.h"
#include "sim/TrickPlay.h"

namespace {

constexpr char kRanks[] = "23456789TJQKA";
constexpr char kSuits[] = "CDHS";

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
    v.anchorId = picture::kAnchorResults;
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

}  // namespace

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

namespace {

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

// One deal as the user watches it: the bidding, then each trick in three
// screens: the user's turn and the partner's (the dummy's hand, read from
// the top), in the order they come, and the trick complete (nobody's
// turn). Every seat plays a random legal card; the winner leads the next trick.
std::vector<GameView> WatchedDeal(std::mt19937& random, bool layoutB) {
    const SimHands hands = DealSimHands(random);
    const char trump = "SHDCN"[random() % 5];
    TrickPlay play(hands, trump == 'N' ? '.' : trump, static_cast<int>(random() % 4));
    std::vector<GameView> views{BiddingView(layoutB, hands[kUserSeat])};
    for (int trick = 0; trick < 13; ++trick) {
        while (!play.TrickComplete()) {
            const int seat = play.Turn();
            if (seat == kUserSeat || seat == kPartnerSeat) {
                views.push_back(PlayView(layoutB, play.Hands()[kUserSeat], play.Hands()[kPartnerSeat], seat == kPartnerSeat, play.Table()));
            }
            const std::vector<SimCard> legal = play.LegalCards(seat);
            play.Play(legal[random() % legal.size()]);
        }
        views.push_back(PlayView(layoutB, play.Hands()[kUserSeat], play.Hands()[kPartnerSeat], false, play.Table()));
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

namespace {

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

}  // namespace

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
