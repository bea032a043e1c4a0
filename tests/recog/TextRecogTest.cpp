#include "recog/RunList.h"
#include "recog/TextRecog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "diag/DebugLog.h"
#include "image/Painter.h"
#include "image/Raster.h"
#include "platform/virtual/VirtualPlatform.h"
#include "recog/GlyphDump.h"
#include "recog/GlyphTable.h"
#include "recog/PictureCuts.h"
#include "state/ProcessState.h"
#include "tests/support/TempDir.h"

namespace {

constexpr ColorRef kInk = Rgb(0, 0, 0);
constexpr ColorRef kPaper = Rgb(255, 255, 255);

// A white strip with ink columns where the pattern has '#'.
DibImage Columns(const std::string& pattern, int height = 5) {
    DibImage image;
    image.Create(static_cast<int>(pattern.size()), height, 24, 0);
    FillBox(image, 0, 0, image.Width(), height, kPaper);
    for (std::size_t x = 0; x < pattern.size(); ++x)
        if (pattern[x] == '#') FillBox(image, static_cast<int>(x), 1, static_cast<int>(x) + 1, height - 1, kInk);
    return image;
}

class TextRecogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        g_debugLog.path = dir_.File("DebugLog.txt");
    }
    // Reads a picture through the whole path: segmentation, trimming, recognition.
    std::string Read(const DibImage& image, bool learn = false) {
        return recog_.ReadTextInBitmap(0, 0, image.Width() - 1, image.Height() - 1, image, kInk, kPaper, learn, 0, 1, true);
    }

    TempDir dir_;
    VirtualPlatform world_;
    TextRecog recog_{world_.services};
};

TEST_F(TextRecogTest, SegmentationRules) {
    // Unknown glyphs read as '.', one per glyph found.
    recog_.Configure(FontId::Tokens);
    const std::pair<const char*, const char*> cases[] = {
        {"..##..#..", ".."},    // two glyphs, each with an ink-free column after it
        {"##..#..", "."},       // ink touching the left edge is skipped
        {"..##..##", "."},      // the last glyph has no ink-free column after it
        {"..##.#..", ".."},     // one ink-free column separates
        {"..####..", "."},      // touching glyphs are one
        {"........", ""},
    };
    for (const auto& [pattern, expected] : cases) EXPECT_EQ(Read(Columns(pattern)), expected) << pattern;
}

TEST_F(TextRecogTest, ScoresShareOverLargerInk) {
    const std::vector<std::int32_t> glyph = {1, 100, 1, 0, -1};
    const std::int32_t record[] = {1, 29, 72, 0, -7};
    EXPECT_EQ(GlyphScore(glyph, record), 28);  // 29 of 100, truncated
    const std::int32_t same[] = {1, 100, 1, 0, -7};
    EXPECT_EQ(GlyphScore(glyph, same), 100);
    const std::int32_t taller[] = {1, 100, 1, 0, 1, 100, 1, 0, -7};
    EXPECT_EQ(GlyphScore(glyph, taller), 50);  // an extra row only adds ink
    const std::int32_t blank[] = {102, 0, -7};
    EXPECT_EQ(GlyphScore({102, 0, -1}, blank), 0);
}

// Run lists of few small rows, some only padded differently (wider, or with
// blank rows below): a perfect score means exactly the same ink places.
TEST(InkPlaces, EqualExactlyWhenTheScoreIsPerfect) {
    std::mt19937 random(3);
    const auto runs = [&](int rows, int width, unsigned seed, int padding) {
        std::mt19937 cells(seed);
        DibImage glyph;
        glyph.Create(width + padding, rows + padding, 24, 0);
        RasterFill(glyph, 0, 0, glyph.Width(), glyph.Height(), 0xFFFFFF);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < width; ++x)
                if (cells() % 3 == 0) RasterPut(glyph, x, y, 0);
        return RunList(glyph, 0xFFFFFF);
    };
    int perfect = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const int rows = 1 + static_cast<int>(random() % 3), width = 1 + static_cast<int>(random() % 3);
        const unsigned a = random() % 40, b = random() % 40;
        const auto glyph = runs(rows, width, a, static_cast<int>(random() % 2));
        const auto record = runs(rows, width, b, static_cast<int>(random() % 2));
        const bool same = InkOf(SplitRows(glyph)) > 0 && InkPlaces(SplitRows(glyph)) == InkPlaces(SplitRows(record));
        EXPECT_EQ(GlyphScore(glyph, record) == 100, same) << trial;
        perfect += same;
    }
    EXPECT_GT(perfect, 100);  // the cases met both answers
}

// A glyph one row high, with ink from `from` up to `to`.
DibImage OneRowGlyph(int from, int to, int width = 5) {
    DibImage glyph;
    glyph.Create(width, 1, 24, 0);
    FillBox(glyph, 0, 0, width, 1, kPaper);
    FillBox(glyph, from, 0, to, 1, kInk);
    return glyph;
}

// A run equal to a font's id inside an earlier section is no section start.
TEST_F(TextRecogTest, SectionsAreFoundByWalkingTheTable) {
    recog_.UseTable(ShareGlyphTable({
        2001, 90, 0, 2002, 50, 0, 1, 0, -65, kSectionEnd,
        2002, 99, 0, 1, 3, 1, 0, -7, kSectionEnd,
    }));
    recog_.Configure(2002);
    EXPECT_EQ(recog_.RecogniseGlyph(OneRowGlyph(1, 4), kPaper, false), '7');  // runs 1, 3, 1
    EXPECT_TRUE(GlyphSection(std::vector<std::int32_t>{2001, 90, 0, 2000}, 2002).empty());
}

// Fonts of the tests' own, whose glyphs may show any character.
constexpr int kDigitsFont = 2091, kLettersFont = 2092;

TEST_F(TextRecogTest, RecognitionUsesTheFontsSectionAndThreshold) {
    // The letters' section accepts at 50: an exact '7' record and a 'K' that shares half.
    recog_.UseTable(ShareGlyphTable({
        kDigitsFont, 99, 0, 1, 2, 1, 0, -9999, kSectionEnd,
        kLettersFont, 50, 0, 1, 3, 1, 0, -7, 1, 1, 3, 0, -75, kSectionEnd,
    }));
    recog_.Configure(kLettersFont);
    EXPECT_EQ(recog_.RecogniseGlyph(OneRowGlyph(1, 4), kPaper, false), '7');  // runs 1, 3, 1
    const DibImage glyph = OneRowGlyph(1, 5);  // 3 of 4 with the 7, 1 of 4 with the K
    EXPECT_EQ(recog_.RecogniseGlyph(glyph, kPaper, false), '7');  // 75 against 25
    EXPECT_EQ(recog_.RecogniseGlyph(glyph, kPaper, true), '.');   // learning takes only perfect matches
    // The section takes 50, yet a drawing other than a record's own needs 75.
    EXPECT_EQ(recog_.RecogniseGlyph(OneRowGlyph(1, 3), kPaper, false), '.');  // 66 against 50
    recog_.Configure(kDigitsFont);
    EXPECT_EQ(recog_.RecogniseGlyph(OneRowGlyph(1, 4), kPaper, false), '.');  // 66 is below 99
}

// A drawing two characters score alike is unknown, not the nearer or the earlier one.
TEST_F(TextRecogTest, ADrawingNearTwoCharactersIsUnknown) {
    struct Case {
        int from, to;
        char read;
    } cases[] = {
        {1, 13, '.'},  // 83 with both
        {1, 12, '.'},  // 90 with the 7, 81 with the K
        {2, 11, '7'},  // 90 against 80
        {4, 13, 'K'},  // 70 against 90
    };
    // The 7 has ink in columns 1 to 10, the K in 3 to 12.
    recog_.UseTable(ShareGlyphTable({kLettersFont, 50, 0, 1, 10, 3, 0, -7, 3, 10, 1, 0, -75, kSectionEnd}));
    recog_.Configure(kLettersFont);
    for (const Case& c : cases) {
        EXPECT_EQ(recog_.RecogniseGlyph(OneRowGlyph(c.from, c.to, 14), kPaper, false), c.read) << c.from << ".." << c.to;
    }
}

// A drawing from rows of '#' (ink) and '.', laid `dx` right and `dy` down
// in a picture with a blank column before it (as a glyph is cut) and room
// for the move.
DibImage Drawing(const std::vector<std::string>& rows, int dx = 0, int dy = 0) {
    DibImage image;
    image.Create(static_cast<int>(rows[0].size()) + 2, static_cast<int>(rows.size()) + 1, 24, 0);
    FillBox(image, 0, 0, image.Width(), image.Height(), kPaper);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') RasterPut(image, static_cast<int>(x) + 1 + dx, static_cast<int>(y) + dy, kInk);
    return image;
}

// A table section of one font holding these drawings as records.
GlyphTableHandle SectionOf(int fontId, const std::vector<std::pair<DibImage, char>>& records) {
    std::vector<std::int32_t> table = {fontId, 85, 0};
    for (const auto& [drawing, label] : records) {
        std::vector<std::int32_t> runs = RunList(drawing, kPaper);
        runs.back() = LabelValue(label);
        table.insert(table.end(), runs.begin(), runs.end());
    }
    table.push_back(kSectionEnd);
    return ShareGlyphTable(std::move(table));
}

// A bar `rows` high, far from every drawing above.
DibImage Bar(int rows) { return Drawing(std::vector<std::string>(static_cast<std::size_t>(rows), "#")); }

// A seven-row nine, as the fan tests draw their ranks.
const std::vector<std::string> kNine = {".####.", "##..##", "##..##", ".#####", "....##", "....##", ".####."};

// A fan card's rank or sign turned back to the nearest pixel may stand a
// pixel aside of every drawing learned: it reads as the one label that lines
// up a pixel about, and stays unknown where two labels line up alike.
TEST_F(TextRecogTest, AFanDrawingAPixelAsideReadsOnlyWhereOneLabelLinesUp) {
    const std::vector<std::string> seven = {
        "######", "....##", "...##.", "..##..", ".##...", ".##...", ".##..."};
    const std::vector<std::string> heart = {
        ".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
    struct Case {
        const char* what;
        int fontId;
        std::vector<std::pair<DibImage, char>> records;
        DibImage drawing;
        char read;
    } cases[] = {
        {"a nine a pixel right", FontId::FanRank, {{Drawing(kNine), '9'}, {Drawing(seven), '7'}}, Drawing(kNine, 1, 0), '9'},
        {"a seven a pixel down", FontId::FanRank, {{Drawing(kNine), '9'}, {Drawing(seven), '7'}}, Drawing(seven, 0, 1), '7'},
        {"a nine that lines up with a queen as well", FontId::FanRank,
         {{Drawing(kNine), '9'}, {Drawing(kNine, 0, 1), 'Q'}}, Drawing(kNine, 1, 0), '.'},
        {"a heart a pixel right and down", FontId::FanSuit,
         {{Drawing(heart), 'H'}, {Drawing(kNine), ' '}, {Drawing(seven), 'C'}, {Bar(1), 'D'}, {Bar(2), 'S'}},
         Drawing(heart, 1, 1), 'H'},
        {"nothing a pixel right", FontId::FanRank, {{Drawing(kNine), '9'}, {Drawing(heart), ' '}}, Drawing(heart, 1, 0),
         '.'},
        {"a seven never learned is neither a nine nor nothing", FontId::FanRank,
         {{Drawing(kNine), '9'}, {Drawing(heart), ' '}}, Drawing(seven), '.'},
    };
    for (const Case& c : cases) {
        recog_.UseTable(SectionOf(c.fontId, c.records));
        recog_.Configure(c.fontId);
        EXPECT_EQ(recog_.RecogniseGlyph(c.drawing, kPaper, false), c.read) << c.what;
    }
}

// Within a pixel a rank may lie as near another as its own (a nine and the
// same nine a pixel aside, learned as a queen). A drawing exactly near one
// rank and far from every other reads as that rank, once each rank has a
// drawing, where it is known to be drawn whole or lies nearer that rank
// within a pixel too: a covered one tied there may be a piece of a rank
// never learned.
TEST_F(TextRecogTest, AWholeFanRankFarClearOfEveryOtherReadsThoughTiedWithinAPixel) {
    const std::vector<std::string> inkedNine = {
        ".####.", "###.##", "##..##", ".#####", "....##", "....##", ".####."};
    // The nine a pixel aside, with a speck two rows below it.
    const std::vector<std::string> queen = {
        "..####.", ".##..##", ".##..##", "..#####", ".....##", ".....##", "..####.", ".......", "#......"};
    const auto everyRank = [](std::vector<std::pair<DibImage, char>> records) {
        int rows = 12;
        for (char rank : CharactersOf(FontId::FanRank))
            if (rank != '9' && rank != 'Q') records.emplace_back(Bar(rows++), rank);
        return records;
    };
    const std::vector<std::pair<DibImage, char>> tied = {{Drawing(kNine), '9'}, {Drawing(kNine, 1, 0), 'Q'}};
    const std::vector<std::pair<DibImage, char>> ahead = everyRank({{Drawing(kNine), '9'}, {Drawing(queen), 'Q'}});
    const std::vector<std::pair<DibImage, char>> every = everyRank(tied);
    struct Case {
        const char* what;
        const std::vector<std::pair<DibImage, char>>& records;
        bool whole;
        char read;
    } cases[] = {
        {"drawn whole, every rank learned", every, true, '9'},
        {"perhaps covered, tied within a pixel", every, false, '.'},
        {"perhaps covered, nearer within a pixel", ahead, false, '9'},
        {"a rank not learned yet", tied, true, '.'},
    };
    recog_.Configure(FontId::FanRank);
    for (const Case& c : cases) {
        recog_.UseTable(SectionOf(FontId::FanRank, c.records));
        recog_.ReadWholeRanksWhere([&c] { return c.whole; });
        EXPECT_EQ(recog_.RecogniseGlyph(Drawing(inkedNine), kPaper, false), c.read) << c.what;
    }
}

// A rank not learned yet may lie nearer a drawing of nothing (a piece of
// that rank at a place between cards) than any rank learned: nothing is
// read off the exact score only once every rank has a drawing.
TEST_F(TextRecogTest, AFanRankReadsAsNothingOnlyOnceEveryRankIsLearned) {
    const std::vector<std::string> piece = {
        "....##", "...###", "..#.##", ".#..##", "######", "....##", "....##"};
    const std::vector<std::string> four = {
        "....##", "...###", "..####", ".#..##", "######", "....##", "....##"};
    const std::vector<std::pair<DibImage, char>> learned = {{Drawing(piece), ' '}, {Drawing(kNine), '9'}};
    std::vector<std::pair<DibImage, char>> every = learned;
    int rows = 9;
    for (char rank : CharactersOf(FontId::FanRank))
        if (rank != '9') every.emplace_back(Bar(rows++), rank);
    recog_.Configure(FontId::FanRank);
    recog_.UseTable(SectionOf(FontId::FanRank, learned));
    EXPECT_EQ(recog_.RecogniseGlyph(Drawing(four), kPaper, false), '.');
    EXPECT_EQ(recog_.RecogniseGlyph(Drawing(piece), kPaper, false), kNoCharacter);  // the very drawing
    recog_.UseTable(SectionOf(FontId::FanRank, every));
    EXPECT_EQ(recog_.RecogniseGlyph(Drawing(four), kPaper, false), kNoCharacter);
}

// Before each character of a font has a record, a drawing like one learned
// may show one not learned yet (a club before any club, against the spade):
// only a record's very drawing reads then, and off it nothing does.
TEST_F(TextRecogTest, OffTheExactScoreNothingReadsTillEveryCharacterIsLearned) {
    const std::vector<std::string> spade = {
        "...#...", "..###..", ".#####.", "#######", "#######", "..#.#..", ".#####."};
    const std::vector<std::string> club = {
        "..###..", "..###..", ".#####.", "#######", "#######", "#.#.#.#", ".#####."};
    const std::vector<std::pair<DibImage, char>> learned = {{Drawing(spade), 'S'}, {Bar(1), 'H'}, {Bar(2), 'D'}};
    std::vector<std::pair<DibImage, char>> every = learned;
    every.emplace_back(Bar(3), 'C');
    for (int fontId : {FontId::TableSuitB, FontId::SuitA}) {
        recog_.UseTable(SectionOf(fontId, learned));
        recog_.Configure(fontId);
        EXPECT_EQ(recog_.RecogniseGlyph(Drawing(club), kPaper, false), '.') << fontId;
        EXPECT_EQ(recog_.RecogniseGlyph(Drawing(spade), kPaper, false), 'S') << fontId;  // the very drawing
        recog_.UseTable(SectionOf(fontId, every));
        EXPECT_EQ(recog_.RecogniseGlyph(Drawing(club), kPaper, false), 'S') << fontId;  // as like a spade as any
    }
}

TEST_F(TextRecogTest, ParseNumber) {
    EXPECT_EQ(TextRecog::ParseNumber("1.5"), 15);
    EXPECT_EQ(TextRecog::ParseNumber(""), 0);
    EXPECT_EQ(TextRecog::ParseNumber("-12"), -12);
    EXPECT_EQ(TextRecog::ParseNumber("7x2"), 72);
}

TEST(GlyphDumpFolder, BesideTheProgramAndNeverTheWorkingFolder) {
    EXPECT_EQ(GlyphDump::FolderFor("D:\\work\\Release\\x.exe"), "D:\\work\\Release\\unknown");
    EXPECT_EQ(GlyphDump::FolderFor("/opt/vesper/bridge-vesper"), "/opt/vesper/unknown");
    EXPECT_EQ(GlyphDump::FolderFor("vesper.exe"), "");
}

TEST_F(TextRecogTest, DumpSavesEachGlyphOnceWithConsecutiveNumbers) {
    const std::string module = dir_.File("app/vesper");
    const std::string folder = dir_.File("app/unknown/");
    GlyphDump dump;
    DibImage a = Columns(".#.");
    DibImage b = Columns(".##.");
    EXPECT_TRUE(dump.Save(a, kPaper, module));
    EXPECT_FALSE(dump.Save(a, kPaper, module));  // seen: no file, no line, no number
    EXPECT_TRUE(dump.Save(b, kPaper, module));
    EXPECT_TRUE(std::filesystem::exists(folder + "new_lett_1.bmp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "new_lett_2.bmp"));
    EXPECT_FALSE(std::filesystem::exists(folder + "new_lett_3.bmp"));
    std::ifstream log(g_debugLog.path);
    std::stringstream text;
    text << log.rdbuf();
    std::uint32_t sum = 0;
    PixelChecksum(a, sum);
    std::ostringstream first;
    first << "case 0x" << std::hex << sum << ": return 'new lett 1' ; ,3,0,1,1,1,0,1,1,1,0,1,1,1,0,3,0,-1\n";
    EXPECT_EQ(text.str().substr(0, first.str().size()), first.str());
    EXPECT_NE(text.str().find("'new lett 2'"), std::string::npos);
}

TEST_F(TextRecogTest, DumpStopsAtItsLimit) {
    GlyphDump dump;
    const std::string module = dir_.File("app/vesper");
    for (int i = 0; i <= GlyphDump::kMaxDumpedGlyphs; ++i) {
        DibImage glyph = Columns(std::string(static_cast<std::size_t>(i + 1), '#'), 3);
        dump.Save(glyph, kPaper, module);
    }
    EXPECT_EQ(dump.Saved(), GlyphDump::kMaxDumpedGlyphs);
    const auto files = std::distance(std::filesystem::directory_iterator(dir_.File("app/unknown")),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(files, GlyphDump::kMaxDumpedGlyphs);
}

// A learning read started from another folder writes beside the program only.
TEST_F(TextRecogTest, LearningReadDumpsBesideTheProgram) {
    const std::filesystem::path working = dir_.File("working");
    std::filesystem::create_directories(working);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(working);
    world_.services = VirtualServices(dir_.File("program/vesper"));
    recog_.Configure(FontId::Tokens);
    DibImage text;
    text.Create(20, 11, 24, 0);
    FillBox(text, 0, 0, 20, 11, kPaper);
    DrawLabel(text, 2, 2, "7", kInk);
    const std::string read = Read(text, true);
    std::filesystem::current_path(before);
    EXPECT_EQ(read, ".");
    EXPECT_TRUE(std::filesystem::exists(dir_.File("program/unknown/new_lett_1.bmp")));
    EXPECT_TRUE(std::filesystem::is_empty(working));
}

TEST_F(TextRecogTest, BlankMiddleRowLogsItsWidthThenZero) {
    DibImage glyph;
    glyph.Create(3, 3, 24, 0);
    FillBox(glyph, 0, 0, 3, 3, kPaper);
    EXPECT_EQ(GlyphRunText(glyph, kPaper), ",3,0,3,0,3,0,-1");
}

// The learning loop: dump the unknown glyphs of a text, label the logged run
// lists, and the same text then reads back.
TEST_F(TextRecogTest, LearnedRecordsReadTheirText) {
    DibImage text;
    text.Create(40, 11, 24, 0);
    FillBox(text, 0, 0, 40, 11, kPaper);
    DrawLabel(text, 2, 2, "12", kInk);
    recog_.Configure(FontId::Tokens);
    g_debugLog.path = dir_.File("DebugLog.txt");
    world_.services = VirtualServices(dir_.File("Release/vesper"));
    EXPECT_EQ(Read(text, true), "..");  // learning: nothing known yet

    std::vector<std::int32_t> table = {FontId::Tokens, 75, 0};
    std::ifstream log(g_debugLog.path);
    std::string line;
    const char labels[] = {'1', '2'};
    int n = 0;
    while (std::getline(log, line)) {
        std::istringstream runs(line.substr(line.find(" ; ,") + 4));
        std::string value;
        while (std::getline(runs, value, ',')) table.push_back(std::stoi(value));
        table.back() = -(labels[n++] - '0');  // the label in place of -1
    }
    ASSERT_EQ(n, 2);
    table.push_back(kSectionEnd);
    recog_.UseTable(ShareGlyphTable(table));
    EXPECT_EQ(Read(text), "12");
}

}  // namespace
