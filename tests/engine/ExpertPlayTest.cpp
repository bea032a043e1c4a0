#include "engine/ExpertPlay.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include "diag/DebugLog.h"
#include "engine/DealSampler.h"
#include "engine/ExpertLog.h"
#include "engine/Engine.h"
#include "engine/TableTracking.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace {

// Moves on by `step` milliseconds every time it is read.
class SteppingClock : public Clock {
public:
    std::uint32_t GetTickCount() override { return now_ += step; }
    void Sleep(std::uint32_t ms) override { now_ += ms; }
    std::uint32_t step = 0;

private:
    std::uint32_t now_ = 0;
};

class CountingRandom : public SeededRandom {
public:
    int Below(int limit) override {
        ++draws;
        return SeededRandom::Below(limit);
    }
    int draws = 0;
};

std::vector<CCard> Cards(const std::string& text) {
    std::vector<CCard> cards;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3) cards.emplace_back(text[i], text[i + 1]);
    return cards;
}

// Two cards left in every hand, no trumps. Left led the club nine, the
// partner (whose hand the screen showed when it played) the two, right the
// ten. The bottom seat holds the ace and jack of clubs; the king is out.
// The jack wins this trick and keeps the ace for the king: two tricks. The
// rules play the ace, and the king then takes the jack.
class ExpertPlayTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PlaceDebugLogBeside(dir_.File("BridgeVesper.exe"));
        game_.cards.TrumpSuit = kNoTrump;
        SetTable({"9C", "2C", "TC", ""});
        SetHand("AC JC");
        InPlay("AC JC KC 3D 4D");
        for (std::size_t i = 0; i < 2; ++i) game_.engine.SeenHands[SeatPartner][i] = Cards("2C 3D")[i];
    }

    // The deck as the scan leaves it when only these cards have not been played.
    void InPlay(const std::string& cards) {
        game_.cards.DeckCards = FullDeck();
        for (CCard& card : game_.cards.DeckCards) {
            if (std::string(cards).find(std::string{card.rank, card.suit}) == std::string::npos) card.Clear();
        }
    }

    std::string Decide() {
        const ActionList actions = engine_.DecideActions(State({PosUserToPlay})).actions;
        return actions.size() == 1 ? SlotText(actions[0]) : "none";
    }

    std::string Log() const { return FileText(dir_.File("DebugLog.txt")); }
    // The log's lines of a kind, as a reader of the log tells them apart.
    int Logged(expert_log::Line kind) const {
        std::istringstream lines(Log());
        int count = 0;
        for (std::string line; std::getline(lines, line);) count += expert_log::Classify(line) == kind;
        return count;
    }

    TempDir dir_;
    SteppingClock clock_;
    CountingRandom random_;
    ExpertPlayer expert_{clock_, random_};
    Engine engine_{game_, &expert_};
};

TEST_F(ExpertPlayTest, TheSettingOffKeepsTheRulesCard) {
    EXPECT_EQ(Decide(), "AC");
    EXPECT_EQ(random_.draws, 0);
}

TEST_F(ExpertPlayTest, SamplingFindsTheCardThatKeepsTheAceForTheKing) {
    game_.settings.ExpertPlay = true;
    EXPECT_EQ(Decide(), "JC");
    // The next tick asks the same question: the same answer, not solved again.
    EXPECT_EQ(Decide(), "JC");
    EXPECT_EQ(random_.draws, 1);
    EXPECT_EQ(Logged(expert_log::Line::Chose), 1) << Log();
    EXPECT_EQ(Logged(expert_log::Line::FellBack), 0) << Log();
}

TEST_F(ExpertPlayTest, ACardPlayedOutOfSightStillLeavesADeal) {
    game_.settings.ExpertPlay = true;
    InPlay("AC JC KC 3D 4D 5D");  // the five of diamonds went by between two scans
    EXPECT_EQ(Decide(), "JC");
    EXPECT_EQ(expert_.FallBacks(), 0);
}

TEST_F(ExpertPlayTest, EqualCardsGoToTheRulesChoice) {
    game_.settings.ExpertPlay = true;
    SetHand("AC KC");  // both win: the rules' ace, not the lower king
    InPlay("AC KC QC 3D 4D");
    EXPECT_EQ(Decide(), "AC");
}

TEST_F(ExpertPlayTest, ATableThatIsNoDealFallsBackToTheRulesLogged) {
    struct Case {
        std::function<void()> misread;
        const char* logged;
    };
    const Case cases[] = {
        {[&] { SetTable({"9C", "2C", "JC", ""}); }, "the card JC is seen twice"},
        {[&] { SetTable({"9C", "", "TC", ""}); }, "the table does not lead up to the seat to play"},
        {[&] { InPlay("AC JC 3D 4D"); }, "2 places in the hidden hands and 1 unseen cards to fill them"},
        // Both opponents shown out of clubs, yet the club king is out.
        {[&] { game_.engine.VoidMarks[0][3] = game_.engine.VoidMarks[2][3] = 'C'; }, "the voids shown leave no deal"},
    };
    for (const Case& c : cases) {
        SetUp();
        game_.settings.ExpertPlay = true;
        c.misread();
        const std::string rules = Decide();
        EXPECT_NE(Log().find(std::string("Expert play: ") + c.logged + "; the rules' card"), std::string::npos)
            << c.logged << "\n" << Log();
        game_.settings.ExpertPlay = false;
        EXPECT_EQ(rules, Decide()) << c.logged;
    }
}

TEST_F(ExpertPlayTest, SamplingThatRunsOutOfTimeFallsBackToTheRules) {
    game_.settings.ExpertPlay = true;
    clock_.step = ExpertPlayer::kTimeLimitMs + 1;  // every look at the clock finds the time up
    EXPECT_EQ(Decide(), "AC");
    EXPECT_NE(Log().find("Expert play: the solving took over 350 ms; the rules' card"), std::string::npos) << Log();
    EXPECT_EQ(Logged(expert_log::Line::FellBack), 1) << Log();
    EXPECT_EQ(Logged(expert_log::Line::Chose), 0) << Log();
    // As the Windows program writes it.
    EXPECT_EQ(expert_log::Classify("Expert play: the solver is still busy; the rules' card\r"), expert_log::Line::FellBack);
}

TEST_F(ExpertPlayTest, ThePartnersHandIsKnownFromTheScreenThatShowedIt) {
    Tracking().ObserveTable();
    DealKnowledge k = KnowDeal(game_, SeatUser);
    ASSERT_TRUE(k.known) << k.contradiction;
    EXPECT_EQ(k.deal.hidden, (std::array<bool, 4>{true, false, true, false}));
    ASSERT_EQ(k.deal.position.hands[SeatPartner].size(), 1u);
    EXPECT_TRUE(k.deal.position.hands[SeatPartner][0].SameCard(CCard('3', 'D')));
    EXPECT_EQ(k.deal.pool.size(), 2u);
    EXPECT_EQ(k.deal.position.leader, SeatLeft);
    EXPECT_EQ(k.deal.position.trick.size(), 3u);

    // A remembered hand that holds a card of ours is from another deal.
    game_.engine.SeenHands[SeatPartner][1] = CCard('J', 'C');
    k = KnowDeal(game_, SeatUser);
    ASSERT_TRUE(k.known) << k.contradiction;
    EXPECT_TRUE(k.deal.hidden[SeatPartner]);
    EXPECT_EQ(k.deal.pool.size(), 3u);
}

KnownDeal TwoHiddenHands(const std::string& pool) {
    KnownDeal deal;
    deal.hidden = {true, false, true, false};
    deal.handSize = {2, 2, 2, 2};
    deal.pool = Cards(pool);
    return deal;
}

std::string Hand(const std::vector<CCard>& cards) {
    std::string text;
    for (const CCard& card : cards) text += std::string{card.rank, card.suit};
    return text;
}

TEST(DealSamplerTest, EveryFittingDealIsAsLikely) {
    const KnownDeal deal = TwoHiddenHands("KC QC 4D 3D");
    const DealSampler sampler(deal);
    std::mt19937 random(3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 6000; ++i) {
        std::vector<CCard> left = sampler.Draw(random).hands[SeatLeft];
        std::sort(left.begin(), left.end(), [](const CCard& a, const CCard& b) { return Hand({a}) < Hand({b}); });
        ++seen[Hand(left)];
    }
    ASSERT_EQ(seen.size(), 6u);  // two of four cards to the left seat
    for (const auto& [hand, count] : seen) EXPECT_NEAR(count, 1000, 150) << hand;
}

TEST(DealSamplerTest, CardsPlayedOutOfSightAreLeftOutAtRandom) {
    KnownDeal deal = TwoHiddenHands("KC QC 4D 3D 2D");
    deal.playedUnseen = 1;
    const DealSampler sampler(deal);
    std::mt19937 random(7);
    std::map<std::string, int> left;
    for (int i = 0; i < 5000; ++i) {
        const DoubleDummyPosition p = sampler.Draw(random);
        ASSERT_EQ(p.hands[SeatLeft].size() + p.hands[SeatRight].size(), 4u);
        std::string held = Hand(p.hands[SeatLeft]) + Hand(p.hands[SeatRight]);
        for (const CCard& card : deal.pool) {
            if (held.find(Hand({card})) == std::string::npos) ++left[Hand({card})];
        }
    }
    ASSERT_EQ(left.size(), 5u);  // each card is the one left out a fifth of the time
    for (const auto& [card, count] : left) EXPECT_NEAR(count, 1000, 150) << card;
}

TEST(DealSamplerTest, VoidsDecideWhereASuitGoes) {
    KnownDeal deal = TwoHiddenHands("KC QC 4D 3D");
    deal.voids[SeatLeft][3] = true;  // no clubs on the left
    const DealSampler sampler(deal);
    ASSERT_TRUE(sampler.Possible());
    std::mt19937 random(5);
    for (int i = 0; i < 20; ++i) {
        const DoubleDummyPosition p = sampler.Draw(random);
        for (const CCard& card : p.hands[SeatLeft]) EXPECT_EQ(card.suit, 'D');
        EXPECT_EQ(p.hands[SeatRight].size(), 2u);
    }
    deal.voids[SeatRight][3] = true;  // nor on the right: the clubs fit nowhere
    EXPECT_FALSE(DealSampler(deal).Possible());
}

}  // namespace
