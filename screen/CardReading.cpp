// Reading the cards: the trick on the table, the hand the user plays from
// (rows of upright cards in layout A, fans of rotated cards in layout B),
// and the deck of cards not yet seen.
#include <algorithm>
#include <optional>

#include "config/Settings.h"
#include "image/Painter.h"
#include "image/Raster.h"
#include "recog/GlyphTable.h"
#include "recog/TemplateMatch.h"
#include "recog/ColourSearch.h"
#include "recog/InkFilters.h"
#include "recog/PictureCuts.h"
#include "res/PictureIds.h"
#include "screen/GameLayout.h"
#include "screen/GameScreen.h"
#include "state/EngineState.h"
#include "state/StateString.h"


namespace {

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kFace = 0xFDFDFD;
constexpr ColorRef kGreen = 0x00FF00;

// A box's first glyph names what it shows: those after it are pieces of
// something else. 0 where the box shows no glyph.
char FirstGlyph(const std::vector<TextRecog::GlyphRead>& glyphs) { return glyphs.empty() ? 0 : glyphs.front().read; }

// A fan card's suit from its suit box, `right` that of the card to its
// right ('.' where not told): its sign where it shows one, else the suit to
// its right, as a covered sign's card is of it.
char SuitOfCard(char sign, char right) {
    if (NamesCharacter(sign)) return sign;
    if (sign == 0 || sign == kNoCharacter) return right;
    return IsSignOrNothing(sign) && SuitOfSignOrNothing(sign) == right ? right : '.';
}

// The box with blank columns added: a glyph is taken once a blank column
// follows it, and one that starts in the first column is passed over as the
// tail of another, yet off 100 % or in a wide face a glyph may fill its box
// to the edge.
DibImage WithBlankColumns(const DibImage& cut, ColorRef background, int before) {
    DibImage wider;
    wider.Create(cut.Width() + before + 1, cut.Height(), 24, 0);
    RasterFill(wider, 0, 0, wider.Width(), wider.Height(), background);
    RasterBlit(wider, before, 0, cut);
    return wider;
}

}  // namespace

std::vector<TextRecog::GlyphRead> GameScreen::ReadEachGlyph(int fontId, int place, const DibImage& cut, int x1, int y1,
                                                            int x2, int y2, ColorRef text, ColorRef background,
                                                            int tolerance) {
    const bool learning = static_cast<bool>(learner_);
    if (learning) {
        // A card is named by its read's first glyph; what follows it is a piece
        // of something else, not worth a label. A number or the trump sign is
        // all of its glyphs.
        const bool everyGlyph = fontId == FontId::Tokens || fontId == FontId::TrumpSignA;
        textRecog_.SetObserver([&, everyGlyph](const DibImage& glyph, ColorRef bg, int index, char read) {
            if (everyGlyph || index == 0) learner_(fontId, place, index, glyph, bg, read);
        });
    }
    textRecog_.Configure(fontId);
    std::vector<TextRecog::GlyphRead> read =
        textRecog_.ReadEachInBitmap(x1, y1, x2, y2, cut, text, background, learning, tolerance, 1, true);
    textRecog_.SetObserver(nullptr);
    return read;
}

// The glyph is read in the ink of its core alone: a black glyph's smoothed
// grey edges lie as near dark red as black, and read in both inks it came
// apart into fragments. Where smoothed edges count as ink the glyph is
// cleaned as a smoothed one: its foot may reach into the first row of the
// box below (a row of ink parted from the glyph by a blank one is left
// out), and its last column may fall on the box's own last one, or its
// first on the first one of a box at a card's edge (a blank column is
// added there, as a glyph touching the box's side is never read).
// Off 100 % every glyph is a smoothed one, and the box reaches a pixel
// further right.
char GameScreen::ReadGlyph(int fontId, int place, ElementRect box, std::initializer_list<ColorRef> colours,
                           ColorRef background, int tolerance, BoxLeft left) {
    static constexpr int kCoreInk = 64, kNeighbourRows = 2;
    const bool scaled = scale_.Percent() != 100;
    if (scaled) ++box.right;
    DibImage cut;
    capture_.CaptureRect(gameWindow_, box.left, box.top, box.right, box.bottom, cut);
    const std::optional<ColorRef> ink =
        DominantInk(cut, std::span<const ColorRef>(colours.begin(), colours.size()), std::min(tolerance, kCoreInk));
    if (!ink) return 0;
    if (scaled || tolerance > kCoreInk) {
        TwoColourFilter(cut, *ink, background, cut, tolerance);
        ClearDetachedEdgeRows(cut, *ink, background, kNeighbourRows);
        const int before = left == BoxLeft::CardEdge ? 1 : 0;
        cut = WithBlankColumns(cut, background, before);
        box.left -= before;
        ++box.right;
    }
    return FirstGlyph(ReadEachGlyph(fontId, place, cut, box.left, box.top, box.right, box.bottom, *ink, background, tolerance));
}

// A card stands at a corner mark: what it shows is a card, told or not.
bool GameScreen::ReadCornerCard(int place, Point mark, CCard& card) {
    static constexpr std::initializer_list<ColorRef> kInks = {0x0000FF, 0x0000CC, 0x000000};
    const ElementRect rank = scale_.Around(mark, layout::kCornerRank), suit = scale_.Around(mark, layout::kCornerSuit);
    // In the exact ink alone a thin face's ranks keep a pixel or two, the same for several.
    const int ink = scale_.Percent() == 100 ? PageScale::kQuarterInk : scale_.InkTolerance(1);
    const char r = ReadGlyph(FontId::RankA, place, rank, kInks, kWhite, ink, BoxLeft::CardEdge);
    const char s = ReadGlyph(FontId::SuitA, place, suit, kInks, kWhite, ink, BoxLeft::CardEdge);
    card = NamesCharacter(r) && NamesCharacter(s) ? CCard(r, s) : CCard();
    return card.IsValid();
}

// A found corner mark's centre as the layout counts from it: the page pixel
// in the middle of the mark. Off 100 % the middle of the mark's scaled
// picture is another screen pixel than that page pixel's.
Point GameScreen::MarkCentre(Point found, int pictureId) const {
    DibImage mark;
    if (scale_.Percent() == 100 || !PiecesOf(pieces_).Picture(pictureId, mark)) return found;
    const auto centre = [this](int middle, int size) {
        const int pageSize = (size * 100 + scale_.Percent() / 2) / scale_.Percent();
        return middle - size / 2 + scale_(pageSize / 2);
    };
    return Point{centre(found.x, mark.Width()), centre(found.y, mark.Height())};
}

bool GameScreen::FindPictureIn(const DibImage& area, int pictureId, Point& found, MatchTolerance tolerance) const {
    DibImage picture;
    return PiecesOf(pieces_).Picture(pictureId, picture) && MatchTemplate(area, picture, found, tolerance);
}

void GameScreen::ReadTableA() {
    game_.cards.TableUnread = false;
    for (int seat = 0; seat < 4; ++seat) {
        CCard& card = game_.cards.TableCards[seat];
        card.Clear();
        const ElementRect r = scale_.Around(anchor_, layout::kTableCardsA[seat]);
        DibImage area;
        capture_.CaptureRect(gameWindow_, r.left, r.top, r.right, r.bottom, area);
        Point p;
        if (FindPictureIn(area, picture::kCornerMarkWhite, p, scale_.PictureTolerance(0))) {
            const Point mark = MarkCentre(p, picture::kCornerMarkWhite);
            if (!ReadCornerCard(kTablePlace + seat, Point{r.left + mark.x, r.top + mark.y}, card)) game_.cards.TableUnread = true;
        }
    }
}

void GameScreen::ReadHandRow(const ElementRect& row) {
    game_.cards.HandCards = Hand{};
    game_.cards.HandUnread = false;
    DibImage area;
    capture_.CaptureRect(gameWindow_, row.left, row.top, row.right, row.bottom, area);
    const MatchTolerance tolerance = scale_.PictureTolerance(0);
    for (int slot = 0; slot < kHandSlots; ++slot) {
        Point p;
        const int id = FindPictureIn(area, picture::kCornerMarkWhite, p, tolerance)  ? picture::kCornerMarkWhite
                       : FindPictureIn(area, picture::kCornerMarkGrey, p, tolerance) ? picture::kCornerMarkGrey
                                                                                             : 0;
        if (id == 0) return;
        // Spoil the found mark in the capture so the next search finds the next card.
        FrameBox(area, p.x - 1, p.y - 1, p.x + 1, p.y + 1, kGreen);
        const Point centre = MarkCentre(p, id);
        const Point mark{row.left + centre.x, row.top + centre.y};
        if (!ReadCornerCard(slot, mark, game_.cards.HandCards[slot])) game_.cards.HandUnread = true;
        clickTargets_[slot] = scale_.ClickArea(mark, layout::kCornerSuit);
    }
}

void GameScreen::ReadTableB() {
    static constexpr std::initializer_list<ColorRef> kInks = {0x181818, 0x1919B9};
    // As a corner's: a thin face's ring keeps its smoothed pixels only at a quarter's ink.
    const int ink = scale_.Percent() == 100 ? PageScale::kQuarterInk : 25;
    game_.cards.TableUnread = false;
    for (int seat = 0; seat < 4; ++seat) {
        CCard& card = game_.cards.TableCards[seat];
        const ElementRect rank = scale_.Around(anchor_, layout::kTableCardsB[seat].rank);
        const ElementRect suit = scale_.Around(anchor_, layout::kTableCardsB[seat].suit);
        const char r = ReadGlyph(FontId::TableRankB, kTablePlace + seat, rank, kInks, kWhite, ink);
        const char s = ReadGlyph(FontId::TableSuitB, kTablePlace + seat, suit, kInks, kWhite, ink);
        card = NamesCharacter(r) && NamesCharacter(s) ? CCard(r, s) : CCard();
        // A seat whose boxes show glyphs holds a card, told or not.
        const bool shows = (r != 0 && r != kNoCharacter) || (s != 0 && s != kNoCharacter);
        if (shows && !card.IsValid()) game_.cards.TableUnread = true;
    }
}

void GameScreen::ReadHandFan(bool top) {
    const PageScale& s = scale_;
    FanPicture fan(top ? layout::kTopFan : layout::kBottomFan);
    FanMemory& memory = top ? fanMemories_.top : fanMemories_.bottom;
    for (int i = 0; i < kHandSlots; ++i) clickTargets_[i] = memory.targets[i];
    game_.cards.HandCards = Hand{};
    game_.cards.HandUnread = false;
    // Card faces white, everything else black; each card is then read from
    // its rank and suit boxes turned until the card stands upright.
    const ElementRect area = s.Around(anchor_, fan.geometry.area);
    capture_.CaptureRect(gameWindow_, area.left, area.top, area.right, area.bottom, fan.drawn);
    TwoColourFilter(fan.drawn, kFace, 0x000000, fan.picture, 95);
    // The suit of the sign read last from the right; none before the first
    // (the rightmost card shows its sign), nor after a sign not told.
    char suit = '.';
    int slot = kHandSlots - 1;
    // Learning is told each place's edge: where the rank is not learned yet,
    // it still says whether a card stands there.
    if (learner_) learnedFanEdges_.assign(layout::kFanPlaces, CardEdge::kUnsure);
    for (int k = 0; k < layout::kFanPlaces && slot >= 0; ++k) {
        const layout::FanPlace& place = fan.geometry.places[k];
        if (learner_) learnedFanEdges_[static_cast<std::size_t>(k)] = FanCardEdge(fan, k);
        const char read = FanRank(fan, k);
        // A rank told only as drawn whole holds where the edges may be trusted.
        const char rank = fan.readAsWhole[static_cast<std::size_t>(k)] && !FanEdgesAgree(fan) ? '.' : read;
        const bool card = rank != 0 && rank != kNoCharacter;
        // Learning sees every suit box at once, a card's or not: the ranks
        // it does not know yet are told later from what the game shows.
        if (!card && !learner_) continue;
        const Point box{s(place.a), s(place.b)};
        const ElementRect suitBox = s.Around(box, layout::kFanSuitLeft, 0, fan.geometry.suitRight, layout::kFanBoxHeight);
        char sign = ReadFanBox(k, fan.picture, place.angle, suitBox, FontId::FanSuit);
        if (!card || (rank == '.' && learner_)) continue;
        if (rank == '.') {
            // A card, or a place between cards that shows a drawing not
            // learned yet: the card's edge tells which, where the edges agree
            // with every rank told on this fan. Where they cannot tell, the
            // slots from here on cannot be told.
            const CardEdge edge = FanEdgesAgree(fan) ? FanCardEdge(fan, k) : CardEdge::kUnsure;
            if (edge == CardEdge::kAbsent) continue;
            if (edge == CardEdge::kUnsure) {
                game_.cards.HandUnread = true;
                return;
            }
        }
        // A sign or nothing beside a card of another suit: which it is, the
        // drawings of signs and of nothing tell, where they tell it apart.
        if (IsSignOrNothing(sign) && SuitOfSignOrNothing(sign) != suit) {
            textRecog_.ReadSignsOrNothing(false);
            const char alone = ReadFanBox(k, fan.picture, place.angle, suitBox, FontId::FanSuit);
            textRecog_.ReadSignsOrNothing(true);
            sign = alone == SuitOfSignOrNothing(sign) || alone == kNoCharacter ? alone : '.';
        }
        suit = SuitOfCard(sign, suit);
        // A card whose rank is not told keeps its slot, empty.
        const bool told = suit != '.' && rank != '.';
        game_.cards.HandCards[slot] = told ? CCard(rank, suit) : CCard();
        if (!told) game_.cards.HandUnread = true;
        const int x = place.clickX, y = place.clickY, reach = layout::kFanClickReach;
        clickTargets_[slot] = memory.targets[slot] = s.ClickArea(anchor_, x - reach, y - reach, x + reach, y + reach);
        --slot;
    }
}

char GameScreen::ReadFanRank(const FanPicture& fan, int position) {
    const layout::FanPlace& place = fan.geometry.places[position];
    const Point box{scale_(place.a), scale_(place.b)};
    return ReadFanBox(position, fan.picture, place.angle,
                      scale_.Around(box, 0, 0, fan.geometry.rankWidth, layout::kFanBoxHeight), FontId::FanRank);
}

// In play, a rank with no card at the place to its right is drawn whole,
// where the cards' edges tell it.
char GameScreen::FanRank(FanPicture& fan, int position) {
    const auto at = static_cast<std::size_t>(position);
    if (!fan.ranks[at]) {
        textRecog_.ReadWholeRanksWhere([&] {
            return !learner_ && (position == 0 || FanCardEdge(fan, position - 1) == CardEdge::kAbsent);
        });
        fan.ranks[at] = ReadFanRank(fan, position);
        fan.readAsWhole[at] = textRecog_.ReadAsWhole();
        textRecog_.ReadWholeRanksWhere(nullptr);
    }
    return *fan.ranks[at];
}

CardEdge GameScreen::FanCardEdge(FanPicture& fan, int position) const {
    std::optional<CardEdge>& edge = fan.edges[static_cast<std::size_t>(position)];
    if (!edge) {
        const layout::FanPlace& place = fan.geometry.places[position];
        edge = CardEdgeAt(fan.drawn, kFace, place.angle, scale_.Around(Point{scale_(place.a), scale_(place.b)}, layout::kFanEdgeBand));
    }
    return *edge;
}

// A game that draws its cards' edges otherwise, or not at all, must not
// have them tell a card from none: they are taken only where each place
// whose rank was told shows an edge and each place told to hold no card
// shows none.
bool GameScreen::FanEdgesAgree(FanPicture& fan) {
    if (!fan.edgesAgree) {
        fan.edgesAgree = true;
        for (int k = 0; k < layout::kFanPlaces && *fan.edgesAgree; ++k) {
            const char rank = FanRank(fan, k);
            if (rank == '.' || fan.readAsWhole[static_cast<std::size_t>(k)]) continue;
            const bool card = rank != 0 && rank != kNoCharacter;
            fan.edgesAgree = FanCardEdge(fan, k) == (card ? CardEdge::kShown : CardEdge::kAbsent);
        }
    }
    return *fan.edgesAgree;
}

// A box of the turned fan, framed so nothing outside it joins a glyph.
char GameScreen::ReadFanBox(int position, const DibImage& fan, float angle, const ElementRect& box, int fontId) {
    DibImage cut;
    RotateAndCrop(fan, angle, box.left, box.top, box.right, box.bottom, cut);
    FrameBox(cut, 0, 0, cut.Width(), cut.Height(), kGreen);
    return FirstGlyph(ReadEachGlyph(fontId, position, cut, box.left, box.top, box.right, box.bottom, 0x000000, kFace, 95));
}

void GameScreen::UpdateDeck() {
    int full = 0;
    for (const CCard& card : game_.cards.HandCards) full += card.IsValid();
    if (full == kHandSlots) {
        game_.cards.DeckCards = FullDeck();
        StartNewDeal(game_.engine);
    }
    // Half-read cards say nothing.
    for (auto* cards : {&game_.cards.HandCards[0], &game_.cards.TableCards[0]}) {
        const int n = cards == &game_.cards.HandCards[0] ? kHandSlots : kSeats;
        for (int i = 0; i < n; ++i) {
            if ((cards[i].rank == '.') != (cards[i].suit == '.')) cards[i].Clear();
        }
    }
    for (CCard& deck : game_.cards.DeckCards) {
        for (const CCard& seen : game_.cards.TableCards) {
            if (seen.IsValid() && deck.SameCard(seen)) deck.Clear();
        }
        if (!game_.settings.RemoveHand) continue;
        for (const CCard& held : game_.cards.HandCards) {
            if (held.IsValid() && deck.SameCard(held)) deck.Clear();
        }
    }
}

bool GameScreen::IsMatchWon() {
    Point p;
    const ElementRect r = scale_.Around(anchor_, layout::kMatchWon);
    return Search(picture::kMatchWon, 0, r, p);
}

namespace {

// Each unknown glyph of a read takes what another read of the same pixels,
// filtered otherwise, told over its columns alone: one glyph there, told,
// and over no other glyph of the first read.
void FillUnknown(std::vector<TextRecog::GlyphRead>& glyphs, const std::vector<TextRecog::GlyphRead>& other) {
    using GlyphRead = TextRecog::GlyphRead;
    const auto overlap = [](const GlyphRead& a, const GlyphRead& b) { return a.first <= b.last && b.first <= a.last; };
    for (GlyphRead& glyph : glyphs) {
        if (glyph.read != '.') continue;
        std::vector<const GlyphRead*> over;
        for (const GlyphRead& o : other)
            if (overlap(glyph, o)) over.push_back(&o);
        if (over.size() != 1 || over.front()->read == '.') continue;
        const auto covered =
            std::count_if(glyphs.begin(), glyphs.end(), [&](const GlyphRead& g) { return overlap(g, *over.front()); });
        if (covered == 1) glyph.read = over.front()->read;
    }
}

}  // namespace

// A number with a digit the reader could not tell is no number: without
// that digit it would be another one.
// A serif face may draw a digit's thin strokes lighter than the ink: read
// in the ink alone the digit comes apart, or shows a drawing of its own.
// Where counting the half-covered pixels as ink too joins pieces, that read
// holds, elsewhere the ink alone; a digit it cannot tell is taken from the
// other read where that tells it. Learning keeps to the first read.
int GameScreen::ReadTokensWon() {
    constexpr ColorRef kInk = 0x84F0FF;
    constexpr int kTolerance = 50;
    const ElementRect r = scale_.Around(anchor_, layout::kTokensWon);
    DibImage cut, inked, halfInked;
    capture_.CaptureRect(gameWindow_, r.left, r.top, r.right, r.bottom, cut);
    TwoColourFilter(cut, kInk, 0, inked, kTolerance);
    HalfInkFilter(cut, kInk, CommonestColour(cut), 0, halfInked, kTolerance);
    const bool joined = TextRecog::GlyphCount(halfInked, kInk) < TextRecog::GlyphCount(inked, kInk);
    const auto readIn = [&](const DibImage& filtered) {
        return ReadEachGlyph(FontId::Tokens, 0, filtered, r.left, r.top, r.right, r.bottom, kInk, 0, 0);
    };
    std::vector<TextRecog::GlyphRead> glyphs = readIn(joined ? halfInked : inked);
    if (!learner_) FillUnknown(glyphs, readIn(joined ? inked : halfInked));
    const std::string read = TextRecog::Joined(glyphs);
    return read.find('.') != std::string::npos ? -1 : TextRecog::ParseNumber(read);
}

void GameScreen::ReadCards(const std::string& state) {
    const bool topHand = IsFound(state, PosPartnerToPlay);
    if (game_.scan.PlusLayout) {
        ReadTableB();
        ReadHandFan(topHand);
    } else {
        ReadTableA();
        if (topHand) {
            ReadHandRow(scale_.Around(anchor_, layout::kTopHandRowA));
        } else {
            ReadHandRow(scale_.Around(anchor_, layout::kHandRowA));
        }
    }
    UpdateDeck();
}
