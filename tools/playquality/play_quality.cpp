// Plays seeded random deals through the engine as the screen shows them and
// measures how legal, how well tracked and how good its play is.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "harness/Progress.h"
#include "harness/ToolOptions.h"
#include "state/CardTables.h"
#include "tools/playquality/DealPlayer.h"

namespace {

struct Options {
    int deals = 100;
    std::uint32_t seed = 1;
};

// Tracking when the 600 ms tick misses tables now and then.
constexpr double kMissChance = 0.1;

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ToolOptions()
             .Number("--deals", options.deals)
             .Seed("--seed", options.seed)
             .Parse(argc, argv) ||
        options.deals <= 0) {
        std::fprintf(stderr, "usage: play-quality [--deals N] [--seed S]\n");
        return 2;
    }
    Engine engine;
    DealPlayer player(engine, options.seed);
    std::mt19937 dealer(options.seed);
    long illegal = 0, mismatches = 0, missedMismatches = 0;
    double vsRobots = 0, vsDd = 0, randomVsDd = 0, par = 0;
    {
        Progress progress("play-quality: deals", options.deals);
        for (int d = 0; d < options.deals; ++d) {
            progress.Done(d);
            const SeatHands hands = DealHands(dealer);
            const char trump = EngineStrain(engine, hands[SeatUser]);
            for (Player defence : {Player::Robot, Player::DoubleDummy}) {
                const DealResult r = player.Play(hands, trump, Player::Engine, defence);
                illegal += r.illegal;
                if (!r.mismatch.empty()) {
                    ++mismatches;
                    std::printf("deal %d: tracking mismatch: %s\n", d + 1, r.mismatch.c_str());
                }
                (defence == Player::Robot ? vsRobots : vsDd) += r.ourTricks;
            }
            randomVsDd += player.Play(hands, trump, Player::Random, Player::DoubleDummy).ourTricks;
            missedMismatches +=
                !player.Play(hands, trump, Player::Engine, Player::Robot, kMissChance).mismatch.empty();
            const auto tricks = DoubleDummyTricks(hands, trump, SeatUser);
            if (!tricks) {
                std::fprintf(stderr, "play-quality: the solver failed\n");
                return 3;
            }
            par += *tricks;
        }
    }
    const double n = options.deals;
    std::printf(
        "missed observations (%.0f%% of tables): tracking disagrees on %ld of %d deals (%.1f%%)\n",
        100 * kMissChance, missedMismatches, options.deals, 100.0 * missedMismatches / n);
    std::printf(
        "play-quality: deals %d, illegal %ld, tracking-mismatch %ld, engine-vs-robots %.2f, "
        "engine-vs-dd %.2f, random-vs-dd %.2f, dd-par %.2f\n",
        options.deals, illegal, mismatches, vsRobots / n, vsDd / n, randomVsDd / n, par / n);
    return illegal > 0 || mismatches > 0 ? 1 : 0;
}
