#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "recog/TextRecog.h"
#include "recog/WindowCapture.h"
#include "screen/AreaSearch.h"
#include "screen/FanEdges.h"
#include "screen/GameLayout.h"
#include "screen/PageScale.h"
#include "state/GameContext.h"

constexpr int kElementRects = 64;
// The parts of the window an unlocked search goes through in turn.
constexpr int kSearchPhases = 6;

// What a layout B fan remembers between scans: each slot's click target.
struct FanMemory {
    std::array<ElementRect, 13> targets{};
};

struct FanMemories {
    FanMemory bottom;
    FanMemory top;
};

// Told about every glyph while learning: the font, the place read (hand
// slot, fan position, or kTablePlace + seat), the glyph's order in that
// read, and what it was read as ('.' when unknown).
constexpr int kTablePlace = 100;
constexpr int kTrumpPlace = 200;  // the layout A trump sign, read as a glyph off 100 %
using GlyphLearner =
    std::function<void(int fontId, int place, int index, const DibImage& glyph, ColorRef background, char read)>;
// Told once a learning read of a screen is done: whether the bidding is on
// (a deal being dealt), whether the hand read was the partner's, the trump
// suit read ('Z' where no suit's sign was read), and the card edge beside
// each of a fan's places, by the places its glyphs were told with (none
// where no fan was read).
using ScreenLearned =
    std::function<void(bool bidding, bool partnersHand, char trump, const std::vector<CardEdge>& fanEdges)>;
// What a learning read takes: only drawings identical to one learned (a
// table labelled glyph by glyph), or all that reading in play reads, so
// that the user is asked only about drawings the reader cannot tell.
enum class LearningReads { kExactOnly, kAsInPlay };
// Every picture taken of the game window, with the display scale the game is drawn at.
using PictureWatcher = std::function<void(const DibImage& window, int scalePercent)>;

// The reader of the game: finds the browser window that shows the game and
// the game area in it, and reads the screen into the game's context: the
// scan's results and the card tables (a full hand starts a new deal in the
// engine's memory). What it remembers between scans, the area search and
// the fans, is its own.
class GameScreen {
public:
    GameScreen(const Platform& platform, GameContext& game);
    virtual ~GameScreen() = default;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // The program's own window, never taken for the game.
    void SetOwnWindow(WindowHandle window) { ownWindow_ = window; }

    bool FindGameWindow();
    // Top-level windows that may show the game, topmost first.
    std::vector<WindowHandle> CandidateWindows();
    bool LocateGameArea();
    void InitElementRects();

    // One picture of the game window read into the state string and the
    // values published beside it.
    std::string ScanScreen();
    // The number shown in a seat-number area; 0 without a game area.
    int ReadNumber(const ElementRect& area);

    // Card reading: the trick, the playable hand, and the deck bookkeeping.
    void ReadTableA();
    void ReadTableB();
    void ReadHandRow(const ElementRect& row);
    void ReadHandFan(bool top);
    void UpdateDeck();
    bool IsMatchWon();
    int ReadTokensWon();
    // Reads with learning on and reports every glyph; none by default.
    void SetGlyphLearner(GlyphLearner learner, ScreenLearned screenLearned = nullptr,
                         LearningReads reads = LearningReads::kExactOnly) {
        learner_ = std::move(learner);
        screenLearned_ = std::move(screenLearned);
        textRecog_.LearnFromExactReadsOnly(reads == LearningReads::kExactOnly);
    }
    // Shows each picture of the game window to `watcher`; none by default.
    void SetPictureWatcher(PictureWatcher watcher) { pictureWatcher_ = std::move(watcher); }
    // Another glyph table in place of the built-in one (learning starts empty).
    void UseGlyphTable(GlyphTableHandle table) { textRecog_.UseTable(std::move(table)); }
    // A user's pack in place of the embedded pieces: its pictures, checksums
    // and scale, and its glyph table (null handles: the embedded ones).
    void UsePack(ReaderPiecesHandle pieces, GlyphTableHandle glyphs);
    // The display scale the pictures in use were taken at.
    int PicturesScalePercent() const { return PiecesOf(pieces_).ScalePercent(); }

    bool IsPrimaryButtonDown(bool secondary = false);
    bool HasGameWindow() const { return gameWindow_ != 0; }
    bool HasGameArea() const { return gameWindow_ != 0 && anchor_.x != 0 && anchor_.y != 0; }
    bool IsGameWindowForeground();
    void BringGameWindowToFront();

    WindowHandle GameWindow() const { return gameWindow_; }
    Point Anchor() const { return anchor_; }
    // Where the scan looks for each element, placed around the anchor.
    const std::array<ElementRect, kElementRects>& SearchAreas() const { return searchAreas_; }
    // Where a click on each element goes: the box around a hit, else the
    // area searched.
    const std::array<ElementRect, kElementRects>& ClickTargets() const { return clickTargets_; }
    // Left, top, right and bottom seat-number areas.
    const std::array<ElementRect, 4>& SeatNumberAreas() const { return seatNumberAreas_; }
    // The display scale the reader reads at: that of the pictures in use.
    const PageScale& Scale() const { return scale_; }
    const AreaSearchState& AreaSearch() const { return areaSearch_; }
    // Every part of the window was searched, and the area is still not found.
    bool SearchedEverywhere() const { return areaSearch_.failedSearches >= kSearchPhases; }
    const GameContext& Game() const { return game_; }
    // Forgets the locked area, so the next search looks again; a phase
    // 1..6 given also says which part of the window was searched last.
    void UnlockArea(int lastPhase = 0) {
        areaSearch_.AreaLocked = false;
        if (lastPhase > 0) areaSearch_.AreaSearchPhase = lastPhase;
    }
    // The confirmed game window is searched for again, as after it was hidden.
    void ForgetGameWindow() { areaSearch_.RememberedGameWindow = 0; }
    // The last picture of the whole game window.
    const DibImage& WindowSnapshot() { return capture_.Snapshot(); }

private:
    // The scan's tests, each writing its position of the state string.
    // The first of the pictures found in the entry's area marks the position.
    bool TestTemplate(std::string& state, int position, int entry, int id, int tolerance);
    bool TestTemplate(std::string& state, int position, int entry, std::span<const int> ids, int tolerance);
    // The click target of an entry: a box around a hit.
    void NarrowTo(int entry, Point p, const Offsets& box);
    // An entry searched (and, unless a hit narrows it, clicked) in an area of its own.
    void SearchAt(int entry, const ElementRect& area);
    // The position is clicked within an entry's search area.
    void ClickWithin(int position, int entry);
    void ScanTrumpSuit();
    void ScanMainButton(std::string& state);
    void ScanKindMainButton(std::string& state);
    void ScanPlayButton(std::string& state, bool again);
    void FitPictureIn(int entry, int id);
    void ScanTurnMarkers(std::string& state, bool secondPass);
    void ScanBidding(std::string& state);
    void ScanDialogs(std::string& state);
    void ScanSeatNumbers();
    bool SeatDigitShape(int digit, DibImage& shape) const;
    bool FindDialogCorner(Point& corner);
    void ReadCards(const std::string& state);
    // The same glyph by glyph, over a picture cut to the rectangle.
    std::vector<TextRecog::GlyphRead> ReadEachGlyph(int fontId, int place, const DibImage& cut, int x1, int y1, int x2,
                                                    int y2, ColorRef text, ColorRef background, int tolerance);
    // Where a glyph box's left side lies: among other drawings, whose tails
    // may reach into it, or on a card's own edge, where any ink is the card's.
    enum class BoxLeft { AmongOthers, CardEdge };
    // A box's first glyph: 0 where it shows none, kNoCharacter for a drawing
    // known to show nothing, '.' for one not known.
    char ReadGlyph(int fontId, int place, ElementRect box, std::initializer_list<ColorRef> colours,
                   ColorRef background, int tolerance, BoxLeft left = BoxLeft::AmongOthers);
    // A card's corner read from its corner mark down; false when the card
    // there could not be read.
    bool ReadCornerCard(int place, Point mark, CCard& card);
    // The picture in use with this id found in `area` (its centre).
    bool FindPictureIn(const DibImage& area, int pictureId, Point& found, MatchTolerance tolerance) const;
    Point MarkCentre(Point found, int pictureId) const;
    // A turned fan box's first glyph, as ReadGlyph tells it.
    char ReadFanBox(int position, const DibImage& fan, float angle, const ElementRect& box, int fontId);
    // A fan as captured and in two colours, each position's rank and card
    // edge read at most once.
    struct FanPicture {
        explicit FanPicture(const layout::Fan& fan) : geometry(fan) {}
        const layout::Fan& geometry;
        DibImage drawn, picture;
        std::array<std::optional<char>, layout::kFanPlaces> ranks;
        std::array<bool, layout::kFanPlaces> readAsWhole{};  // told only as drawn whole
        std::array<std::optional<CardEdge>, layout::kFanPlaces> edges;
        std::optional<bool> edgesAgree;
    };
    char ReadFanRank(const FanPicture& fan, int position);
    char FanRank(FanPicture& fan, int position);
    CardEdge FanCardEdge(FanPicture& fan, int position) const;
    bool FanEdgesAgree(FanPicture& fan);

    WindowHandle TopLevelAncestor(WindowHandle window);
    void NoteWindow(const Rect& windowRect, std::uint32_t now);
    void ResetZoomIfOwed(std::uint32_t now);
    ElementRect PhaseRect(int width, int height) const;
    bool FindAnchor(const ElementRect& area, int width);
    bool LobbyBarColoursPass(Point p);
    bool Search(int id, int tolerance, const ElementRect& area, Point& found);

    const Platform& platform_;
    GameContext& game_;
    AreaSearchState areaSearch_;
    FanMemories fanMemories_;
    ReaderPiecesHandle pieces_;
    WindowCapture capture_;
    WindowHandle ownWindow_ = 0;
    WindowHandle gameWindow_ = 0;
    TextRecog textRecog_;
    Point anchor_;
    PageScale scale_;  // the pictures in use were taken at it
    std::array<ElementRect, kElementRects> searchAreas_{};
    std::array<ElementRect, kElementRects> clickTargets_{};
    std::array<ElementRect, 4> seatNumberAreas_{};
    std::string lastResult_;
    Point lastFound_;  // match point of the last template test that hit
    GlyphLearner learner_;
    ScreenLearned screenLearned_;
    std::vector<CardEdge> learnedFanEdges_;  // of the fan the learning read of this screen read
    PictureWatcher pictureWatcher_;
};
