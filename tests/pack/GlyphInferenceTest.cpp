#include "pack/GlyphInference.h"

#include <gtest/gtest.h>

#include <map>

#include "image/Painter.h"
#include "recog/GlyphTable.h"
#include "screen/GameScreen.h"

namespace {

constexpr ColorRef kBlank = Rgb(255, 255, 255);
const std::string kHighToLow = "AKQJT98765432";

// One deal watched in a fan: the user's hand, seven spades and six hearts,
// read from the right with a blank place between the suits; each trick
// shown before and after the four cards are played. Every drawing is its
// own picture: a table glyph per character, a fan glyph per place and
// character, the covered suit box and the blank per place.
class WatchedDeal {
public:
    WatchedDeal() {
        const std::string hand[] = {"AS", "KS", "QS", "JS", "TS", "9S", "8S", "7H", "6H", "5H", "4H", "3H", "2H"};
        for (const std::string& card : hand) seats_[GlyphInference::kUserSeat].push_back(card);
        std::size_t next = 0;
        for (char suit : std::string("CDHS")) {
            for (char rank : kHighToLow) {
                const std::string card{rank, suit};
                if (std::find(std::begin(hand), std::end(hand), card) != std::end(hand)) continue;
                seats_[next % 3].push_back(card);
                ++next;
            }
        }
        for (int trick = 0; trick < 13; ++trick) {
            Show(trick, false);
            Show(trick, true);
        }
    }

    std::size_t DrawingOf(const std::string& key) const { return drawings_.at(key); }
    char Truth(std::size_t drawing) const { return truth_.at(drawing); }

    // The user labels what the table shows, and the blank between the suits.
    void LabelTheTable() {
        std::string message;
        for (const auto& [key, drawing] : drawings_) {
            if (key.rfind("table", 0) != 0) continue;
            ASSERT_TRUE(labelling.Label(drawing, Truth(drawing), message)) << message;
        }
        ASSERT_TRUE(labelling.Label(DrawingOf("blank 6"), ' ', message));
    }

    GlyphLabelling labelling;
    GlyphInference inference;

private:
    std::size_t Drawing(int font, const std::string& key, char truth) {
        const auto [at, added] = drawings_.emplace(key, 0);
        if (!added) return at->second;
        // Each drawing its own pixels: a bar as long as its number.
        const int id = static_cast<int>(drawings_.size());
        DibImage image;
        image.Create(id + 2, 2, 24, 0);
        FillBox(image, 0, 0, id + 2, 2, kBlank);
        FillBox(image, 0, 0, id + 1, 1, 0);
        at->second = *labelling.Collect(font, 0, image, kBlank);
        truth_[at->second] = truth;
        return at->second;
    }

    void See(int font, int place, const std::string& key, char truth) {
        inference.Saw(font, place, GlyphSeen{Drawing(font, key, truth), '.'});
    }

    void Show(int trick, bool played) {
        inference.BeginScreen(screens_++, 0, GlyphInference::kUserSeat);
        if (played) {
            for (int seat = 0; seat < 4; ++seat) {
                const std::string& card = seats_[static_cast<std::size_t>(seat)][static_cast<std::size_t>(trick)];
                See(FontId::TableRankB, kTablePlace + seat, std::string("table rank ") + card[0], card[0]);
                See(FontId::TableSuitB, kTablePlace + seat, std::string("table suit ") + card[1], card[1]);
            }
        }
        // The hand from the right: hearts, the blank, then spades.
        const std::vector<std::string>& all = seats_[GlyphInference::kUserSeat];
        const std::vector<std::string> hand(all.begin() + trick + (played ? 1 : 0), all.end());
        int place = 0;
        for (std::size_t i = hand.size(); i-- > 0; ++place) {
            const std::string& card = hand[i];
            if (card[1] == 'S' && place == 6) {
                See(FontId::FanRank, place, "blank 6", kNoCharacter);
                ++place;
            }
            const std::string at = " at " + std::to_string(place);
            See(FontId::FanRank, place, std::string("fan rank ") + card[0] + at, card[0]);
            const bool covered = i + 1 < hand.size() && hand[i + 1][1] == card[1];
            if (covered) {
                See(FontId::FanSuit, place, "covered" + at, kNoCharacter);
            } else {
                See(FontId::FanSuit, place, std::string("fan suit ") + card[1] + at, card[1]);
            }
        }
    }

    std::array<std::vector<std::string>, 4> seats_;
    std::map<std::string, std::size_t> drawings_;
    std::map<std::size_t, char> truth_;
    int screens_ = 0;
};

// With the table's glyphs labelled, the hand's drawings follow from the
// cards its seat played: every one labelled is labelled right, and every
// rank is.
TEST(GlyphInferenceTest, TheHandsDrawingsAreLabelledFromTheCardsItsSeatPlayed) {
    WatchedDeal deal;
    deal.LabelTheTable();
    const int inferred = deal.inference.Infer(deal.labelling);
    EXPECT_EQ(inferred, deal.labelling.Inferred());
    for (std::size_t i = 0; i < deal.labelling.Glyphs().size(); ++i) {
        const UnknownGlyph& glyph = deal.labelling.Glyphs()[i];
        if (glyph.label) {
            EXPECT_EQ(glyph.label, deal.Truth(i)) << "drawing " << i;
        }
        if (glyph.font == FontId::FanRank) {
            EXPECT_NE(glyph.label, 0) << "drawing " << i;
        }
    }
    // The rightmost card's suit and the spade beside the hearts are read, not carried.
    EXPECT_EQ(deal.labelling.Glyphs()[deal.DrawingOf("fan suit H at 0")].label, 'H');
    EXPECT_EQ(deal.labelling.Glyphs()[deal.DrawingOf("fan suit S at 7")].label, 'S');
    EXPECT_EQ(deal.inference.Contradiction(deal.labelling), "");
}


// A label the game's logic contradicts is refused and the drawing asked
// again: a hand card the seat never held at that place, a table card that
// would be played twice.
TEST(GlyphInferenceTest, AMislabelledDrawingIsCaughtAndNotStored) {
    const std::pair<const char*, char> wrong[] = {{"fan rank 2 at 0", '3'}, {"fan rank A at 13", 'K'}, {"table rank K", 'Q'}};
    for (const auto& [key, label] : wrong) {
        WatchedDeal deal;
        std::string message;
        deal.LabelTheTable();
        const std::size_t drawing = deal.DrawingOf(key);
        deal.labelling.Unlabel(drawing);
        EXPECT_FALSE(deal.inference.Label(deal.labelling, drawing, label, message)) << key;
        EXPECT_NE(message.find("the game says otherwise"), std::string::npos) << message;
        EXPECT_EQ(deal.labelling.Glyphs()[drawing].label, 0) << key;
        EXPECT_TRUE(deal.inference.Label(deal.labelling, drawing, deal.Truth(drawing), message)) << key << ": " << message;
    }
}

}  // namespace
