#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/PracticeGame.h"

// Named screens of the practice table, reached by playing seeded games, and
// random ones; for looking at the table and for checking readers against it.

std::vector<std::string> SceneNames();
// The first screen that satisfies `wanted` in seeded random games, trying
// `seeds` seeds from `firstSeed` on.
std::optional<GameView> FindView(const std::function<bool(const GameView&)>& wanted, bool layoutB,
                                 std::uint32_t firstSeed, int seeds);
std::optional<GameView> FindScene(const std::string& name);
GameView RandomScene(std::uint32_t seed);

// A seeded player that clicks at random among what the screen offers.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}
    void Act(PracticeGame& game);

private:
    std::mt19937 random_;
};
