/*
 * Drives the practice game with clicks, dialog answers and virtual time. It checks that only
 * clicks on shown elements work, and that random or idle users still finish games by the rules.
 * RandomClicker is the simulated user: each Act answers an open dialog, waits, or clicks a shown
 * element with a random detail. Act alternates with Advance(300). After each step the view must
 * show at most one turn marker, make the top hand playable exactly when the partner's turn shows,
 * and show no elements under a dialog. The seats' trick counts must add up.
 */
#include "sim/PracticeGame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A user who clicks at random among what the screen offers.
class RandomClicker {
public:
    explicit RandomClicker(std::uint32_t seed) : random_(seed) {}

    void Act(PracticeGame& game) {
        const GameView& view = game.View();
        if (view.dialog) {
            // random_() % 2 picks answer 0 or 1 with equal chance.
            game.AnswerDialog(random_() % 2);
            return;
        }
        if (view.elements.empty() || random_() % 3 == 0) return;  // sometimes just waits
        // The shown set is copied into a vector so one element can be picked by index.
        const std::vector<int> shown(view.elements.begin(), view.elements.end());
        const int element = shown[random_() % shown.size()];
        // A bid level takes a detail of 1 to 7 and a card takes a hand slot of 0 to 12; any other
        // element gets 0.
        const int detail = element == element::kBidLevel ? 1 + static_cast<int>(random_() % 7)
                         : element == element::kCard ? static_cast<int>(random_() % 13) : 0;
        game.Click(element, detail);
    }

private:
    std::mt19937 random_;
};

// Answers any dialog first, as a player must.
bool ClickThrough(PracticeGame& game, int element) {
    if (game.View().dialog) game.AnswerDialog();
    return game.Click(element);
}

TEST(PracticeGame, ClicksOnlyWorkOnWhatIsShown) {
    PracticeGame game(1);
    EXPECT_EQ(game.View().stage, Stage::Lobby);
    EXPECT_EQ(game.View().screenKind, ScreenKind::Lobby);
    if (game.View().dialog) game.AnswerDialog();
    // The lobby offers no start button, so this click is refused while the Play button's click
    // works.
    EXPECT_FALSE(game.Click(element::kStartGame));
    EXPECT_TRUE(game.Click(element::kPlayButton));
    EXPECT_EQ(game.View().stage, Stage::Room);
}

TEST(PracticeGame, RandomPlayersFinishThousandsOfGamesByTheRules) {
    for (bool layoutB : {false, true}) {
        for (std::uint32_t seed = 1; seed <= 600; ++seed) {
            PracticeGame game(seed, layoutB);
            // Mixing the layout flag into the seed makes the clicks differ between the two layouts
            // for the same game seed.
            RandomClicker user(seed * 7 + layoutB);
            std::set<int> kinds;
            // Bounded virtual time: a game that sticks fails here.
            for (int step = 0; step < 20000 && game.GamesFinished() < 2; ++step) {
                user.Act(game);
                game.Advance(300);
                kinds.insert(static_cast<int>(game.View().screenKind));
                const GameView& view = game.View();
                // The level row shows only while an orange digit can show.
                if (view.elements.count(element::kBidLevel)) {
                    ASSERT_LE(view.lowestLevel, 4);
                }
                ASSERT_FALSE(view.elements.count(element::kUserTurn) && view.elements.count(element::kPartnerTurn));
                ASSERT_EQ(view.topPlayable, view.elements.count(element::kPartnerTurn) > 0);
                if (view.dialog) {
                    ASSERT_TRUE(view.elements.empty());
                }
                if (const TrickPlay* play = game.Play()) {
                    int total = 0;
                    for (int seat = 0; seat < 4; ++seat) total += play->TricksOf(seat);
                    // Each trick is credited to exactly one seat, so the per-seat counts sum to
                    // the tricks played, never above 13.
                    ASSERT_EQ(total, play->TricksPlayed());
                    ASSERT_LE(total, 13);
                }
            }
            ASSERT_EQ(game.GamesFinished(), 2) << "seed " << seed << (layoutB ? " B" : " A");
            EXPECT_GE(game.DealsPlayed(), 2);
        }
    }
}

TEST(PracticeGame, AnIdleUserStillSeesTheGameMoveOn) {
    PracticeGame game(6);  // a room with a Play button
    ASSERT_TRUE(ClickThrough(game, element::kPlayButton));
    // The first Play click leaves the lobby for the room, and the second uses the Play button that
    // seed 6's room shows.
    ASSERT_TRUE(ClickThrough(game, element::kPlayButton));
    // Nobody clicks from here: intro, start, bidding, play and results time out.
    for (int i = 0; i < 400 && game.GamesFinished() == 0; ++i) game.Advance(5000);
    // 400 steps of 5000 give the game up to 2,000,000 units of virtual time, and the loop stops as
    // soon as one game finishes.
    EXPECT_EQ(game.GamesFinished(), 1);
}

TEST(PracticeGame, EveryScreenKindOccurs) {
    std::set<int> kinds;
    // Seeds 7 and 10 show the room's two looks.
    for (bool layoutB : {false, true}) {
        PracticeGame game(layoutB ? 10 : 7, layoutB);
        RandomClicker user(9);
        for (int step = 0; step < 40000 && game.GamesFinished() < 7; ++step) {
            user.Act(game);
            game.Advance(300);
            kinds.insert(static_cast<int>(game.View().screenKind));
        }
    }
    // Screen kinds run from 1 to 12, and each must appear in at least one of the two runs.
    for (int kind = 1; kind <= 12; ++kind) EXPECT_TRUE(kinds.count(kind)) << kind;
}

}  // namespace
