#include "recog/TextRecog.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "image/Raster.h"
#include "recog/GlyphDump.h"
#include "recog/GlyphTable.h"
#include "recog/ColourSearch.h"
#include "recog/InkFilters.h"
#include "recog/PictureCuts.h"
#include "recog/RunList.h"

namespace {

// How far the best character's score must stand above any other's.
constexpr int kScoreMargin = 10;
// How far a drawing of nothing must stand above any character to be taken
// for one it is not: a card read as a place without one would move every
// card after it to the next slot.
constexpr int kNothingMargin = 25;
// The lowest score a drawing other than a record's own reads at, whatever
// its section takes: a section that takes any score reads a drawing the
// pack never learned as whatever it overlaps most.
constexpr int kLowestScore = 75;
constexpr std::string_view kSuitLetters = "CDHS";

bool ColumnHasInk(const DibImage& image, int x, int y1, int y2, ColorRef text) {
    for (int y = 0; y <= y2 - y1; ++y) {
        if (RasterGet(image, x, y) == text) return true;
    }
    return false;
}

// The last ink-free column before the next glyph from `start`, or -1.
int NextGlyphStart(const DibImage& image, int x1, int y1, int x2, int y2, int start, ColorRef text) {
    int x = std::max(start, 0);
    const int last = x2 - x1;
    while (x <= last && ColumnHasInk(image, x, y1, y2, text)) ++x;
    for (++x; x <= last; ++x) {
        if (ColumnHasInk(image, x, y1, y2, text)) return x - 1;
    }
    return -1;
}

// The first ink-free column from `start`, or -1.
int GlyphEnd(const DibImage& image, int x1, int y1, int x2, int y2, int start, ColorRef text) {
    for (int x = std::max(start, 0); x <= x2 - x1; ++x) {
        if (!ColumnHasInk(image, x, y1, y2, text)) return x;
    }
    return -1;
}

// The blank column before the next glyph from `start` and the first one
// after it; none when no glyph starts and ends in the rectangle.
std::optional<std::pair<int, int>> NextGlyphColumns(const DibImage& image, int x1, int y1, int x2, int y2, int start,
                                                    ColorRef text) {
    const int v = NextGlyphStart(image, x1, y1, x2, y2, start, text);
    const int e = v < 0 ? -1 : GlyphEnd(image, x1, y1, x2, y2, v + 1, text);
    if (v < 0 || e < 0) return std::nullopt;
    return std::pair{v, e};
}

}  // namespace

TextRecog::TextRecog(SystemServices& services) : services_(&services), table_(GlyphTable()) {}

TextRecog::TextRecog() : table_(GlyphTable()) {}

void TextRecog::Configure(int fontId) { fontId_ = fontId; }

int TextRecog::GlyphCount(const DibImage& filtered, ColorRef text) {
    const int x2 = filtered.Width() - 1, y2 = filtered.Height() - 1;
    int count = 0, start = 0;
    while (const auto columns = NextGlyphColumns(filtered, 0, 0, x2, y2, start, text)) {
        ++count;
        start = columns->second;
    }
    return count;
}

std::span<const std::int32_t> GlyphSection(std::span<const std::int32_t> table, int fontId) {
    std::size_t at = 0;
    while (at + 3 <= table.size()) {
        const auto end = std::find(table.begin() + static_cast<std::ptrdiff_t>(at) + 3, table.end(), kSectionEnd);
        const std::size_t stop = static_cast<std::size_t>(end - table.begin());
        if (table[at] == fontId) return table.subspan(at + 1, stop - at - 1);
        at = stop + 1;
    }
    return {};
}

void TextRecog::UseTable(GlyphTableHandle table) {
    owned_ = std::move(table);
    table_ = owned_ ? std::span<const std::int32_t>(*owned_) : GlyphTable();
    fonts_.clear();
}

const TextRecog::FontRecords& TextRecog::RecordsOf(int fontId) {
    auto it = fonts_.find(fontId);
    if (it != fonts_.end()) return it->second;
    // The font's section; an unknown font compares the whole table with no threshold.
    FontRecords font;
    std::span<const std::int32_t> records = table_;
    const auto section = GlyphSection(table_, fontId);
    if (!section.empty()) {
        font.minScore = section[0];
        records = section.subspan(2);
    }
    const std::size_t end = records.size();
    for (std::size_t i = 0; i < end;) {
        std::size_t label = i;
        while (label < end && records[label] >= 0) ++label;
        if (label >= end) break;
        RunRows rows = SplitRows(records.subspan(i, label - i + 1));
        const long ink = InkOf(rows);
        if (ink > 0) font.perfect.emplace(InkPlaces(rows), font.records.size());
        InkMasks masks = InkMasksOf(rows);
        font.records.push_back(Record{std::move(rows), std::move(masks), ink, LabelChar(records[label])});
        i = label + 1;
    }
    if (!section.empty()) {
        const std::string_view characters = CharactersOf(fontId);
        font.everyCharacter = std::all_of(characters.begin(), characters.end(), [&](char c) {
            return std::any_of(font.records.begin(), font.records.end(), [c](const Record& r) { return r.label == c; });
        });
    }
    return fonts_.emplace(fontId, std::move(font)).first->second;
}

char TextRecog::RecogniseGlyph(const DibImage& glyph, ColorRef background, bool learn) {
    const std::vector<std::int32_t> runs = RunList(glyph, background);
    const RunRows rows = SplitRows(runs);
    const long ink = InkOf(rows);
    const FontRecords& font = RecordsOf(fontId_);
    // The first record with the same ink scores 100, and nothing beats it.
    if (ink > 0) {
        const auto perfect = font.perfect.find(InkPlaces(rows));
        if (perfect != font.perfect.end() && Reads(font.records[perfect->second].label)) {
            return font.records[perfect->second].label;
        }
    }
    if (learn && learnExactOnly_) return '.';
    // A drawing of a character the font has no record of yet may score high
    // against a like one (a club against the spade, before any club): off
    // the exact score nothing is read until every character has one. A
    // fan's rank is read only within a pixel of its own label too, which
    // keeps a rank never learned apart (see RecogniseTurned).
    if (!font.everyCharacter && fontId_ != FontId::FanRank) return '.';
    // The best label, its score, and the best score of any other label.
    char answer = '.';
    int best = -1, rival = -1;
    const int minScore = std::max(font.minScore, kLowestScore);
    const int floor = minScore - kScoreMargin;
    for (const Record& record : font.records) {
        if (!Reads(record.label)) continue;
        // Records whose ink alone keeps them from changing either score are skipped.
        const int bound = ScoreBound(ink, record.ink);
        if (bound < floor || bound <= (record.label == answer ? best : rival)) continue;
        const int score = GlyphScore(rows, record.rows);
        if (record.label == answer) {
            best = std::max(best, score);
        } else if (score > best) {
            rival = best;
            best = score;
            answer = record.label;
        } else {
            rival = std::max(rival, score);
        }
    }
    // A drawing near two characters is one the table never learned: unknown, so
    // learning asks about it, rather than the nearer character.
    const int margin = answer == kNoCharacter ? kNothingMargin : kScoreMargin;
    const bool clear = best >= minScore && best - rival >= margin;
    // A fan's rank is read only where a score within a pixel agrees too, and
    // nothing only once every rank has a drawing (see RecogniseTurned).
    const bool nothing = clear && answer == kNoCharacter && font.everyCharacter;
    if (fontId_ == FontId::FanRank && !nothing) return RecogniseTurned(rows, minScore);
    if (clear) return answer;
    return fontId_ == FontId::FanSuit ? RecogniseTurnedSign(rows, minScore) : '.';
}

namespace {

// The best score of each label, and which label is first and by how much.
struct LabelScores {
    std::map<char, int> best;
    void Add(char label, int score) {
        int& b = best[label];
        b = std::max(b, score);
    }
    int Of(char label) const {
        const auto it = best.find(label);
        return it == best.end() ? -1 : it->second;
    }
    // The best score of any other label.
    int BestBut(char label) const {
        int other = -1;
        for (const auto& [l, score] : best)
            if (l != label) other = std::max(other, score);
        return other;
    }
    // The first label, its score and the next label's score.
    std::tuple<char, int, int> First() const {
        char first = '.';
        int top = -1, next = -1;
        for (const auto& [label, score] : best) {
            if (score > top) {
                next = top, top = score, first = label;
            } else {
                next = std::max(next, score);
            }
        }
        return {first, top, next};
    }
};

// How far a label read off the exact score stands clear of every other
// within a pixel.
constexpr int kNearMargin = 5;

// A turned glyph's best score of each label: exactly, within a pixel, and
// laid a pixel about.
struct TurnedScores {
    LabelScores exact, near, shifted;
    int NearMargin(char label) const { return near.Of(label) - near.BestBut(label); }
};

template <class Records, class Reads>
TurnedScores ScoreTurned(const RunRows& rows, const Records& records, Reads reads) {
    const InkMasks masks = InkMasksOf(rows);
    TurnedScores scores;
    for (const auto& record : records) {
        if (!reads(record.label)) continue;
        scores.exact.Add(record.label, GlyphScore(rows, record.rows));
        scores.near.Add(record.label, NearScore(masks, record.masks));
        scores.shifted.Add(record.label, ShiftedScore(masks, record.masks));
    }
    return scores;
}

// A stroke stepped aside at another angle lines up again once the drawing
// is laid a pixel about: the label whose drawing then scores as high as an
// exact read, clear of every other label, also within a pixel. Never
// nothing: a piece of a card is told from a card by the exact score alone.
char ReadShifted(const TurnedScores& scores, int minScore) {
    static constexpr int kShiftMargin = 5;
    const auto [label, top, next] = scores.shifted.First();
    const bool clear = top >= minScore && top - next >= kShiftMargin && scores.NearMargin(label) >= kNearMargin;
    return clear && (NamesCharacter(label) || IsSignOrNothing(label)) ? label : '.';
}

}  // namespace

// A fan card turned back upright to the nearest pixel draws a rank a pixel
// off here and there at each angle: a drawing learned at other places may
// miss the exact score yet lie within a pixel of it nearly everywhere, and
// one of another rank (a 6 and an 8) may share most of its ink, so that
// a rank never learned (an 8 at 150 %) scores high against a learned one.
// A rank is taken only where it is clear of every other label within a
// pixel too, and its exact score is high and clear, or else it reads laid
// a pixel about; a far clearer exact score may also take it where it is
// ahead within a pixel at all, or known to be whole. A drawing of a
// character not learned yet may lie nearer a piece of a card than any
// character (a bold 4 within a pixel of the blot of a suit sign that a
// place without a card shows), and taken for nothing it would lose its
// card: nothing is taken off the exact score only once every rank has a
// drawing, where it is far clearer than any of them and lies within a
// pixel of a drawing of nothing all but everywhere.
char TextRecog::RecogniseTurned(const RunRows& rows, int minScore) {
    static constexpr int kNearLowest = 95, kNearNothingMargin = 10, kWholeLowest = 95, kWholeMargin = 20;
    const FontRecords& font = RecordsOf(fontId_);
    const TurnedScores scores = ScoreTurned(rows, font.records, [this](char label) { return Reads(label); });
    const auto [label, top, next] = scores.exact.First();
    const int nearMargin = scores.NearMargin(label);
    if (label == kNoCharacter) {
        const bool clear = font.everyCharacter && top - next >= kNothingMargin && scores.near.Of(label) >= kNearLowest &&
                           nearMargin >= kNearNothingMargin;
        return clear ? kNoCharacter : '.';
    }
    const bool high = top >= minScore && top - next >= kScoreMargin;
    // A drawing that scores this near one learned, and this far above every
    // other label, is its rank once each rank has a drawing, where it lies
    // nearer that rank within a pixel too, if only just: small digits lie
    // within a pixel of each other nearly everywhere. Tied there, it is
    // taken only where it is known to be drawn whole: a covered drawing
    // may be a piece of another rank, drawn so covered never yet.
    const bool farClear = font.everyCharacter && top >= kWholeLowest && top - next >= kWholeMargin;
    if (NamesCharacter(label) && high && nearMargin >= kNearMargin) return label;
    if (NamesCharacter(label) && high && farClear && nearMargin > 0) return label;
    if (NamesCharacter(label) && high && farClear && wholeRanks_ && wholeRanks_()) {
        readAsWhole_ = true;
        return label;
    }
    return ReadShifted(scores, minScore);
}

// A fan's suit box not read exactly: a sign laid a pixel about, or else
// no sign at all.
char TextRecog::RecogniseTurnedSign(const RunRows& rows, int minScore) {
    const char sign = ReadShifted(
        ScoreTurned(rows, RecordsOf(fontId_).records, [this](char label) { return Reads(label); }), minScore);
    return sign != '.' ? sign : RecogniseNoSign(rows);
}

// A fan's suit box that shows a glyph far from every sign, once each
// suit's sign was learned, shows none: a piece of the card beside it.
char TextRecog::RecogniseNoSign(const RunRows& rows) {
    static constexpr int kFarFromEverySign = 50;
    const std::vector<Record>& records = RecordsOf(fontId_).records;
    const bool everySuit = std::all_of(kSuitLetters.begin(), kSuitLetters.end(), [&](char suit) {
        return std::any_of(records.begin(), records.end(), [suit](const Record& r) { return r.label == suit; });
    });
    if (!everySuit) return '.';
    const long ink = InkOf(rows);
    for (const Record& record : records) {
        if (NamesCharacter(record.label) && ScoreBound(ink, record.ink) >= kFarFromEverySign &&
            GlyphScore(rows, record.rows) >= kFarFromEverySign) {
            return '.';
        }
    }
    return kNoCharacter;
}

std::string TextRecog::ReadTextInBitmap(int x1, int y1, int x2, int y2, const DibImage& bitmap, ColorRef text,
                                        ColorRef background, bool learn, int tolerance, int restartOffset,
                                        bool trimRows) {
    return Joined(ReadEachInBitmap(x1, y1, x2, y2, bitmap, text, background, learn, tolerance, restartOffset, trimRows));
}

std::vector<TextRecog::GlyphRead> TextRecog::ReadEachInBitmap(int x1, int y1, int x2, int y2, const DibImage& bitmap,
                                                              ColorRef text, ColorRef background, bool learn,
                                                              int tolerance, int restartOffset, bool trimRows) {
    DibImage filtered;
    TwoColourFilter(bitmap, text, background, filtered, tolerance);
    return ReadFiltered(x1, y1, x2, y2, filtered, text, background, learn, restartOffset, trimRows);
}

std::string TextRecog::Joined(const std::vector<GlyphRead>& glyphs) {
    std::string text;
    for (const GlyphRead& glyph : glyphs) text += glyph.read;
    return text;
}

std::vector<TextRecog::GlyphRead> TextRecog::ReadFiltered(int x1, int y1, int x2, int y2, const DibImage& filtered,
                                                          ColorRef text, ColorRef background, bool learn,
                                                          int restartOffset, bool trimRows) {
    std::vector<GlyphRead> result;
    int start = 0;
    // Each glyph moves the start on by at least one column, so this ends.
    while (start <= x2 - x1) {
        const auto columns = NextGlyphColumns(filtered, x1, y1, x2, y2, start, text);
        if (!columns) break;
        const auto [v, e] = *columns;
        int top = 0, bottom = y2 - y1;
        Point found;
        if (trimRows && FindColourInBitmap(filtered, text, found, v, 0, e, y2 - y1, ScanMode::First, ScanOrder::Forward, false)) {
            top = found.y;
            FindColourInBitmap(filtered, text, found, v, 0, e, y2 - y1, ScanMode::First, ScanOrder::Backward, false);
            bottom = found.y;
        }
        DibImage glyph;
        CropBitmap(filtered, v, top, e, bottom, glyph);
        const char c = RecogniseGlyph(glyph, background, learn);
        if (c == '.' && learn && services_) dump_.Save(glyph, background, services_->GetModuleFileNameA());
        if (learn && observer_) observer_(glyph, background, static_cast<int>(result.size()), c);
        result.push_back(GlyphRead{v, e, c});
        start = std::max(e + restartOffset - 1, start + 1);
    }
    return result;
}

int TextRecog::ParseNumber(const std::string& text) {
    int value = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    }
    return !text.empty() && text[0] == '-' ? -value : value;
}
