/*
 * Finds screens of the practice game by playing it. Each named scene pairs a layout with a
 * predicate on GameView. FindView runs seeded games driven by a RandomPlayer, testing the
 * predicate before each move and advancing 300 ms after it. RandomScene instead plays a random
 * number of such steps and returns wherever the game stands. Catalogue is rebuilt on every call,
 * so SceneNames and FindScene see the same list in the same order.
 */
#include "sim/SceneCatalogue.h"

namespace {

using Wanted = std::function<bool(const GameView&)>;

struct Scene {
    std::string name;
    bool layoutB;
    Wanted wanted;
};

bool Shows(const GameView& v, int element) { return v.elements.count(element) > 0; }
// Counts the hand the user plays from now, which is the dummy's when topPlayable is set.
int HandSize(const GameView& v) { return static_cast<int>(v.topPlayable ? v.topHand.size() : v.hand.size()); }
int OnTable(const GameView& v) {
    int n = 0;
    for (const auto& card : v.table) n += card.has_value();
    return n;
}

std::vector<Scene> Catalogue() {
    std::vector<Scene> scenes = {
        {"lobby", false, [](const GameView& v) { return v.stage == Stage::Lobby && !v.dialog; }},
        {"room", false, [](const GameView& v) { return v.stage == Stage::Room && !v.dialog; }},
        {"room-main", false, [](const GameView& v) {
             return v.stage == Stage::Room && v.screenKind == ScreenKind::Lobby && v.elements.count(element::kMainButton) && !v.dialog;
         }},
        {"room-play", false, [](const GameView& v) {
             return v.stage == Stage::Room && v.screenKind == ScreenKind::Lobby && v.elements.count(element::kPlayButton) && !v.dialog;
         }},
        {"continue", false, [](const GameView& v) { return v.stage == Stage::Continue && !v.dialog; }},
        {"results-won", false, [](const GameView& v) { return v.stage == Stage::Results && v.matchWon && !v.dialog; }},
        {"results-lost", false, [](const GameView& v) { return v.stage == Stage::Results && !v.matchWon && !v.dialog; }},
    };
    // One intro scene for each screen kind from 1 to 6, taken as ScreenKind values.
    for (int kind = 1; kind <= 6; ++kind) {
        scenes.push_back({"intro-" + std::to_string(kind), false, [kind](const GameView& v) {
                              return v.stage == Stage::Intro && v.screenKind == static_cast<ScreenKind>(kind) && !v.dialog;
                          }});
    }
    // Each layout gets its own copy of these scenes, suffixed -a and -b. The layout is chosen
    // through the game, since the predicates do not test it.
    for (bool b : {false, true}) {
        const std::string l = b ? "-b" : "-a";
        scenes.push_back({"start" + l, b, [](const GameView& v) { return v.stage == Stage::Start && !v.dialog; }});
        scenes.push_back({"bidding-level" + l, b, [](const GameView& v) { return Shows(v, element::kBidLevel); }});
        scenes.push_back({"bidding-strains" + l, b, [](const GameView& v) { return Shows(v, element::kBidSpade) || Shows(v, element::kBidNoTrump); }});
        scenes.push_back({"contract" + l, b, [](const GameView& v) { return v.stage == Stage::Contract && !v.dialog; }});
        scenes.push_back({"play-dummy" + l, b, [](const GameView& v) { return Shows(v, element::kPartnerTurn); }});
        scenes.push_back({"play-full-trick" + l, b, [](const GameView& v) { return OnTable(v) == 4; }});
        // play-N waits for the user's turn with N cards left in the hand being played; 13 means
        // none played from it yet.
        for (int n : {13, 10, 7, 4, 1}) {
            scenes.push_back({"play-" + std::to_string(n) + l, b, [n](const GameView& v) {
                                  return Shows(v, element::kUserTurn) && HandSize(v) == n;
                              }});
        }
    }
    // The positions are DialogKind's values, so the predicate compares the enum's number.
    for (int position : {18, 19, 20, 21, 22, 26, 27, 28, 29}) {
        scenes.push_back({"dialog-" + std::to_string(position), false, [position](const GameView& v) {
                              return v.dialog && static_cast<int>(*v.dialog) == position;
                          }});
    }
    return scenes;
}

}  // namespace

void RandomPlayer::Act(PracticeGame& game) {
    const GameView& view = game.View();
    if (view.dialog) {
        // An open dialog is answered only half the time, with Yes or "+" at even odds.
        if (random_() % 2) game.AnswerDialog(random_() % 2);
        return;
    }
    // On a screen with nothing to click, or one step in four, the player does nothing and only
    // time passes.
    if (view.elements.empty() || random_() % 4 == 0) return;
    const std::vector<int> shown(view.elements.begin(), view.elements.end());
    const int e = shown[random_() % shown.size()];
    // Levels run 1 to 7. Card indices run 0 to 12 whatever the hand's current size.
    const int detail = e == element::kBidLevel ? 1 + static_cast<int>(random_() % 7)
                     : e == element::kCard     ? static_cast<int>(random_() % 13) : 0;
    game.Click(e, detail);
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const Scene& s : Catalogue()) names.push_back(s.name);
    return names;
}

std::optional<GameView> FindView(const std::function<bool(const GameView&)>& wanted, bool layoutB,
                                 std::uint32_t firstSeed, int seeds) {
    // Game and player share each seed, so a search gives the same result every time.
    for (std::uint32_t seed = firstSeed; seed < firstSeed + static_cast<std::uint32_t>(seeds); ++seed) {
        PracticeGame game(seed, layoutB);
        RandomPlayer player(seed);
        // At most 6000 steps of 300 ms, thirty minutes of game time, per seed.
        for (int step = 0; step < 6000; ++step) {
            if (wanted(game.View())) return game.View();
            player.Act(game);
            game.Advance(300);
        }
    }
    return std::nullopt;
}

std::optional<GameView> FindScene(const std::string& name) {
    for (const Scene& scene : Catalogue()) {
        // Searches seeds 1 to 40. An unknown name and a scene never reached both give nullopt.
        if (scene.name == name) return FindView(scene.wanted, scene.layoutB, 1, 40);
    }
    return std::nullopt;
}

GameView RandomScene(std::uint32_t seed) {
    std::mt19937 random(seed);
    // The seed picks the layout and 0 to 699 steps. With 0 steps the starting lobby comes back.
    PracticeGame game(seed, random() % 2);
    RandomPlayer player(seed);
    const int steps = static_cast<int>(random() % 700);
    for (int step = 0; step < steps; ++step) {
        player.Act(game);
        game.Advance(300);
    }
    return game.View();
}
