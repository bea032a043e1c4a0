#include "pack/GlyphInference.h"

#include <gtest/gtest.h>

#include "recog/GlyphTable.h"
#include "tests/support/WatchedFanDeals.h"

namespace {

// A deal watched in a fan `times` over: the user's hand, seven spades and
// six hearts, played from the left; the other seats hold the rest of the pack.
WatchedFanDeals SameDeal(int times) {
    const std::vector<std::string> hand = {"AS", "KS", "QS", "JS", "TS", "9S", "8S", "7H", "6H", "5H", "4H", "3H", "2H"};
    std::array<std::vector<std::string>, 4> plays;
    plays[GlyphInference::kUserSeat] = hand;
    std::size_t next = 0;
    for (char suit : std::string("CDHS")) {
        for (char rank : std::string("AKQJT98765432")) {
            const std::string card{rank, suit};
            if (std::find(hand.begin(), hand.end(), card) == hand.end()) plays[next++ % 3].push_back(card);
        }
    }
    WatchedFanDeals deal;
    for (int i = 0; i < times; ++i) deal.Watch(plays, hand);
    return deal;
}

// With the table's glyphs labelled, the hand's drawings follow from the
// cards its seat played: every one labelled is labelled right, every rank
// is, and every suit sign the next card covers is settled as showing nothing.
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
            EXPECT_EQ(glyph.label, deal.Truth(i)) << "drawing " << i;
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

// A covered sign is settled only where every hand it was seen in can be
// told: a hand whose seat's cards the table has not shown all (here the
// next deal's, at its bidding) may have had the same drawing on a card of
// its own.
TEST(GlyphInferenceTest, ASignIsSettledAsCoveredOnlyWhereEveryHandItWasSeenInIsTold) {
    for (bool alsoInAnUntoldHand : {false, true}) {
        WatchedFanDeals deal = SameDeal(1);
        std::string message;
        ASSERT_TRUE(deal.LabelTheTable(message)) << message;
        const std::size_t covered = deal.DrawingOf("covered at 1");
        // The next deal's bidding, and nothing of it played.
        if (alsoInAnUntoldHand) deal.ShowAgain(FontId::FanSuit, 1, "covered at 1", true);
        deal.watch.Infer();
        EXPECT_EQ(deal.watch.Labelling().Glyphs()[covered].label, alsoInAnUntoldHand ? 0 : kNoCharacter) << alsoInAnUntoldHand;
    }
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

}  // namespace
