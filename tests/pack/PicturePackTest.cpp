/*
 * Tests a picture pack: a folder of replacement pictures, dialog checksums, glyph tables and a
 * scale percent that stand in for the reader's embedded pieces. Each test writes files into its
 * own temporary folder, and the process state is reset before and after it. ReadPicturePack parses
 * a folder and returns what it accepted plus one problem string per rejected file. LoadPicturePack
 * finds the folder through a Pack= entry in the [PICTURES] section of Tarnlo.ini, placed beside
 * the given executable path, and returns shared glyphs and pieces. PiecesOf falls back to the
 * embedded pieces when it is given null. The tests also cover writing a pack back out, checking a
 * pack's scale, and checking glyph tables.
 */
#include "pack/PicturePack.h"

#include <gtest/gtest.h>

#include <fstream>

#include "diag/DebugLog.h"
#include "image/Raster.h"
#include "platform/virtual/VirtualPlatform.h"
#include "recog/GlyphTable.h"
#include "res/DialogChecksums.h"
#include "res/PictureIds.h"
#include "res/PictureTable.h"
#include "screen/PageScale.h"
#include "state/ProcessState.h"
#include "tests/support/FileText.h"
#include "tests/support/TempDir.h"

namespace {

// Id of an embedded picture that the tests replace. ChangedPicture(kAnchor) differs from the
// embedded one at pixel (0, 0), which is how a test tells a pack picture from the embedded one.
constexpr int kAnchor = 321;  // of screen kind 1

class PicturePackTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps a pack or table loaded by one test from leaking into the next.
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // Binary mode keeps BMP bytes exact. The stream is a temporary, so it is flushed and closed at
    // the end of the statement, before any later read of the folder.
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_.File(name), std::ios::binary) << bytes;
    }
    // The embedded picture of `id` as a file, with its first pixel changed.
    std::string ChangedPicture(int id) {
        DibImage picture;
        EXPECT_TRUE(LoadEmbeddedPicture(id, picture));
        // XOR with 0x00FFFF changes the low 16 bits, so the new pixel never equals the old one,
        // whatever its colour.
        RasterPut(picture, 0, 0, RasterGet(picture, 0, 0) ^ 0x00FFFF);
        const std::string path = dir_.File("scratch.bmp");
        EXPECT_TRUE(picture.SaveToFile(path.c_str(), DibImage::kTypeBmp));
        const std::string bytes = FileText(path);
        // The scratch file is deleted so that only the files a test writes on purpose remain in
        // the pack folder.
        std::remove(path.c_str());
        return bytes;
    }
    // Reads the folder directly, so no ini file or executable path is needed.
    std::vector<std::string> Problems() { return ReadPicturePack(dir_.Path().string()).problems; }
    // A picture at the size a display scale draws it, its pixels the nearest ones.
    static DibImage ScaledUp(const DibImage& picture, int percent) {
        // s(n) gives the drawn size of a page length, and ToPage maps a drawn pixel back. Each
        // scaled pixel therefore copies the page pixel under it, which gives nearest-neighbour
        // enlargement.
        const PageScale s(percent);
        DibImage scaled;
        scaled.Create(s(picture.Width()), s(picture.Height()), 24, 0);
        for (int y = 0; y < scaled.Height(); ++y)
            for (int x = 0; x < scaled.Width(); ++x) RasterPut(scaled, x, y, RasterGet(picture, s.ToPage(x), s.ToPage(y)));
        return scaled;
    }
    std::string FileOf(const DibImage& picture) {
        // Saving works on a copy, so the caller's picture is left untouched.
        DibImage copy = picture;
        const std::string path = dir_.File("scratch.bmp");
        EXPECT_TRUE(copy.SaveToFile(path.c_str(), DibImage::kTypeBmp));
        const std::string bytes = FileText(path);
        std::remove(path.c_str());
        return bytes;
    }

    // Holds this test's own pack folder. dir_.File(name) names a file inside it.
    TempDir dir_;
};

TEST_F(PicturePackTest, APackStandsInForTheEmbeddedPieces) {
    const std::string anchor = ChangedPicture(kAnchor);
    Write("321.bmp", anchor);
    // A line starting with # is skipped, and a value may be written in hex or in decimal.
    Write("checksums.txt", "# taken from the game\n23 0x12345678\n29 305419896\n");
    // Spaces, line breaks and trailing commas are ignored, so the text reads as one flat list of
    // nine numbers.
    Write("glyphs.txt", "2001, 90, 0,\n1,2,1,0,-55,\n2000,\n");
    // The executable file itself is never created. Only the folder of the path passed to
    // LoadPicturePack is used, to find Tarnlo.ini.
    std::ofstream(dir_.File("Tarnlo.ini")) << "[PICTURES]\nPack=" << dir_.Path().string() << "\n";
    const ReaderPack pack = LoadPicturePack(dir_.File("BridgeVesper.exe"));
    ASSERT_TRUE(pack.glyphs && pack.pieces);
    EXPECT_EQ(*pack.glyphs, (std::vector<std::int32_t>{2001, 90, 0, 1, 2, 1, 0, -55, 2000}));
    DibImage loaded, taken;
    ASSERT_TRUE(pack.pieces->Picture(kAnchor, loaded));
    // The written bytes are decoded directly, giving the expected pixel to compare with what the
    // pack returned.
    DecodeBmp(reinterpret_cast<const std::uint8_t*>(anchor.data()), anchor.size(), taken);
    EXPECT_EQ(RasterGet(loaded, 0, 0), RasterGet(taken, 0, 0));
    EXPECT_EQ(pack.pieces->DialogChecksum(23), 0x12345678u);
    EXPECT_EQ(pack.pieces->DialogChecksum(29), 305419896u);
    EXPECT_EQ(pack.pieces->ScalePercent(), 100);  // a pack without scale.txt was taken at 100 %

    // Pieces the pack lacks, and a reader with no pack, take the embedded ones.
    DibImage embeddedOk, packOk;
    // The pack has no 229.bmp, so Picture(229) falls back to the embedded picture and both pixels
    // match.
    ASSERT_TRUE(LoadEmbeddedPicture(229, embeddedOk) && pack.pieces->Picture(229, packOk));
    EXPECT_EQ(RasterGet(packOk, 3, 3), RasterGet(embeddedOk, 3, 3));
    // With no pack, the embedded anchor is used, and its pixel (0, 0) differs from the changed
    // one.
    ASSERT_TRUE(PiecesOf(nullptr).Picture(kAnchor, loaded));
    EXPECT_NE(RasterGet(loaded, 0, 0), RasterGet(taken, 0, 0));
    // Without a pack, id 23 keeps its embedded checksum rather than 0x12345678.
    EXPECT_EQ(PiecesOf(nullptr).DialogChecksum(23), kAdjustMinusChecksum);
}

TEST_F(PicturePackTest, NoPackChangesNothing) {
    const ReaderPack pack = LoadPicturePack(dir_.File("BridgeVesper.exe"));
    EXPECT_EQ(pack.glyphs, nullptr);
    // PiecesOf on the null pieces of a missing pack gives the embedded checksum for 29.
    EXPECT_EQ(PiecesOf(pack.pieces).DialogChecksum(29), kAdjustPlusChecksum);
    EXPECT_EQ(PiecesOf(pack.pieces).ScalePercent(), 100);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(PicturePackTest, EachBadFileIsLeftOutWithItsReason) {
    const std::string anchor = ChangedPicture(kAnchor);
    DibImage small;
    small.Create(3, 3, 24, 0);
    // The embedded picture for 229 is larger than 3x3, so this file fails the size check at 100 %.
    ASSERT_TRUE(small.SaveToFile(dir_.File("229.bmp").c_str(), DibImage::kTypeBmp));  // dialog OK is larger
    DibImage mark, palette;
    ASSERT_TRUE(LoadEmbeddedPicture(253, mark));
    // An 8-bit picture of exactly the right size shows that the bit depth is rejected on its own,
    // apart from the size.
    palette.Create(mark.Width(), mark.Height(), 8, 0);
    ASSERT_TRUE(palette.SaveToFile(dir_.File("253.bmp").c_str(), DibImage::kTypeBmp));
    // Each case pairs a file and its bytes with the exact problem string expected for it.
    const struct Case {
        const char* file;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"321.bmp", anchor.substr(0, anchor.size() / 2), "321.bmp: not an uncompressed 24-bit BMP, or cut short"},
        {"31999.bmp", anchor, "31999.bmp: the reader has no picture with this id"},
        {"156.bmp", anchor, "156.bmp: the reader has no picture with this id"},  // the program's own skin
        {"checksums.txt", "23 0xZZ\n", "checksums.txt: \"0xZZ\" is no 32-bit value on line 1"},
        {"glyphs.txt", "2001,90,0,1,2,1,0,-55,", "glyphs.txt: a section without its end (2000)"},
        {"scale.txt", "1.5\n", "scale.txt: not a whole number of percent"},
    };
    for (const Case& c : cases) Write(c.file, c.bytes);
    std::vector<std::string> expected;
    for (const Case& c : cases) expected.push_back(c.reason);
    DibImage ok;
    ASSERT_TRUE(LoadEmbeddedPicture(229, ok));
    // The size problem names the embedded picture's own width and height, read here from the
    // embedded picture rather than fixed in the test.
    expected.push_back("229.bmp: is 3x3, this id's picture is " + std::to_string(ok.Width()) + "x" +
                       std::to_string(ok.Height()) + " at 100 %");
    expected.push_back("253.bmp: not an uncompressed 24-bit BMP, or cut short");
    std::vector<std::string> problems = Problems();
    // Both lists are sorted, because problems come in the order the folder lists its files.
    std::sort(problems.begin(), problems.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(problems, expected);
    const PicturePack pack = ReadPicturePack(dir_.Path().string());
    // Every file here is bad, and a rejected file contributes nothing, so all three collections
    // stay empty.
    EXPECT_TRUE(pack.pictures.empty() && pack.checksums.empty() && pack.glyphs.empty());

    // Loaded at start-up: each file named in the log, the embedded pieces in use.
    std::ofstream(dir_.File("Tarnlo.ini")) << "[PICTURES]\nPack=" << dir_.Path().string() << "\n";
    PlaceDebugLogBeside(dir_.File("BridgeVesper.exe"));
    const ReaderPack loaded = LoadPicturePack(dir_.File("BridgeVesper.exe"));
    EXPECT_EQ(loaded.glyphs, nullptr);
    const std::string logged = FileText(dir_.File("DebugLog.txt"));
    // Each problem is logged behind the prefix "picture pack: left out ".
    for (const std::string& problem : expected) {
        EXPECT_NE(logged.find("picture pack: left out " + problem), std::string::npos) << problem;
    }
    // checksums.txt was rejected, so the embedded checksum for 23 still applies.
    EXPECT_EQ(PiecesOf(loaded.pieces).DialogChecksum(23), kAdjustMinusChecksum);
}

TEST_F(PicturePackTest, GlyphTablesAreCheckedAsTheReaderWalksThem) {
    // Positions count from 1. In {2001, 90, 0, 1, 2, -55, 2000}, the -55 is number 6 and comes
    // while the row 1, 2 is still open. A section header is the section id, a lowest score from 0
    // to 100, and then 0.
    const std::pair<std::vector<std::int32_t>, const char*> cases[] = {
        {{}, "no sections"},
        {{2099, 90, 0, 2000}, "unknown section id 2099 at number 1"},
        {{2001, 101, 0, 2000}, "a section starts with its id, a lowest score of 0 to 100 and 0 at number 1"},
        {{2001, 90, 0, 1, 2, -55, 2000}, "a record whose last row has no end at number 6"},
        {{2001, 90, 0, 1, 2, 0, 2000}, "a record without its label at number 7"},
        {{2001, 90, 0, 1, 0, -300, 2000}, "label -300 is no character at number 6"},
        {{2001, 90, 0, 4000, 97, 0, -55, 2000}, "a row wider than 4096 pixels at number 7"},
        {{2001, 90, 0, 2000, 2001, 90, 0, 2000}, "section 2001 twice at number 5"},
    };
    for (const auto& [table, problem] : cases) EXPECT_EQ(GlyphTableProblem(table), problem);
    // The table returned by GlyphTable() passes, and an empty string means no problem.
    EXPECT_EQ(GlyphTableProblem(GlyphTable()), "");
}

// What the capture window and the capture tool save reads back as it was.
TEST_F(PicturePackTest, AWrittenPackReadsBackWhole) {
    PicturePack pack;
    DibImage anchor;
    ASSERT_TRUE(LoadEmbeddedPicture(kAnchor, anchor));
    // The picture is enlarged to its 150 % size, because the pack declares 150 and only pictures
    // of that size are accepted.
    anchor = ScaledUp(anchor, 150);  // a pack of 150 % holds pictures of that size
    RasterPut(anchor, 0, 0, Rgb(1, 2, 3));
    pack.pictures[kAnchor] = anchor;
    // Checksums are keyed by the positions of the two adjust dialogs.
    pack.checksums = {{kAdjustMinusPosition, 0x89ABCDEFu}, {kAdjustPlusPosition, 7u}};
    pack.glyphs = {2001, 90, 0, 1, 2, 1, 0, -55, 2000, 2002, 50, 0, 2000};
    pack.scalePercent = 150;
    // keep.txt must survive the write, which shows that writing leaves files it does not own in
    // place.
    Write("keep.txt", "a user's own file");
    std::string message;
    ASSERT_TRUE(WritePicturePack(pack, dir_.Path().string(), message)) << message;
    const PicturePack back = ReadPicturePack(dir_.Path().string());
    EXPECT_TRUE(back.problems.empty());
    ASSERT_EQ(back.pictures.size(), 1u);
    EXPECT_EQ(RasterGet(back.pictures.at(kAnchor), 0, 0), Rgb(1, 2, 3));
    EXPECT_EQ(RasterGet(back.pictures.at(kAnchor), 5, 5), RasterGet(anchor, 5, 5));
    EXPECT_EQ(back.checksums, pack.checksums);
    EXPECT_EQ(back.glyphs, pack.glyphs);
    EXPECT_EQ(back.scalePercent, 150);
    EXPECT_EQ(FileText(dir_.File("keep.txt")), "a user's own file");
    // A folder that does not exist makes the write fail, and the message names the path.
    EXPECT_FALSE(WritePicturePack(pack, dir_.File("no/such/folder"), message));
    EXPECT_NE(message.find("no/such/folder"), std::string::npos) << message;
}

// The scale a pack was taken at goes with its pictures, within what displays offer.
TEST_F(PicturePackTest, ThePacksScaleGoesWithItsPictures) {
    // 125 with a newline and 200 without one are both read as written. 99, 301 and an empty file
    // all fall back to 100.
    const std::pair<const char*, int> cases[] = {{"125\n", 125}, {"200", 200}, {"99", 100}, {"301", 100}, {"", 100}};
    for (const auto& [text, scale] : cases) {
        Write("scale.txt", text);
        // ShareReaderPack turns the parsed folder into a ReaderPack the way LoadPicturePack does,
        // without going through the ini.
        const ReaderPack pack = ShareReaderPack(ReadPicturePack(dir_.Path().string()));
        // The folder has no glyphs.txt, so the glyph pointer stays null.
        EXPECT_EQ(pack.glyphs, nullptr);
        EXPECT_EQ(PiecesOf(pack.pieces).ScalePercent(), scale) << text;
    }
}

// A pack's pictures are of the size its scale draws them: one of another
// scale is left out with its reason, whatever order the folder lists its files.
TEST_F(PicturePackTest, PicturesAreOfTheSizeThePacksScaleDrawsThem) {
    DibImage anchor;
    ASSERT_TRUE(LoadEmbeddedPicture(kAnchor, anchor));
    Write("scale.txt", "150\n");
    // The 150 % enlargement of the anchor has the size that scale draws, so it is accepted.
    Write("321.bmp", FileOf(ScaledUp(anchor, 150)));
    // This picture is at 100 % size in a pack that declares 150, so it must be rejected whichever
    // of the two files is read first.
    Write("322.bmp", ChangedPicture(322));  // of 100 %
    const PicturePack pack = ReadPicturePack(dir_.Path().string());
    EXPECT_EQ(pack.scalePercent, 150);
    ASSERT_EQ(pack.pictures.count(kAnchor), 1u);
    // The accepted width equals PageScale(150) applied to the embedded width.
    EXPECT_EQ(pack.pictures.at(kAnchor).Width(), PageScale(150)(anchor.Width()));
    EXPECT_EQ(pack.pictures.count(322), 0u);
    ASSERT_EQ(pack.problems.size(), 1u);
    EXPECT_NE(pack.problems[0].find("322.bmp: is "), std::string::npos) << pack.problems[0];
    EXPECT_NE(pack.problems[0].find(" at 150 %"), std::string::npos) << pack.problems[0];
}

// A pack is made by a user and may be shared: its table is hostile input.
TEST_F(PicturePackTest, GlyphTableTextIsReadWholeOrRefused) {
    std::vector<std::int32_t> table;
    // A number zero-padded past twelve characters is still one number.
    EXPECT_EQ(ReadGlyphTableText("2001, 90, 0,\n0000000000001,2,+1,0,-000000000000055,\n2000,", table), "");
    EXPECT_EQ(table, (std::vector<std::int32_t>{2001, 90, 0, 1, 2, 1, 0, -55, 2000}));
    // "2001, 90, 0, " is 13 bytes long, so byte 14 (counting from 1) is where the fourth number
    // starts. Each bad token is reported there.
    const std::pair<std::string, std::string> refused[] = {
        {"2001, 90, 0, 2147483648, 0, -55, 2000", "not a 32-bit number at byte 14"},
        {"2001, 90, 0, 99999999999999999999999, 0, -55, 2000", "not a 32-bit number at byte 14"},
        {"2001, 90, 0, 12x, 0, -55, 2000", "not a 32-bit number at byte 14"},
        {"2001, 90, 0, -, 0, -55, 2000", "not a 32-bit number at byte 14"},
    };
    // The cases cover one past the int32 maximum, a far longer overflow, digits followed by a
    // letter, and a lone minus sign.
    for (const auto& [text, problem] : refused) EXPECT_EQ(ReadGlyphTableText(text, table), problem) << text;
}

// Runs each within bounds that would add up past int when the reader builds
// a font's records: as wide a row, or as many rows, as a 3 MB file holds.
TEST_F(PicturePackTest, ARecordTooLargeToSumIsRefused) {
    std::vector<std::int32_t> wide = {2001, 90, 0};
    // The 400000 runs of 4096 are numbers 4 to 400003, the row's 0 is 400004, and the problem is
    // reported at 400005, the label after that row.
    for (int i = 0; i < 400000; ++i) wide.push_back(4096);
    wide.insert(wide.end(), {0, -55, 2000});
    EXPECT_EQ(GlyphTableProblem(wide), "a row wider than 4096 pixels at number 400005");
    std::vector<std::int32_t> tall = {2001, 90, 0};
    // Each row is the three numbers 0, 4096, 0, so the rows fill numbers 4 to 1200003 and the -55
    // label is number 1200004.
    for (int i = 0; i < 400000; ++i) tall.insert(tall.end(), {0, 4096, 0});
    tall.insert(tall.end(), {-55, 2000});
    EXPECT_EQ(GlyphTableProblem(tall), "a record of more than 4096 rows at number 1200004");
}

// The reader keeps the table it was given, whatever is loaded or reset after.
TEST_F(PicturePackTest, AReaderOwnsItsTableAcrossLoadsAndResets) {
    Write("glyphs.txt", "2001, 50, 0,\n1,3,1,0,-7,\n2000,\n");
    std::ofstream(dir_.File("Tarnlo.ini")) << "[PICTURES]\nPack=" << dir_.Path().string() << "\n";
    VirtualPlatform world;
    TextRecog recog(world.services);
    // The reader takes the shared glyph table from this first load, whose label is -7.
    recog.UseTable(LoadPicturePack(dir_.File("BridgeVesper.exe")).glyphs);
    Write("glyphs.txt", "2001, 50, 0,\n1,3,1,0,-9,\n2000,\n");
    // A second load sees the rewritten file with label -9. The reader must not pick this table up.
    EXPECT_EQ(*LoadPicturePack(dir_.File("BridgeVesper.exe")).glyphs, (std::vector<std::int32_t>{2001, 50, 0, 1, 3, 1, 0, -9, 2000}));
    ResetProcessState();
    // This selects section 2001 from the table the reader holds, and it runs after
    // ResetProcessState on purpose.
    recog.Configure(2001);
    DibImage glyph;
    glyph.Create(5, 1, 24, 0);
    RasterFill(glyph, 0, 0, 5, 1, Rgb(255, 255, 255));
    RasterFill(glyph, 1, 0, 4, 1, Rgb(0, 0, 0));  // runs 1, 3, 1
    // The expected result follows from the first table's -7 record, which shows the later load and
    // the reset did not replace the reader's table.
    EXPECT_EQ(recog.RecogniseGlyph(glyph, Rgb(255, 255, 255), false), '7');
}

}  // namespace
