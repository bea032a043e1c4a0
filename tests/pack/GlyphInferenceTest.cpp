#include "pack/GlyphInference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>

#include "pack/GlyphWatch.h"

#include "recog/GlyphTable.h"
#include "tests/support/GlyphBar.h"
#include "tests/support/WatchedFanDeals.h"
#include "tests/support/WatchedTricks.h"

namespace {

// A deal watched in a fan `times` over: the user's hand, seven spades and
// six hearts, played from the left; the other seats hold the rest of the
// pack. The table shows every trick but `missed`.
const std::vector<std::string> kSpadesThenHearts = {"AS", "KS", "QS", "JS", "TS", "9S", "8S",
                                                   "7H", "6H", "5H", "4H", "3H", "2H"};

// The same deal with the user's hand given, watched into `deal`.
void WatchDeal(WatchedFanDeals& deal, const std::vector<std::string>& hand, int times = 1,
               std::optional<std::size_t> missed = std::nullopt) {
    std::array<std::vector<std::string>, 4> plays;
    plays[kUserSeat] = hand;
    std::size_t next = 0;
    for (char suit : std::string("CDHS")) {
        for (char rank : std::string("AKQJT98765432")) {
            const std::string card{rank, suit};
            if (std::find(hand.begin(), hand.end(), card) == hand.end()) plays[next++ % 3].push_back(card);
        }
    }
    for (int i = 0; i < times; ++i) deal.Watch(plays, hand, missed);
}

WatchedFanDeals SameDeal(int times, std::optional<std::size_t> missed = std::nullopt) {
    WatchedFanDeals deal;
    WatchDeal(deal, kSpadesThenHearts, times, missed);
    return deal;
}

// With the table's glyphs labelled, the hand's drawings follow from the
// cards its seat played: every one labelled is labelled right, every rank
// is, and every suit box the next card covers, seen only beside a card of
// its suit, is settled as a sign of that suit or nothing.
// Each deal begins at its bidding, so two deals alike play no card twice.
TEST(GlyphInferenceTest, TheHandsDrawingsAreLabelledFromTheCardsItsSeatPlayed) {
    WatchedFanDeals deal = SameDeal(2);
    std::string message;
    ASSERT_TRUE(deal.LabelTheTable(message)) << message;
    const int inferred = deal.watch.Infer();
    EXPECT_EQ(inferred, deal.watch.Labelling().Inferred());
    for (std::size_t i = 0; i < deal.watch.Labelling().Glyphs().size(); ++i) {
        const UnknownGlyph& glyph = deal.watch.Labelling().Glyphs()[i];
        if (glyph.label) {
            EXPECT_EQ(glyph.label, deal.Truth(i) == kNoCharacter && glyph.font == FontId::FanSuit
                                       ? SignOrNothing(deal.SuitOf(i))
                                       : deal.Truth(i))
                << "drawing " << i;
        }
        if (glyph.font == FontId::FanRank || deal.Truth(i) == kNoCharacter) {
            EXPECT_NE(glyph.label, 0) << "drawing " << i;
        }
    }
    // The rightmost card's suit and the spade beside the hearts are read, not carried.
    EXPECT_EQ(deal.watch.Labelling().Glyphs()[deal.DrawingOf("fan suit H at 0")].label, 'H');
    EXPECT_EQ(deal.watch.Labelling().Glyphs()[deal.DrawingOf("fan suit S at 7")].label, 'S');
    EXPECT_EQ(deal.watch.Contradiction(), "");
}

// Where the cards' edges tell which places hold a card, the blanks between
// suits need no label: the hand's drawings follow from the cards played
// alone. Without the edges, a blank might hold any card and a card's place
// be blank, and the fan is left open.
TEST(GlyphInferenceTest, TheCardsEdgesTellWhereTheHandsCardsStand) {
    for (bool edges : {true, false}) {
        WatchedFanDeals deal;
        deal.tellEdges = edges;
        WatchDeal(deal, kSpadesThenHearts, 2);
        std::string message;
        ASSERT_TRUE(deal.LabelKeys({"table"}, message)) << message;
        deal.watch.Infer();
        int open = 0;
        for (std::size_t i = 0; i < deal.watch.Labelling().Glyphs().size(); ++i) {
            const UnknownGlyph& glyph = deal.watch.Labelling().Glyphs()[i];
            if (glyph.font != FontId::FanRank) continue;
            open += glyph.label == 0;
            if (glyph.label) {
                EXPECT_EQ(glyph.label, deal.Truth(i)) << "drawing " << i << (edges ? ", edges told" : "");
            }
        }
        EXPECT_EQ(open == 0, edges) << open << " ranks open";
        EXPECT_EQ(deal.watch.Contradiction(), "");
    }
}

// In a game whose cards' edges cannot be told, a blank between the suits
// whose suit box is known to show nothing passes the hearts on to it, and
// the order of ranks takes it for a heart above the 7: the ace, in the
// second deal, whose trick with the ace of hearts was missed. The first
// deal, every trick seen, showed the same blank (its suit box not known):
// that hand then fits nowhere. The order's labels go, and the hands
// settle what they tell all the same.
TEST(GlyphInferenceTest, WhereTheOrderOfRanksBreaksAHandTheHandsStillSettle) {
    WatchedFanDeals deal;
    deal.blankSign = "open sign";
    WatchDeal(deal, kSpadesThenHearts);
    deal.blankSign = "blank sign";
    WatchDeal(deal, kSpadesThenHearts, 1, 8u);
    std::string message;
    ASSERT_TRUE(deal.LabelKeys({"table", "fan suit", "covered", "blank sign"}, message)) << message;
    deal.watch.Infer();
    int labelled = 0;
    for (std::size_t i = 0; i < deal.watch.Labelling().Glyphs().size(); ++i) {
        const UnknownGlyph& glyph = deal.watch.Labelling().Glyphs()[i];
        if (glyph.font != FontId::FanRank || !glyph.label) continue;
        EXPECT_EQ(glyph.label, deal.Truth(i)) << "drawing " << i;
        ++labelled;
    }
    EXPECT_GT(labelled, 0);
    EXPECT_EQ(deal.watch.Contradiction(), "");
}

// Where the table missed a trick, the hand's seat's plays do not tell its
// hand, yet with the signs labelled a fan's ranks follow from their order
// (a covered sign takes the suit read to its right) and from the cards of
// their suits the other seats played. Missing the first trick hides no
// spade or heart; the last hides the 2 of spades, so the user's spades
// (the ace to the 8) might run down to it and are left open. The blank
// between the suits is no card, whether the user labels it or the cards'
// edges tell it: not labelled yet, it is not taken for a heart.
TEST(GlyphInferenceTest, AFansRanksFollowFromTheirOrderWhereATrickWasMissed) {
    for (bool edges : {false, true}) {
        for (std::size_t missed : {0u, 12u}) {
            WatchedFanDeals deal;
            deal.tellEdges = edges;
            WatchDeal(deal, kSpadesThenHearts, 1, missed);
            std::string message;
            const bool labelled = edges ? deal.LabelKeys({"table", "fan suit", "covered"}, message)
                                        : deal.LabelKeys({"table", "blank", "fan suit", "covered"}, message);
            ASSERT_TRUE(labelled) << message;
            deal.watch.Infer();
            for (std::size_t i = 0; i < deal.watch.Labelling().Glyphs().size(); ++i) {
                if (deal.watch.Labelling().Glyphs()[i].font != FontId::FanRank || deal.Truth(i) == kNoCharacter) continue;
                const bool heart = std::string("765432").find(deal.Truth(i)) != std::string::npos;
                const char expected = heart || missed == 0 ? deal.Truth(i) : 0;
                EXPECT_EQ(deal.watch.Labelling().Glyphs()[i].label, expected)
                    << "drawing " << i << ", trick missed " << missed << (edges ? ", edges told" : "");
            }
        }
    }
}

// A covered sign seen only beside cards of its suit may be a sign of it or
// nothing: it is never settled as nothing, which would give a card of that
// suit beside another suit the other suit. Seen beside a card of another
// suit too, it is settled as nothing.
TEST(GlyphInferenceTest, ACoveredSignIsSettledAsNothingOnlyWhereTheDealsProveIt) {
    for (bool besideAnotherSuit : {false, true}) {
        WatchedFanDeals deal = SameDeal(1);
        std::string message;
        ASSERT_TRUE(deal.LabelTheTable(message)) << message;
        const std::size_t covered = deal.DrawingOf("covered at 1");
        // Another deal, whose card second from the right is a spade beside a spade.
        if (besideAnotherSuit) {
            WatchDeal(deal, {"AH", "KH", "QH", "JH", "TH", "9H", "8H", "7S", "6S", "5S", "4S", "3S", "2S"});
            ASSERT_TRUE(deal.LabelTheTable(message)) << message;
        }
        deal.watch.Infer();
        EXPECT_EQ(deal.watch.Labelling().Glyphs()[covered].label, besideAnotherSuit ? kNoCharacter : 'h')
            << besideAnotherSuit;
    }
}

// The user is asked about each drawing the deals leave open, and the count
// of those still waiting goes down with each answer, to none once nothing
// is left to ask.
TEST(GlyphInferenceTest, TheDrawingsLeftOpenAreAskedOneByOneAndCounted) {
    WatchedFanDeals deal = SameDeal(1);
    deal.watch.Infer();
    int waiting = deal.watch.Waiting();
    ASSERT_GT(waiting, 0);
    std::string message;
    while (const std::optional<std::size_t> next = deal.watch.NextToAsk()) {
        ASSERT_TRUE(deal.watch.Label(*next, deal.Truth(*next), message)) << message;
        deal.watch.Infer();
        EXPECT_LT(deal.watch.Waiting(), waiting);
        waiting = deal.watch.Waiting();
    }
    EXPECT_EQ(waiting, 0);
}

// A label the game's logic contradicts is refused and the drawing asked
// again: a hand card the seat never held at that place, a table card that
// would be played twice.
TEST(GlyphInferenceTest, AMislabelledDrawingIsCaughtAndNotStored) {
    const std::pair<const char*, char> wrong[] = {{"fan rank 2 at 0", '3'}, {"fan rank A at 13", 'K'}, {"table rank K", 'Q'}};
    for (const auto& [key, label] : wrong) {
        WatchedFanDeals deal = SameDeal(1);
        std::string message;
        ASSERT_TRUE(deal.LabelTheTable(message)) << message;
        const std::size_t drawing = deal.DrawingOf(key);
        deal.watch.Labelling().Unlabel(drawing);
        EXPECT_FALSE(deal.watch.Label(drawing, label, message)) << key;
        EXPECT_NE(message.find("the game says otherwise"), std::string::npos) << message;
        EXPECT_EQ(deal.watch.Labelling().Glyphs()[drawing].label, 0) << key;
        EXPECT_TRUE(deal.watch.Label(drawing, deal.Truth(drawing), message)) << key << ": " << message;
    }
}

// A label the deals watched after it was given contradict is found before
// the pack is saved, with the drawing to ask again; labels that fit find none.
TEST(GlyphInferenceTest, ALabelLaterDealsContradictIsFoundBeforeSaving) {
    WatchedFanDeals deal = SameDeal(1);
    std::string message;
    ASSERT_TRUE(deal.LabelTheTable(message)) << message;
    EXPECT_FALSE(deal.watch.FindConflict());
    const std::size_t king = deal.DrawingOf("table rank K");
    deal.watch.Labelling().Unlabel(king);
    ASSERT_TRUE(deal.watch.Labelling().Label(king, 'Q', message)) << message;  // as if given before this deal
    const std::optional<GlyphWatch::Conflict> conflict = deal.watch.FindConflict();
    ASSERT_TRUE(conflict);
    EXPECT_EQ(conflict->drawing, king);
    EXPECT_NE(conflict->why.find("played twice"), std::string::npos) << conflict->why;
}

// Where the reader reads as in play, a drawing it read without a label of
// its own is kept with its read, no key pressed, and never asked about;
// elsewhere only drawings read as unknown are collected.
TEST(GlyphInferenceTest, ADrawingReadInPlayIsKeptWithItsReadAndNotAsked) {
    for (bool keep : {false, true}) {
        GlyphWatch watch;
        watch.KeepSoundReads(keep);
        const std::optional<std::size_t> read = watch.Saw(FontId::TableRankB, kTablePlace, 0, GlyphBar(1), kGlyphPaper, 'K');
        const std::optional<std::size_t> unknown =
            watch.Saw(FontId::TableRankB, kTablePlace + 1, 0, GlyphBar(2), kGlyphPaper, '.');
        watch.ScreenRead(false, false);
        ASSERT_TRUE(unknown);
        ASSERT_EQ(read.has_value(), keep);
        if (keep) {
            const UnknownGlyph& glyph = watch.Labelling().Glyphs()[*read];
            EXPECT_EQ(glyph.label, 'K');
            EXPECT_TRUE(glyph.inferred);
        }
        EXPECT_EQ(watch.NextToAsk(), unknown) << keep;
        EXPECT_EQ(watch.Waiting(), 1) << keep;
    }
}

// A fan rank met before the labels that read it is read again as they
// come, as the reader reads in play: one it reads soundly is labelled with
// no key asked, one it cannot tell still waits.
TEST(GlyphInferenceTest, AnOpenFanRankTheLabelsGivenSinceReadIsNotAsked) {
    GlyphWatch watch;
    const std::optional<std::size_t> seven = watch.Saw(FontId::FanRank, 0, 0, GlyphBar(7), kGlyphPaper, '.');
    const std::optional<std::size_t> sevenElsewhere = watch.Saw(FontId::FanRank, 1, 0, GlyphBar(8), kGlyphPaper, '.');
    const std::optional<std::size_t> other = watch.Saw(FontId::FanRank, 2, 0, GlyphBar(2), kGlyphPaper, '.');
    watch.ScreenRead(false, false);
    ASSERT_TRUE(seven && sevenElsewhere && other);
    watch.Infer();
    EXPECT_EQ(watch.Waiting(), 3);
    std::string message;
    ASSERT_TRUE(watch.Label(*seven, '7', message)) << message;
    watch.Infer();
    const std::vector<UnknownGlyph>& glyphs = watch.Labelling().Glyphs();
    EXPECT_EQ(glyphs[*sevenElsewhere].label, '7');
    EXPECT_TRUE(glyphs[*sevenElsewhere].inferred);
    EXPECT_EQ(glyphs[*other].label, 0);
    EXPECT_EQ(watch.NextToAsk(), other);
    EXPECT_EQ(watch.Waiting(), 1);
}

// A read the deals refute is taken back, with what they settled while it
// stood: the drawing is then settled by the deals or asked, never read
// again, and no label is left that they contradict. Where no one read is to
// blame (two reads swapped), every read goes.
TEST(GlyphInferenceTest, AReadTheDealsRefuteIsTakenBack) {
    const std::vector<std::map<std::string, char>> cases = {
        {{"fan rank A at 13", 'K'}},                               // the ace taken for a king
        {{"fan rank A at 13", 'K'}, {"fan rank K at 12", 'A'}},  // and the king for an ace
    };
    for (const std::map<std::string, char>& reads : cases) {
        WatchedFanDeals deal;
        deal.watch.KeepSoundReads(true);
        deal.reads = reads;
        WatchDeal(deal, kSpadesThenHearts);
        std::string message;
        ASSERT_TRUE(deal.LabelTheTable(message)) << message;
        deal.watch.Infer();
        EXPECT_EQ(deal.watch.Contradiction(), "") << reads.size() << " reads";
        const std::vector<UnknownGlyph>& glyphs = deal.watch.Labelling().Glyphs();
        for (const auto& [key, read] : reads) EXPECT_NE(glyphs[deal.DrawingOf(key)].label, read) << key;
        int settled = 0;
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            if (!glyphs[i].inferred || IsSignOrNothing(glyphs[i].label)) continue;
            EXPECT_EQ(glyphs[i].label, deal.Truth(i)) << "drawing " << i;
            ++settled;
        }
        EXPECT_GT(settled, 10) << reads.size() << " reads";  // the deal settles the hand's ranks without them
    }
}

// Hands shown card by card, as in layout A: each drawing a bar as long as
// its character's number, the suits' after the ranks'.
class WatchedRows {
public:
    static constexpr const char* kRanks = "AKQJT98765432";
    static constexpr const char* kSuits = "SHCD";  // the order the hands are sorted in

    void Show(const std::vector<std::string>& hand) {
        for (std::size_t place = 0; place < hand.size(); ++place) {
            const auto at = static_cast<int>(place);
            Record(watch.Saw(FontId::RankA, at, 0, GlyphBar(std::string(kRanks).find(hand[place][0])), kGlyphPaper, '.'), hand[place][0]);
            Record(watch.Saw(FontId::SuitA, at, 0, GlyphBar(13 + std::string(kSuits).find(hand[place][1])), kGlyphPaper, '.'), hand[place][1]);
        }
        watch.ScreenRead(false, false);
    }
    // Thirteen cards of a shuffled pack, sorted as the game shows them.
    static std::vector<std::string> SortedHand(std::mt19937& random) {
        std::vector<std::string> pack;
        for (const char* suit = kSuits; *suit; ++suit) {
            for (const char* rank = kRanks; *rank; ++rank) pack.push_back(std::string{*rank, *suit});
        }
        std::shuffle(pack.begin(), pack.end(), random);
        pack.resize(13);
        std::sort(pack.begin(), pack.end(), [](const std::string& a, const std::string& b) {
            const std::string ranks = kRanks, suits = kSuits;
            return std::pair(suits.find(a[1]), ranks.find(a[0])) < std::pair(suits.find(b[1]), ranks.find(b[0]));
        });
        return pack;
    }

    GlyphWatch watch;
    std::map<std::size_t, char> truth;

private:
    void Record(std::optional<std::size_t> drawing, char shows) { truth[*drawing] = shows; }
};

// With nothing played and nothing labelled, the ranks of hands shown card
// by card follow from their order: two cards of one suit sign stand high to
// the left. Hands that break the order label nothing.
TEST(GlyphInferenceTest, RanksShownCardByCardAreLabelledFromTheirOrder) {
    for (bool outOfOrder : {false, true}) {
        std::mt19937 random(7);
        WatchedRows rows;
        for (int deal = 0; deal < 30; ++deal) rows.Show(WatchedRows::SortedHand(random));
        if (outOfOrder) rows.Show({"2S", "AS"});
        rows.watch.Infer();
        for (const auto& [drawing, shows] : rows.truth) {
            const UnknownGlyph& glyph = rows.watch.Labelling().Glyphs()[drawing];
            const char expected = glyph.font == FontId::RankA && !outOfOrder ? shows : 0;
            EXPECT_EQ(glyph.label, expected) << shows << (outOfOrder ? " out of order" : "");
        }
    }
}

// A trump sign the reader cannot tell shows the suit that wins a trick of
// another suit led, once the user has labelled the suits: every suit's
// sign is labelled so; no trump's, which nothing wins that way, is left
// to the user.
TEST(GlyphInferenceTest, TheTrumpSignIsLabelledFromTheSuitThatRuffs) {
    std::mt19937 random(5);
    WatchedTricks tricks;
    tricks.trumpSigns = true;
    for (int deal = 0; deal < 40; ++deal) tricks.Deal(random, true, false, 13, false);
    std::string message;
    for (const auto& [drawing, shows] : tricks.truth) {
        if (tricks.watch.Labelling().Glyphs()[drawing].font == FontId::TableSuitB) {
            ASSERT_TRUE(tricks.watch.Label(drawing, shows, message)) << message;
        }
    }
    tricks.watch.Infer();
    std::string signs;
    for (const auto& [drawing, shows] : tricks.truth) {
        const UnknownGlyph& glyph = tricks.watch.Labelling().Glyphs()[drawing];
        if (glyph.font != FontId::TrumpSignA) continue;
        signs += shows;
        EXPECT_EQ(glyph.label, shows == 'N' ? 0 : shows) << shows;
    }
    EXPECT_EQ(signs.size(), 5u) << signs;
}

// With nothing labelled, the ranks of the table's cards follow from the
// tricks: the winner leads the next trick and its card outranks every
// other of its suit in the trick, and a suit's cards in a deal hold every
// rank once. Low cards seldom win a trick, so the 2, 3 and 4 may stay
// open; two of them labelled, the third follows. A trick won by a card not
// of the suit led was ruffed: its suit is the trump read, also where a
// suit shows in two drawings (not taken for two suits). Where no screen
// shows who led, or a deal is not seen to its end, nothing is labelled.
TEST(GlyphInferenceTest, TheTablesCardsAreLabelledFromWhoWinsTheTricks) {
    const struct {
        bool underWay, trumpRead;
        int tricksShown;
        bool twoSuitDrawings, ranks, suits;
    } cases[] = {{true, true, 13, false, true, true},
                 {true, true, 13, true, true, true},
                 {true, false, 13, false, true, false},
                 {false, true, 13, false, false, false},
                 {true, true, 12, false, false, false}};
    for (const auto& c : cases) {
        std::mt19937 random(11);
        WatchedTricks tricks;
        for (int deal = 0; deal < 40; ++deal) tricks.Deal(random, c.underWay, c.trumpRead, c.tricksShown, c.twoSuitDrawings);
        tricks.watch.Infer();
        const std::vector<UnknownGlyph>& glyphs = tricks.watch.Labelling().Glyphs();
        const auto labelled = [&](const UnknownGlyph& glyph) { return glyph.font == FontId::TableRankB ? c.ranks : c.suits; };
        for (const auto& [drawing, shows] : tricks.truth) {
            const bool low = std::string("234").find(shows) != std::string::npos && glyphs[drawing].font == FontId::TableRankB;
            if (!labelled(glyphs[drawing])) {
                EXPECT_EQ(glyphs[drawing].label, 0) << shows << " case " << &c - cases;
            } else if (!low || glyphs[drawing].label) {
                EXPECT_EQ(glyphs[drawing].label, shows) << shows << " case " << &c - cases;
            }
        }
        if (!c.ranks) continue;
        std::string message;
        for (const auto& [drawing, shows] : tricks.truth) {
            if ((shows == '2' || shows == '3') && !glyphs[drawing].label) {
                ASSERT_TRUE(tricks.watch.Label(drawing, shows, message)) << message;
            }
        }
        tricks.watch.Infer();
        for (const auto& [drawing, shows] : tricks.truth) {
            if (glyphs[drawing].font == FontId::TableRankB) {
                EXPECT_EQ(glyphs[drawing].label, shows);
            }
        }
    }
}

}  // namespace
