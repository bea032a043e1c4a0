#include "pack/GlyphLabelling.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "image/Painter.h"
#include "pack/PicturePack.h"
#include "platform/virtual/VirtualPlatform.h"
#include "recog/GlyphTable.h"
#include "recog/TextRecog.h"

namespace {

constexpr ColorRef kPaper = Rgb(255, 255, 255);

// Black letters on white with a clear column before, between and after them.
DibImage Word(const std::string& text) {
    DibImage image;
    image.Create(2 + 7 * static_cast<int>(text.size()), 9, 24, 0);
    FillBox(image, 0, 0, image.Width(), image.Height(), kPaper);
    for (std::size_t i = 0; i < text.size(); ++i) DrawLabel(image, 2 + 7 * static_cast<int>(i), 1, text.substr(i, 1), 0);
    return image;
}

std::string Read(TextRecog& recog, const DibImage& image, bool learn = false) {
    return recog.ReadTextInBitmap(0, 0, image.Width() - 1, image.Height() - 1, image, 0, kPaper, learn, 0, 1, true);
}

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
    EXPECT_EQ(message, "this glyph is one of AKQJT98765432, or Space for none");
    EXPECT_FALSE(labelling.Label(suit, 'A', message));
    EXPECT_FALSE(labelling.Label(digit, 'K', message));
    EXPECT_EQ(labelling.NextUnlabelled(), rank);
    EXPECT_TRUE(labelling.Label(rank, 'k', message));
    EXPECT_EQ(labelling.Glyphs()[rank].label, 'K');
    EXPECT_TRUE(labelling.Label(suit, 'c', message));
    EXPECT_EQ(labelling.NextUnlabelled(), digit);
    EXPECT_EQ(labelling.Labelled(), 2);
    // Space: the drawing shows no character, settled, and kept so the reader
    // tells it from a drawing it does not know.
    const std::size_t records = labelling.Table().size();
    EXPECT_TRUE(labelling.Label(digit, ' ', message));
    EXPECT_EQ(labelling.NextUnlabelled(), std::nullopt);
    EXPECT_EQ(labelling.Labelled(), 2);
    EXPECT_EQ(labelling.Asked(), 3);
    const std::vector<std::int32_t> table = labelling.Table();
    EXPECT_EQ(table.size(), records + labelling.Glyphs()[digit].runs.size() + 1);
    EXPECT_NE(std::find(table.begin(), table.end(), LabelValue(kNoCharacter)), table.end());
}

// What a user does when capturing: the reader, learning, hands over the
// glyphs it does not know; those labelled are then read by a reader given the
// table, in their own font only, and those left unlabelled still read as
// unknown.
TEST(GlyphLabellingTest, LabelledGlyphsAreWhatTheReaderThenReads) {
    const DibImage word = Word("Q7J0");
    GlyphLabelling labelling;
    VirtualPlatform world;
    TextRecog learner(world.services);
    const std::pair<int, std::string> labelled[] = {{FontId::TableRankB, "Q7"}, {FontId::Tokens, "0"}};
    for (const auto& [font, keys] : labelled) {
        learner.Configure(font);
        learner.SetObserver([&](const DibImage& glyph, ColorRef background, int index, char) {
            const auto at = labelling.Collect(font, index, glyph, background);
            ASSERT_TRUE(at);
            std::string message;
            const char shown = "Q7J0"[index];
            if (keys.find(shown) != std::string::npos) {
                EXPECT_TRUE(labelling.Label(*at, shown, message)) << message;
            }
        });
        Read(learner, word, true);
    }
    EXPECT_EQ(labelling.Glyphs().size(), 8u);
    EXPECT_EQ(labelling.Labelled(), 3);

    TextRecog reader(world.services);
    reader.UseTable(ShareGlyphTable(labelling.Table()));
    reader.Configure(FontId::TableRankB);
    EXPECT_EQ(Read(reader, word), "Q7..");
    reader.Configure(FontId::Tokens);
    EXPECT_EQ(Read(reader, word), "...0");
    reader.Configure(FontId::FanRank);
    EXPECT_EQ(Read(reader, word), "....");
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

namespace {

// A drawing given two labels stands for neither: kept as unknown it reads
// as unknown, and is kept so through a resumed labelling.
TEST(GlyphLabellingTest, ADrawingOfTwoCharactersReadsAsUnknown) {
    VirtualPlatform world;
    TextRecog reader(world.services);
    const DibImage word = Word("KQ");
    for (bool ambiguous : {false, true}) {
        GlyphLabelling labelling;
        reader.UseTable(ShareGlyphTable(labelling.Table()));
        reader.Configure(FontId::RankA);
        reader.SetObserver([&](const DibImage& glyph, ColorRef background, int index, char) {
            const std::size_t at = *labelling.Collect(FontId::RankA, index, glyph, background);
            std::string message;
            if (index == 1) labelling.Label(at, 'Q', message);
            if (index == 0 && ambiguous) labelling.MarkAmbiguous(at);
            if (index == 0 && !ambiguous) labelling.Label(at, 'K', message);
        });
        Read(reader, word, true);
        reader.SetObserver(nullptr);
        reader.UseTable(ShareGlyphTable(labelling.Table()));
        EXPECT_EQ(Read(reader, word), ambiguous ? ".Q" : "KQ");
        GlyphLabelling resumed;
        resumed.Keep(labelling.Table());
        EXPECT_EQ(resumed.Table(), labelling.Table());
    }
}

}  // namespace
