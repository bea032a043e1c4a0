#include "pack/GlyphLabelling.h"

#include <gtest/gtest.h>

#include "image/Painter.h"
#include "pack/PicturePack.h"
#include "recog/GlyphTable.h"
#include "recog/RunList.h"

namespace {

constexpr ColorRef kPaper = Rgb(255, 255, 255);

DibImage Letter(char c) {
    DibImage image;
    image.Create(5, 7, 24, 0);
    FillBox(image, 0, 0, 5, 7, kPaper);
    DrawLabel(image, 0, 0, std::string(1, c), 0);
    return image;
}

TEST(GlyphLabellingTest, EachGlyphIsCollectedOncePerFont) {
    GlyphLabelling labelling;
    const auto k = labelling.Collect(FontId::FanRank, 3, Letter('K'), kPaper);
    ASSERT_TRUE(k);
    EXPECT_EQ(labelling.Collect(FontId::FanRank, 7, Letter('K'), kPaper), k);
    EXPECT_NE(labelling.Collect(FontId::RankA, 3, Letter('K'), kPaper), k);
    EXPECT_NE(labelling.Collect(FontId::FanRank, 3, Letter('Q'), kPaper), k);
    EXPECT_FALSE(labelling.Collect(4242, 0, Letter('K'), kPaper));
    EXPECT_EQ(labelling.Glyphs().size(), 3u);
    EXPECT_EQ(labelling.Glyphs()[*k].place, 3);
}

TEST(GlyphLabellingTest, AKeyIsTakenOnlyIfTheGlyphsFontCanShowIt) {
    GlyphLabelling labelling;
    const std::size_t rank = *labelling.Collect(FontId::FanRank, 0, Letter('K'), kPaper);
    const std::size_t suit = *labelling.Collect(FontId::SuitA, 0, Letter('C'), kPaper);
    const std::size_t digit = *labelling.Collect(FontId::Tokens, 0, Letter('7'), kPaper);
    std::string message;
    EXPECT_FALSE(labelling.Label(rank, 'X', message));
    EXPECT_EQ(message, "this glyph is one of AKQJT98765432");
    EXPECT_FALSE(labelling.Label(suit, 'A', message));
    EXPECT_FALSE(labelling.Label(digit, 'K', message));
    EXPECT_EQ(labelling.NextUnlabelled(), rank);
    EXPECT_TRUE(labelling.Label(rank, 'k', message));
    EXPECT_EQ(labelling.Glyphs()[rank].label, 'K');
    EXPECT_TRUE(labelling.Label(suit, 'c', message));
    EXPECT_EQ(labelling.NextUnlabelled(), digit);
    EXPECT_EQ(labelling.Labelled(), 2);
}

// Labelled glyphs become records of their font's section, in the reader's
// section order with its lowest scores; unlabelled ones are left out.
TEST(GlyphLabellingTest, TheTableHoldsTheLabelledGlyphsInTheReadersOrder) {
    GlyphLabelling labelling;
    std::string message;
    labelling.Label(*labelling.Collect(FontId::Tokens, 0, Letter('0'), kPaper), '0', message);
    labelling.Label(*labelling.Collect(FontId::TableRankB, 0, Letter('Q'), kPaper), 'Q', message);
    labelling.Collect(FontId::TableRankB, 0, Letter('J'), kPaper);
    const std::vector<std::int32_t> table = labelling.Table();
    EXPECT_EQ(GlyphTableProblem(table), "");
    std::vector<std::int32_t> expected = {FontId::TableSuitB, 75, 0, kSectionEnd, FontId::TableRankB, 85, 0};
    std::vector<std::int32_t> queen = RunList(Letter('Q'), kPaper);
    queen.back() = -'Q';
    expected.insert(expected.end(), queen.begin(), queen.end());
    expected.insert(expected.end(), {kSectionEnd, FontId::FanSuit, 85, 0, kSectionEnd, FontId::FanRank, 85, 0, kSectionEnd,
                                     FontId::Tokens, 75, 0});
    std::vector<std::int32_t> zero = RunList(Letter('0'), kPaper);
    zero.back() = -9999;
    expected.insert(expected.end(), zero.begin(), zero.end());
    expected.insert(expected.end(), {kSectionEnd, FontId::RankA, 1, 0, kSectionEnd, FontId::SuitA, 2, 0, kSectionEnd});
    EXPECT_EQ(table, expected);
}

}  // namespace

namespace {

// A pack's glyph table read back gives the same table: labelling goes on
// where it stopped.
TEST(GlyphLabellingTest, KeptRecordsMakeTheSameTable) {
    GlyphLabelling first;
    std::string message;
    first.Label(*first.Collect(FontId::FanRank, 0, Letter('K'), kPaper), 'K', message);
    first.Label(*first.Collect(FontId::Tokens, 0, Letter('0'), kPaper), '0', message);
    first.Label(*first.Collect(FontId::Tokens, 0, Letter('7'), kPaper), '7', message);
    GlyphLabelling resumed;
    resumed.Keep(first.Table());
    EXPECT_EQ(resumed.Labelled(), 3);
    EXPECT_EQ(resumed.Table(), first.Table());
    // A glyph already kept is not collected again.
    EXPECT_EQ(resumed.Collect(FontId::FanRank, 4, Letter('K'), kPaper), std::optional<std::size_t>(0));
}

}  // namespace
