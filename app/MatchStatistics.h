#pragma once

#include <string>

class DialogView;
class GameScreen;

// Matches, wins and tokens since the program started, counted from the scans.
struct MatchStatistics {
    int matches = 0;
    int won = 0;
    int tokens = 0;
    bool armed = false;  // a match is under way since the last count
};

// Counts a match when the "Play" button comes up after a stretch without it
// that showed the bidding or the play with the game in front.
void UpdateStatistics(const std::string& state, GameScreen& screen, DialogView& view, MatchStatistics& s);
