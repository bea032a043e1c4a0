/*
 * Reads, checks and writes table looks kept as folders, and builds look 1 from embedded pictures
 * and the block type face. ReadTableLook resets the look, reads a base look first when look.txt
 * has a "like" line, applies this folder's colour and font lines over it, reads picture and glyph
 * files only when there is no base, and ends with LookProblem. Read errors pile up as "file:
 * reason" lines so one read reports every bad line and missing file, while LookProblem stops at
 * the first fault. Writing mirrors this: a full look writes every colour and file, a like look
 * only look.txt.
 */
#include "sim/TableLook.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>

#include "image/Raster.h"
#include "res/PictureTable.h"
#include "res/ReaderPictures.h"

namespace {

// Only pure black counts as ink in GlyphInk, DrawGlyph and the shape check, and the shape check
// rejects any pixel that is neither of these two colours.
constexpr ColorRef kInk = Rgb(0, 0, 0);
constexpr ColorRef kPaper = Rgb(255, 255, 255);

// Indexed by GlyphPlace; each name is both the glyph folder's name and the place word of a font
// line.
constexpr const char* kPlaceNames[kGlyphPlaces] = {"corner-rank", "corner-suit", "fan-rank", "fan-suit",
                                                   "box-rank",    "box-suit",    "tokens"};

// The largest glyph each place has room for: what the reader cuts there.
constexpr int kLargest[kGlyphPlaces][2] = {{9, 11}, {9, 9}, {18, 18}, {18, 18}, {26, 22}, {18, 18}, {13, 16}};

// Indexed by LookColour; each name is the first word of its colour line, and kFirstColours lists
// look 1's values in the same order.
constexpr const char* kColourNames[kLookColours] = {
    "felt", "lobby", "browser-bar", "browser-field", "browser-text", "lobby-button", "continue-text",
    "level-legal", "level-legal-text", "level-illegal", "level-illegal-text", "pass-face", "pass-text",
    "results-box", "seat-box", "trump-box", "trump-no-trump", "card-edge",
    "dialog-face", "dialog-frame", "dialog-title-text", "adjust-minus", "adjust-plus", "adjust-text",
};

constexpr ColorRef kFirstColours[kLookColours] = {
    Rgb(20, 110, 50),   Rgb(230, 236, 246), Rgb(222, 225, 230), Rgb(255, 255, 255), Rgb(90, 90, 90),
    Rgb(255, 210, 80),  Rgb(250, 240, 200), Rgb(250, 200, 150), Rgb(120, 60, 0),    Rgb(170, 170, 170),
    Rgb(110, 110, 110), Rgb(250, 240, 210), Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(235, 235, 235),
    Rgb(255, 255, 255), Rgb(30, 60, 200),   Rgb(128, 128, 128), Rgb(212, 208, 200), Rgb(64, 64, 64),
    Rgb(255, 255, 255), Rgb(180, 40, 40),   Rgb(40, 140, 40),   Rgb(255, 255, 255),
};

DibImage Paper(int width, int height) {
    DibImage image;
    image.Create(width, height, 24, 0);
    FillBox(image, 0, 0, width, height, kPaper);
    return image;
}

// A 5 x 7 letter (the ten 7 x 7) in cells of `scale` pixels.
DibImage RankImage(const TypeFace& face, char rank, int scale) {
    // The ten comes from the face's 7 x 7 grid, each '#' a scale-sized square, so at scale 2 it is
    // 14 x 14.
    if (rank == 'T') {
        DibImage image = Paper(7 * scale, 7 * scale);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col)
                if (face.ten[row][col] == '#') FillBox(image, col * scale, row * scale, (col + 1) * scale, (row + 1) * scale, kInk);
        return image;
    }
    // Any other character, digits included, is drawn once at 5 x 7 and then enlarged: each black
    // pixel becomes a scale x scale block, so at scale 2 it is 10 x 14.
    DibImage letter = Paper(5, 7);
    DrawLabel(letter, 0, 0, std::string(1, rank), kInk, face);
    DibImage image = Paper(5 * scale, 7 * scale);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (RasterGet(letter, col, row) == kInk) FillBox(image, col * scale, row * scale, (col + 1) * scale, (row + 1) * scale, kInk);
    return image;
}

DibImage SuitImage(const TypeFace& face, char suit, int scale) {
    DibImage image = Paper(kSuitCells * scale, kSuitCells * scale);
    DrawSuit(image, 0, 0, suit, scale, kInk, face);
    return image;
}

// The reader cuts a glyph at blank columns: it must be one run of inked ones.
std::string GlyphShapeProblem(const DibImage& glyph, GlyphPlace place) {
    // Size is checked first, so an oversized glyph is reported by its size even if its pixels are
    // also wrong.
    const int p = static_cast<int>(place);
    if (glyph.Width() > kLargest[p][0] || glyph.Height() > kLargest[p][1]) {
        return "is " + std::to_string(glyph.Width()) + "x" + std::to_string(glyph.Height()) + ", this place holds at most " +
               std::to_string(kLargest[p][0]) + "x" + std::to_string(kLargest[p][1]);
    }
    // Columns are scanned left to right, keeping the first and last inked column; ink in columns
    // 0, 1 and 3 fails at column 3, where last is 1 and below 3 - 1, while two inked pixels in one
    // column pass because last then equals x.
    int first = -1, last = -1;
    for (int x = 0; x < glyph.Width(); ++x) {
        for (int y = 0; y < glyph.Height(); ++y) {
            const ColorRef c = RasterGet(glyph, x, y);
            if (c != kInk && c != kPaper) return "has a pixel neither black nor white at " + std::to_string(x) + "," + std::to_string(y);
            if (c != kInk) continue;
            if (first < 0) first = x;
            if (last >= 0 && last < x - 1) return "a blank column splits it in two";
            last = x;
        }
    }
    return first < 0 ? "has no ink" : "";
}

// Layout A's trump sign makes up a fixed pixel count with a rule under the suit.
std::string TrumpSignProblem(const TableLook& look) {
    // Each suit's corner glyph needs at most the listed ink and at most 40 less: 30 ink pixels for
    // clubs passes (56 - 30 = 26), 10 fails (46), 60 fails for being over 56.
    static constexpr std::pair<char, int> kCounts[] = {{'C', 56}, {'D', 61}, {'H', 74}, {'S', 67}};
    for (const auto& [suit, count] : kCounts) {
        const int ink = GlyphInk(look.Glyph(GlyphPlace::kCornerSuit, suit));
        if (ink > count || count - ink > 40) {
            return std::string("glyphs/corner-suit/") + suit + ".bmp: " + std::to_string(ink) +
                   " ink pixels; the trump sign shows " + std::to_string(count) + " with a rule of at most 40";
        }
    }
    return "";
}

bool ReadBmp(const std::filesystem::path& path, DibImage& image, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = "missing";
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The whole file is read into memory and decoded in one call; on failure only `problem` is set
    // and the caller goes on.
    if (!DecodeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image)) {
        problem = "not an uncompressed 24-bit BMP, or cut short";
        return false;
    }
    return true;
}

// "font <place> "<family>" bold|normal <pixels>": the family quoted, as
// families have spaces.
void ReadFont(const std::string& line, const std::string& where, TableLook& look, std::vector<std::string>& problems) {
    // The raw line is parsed again from its start, so "font" lands in `word` and is not checked
    // again; a family cannot contain '#', as everything from it on is dropped.
    std::istringstream fields(line.substr(0, line.find('#')));
    std::string word, place, weight, rest;
    LookFont font;
    // std::quoted reads a quoted family whole, spaces included; an unquoted one is read as a
    // single word.
    fields >> word >> place >> std::quoted(font.family) >> weight >> font.pixels;
    int p = 0;
    while (p < kGlyphPlaces && place != kPlaceNames[p]) ++p;
    // Only the first failure is reported, in this order: unknown place; then a field that failed
    // to read, words left over, an empty family, a weight other than bold or normal, or pixels
    // outside 4 to 96; then quote or markup characters in the family.
    if (p == kGlyphPlaces) {
        problems.push_back(where + ": no glyph place is called \"" + place + "\"");
    } else if (!fields || (fields >> rest) || font.family.empty() || (weight != "bold" && weight != "normal") ||
               font.pixels < 4 || font.pixels > 96) {
        problems.push_back(where + ": not \"font " + place + " \"family\" bold|normal pixels\" with 4 to 96 pixels");
    } else if (font.family.find_first_of("\"'\\<>;{}") != std::string::npos) {
        problems.push_back(where + ": a font family is plain text, without quotes or markup");
    } else {
        // Only a line passing every check is stored, and a later valid line for the same place
        // replaces an earlier one.
        font.bold = weight == "bold";
        look.fonts[p] = font;
    }
}

std::string CharFileName(char c) { return std::string(1, c) + ".bmp"; }

// The lines of look.txt, each split off its comment, with its number.
template <typename Each>
bool ForEachLine(const std::filesystem::path& path, Each each) {
    std::ifstream in(path);
    // False only when the file cannot be opened; an empty file reads successfully with no calls.
    if (!in) return false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // A line that has no word once its comment is cut (blank or comment only) is skipped, but
        // still counts toward the line number given in the label.
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string word;
        if (fields >> word) each(word, fields, line, "look.txt: line " + std::to_string(number));
    }
    return true;
}

// "like <look>": the look this one starts from; empty when it names none.
std::string LikeOf(const std::filesystem::path& path) {
    std::string like;
    ForEachLine(path, [&](const std::string& word, std::istringstream& fields, const std::string&, const std::string&) {
        // If there are several like lines, the last one counts; a missing look.txt gives empty, a
        // look with no base.
        if (word == "like") fields >> like;
    });
    return like;
}

// Colour and font lines; every colour must be given unless the look starts from another.
bool ReadColours(const std::filesystem::path& path, TableLook& look, bool everyColour, std::vector<std::string>& problems) {
    std::array<bool, kLookColours> given{};
    const bool read = ForEachLine(path, [&](const std::string& name, std::istringstream& fields, const std::string& line,
                                            const std::string& where) {
        if (name == "like") return;
        if (name == "font") {
            // ReadFont gets the raw line, not `fields`, because it parses the line itself.
            ReadFont(line, where, look, problems);
            return;
        }
        std::string rest;
        int r = -1, g = -1, b = -1;
        int i = 0;
        while (i < kLookColours && name != kColourNames[i]) ++i;
        if (i == kLookColours) {
            problems.push_back(where + ": no colour is called \"" + name + "\"");
        } else if (!(fields >> r >> g >> b) || (fields >> rest) || r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255) {
            problems.push_back(where + ": not \"" + name + " red green blue\" with values 0 to 255");
        } else {
            look.colours[i] = Rgb(r, g, b);
            given[i] = true;
        }
    });
    // ReadTableLook ignores this result; the pushed problem is what makes the read fail.
    if (!read) {
        problems.push_back("look.txt: missing");
        return false;
    }
    // Only a look without a base must list every colour; a like look keeps the base's value for
    // any colour it leaves out.
    for (int i = 0; i < kLookColours && everyColour; ++i) {
        if (!given[i]) problems.push_back(std::string("look.txt: no colour \"") + kColourNames[i] + "\"");
    }
    return true;
}

// The look a "like" line names: a folder beside this one, itself a whole look.
bool ReadLikeLook(const std::filesystem::path& root, const std::string& like, TableLook& look, std::vector<std::string>& problems) {
    // A name with a slash or backslash, or . or .., could reach outside the sibling folders, so
    // only a bare folder name is accepted.
    if (like.find_first_of("/\\") != std::string::npos || like == "." || like == "..") {
        problems.push_back("look.txt: \"like " + like + "\" names a folder beside this one by its name alone");
        return false;
    }
    // ReadTableLook has stripped any trailing separator, so parent_path is the folder holding this
    // look: looks/blue with "like red" reads looks/red.
    const std::filesystem::path base = root.parent_path() / like;
    // Only one level of like is allowed, which also stops the recursive read below from following
    // another like line.
    if (!LikeOf(base / "look.txt").empty()) {
        problems.push_back("look.txt: look " + like + " is itself like another: name that one");
        return false;
    }
    // A separate list is used because ReadTableLook clears the list it is given; its lines are
    // then copied over, prefixed with the base's name.
    std::vector<std::string> found;
    if (ReadTableLook(base.string(), look, found)) return true;
    for (const std::string& problem : found) problems.push_back("like " + like + ": " + problem);
    return false;
}

// The pictures and glyphs of a whole look, from their files.
void ReadArt(const std::filesystem::path& root, TableLook& look, std::vector<std::string>& problems) {
    std::string problem;
    // Every picture id and every character of every place is read, and each failure is recorded
    // while the loops go on, so one read names all bad files; `problem` is read only after ReadBmp
    // has failed and set it.
    for (const LookPictureSize& size : LookPictureSizes()) {
        const std::string name = "pictures/" + std::to_string(size.id) + ".bmp";
        if (!ReadBmp(root / name, look.pictures[size.id], problem)) problems.push_back(name + ": " + problem);
    }
    for (int p = 0; p < kGlyphPlaces; ++p) {
        for (char c : GlyphCharacters(static_cast<GlyphPlace>(p))) {
            const std::string name = std::string("glyphs/") + kPlaceNames[p] + "/" + CharFileName(c);
            if (!ReadBmp(root / name, look.glyphs[p][c], problem)) problems.push_back(name + ": " + problem);
        }
    }
}

// look.txt; a look like `base` gives only the colours it changes.
bool WriteLookText(const std::filesystem::path& root, const TableLook& look, const TableLook* base, const std::string& like,
                   std::string& problem) {
    std::ofstream text(root / "look.txt", std::ios::binary | std::ios::trunc);
    if (base) {
        // The like line comes first, so LikeOf finds the base when the file is read back.
        text << "# Look " << like << " with other colours or fonts.\nlike " << like << '\n';
    } else {
        text << "# The practice table's colours: name, red, green, blue.\n";
    }
    for (int i = 0; i < kLookColours; ++i) {
        const ColorRef c = look.colours[i];
        // Against a base, only colours that differ are written; reading back takes the rest from
        // the base.
        if (base && base->colours[i] == c) continue;
        text << kColourNames[i] << ' ' << RedOf(c) << ' ' << GreenOf(c) << ' ' << BlueOf(c) << '\n';
    }
    for (int p = 0; p < kGlyphPlaces; ++p) {
        // A font is written whenever it is set, even if it equals the base's; unset places get no
        // line.
        if (!look.fonts[p]) continue;
        const LookFont& font = *look.fonts[p];
        text << "font " << kPlaceNames[p] << ' ' << std::quoted(font.family) << ' ' << (font.bold ? "bold" : "normal")
             << ' ' << font.pixels << '\n';
    }
    // Closing flushes, so the stream state checked next covers failures to open, to write and to
    // flush.
    text.close();
    if (text) return true;
    problem = "cannot write " + (root / "look.txt").string();
    return false;
}

}  // namespace

const std::string& GlyphCharacters(GlyphPlace place) {
    // The default case gives ranks to corner-rank, fan-rank and box-rank; digits belong to the
    // tokens alone.
    static const std::string kRanks = "23456789TJQKA", kSuits = "CDHS", kDigits = "0123456789";
    switch (place) {
        case GlyphPlace::kCornerSuit:
        case GlyphPlace::kFanSuit:
        case GlyphPlace::kBoxSuit: return kSuits;
        case GlyphPlace::kTokens: return kDigits;
        default: return kRanks;
    }
}

const char* GlyphPlaceName(GlyphPlace place) { return kPlaceNames[static_cast<int>(place)]; }
const char* LookColourName(LookColour colour) { return kColourNames[static_cast<int>(colour)]; }

const std::vector<LookPictureSize>& LookPictureSizes() {
    static const std::vector<LookPictureSize> sizes = [] {
        std::vector<LookPictureSize> list;
        for (const ReaderPicture& p : ReaderPictures()) list.push_back({p.id, p.width, p.height});
        return list;
    }();
    return sizes;
}

int GlyphInk(const DibImage& glyph) {
    int ink = 0;
    for (int y = 0; y < glyph.Height(); ++y)
        for (int x = 0; x < glyph.Width(); ++x) ink += RasterGet(glyph, x, y) == kInk;
    return ink;
}

// Only black pixels are written, in `ink`; white ones leave the image as it was, so the glyph lies
// over what is already there.
void DrawGlyph(DibImage& image, int x, int y, const DibImage& glyph, ColorRef ink) {
    for (int row = 0; row < glyph.Height(); ++row)
        for (int col = 0; col < glyph.Width(); ++col)
            if (RasterGet(glyph, col, row) == kInk) RasterPut(image, x + col, y + row, ink);
}

std::array<std::map<char, DibImage>, kGlyphPlaces> TypeFaceGlyphs(const TypeFace& face) {
    std::array<std::map<char, DibImage>, kGlyphPlaces> glyphs;
    for (int p = 0; p < kGlyphPlaces; ++p) {
        const auto place = static_cast<GlyphPlace>(p);
        // Suit places get suit drawings; every other place, the tokens included, goes through
        // RankImage.
        const bool suit = place == GlyphPlace::kCornerSuit || place == GlyphPlace::kFanSuit || place == GlyphPlace::kBoxSuit;
        // Scale 1 at the two corner places and 2 elsewhere: a corner rank is 5 x 7 and a fan rank
        // 10 x 14, inside the 9 x 11 and 18 x 18 limits.
        const int scale = place == GlyphPlace::kCornerRank || place == GlyphPlace::kCornerSuit ? 1 : 2;
        for (char c : GlyphCharacters(place)) glyphs[p][c] = suit ? SuitImage(face, c, scale) : RankImage(face, c, scale);
    }
    return glyphs;
}

const TableLook& FirstLook() {
    static const TableLook look = [] {
        TableLook first;
        // Built once, on the first call: each id from LookPictureSizes is loaded from the embedded
        // pictures, glyphs come from the block face, and no font is set.
        for (const LookPictureSize& size : LookPictureSizes()) LoadEmbeddedPicture(size.id, first.pictures[size.id]);
        first.glyphs = TypeFaceGlyphs(BlockTypeFace());
        std::copy(std::begin(kFirstColours), std::end(kFirstColours), first.colours.begin());
        return first;
    }();
    return look;
}

// Checks pictures in LookPictureSizes order, then each place's glyphs, then the trump sign,
// returning the first fault; a picture must match its id's size exactly.
std::string LookProblem(const TableLook& look) {
    for (const LookPictureSize& size : LookPictureSizes()) {
        const std::string file = "pictures/" + std::to_string(size.id) + ".bmp: ";
        const auto found = look.pictures.find(size.id);
        if (found == look.pictures.end()) return file + "missing";
        if (found->second.Width() != size.width || found->second.Height() != size.height) {
            return file + "is " + std::to_string(found->second.Width()) + "x" + std::to_string(found->second.Height()) +
                   ", this id's picture is " + std::to_string(size.width) + "x" + std::to_string(size.height);
        }
    }
    for (int p = 0; p < kGlyphPlaces; ++p) {
        const auto place = static_cast<GlyphPlace>(p);
        for (char c : GlyphCharacters(place)) {
            const std::string file = std::string("glyphs/") + kPlaceNames[p] + "/" + CharFileName(c) + ": ";
            const auto found = look.glyphs[p].find(c);
            if (found == look.glyphs[p].end()) return file + "missing";
            if (const std::string problem = GlyphShapeProblem(found->second, place); !problem.empty()) return file + problem;
        }
    }
    // This runs last because it looks glyphs up with map::at, which would throw on a corner-suit
    // glyph that the checks above have not yet confirmed is there.
    return TrumpSignProblem(look);
}

bool ReadTableLook(const std::string& folder, TableLook& look, std::vector<std::string>& problems) {
    // Normalising and then dropping an empty file name turns looks/blue/ into looks/blue, so
    // ReadLikeLook's parent_path reaches the folder that holds the look.
    std::filesystem::path root = std::filesystem::path(folder).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();
    problems.clear();
    if (!std::filesystem::is_directory(root)) {
        problems.push_back(folder + ": no such folder");
        return false;
    }
    look = TableLook{};
    const std::string like = LikeOf(root / "look.txt");
    // The base, pictures, glyphs, colours and fonts, is read into `look` first so that this
    // folder's lines then change it; a base that fails stops the read.
    if (!like.empty() && !ReadLikeLook(root, like, look, problems)) return false;
    ReadColours(root / "look.txt", look, like.empty(), problems);
    // A like look has no art of its own and keeps the base's pictures and glyphs.
    if (like.empty()) ReadArt(root, look, problems);
    // LookProblem runs only after a read with no problems and adds at most one line.
    if (problems.empty()) {
        if (const std::string fault = LookProblem(look); !fault.empty()) problems.push_back(fault);
    }
    return problems.empty();
}

bool WriteTableLook(const std::string& folder, const TableLook& look, std::string& problem) {
    const std::filesystem::path root(folder);
    std::error_code error;
    // Directory errors go into `error` and are not checked; a folder that could not be made shows
    // up as a failed write below.
    for (int p = 0; p < kGlyphPlaces; ++p) std::filesystem::create_directories(root / "glyphs" / kPlaceNames[p], error);
    std::filesystem::create_directories(root / "pictures", error);
    if (!WriteLookText(root, look, nullptr, "", problem)) return false;
    const auto save = [&](const DibImage& image, const std::filesystem::path& path) {
        DibImage copy(image);
        if (copy.SaveToFile(path.string().c_str(), DibImage::kTypeBmp)) return true;
        problem = "cannot write " + path.string();
        return false;
    };
    // Every picture and glyph the look holds is written, stopping at the first failed save; files
    // already written stay on disk.
    for (const auto& [id, picture] : look.pictures) {
        if (!save(picture, root / "pictures" / (std::to_string(id) + ".bmp"))) return false;
    }
    for (int p = 0; p < kGlyphPlaces; ++p) {
        for (const auto& [c, glyph] : look.glyphs[p]) {
            if (!save(glyph, root / "glyphs" / kPlaceNames[p] / CharFileName(c))) return false;
        }
    }
    return true;
}

bool WriteLikeLook(const std::string& folder, const std::string& like, const TableLook& base, const TableLook& look,
                   std::string& problem) {
    const std::filesystem::path root(folder);
    std::error_code error;
    std::filesystem::create_directories(root, error);
    // Only look.txt is written; its pictures and glyphs come from the folder named `like`, which a
    // later read looks for beside `folder`, and nothing here checks that it is there.
    return WriteLookText(root, look, &base, like, problem);
}
