// Plays seeded random deals through the engine as the screen shows them and
// measures how legal, how well tracked and how good its play is; with
// --expert, how many tricks expert card play gains on the same deals.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/Settings.h"
#include "engine/ExpertPlay.h"
#include "harness/Progress.h"
#include "harness/ToolOptions.h"
#include "platform/posix/SteadyMessageLoop.h"
#include "state/CardTables.h"
#include "tools/playquality/DealPlayer.h"

namespace {

// Command-line settings: the number of deals, a seed shared by the dealer, the player and the
// expert's random source, and whether to measure expert play.
struct Options {
    int deals = 100;
    std::uint32_t seed = 1;
    bool expert = false;
};

// Tracking when the 600 ms tick misses tables now and then.
constexpr double kMissChance = 0.1;

// Per-deal differences: their mean and a 95% interval of it.
struct Gain {
    // A running sum and sum of squares give the mean and sample variance without keeping the
    // values.
    double sum = 0, squares = 0;
    int n = 0;
    void Add(double d) {
        sum += d;
        squares += d * d;
        ++n;
    }
    // Needs at least one Add.
    double Mean() const { return sum / n; }
    double HalfWidth() const {
        if (n < 2) return 0;
        // Gains 1 and 3 give sum 4 and squares 10, so a variance of (10 − 16/2)/1 = 2 and a half
        // width of 1.96 × √(2/2) = 1.96; rounding can push the variance slightly below zero, hence
        // the clamp.
        const double variance = (squares - sum * sum / n) / (n - 1);
        return 1.96 * std::sqrt(std::max(variance, 0.0) / n);
    }
};


}  // namespace

int main(int argc, char** argv) {
    Options options;
    // A parse failure or a non-positive deal count prints the usage and exits with 2.
    if (!ToolOptions()
             .Number("--deals", options.deals)
             .Seed("--seed", options.seed)
             .Flag("--expert", options.expert)
             .Parse(argc, argv) ||
        options.deals <= 0) {
        std::fprintf(stderr, "usage: play-quality [--deals N] [--seed S] [--expert]\n");
        return 2;
    }
    // The expert decides on the program's clock and with a seeded random source.
    SteadyMessageLoop clock;
    SeededRandom random(options.seed);
    ExpertPlayer expert(clock, random);
    GameContext game;
    Engine engine(game, &expert);
    DealPlayer player(game, engine, options.seed);
    std::mt19937 dealer(options.seed);
    long illegal = 0, mismatches = 0, missedMismatches = 0;
    double vsRobots = 0, vsDd = 0, randomVsDd = 0, par = 0, expertVsDd = 0;
    Gain gain;
    std::vector<double> decisionMs;
    {
        Progress progress("play-quality: deals", options.deals);
        for (int d = 0; d < options.deals; ++d) {
            progress.Done(d);
            const SeatHands hands = DealHands(dealer);
            // The engine's own bid for the user's hand sets trump for every replay of this deal.
            const char trump = EngineStrain(game, engine, hands[SeatUser]);
            int heuristic = 0;
            // The engine plays our side against the rule robot and against the solver; the robot
            // result is kept as the baseline for the expert's gain.
            for (Player defence : {Player::Robot, Player::DoubleDummy}) {
                const DealResult r = player.Play(hands, trump, Player::Engine, defence);
                illegal += r.illegal;
                if (!r.mismatch.empty()) {
                    ++mismatches;
                    std::printf("deal %d: tracking mismatch: %s\n", d + 1, r.mismatch.c_str());
                }
                (defence == Player::Robot ? vsRobots : vsDd) += r.ourTricks;
                if (defence == Player::Robot) heuristic = r.ourTricks;
            }
            // Random play against the solver gives a floor to compare with.
            randomVsDd += player.Play(hands, trump, Player::Random, Player::DoubleDummy).ourTricks;
            // This replay with missed tables counts the deals whose tracking then disagrees, but
            // it does not affect the exit status.
            missedMismatches +=
                !player.Play(hands, trump, Player::Engine, Player::Robot, kMissChance).mismatch.empty();
            const auto tricks = DoubleDummyTricks(hands, trump, SeatUser);
            if (!tricks) {
                std::fprintf(stderr, "play-quality: the solver failed\n");
                return 3;
            }
            // Par is the solver's trick count with the user as declarer.
            par += *tricks;
            if (options.expert) {
                // Expert play is on only around these two replays, so every other replay uses the
                // heuristic.
                game.settings.ExpertPlay = true;
                const DealResult r = player.Play(hands, trump, Player::Engine, Player::Robot);
                const DealResult perfect = player.Play(hands, trump, Player::Engine, Player::DoubleDummy);
                game.settings.ExpertPlay = false;
                illegal += r.illegal + perfect.illegal;
                // The gain per deal is the expert's tricks minus the heuristic's against the same
                // robot defence.
                gain.Add(r.ourTricks - heuristic);
                expertVsDd += perfect.ourTricks;
                for (const DealResult* played : {&r, &perfect}) {
                    decisionMs.insert(decisionMs.end(), played->decisionMs.begin(), played->decisionMs.end());
                }
            }
        }
    }
    const double n = options.deals;
    std::printf(
        "missed observations (%.0f%% of tables): tracking disagrees on %ld of %d deals (%.1f%%)\n",
        100 * kMissChance, missedMismatches, options.deals, 100.0 * missedMismatches / n);
    if (options.expert) {
        std::printf("expert decisions: %zu, median %.1f ms, worst %.1f ms, fell back to the rules %d\n",
                    decisionMs.size(), Percentile(decisionMs, 0.5), Percentile(decisionMs, 1.0), expert.FallBacks());
        // Par is what perfect play by both sides takes: against the solver's defence.
        std::printf("expert-vs-dd: tricks %.2f per deal, heuristic %.2f, par %.2f\n", expertVsDd / n, vsDd / n, par / n);
        // Heuristic tricks plus the mean gain equal the expert's mean tricks against the robots.
        std::printf("expert: tricks %.2f per deal, heuristic %.2f, gain %.2f (95%% interval %.2f..%.2f), par %.2f\n",
                    vsRobots / n + gain.Mean(), vsRobots / n, gain.Mean(), gain.Mean() - gain.HalfWidth(),
                    gain.Mean() + gain.HalfWidth(), par / n);
    }
    std::printf(
        "play-quality: deals %d, illegal %ld, tracking-mismatch %ld, engine-vs-robots %.2f, "
        "engine-vs-dd %.2f, random-vs-dd %.2f, dd-par %.2f\n",
        options.deals, illegal, mismatches, vsRobots / n, vsDd / n, randomVsDd / n, par / n);
    // The run fails on any illegal pick, any tracking mismatch in fully observed play, or, with
    // --expert, when the interval's lower end is not above zero.
    const bool noGain = options.expert && gain.Mean() - gain.HalfWidth() <= 0;
    if (noGain) std::printf("play-quality: the expert's gain is not above zero\n");
    return illegal > 0 || mismatches > 0 || noGain ? 1 : 0;
}
