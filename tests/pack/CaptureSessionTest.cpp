#include "pack/CaptureSession.h"
#include "pack/PieceWatch.h"

#include <gtest/gtest.h>

#include <map>

#include "image/Painter.h"
#include "image/Raster.h"
#include "res/PictureIds.h"
#include "res/PictureTable.h"
#include "screen/PageScale.h"

namespace {

// A game window picture with the first missing piece that locates no
// screen at (40, 30), that piece chosen.
struct Fixture {
    CaptureSession session;
    DibImage piece;
    Fixture() {
        DibImage screen;
        screen.Create(200, 150, 24, 0);
        FillBox(screen, 0, 0, 200, 150, Rgb(20, 110, 50));
        const std::vector<std::size_t> missing = session.Capture().Missing();
        const auto plain = std::find_if(missing.begin(), missing.end(), [&](std::size_t i) {
            const std::vector<PiecePlace> places = PlacesOf(session.Capture().Pieces()[i]);
            return std::none_of(places.begin(), places.end(), [](const PiecePlace& p) { return p.anchor; });
        });
        EXPECT_TRUE(LoadEmbeddedPicture(session.Capture().Pieces()[*plain].id, piece));
        RasterBlit(screen, 40, 30, piece);
        session.SetScreen(std::move(screen));
        session.Select(*plain);
    }
};

TEST(CaptureSessionTest, ClickNudgeAndTakeCutsThePieceAndMovesOn) {
    Fixture f;
    const std::size_t first = *f.session.Current();
    EXPECT_NE(f.session.Prompt().find(f.session.Capture().Pieces()[first].role), std::string::npos);
    std::string message;
    ASSERT_TRUE(f.session.PlaceAt(Point{41, 29}, message)) << message;
    ASSERT_TRUE(f.session.Nudge(-1, 0, message));
    ASSERT_TRUE(f.session.Nudge(0, 1, message));
    EXPECT_EQ(f.session.Corner().x, 40);
    EXPECT_EQ(f.session.Corner().y, 30);
    ASSERT_TRUE(f.session.Take(message)) << message;
    EXPECT_TRUE(f.session.Capture().Taken(first));
    const std::vector<std::size_t> missing = f.session.Capture().Missing();
    EXPECT_EQ(*f.session.Current(), *std::upper_bound(missing.begin(), missing.end(), first));
    EXPECT_EQ(f.session.MissingText().rfind("Still missing (" + std::to_string(f.session.Capture().Missing().size()) + "):", 0), 0u);
}

// The pack records the scale the game was drawn at; a resumed capture keeps
// it. Pieces are of the scale's sizes, and a picture at another scale starts
// the pieces again, as those taken cannot join them.
TEST(CaptureSessionTest, ThePackTakesTheScaleOfTheGamesPicture) {
    Fixture f;
    std::string message;
    ASSERT_TRUE(f.session.PlaceAt(Point{40, 30}, message) && f.session.Take(message)) << message;
    EXPECT_EQ(f.session.Pack().scalePercent, 100);
    EXPECT_EQ(f.session.Pack().pictures.size(), 1u);
    const PackPiece first = f.session.Capture().Pieces().front();
    f.session.SetScreen(DibImage(f.session.Screen()), 150);
    EXPECT_EQ(f.session.Pack().scalePercent, 150);
    EXPECT_TRUE(f.session.Pack().pictures.empty());
    EXPECT_EQ(f.session.Capture().Pieces().front().width, PageScale(150)(first.width));
    EXPECT_EQ(*f.session.Current(), 0u);
    CaptureSession resumed;
    resumed.Resume(f.session.Pack());
    EXPECT_EQ(resumed.Pack().scalePercent, 150);
}

TEST(CaptureSessionTest, APieceReachingOutsideIsRefusedAndTheCornerStays) {
    Fixture f;
    std::string message;
    ASSERT_TRUE(f.session.PlaceAt(Point{200 - f.piece.Width(), 10}, message));
    EXPECT_FALSE(f.session.Nudge(1, 0, message));
    EXPECT_NE(message.find("would reach outside the game window"), std::string::npos) << message;
    EXPECT_FALSE(f.session.PlaceAt(Point{-1, 0}, message));
    EXPECT_FALSE(f.session.PlaceAt(Point{0, 150 - f.piece.Height() + 1}, message));
    EXPECT_EQ(f.session.Corner().x, 200 - f.piece.Width());
}

TEST(CaptureSessionTest, NothingIsTakenWithoutAPictureOfTheGame) {
    CaptureSession session;
    std::string message;
    EXPECT_FALSE(session.PlaceAt(Point{0, 0}, message));
    EXPECT_FALSE(session.Take(message));
    EXPECT_EQ(message, "take a picture of the game first");
    EXPECT_TRUE(session.Capture().Missing().size() == session.Capture().Pieces().size());
}

TEST(CaptureSessionTest, SkipGoesRoundTheMissingPieces) {
    Fixture f;
    const std::vector<std::size_t> missing = f.session.Capture().Missing();
    const std::size_t start = static_cast<std::size_t>(std::find(missing.begin(), missing.end(), *f.session.Current()) - missing.begin());
    for (std::size_t i = 1; i <= missing.size(); ++i) {
        f.session.Skip();
        EXPECT_EQ(*f.session.Current(), missing[(start + i) % missing.size()]);
    }
}

// A pack saved halfway goes on where it stopped.
TEST(CaptureSessionTest, ResumingAPackKeepsWhatItHolds) {
    Fixture f;
    const PackPiece& first = f.session.Capture().Pieces()[*f.session.Current()];
    PicturePack pack;
    pack.pictures[first.id] = f.piece;
    pack.checksums[29] = 0x1234u;
    CaptureSession resumed;
    resumed.Resume(pack);
    EXPECT_EQ(resumed.Capture().Missing().size(), f.session.Capture().Missing().size() - 2);
    EXPECT_NE(resumed.Capture().Pieces()[*resumed.Current()].id, first.id);
    EXPECT_EQ(resumed.MissingText().find(" " + std::to_string(first.id) + " "), std::string::npos);
}

// The picture in other colours, its shape kept: red and blue change places.
DibImage Recoloured(const DibImage& picture) {
    DibImage out = picture;
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            const ColorRef c = RasterGet(picture, x, y);
            RasterPut(out, x, y, Rgb(BlueOf(c), GreenOf(c), RedOf(c)));
        }
    }
    return out;
}

// The picture of another shape: upside down.
DibImage Unlike(const DibImage& picture) {
    DibImage out = picture;
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) RasterPut(out, x, y, RasterGet(picture, x, out.Height() - 1 - y));
    }
    return out;
}

// Our picture with its last row in other marks, as a game may underline
// it: too unlike ours to be found anywhere, like enough at a known place.
DibImage Underlined(const DibImage& picture) {
    DibImage out = picture;
    for (int x = 0; x < out.Width(); ++x) RasterPut(out, x, out.Height() - 1, (x / 2) % 2 ? Rgb(250, 250, 250) : Rgb(0, 0, 0));
    return out;
}

// A game screen as the layout draws it: the anchor of a screen (kind 1's
// unless said) centred on (440, 300) as `look` draws our picture of it,
// pictures at their places from it.
struct LaidOutScreen {
    static constexpr Point kAnchor{440, 300};
    DibImage image;
    explicit LaidOutScreen(DibImage (*look)(const DibImage&) = nullptr, int anchorId = 321) {
        image.Create(1000, 800, 24, 0);
        FillBox(image, 0, 0, 1000, 800, Rgb(20, 110, 50));
        DibImage anchor;
        EXPECT_TRUE(LoadEmbeddedPicture(anchorId, anchor));
        RasterBlit(image, AnchorCorner(anchorId).x, AnchorCorner(anchorId).y, look ? look(anchor) : anchor);
    }
    static Point AnchorCorner(int anchorId = 321) {
        DibImage anchor;
        LoadEmbeddedPicture(anchorId, anchor);
        return Point{kAnchor.x - anchor.Width() / 2, kAnchor.y - anchor.Height() / 2};
    }
    // The picture at its one place from the anchor, moved by `shift`.
    Point DrawAtPlace(int id, Point shift = {0, 0}) {
        const PiecePlace place = PlacesOf(PackPiece{PackPiece::Kind::kPicture, id, "", 0, 0}).front();
        const Point corner{kAnchor.x + place.offset.x + shift.x, kAnchor.y + place.offset.y + shift.y};
        Draw(id, corner);
        return corner;
    }
    void Draw(int id, Point corner) {
        DibImage picture;
        EXPECT_TRUE(LoadEmbeddedPicture(id, picture));
        RasterBlit(image, corner.x, corner.y, picture);
    }
};

std::size_t IndexOf(const CaptureSession& session, int id) {
    const std::optional<std::size_t> index = session.Capture().IndexOf(PackPiece::Kind::kPicture, id);
    if (!index) ADD_FAILURE() << "no piece " << id;
    return index.value_or(0);
}

// The framed pieces as id -> corner.
std::map<int, Point> Frames(const CaptureSession& session) {
    std::map<int, Point> frames;
    for (const ProposedFrame& f : session.Proposals()) frames[session.Capture().Pieces()[f.piece].id] = f.corner;
    return frames;
}

// The user places the screen's anchor by hand.
void TakeAnchor(CaptureSession& session) {
    std::string message;
    session.Select(IndexOf(session, 321));
    ASSERT_TRUE(session.PlaceAt(LaidOutScreen::AnchorCorner(), message) && session.Take(message)) << message;
}

bool TakenAsDrawn(const CaptureSession& session, int id, const LaidOutScreen& screen, Point corner) {
    const DibImage* picture = session.Capture().Picture(IndexOf(session, id));
    return picture && SameAt(screen.image, *picture, corner.x, corner.y);
}

// Once the anchor is placed, the screen's other pieces are framed where the
// layout puts them and one accept takes them all; the next picture is
// located by the anchor taken, with no click.
TEST(CaptureSessionTest, FramesStandWhereTheLayoutPutsThemAndOneAcceptTakesThem) {
    LaidOutScreen screen(Unlike);
    const std::map<int, Point> drawn = {{322, screen.DrawAtPlace(322)}, {255, screen.DrawAtPlace(255)}, {275, screen.DrawAtPlace(275)}};
    CaptureSession session;
    session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
    EXPECT_TRUE(session.Proposals().empty());  // nothing locates the game yet
    TakeAnchor(session);
    EXPECT_EQ(Frames(session), drawn);
    std::string message;
    EXPECT_EQ(session.AcceptScreen(message), 3) << message;
    for (const auto& [id, corner] : drawn) EXPECT_TRUE(TakenAsDrawn(session, id, screen, corner)) << id;
    EXPECT_TRUE(session.Proposals().empty());

    LaidOutScreen next(Unlike);
    const Point ok = next.DrawAtPlace(288);
    session.SetScreen(DibImage(next.image), 100, DibImage(next.image));
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{288, ok}}));
}

// An anchor the game draws in its own colours is found by the shape of
// ours: framed with the pieces its screen shows, all taken with one accept.
// A picture of another shape locates nothing.
TEST(CaptureSessionTest, AnAnchorOfTheShapeOfOursIsFramedWithoutAClick) {
    LaidOutScreen screen(Recoloured);
    std::map<int, Point> drawn = {{322, screen.DrawAtPlace(322)}, {255, screen.DrawAtPlace(255)}};
    CaptureSession session;
    session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
    drawn[321] = LaidOutScreen::AnchorCorner();
    EXPECT_EQ(Frames(session), drawn);
    std::string message;
    EXPECT_EQ(session.AcceptScreen(message), 3) << message;
    for (const auto& [id, corner] : drawn) EXPECT_TRUE(TakenAsDrawn(session, id, screen, corner)) << id;

    LaidOutScreen other(Unlike);
    other.DrawAtPlace(322);
    CaptureSession fresh;
    fresh.SetScreen(DibImage(other.image), 100, DibImage(other.image));
    EXPECT_TRUE(fresh.Proposals().empty());
}

// Off 100 % the game draws the anchor scaled, to the nearest pixel or
// smoothed as a browser does: our picture scaled alike finds it.
TEST(CaptureSessionTest, OffOneHundredAnAnchorOfTheShapeOfOursIsFramedWithoutAClick) {
    for (const auto scaled : {RasterScaled, RasterSmoothScaled}) {
        for (int percent : {125, 150, 175}) {
            const PageScale s(percent);
            DibImage anchor;
            ASSERT_TRUE(LoadEmbeddedPicture(321, anchor));
            // A small window, for speed: the anchor is looked for anywhere.
            const Point corner{s(60), s(50)};
            DibImage image;
            image.Create(200, 160, 24, 0);
            FillBox(image, 0, 0, 200, 160, Rgb(20, 110, 50));
            RasterBlit(image, corner.x, corner.y, scaled(Recoloured(anchor), s(anchor.Width()), s(anchor.Height())));
            CaptureSession session;
            session.SetScreen(DibImage(image), percent, DibImage(image));
            EXPECT_EQ(Frames(session), (std::map<int, Point>{{321, corner}})) << percent << (scaled == RasterScaled ? "" : " smoothed");
        }
    }
}

// A game window keeps its place from screen to screen: once a screen's
// anchor is placed, the next screen's anchor, too unlike ours to be found
// anywhere, is looked for at the same place. The screens' anchors look
// alike there, so the one that fits best is framed first; dropped, the
// next. Not on a picture of another size, nor before any screen is located.
TEST(CaptureSessionTest, AnotherScreensAnchorIsLookedForWhereTheGameStood) {
    const auto locatedOnce = [](CaptureSession& session) {
        LaidOutScreen first(Unlike);
        session.SetScreen(DibImage(first.image), 100, DibImage(first.image));
        TakeAnchor(session);
    };
    LaidOutScreen next(Underlined, picture::kAnchorPlayOrResults);
    const Point button = next.DrawAtPlace(322);
    const Point anchor = LaidOutScreen::AnchorCorner(picture::kAnchorPlayOrResults);
    CaptureSession session;
    locatedOnce(session);
    session.SetScreen(DibImage(next.image), 100, DibImage(next.image));
    // Kind 9's anchor, underlined, fits our kind 10's shape better than ours does.
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{picture::kAnchorBiddingA, anchor}, {322, button}}));
    session.DropProposal(*session.ProposalAt(anchor));
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{picture::kAnchorPlayOrResults, anchor}, {322, button}}));
    std::string message;
    EXPECT_EQ(session.AcceptScreen(message), 2) << message;
    EXPECT_TRUE(TakenAsDrawn(session, picture::kAnchorPlayOrResults, next, anchor));

    LaidOutScreen other(Underlined, picture::kAnchorRedEdge);
    other.DrawAtPlace(322);
    DibImage wider;
    wider.Create(1001, 800, 24, 0);
    RasterBlit(wider, 0, 0, other.image);
    CaptureSession same, resized, fresh;
    for (CaptureSession* s : {&same, &resized}) locatedOnce(*s);
    same.SetScreen(DibImage(other.image), 100, DibImage(other.image));
    EXPECT_EQ(Frames(same).count(picture::kAnchorRedEdge), 1u);
    resized.SetScreen(DibImage(wider), 100, DibImage(wider));
    EXPECT_TRUE(resized.Proposals().empty());
    fresh.SetScreen(DibImage(other.image), 100, DibImage(other.image));
    EXPECT_TRUE(fresh.Proposals().empty());
}

// A click in the overview lands a pixel or two off: the corner goes where
// our picture's shape fits, in the game's colours too; where nothing of
// its shape shows, where the click fell.
TEST(CaptureSessionTest, AnOverviewClickSnapsOntoThePiecesShape) {
    const struct {
        DibImage (*look)(const DibImage&);
        Point off;
        bool snaps;
    } cases[] = {{nullptr, {2, -1}, true}, {Recoloured, {-1, 2}, true}, {Unlike, {1, 1}, false}};
    for (const auto& c : cases) {
        LaidOutScreen screen(c.look);
        CaptureSession session;
        session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
        session.Select(IndexOf(session, 321));
        const Point corner = LaidOutScreen::AnchorCorner();
        const Point click{corner.x + c.off.x, corner.y + c.off.y};
        std::string message;
        ASSERT_TRUE(session.PlaceNear(click, message)) << message;
        EXPECT_EQ(session.Corner(), c.snaps ? corner : click) << c.off.x << "," << c.off.y;
    }
}

// A game a few pixels off the layout: the frame the user moves is kept and
// the others move with it.
TEST(CaptureSessionTest, MovingOneFrameMovesTheOthersWithIt) {
    LaidOutScreen screen;
    const Point shift{2, 1};
    const std::map<int, Point> drawn = {{322, screen.DrawAtPlace(322, shift)}, {255, screen.DrawAtPlace(255, shift)},
                                        {275, screen.DrawAtPlace(275, shift)}};
    CaptureSession session;
    session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
    TakeAnchor(session);
    const auto frame = session.ProposalAt(Point{drawn.at(322).x + 5, drawn.at(322).y + 5});
    ASSERT_TRUE(frame);
    session.SelectProposal(*frame);
    std::string message;
    ASSERT_TRUE(session.PlaceAt(drawn.at(322), message)) << message;
    EXPECT_EQ(Frames(session), drawn);
    EXPECT_EQ(session.AcceptScreen(message), 3);
    for (const auto& [id, corner] : drawn) EXPECT_TRUE(TakenAsDrawn(session, id, screen, corner)) << id;
}

// At 150 % a page pixel is a pixel and a half: where a piece lands depends
// on whether the anchor stands at an odd or even page pixel. One frame
// moved across onto its piece tells which across, and every other frame, on
// this picture and the next ones of the window, stands where the game draws it.
TEST(CaptureSessionTest, OffOneHundredOneMovedFrameSetsTheOthersToThePixel) {
    const PageScale s(150);
    const Point anchor{301, 200};  // page pixels: odd across, even down
    const auto drawnAt = [&](Point offset) { return Point{s(anchor.x + offset.x), s(anchor.y + offset.y)}; };
    CaptureSession session;
    DibImage image;
    image.Create(1000, 800, 24, 0);
    FillBox(image, 0, 0, 1000, 800, Rgb(20, 110, 50));
    // Each piece a checkerboard of its own colour, at its size at 150 %.
    const auto draw = [&](int id, std::uint8_t tint) {
        const std::size_t index = IndexOf(session, id);
        const PackPiece& piece = session.Capture().Pieces()[index];
        const Point corner = drawnAt(PlacesOf(piece).front().offset);
        for (int y = 0; y < piece.height; ++y)
            for (int x = 0; x < piece.width; ++x) RasterPut(image, corner.x + x, corner.y + y, (x + y) % 2 ? Rgb(tint, 40, 200) : Rgb(250, 250, tint));
        return corner;
    };
    session.SetScreen(DibImage(image), 150, DibImage(image));
    const Point anchorCorner = draw(321, 10);
    std::map<int, Point> drawn;
    std::uint8_t tint = 60;
    for (int id : {322, 255, 275, 274}) drawn[id] = draw(id, tint += 40);
    session.SetScreen(DibImage(image), 150, DibImage(image));
    std::string message;
    session.Select(IndexOf(session, 321));
    ASSERT_TRUE(session.PlaceAt(anchorCorner, message) && session.Take(message)) << message;
    // Taken for an even page pixel, some frames stand a pixel off.
    const std::map<int, Point> guessed = Frames(session);
    ASSERT_EQ(guessed.size(), drawn.size());
    const auto off = std::find_if(guessed.begin(), guessed.end(), [&](const auto& f) { return f.second != drawn.at(f.first); });
    ASSERT_NE(off, guessed.end());
    session.SelectProposal(*session.ProposalAt(Point{off->second.x + 2, off->second.y + 2}));
    ASSERT_TRUE(session.PlaceAt(drawn.at(off->first), message)) << message;
    EXPECT_EQ(Frames(session), drawn);
    EXPECT_EQ(session.AcceptScreen(message), 4) << message;

    // The next screen of the window: located by the anchor taken, framed right at once.
    const Point next = draw(288, 90);
    session.SetScreen(DibImage(image), 150, DibImage(image));
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{288, next}}));
}

// A piece cut mid-animation is never saved: what differs between the two
// pictures stays missing, and the user is told why.
TEST(CaptureSessionTest, AFrameThatChangesBetweenThePicturesIsNotTaken) {
    LaidOutScreen screen;
    screen.DrawAtPlace(322);
    const Point turn = screen.DrawAtPlace(275);
    DibImage later(screen.image);
    RasterPut(later, turn.x + 1, turn.y + 1, Rgb(255, 255, 255));
    CaptureSession session;
    session.SetScreen(DibImage(screen.image), 100, std::move(later));
    TakeAnchor(session);
    std::string message;
    EXPECT_EQ(session.AcceptScreen(message), 1);
    EXPECT_NE(message.find("1 changed between the two pictures"), std::string::npos) << message;
    EXPECT_TRUE(session.Capture().Taken(IndexOf(session, 322)));
    EXPECT_FALSE(session.Capture().Taken(IndexOf(session, 275)));
    // Without a second picture nothing framed is taken.
    session.SetScreen(DibImage(screen.image));
    EXPECT_EQ(session.AcceptScreen(message), 0);
    EXPECT_FALSE(session.Capture().Taken(IndexOf(session, 275)));
}

// Several pieces stand at one place (a button's wordings): a frame dropped
// gives its place to the next of them.
TEST(CaptureSessionTest, ADroppedFrameGivesItsPlaceToTheNextPieceThere) {
    LaidOutScreen screen;
    const Point yes = screen.DrawAtPlace(289);
    CaptureSession session;
    session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
    TakeAnchor(session);
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{223, yes}}));
    session.DropProposal(0);
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{289, yes}}));
    std::string message;
    EXPECT_EQ(session.AcceptScreen(message), 1);
    EXPECT_TRUE(TakenAsDrawn(session, 289, screen, yes));
    EXPECT_FALSE(session.Capture().Taken(IndexOf(session, 223)));
}

// A seat number's digits stand in cells the user names with a key: the
// digit named is framed at its cell and taken with the screen; a cell
// showing a digit taken already is not offered again.
TEST(CaptureSessionTest, ASeatDigitIsFramedByItsKey) {
    LaidOutScreen screen;
    const DigitRow& left = SeatDigitRows().front();
    DibImage seven;
    ASSERT_TRUE(LoadEmbeddedPicture(picture::kSeatDigits[7], seven));
    const Point cell{LaidOutScreen::kAnchor.x + left.first.x, LaidOutScreen::kAnchor.y + left.first.y};
    screen.Draw(picture::kSeatDigits[7], Point{cell.x - seven.Width(), cell.y});
    CaptureSession session;
    session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
    TakeAnchor(session);
    ASSERT_EQ(session.DigitCells(), std::vector<Point>{cell});
    EXPECT_EQ(session.DigitCellAt(Point{cell.x - 2, cell.y + 3}), std::optional<std::size_t>(0));
    std::string message;
    EXPECT_FALSE(session.NameDigit(0, 'x', message));
    ASSERT_TRUE(session.NameDigit(0, '7', message)) << message;
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{picture::kSeatDigits[7], Point{cell.x - seven.Width(), cell.y}}}));
    EXPECT_TRUE(session.DigitCells().empty());
    EXPECT_EQ(session.AcceptScreen(message), 1);
    EXPECT_TRUE(TakenAsDrawn(session, picture::kSeatDigits[7], screen, Point{cell.x - seven.Width(), cell.y}));
    session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
    EXPECT_TRUE(session.DigitCells().empty());
}

// A dialog is found by its navy title, with no anchor.
TEST(CaptureSessionTest, ADialogsPiecesAreFramedFromItsTitle) {
    DibImage screen;
    screen.Create(600, 400, 24, 0);
    FillBox(screen, 0, 0, 600, 400, Rgb(230, 230, 230));
    FillBox(screen, 40, 140, 252, 158, Rgb(0, 0, 128));
    DibImage ok;
    ASSERT_TRUE(LoadEmbeddedPicture(229, ok));
    RasterBlit(screen, 140, 183, ok);
    CaptureSession session;
    session.SetScreen(DibImage(screen), 100, DibImage(screen));
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{229, Point{140, 183}}}));
}

}  // namespace

// While the user plays, a picture that frames a missing piece is kept with
// the next one, once for each piece; shown later, its frames are accepted
// as if the user had taken it.
TEST(PieceWatchTest, APictureFramingAMissingPieceIsKeptOnce) {
    CaptureSession session;
    LaidOutScreen first;
    session.SetScreen(DibImage(first.image), 100, DibImage(first.image));
    TakeAnchor(session);
    PieceWatch watch;
    LaidOutScreen buttons;
    const std::map<int, Point> drawn = {{322, buttons.DrawAtPlace(322)}, {255, buttons.DrawAtPlace(255)}};
    for (int tick = 0; tick < 4; ++tick) watch.Saw(session, buttons.image, 100);
    LaidOutScreen later;
    later.DrawAtPlace(322);
    const Point ok = later.DrawAtPlace(288);
    for (int tick = 0; tick < 2; ++tick) watch.Saw(session, later.image, 100);
    for (int tick = 0; tick < 2; ++tick) watch.Saw(session, buttons.image, 100);
    ASSERT_EQ(watch.Waiting(), 2u);

    std::optional<KeptPicture> kept = watch.Next();
    session.SetScreen(std::move(kept->screen), kept->scalePercent, std::move(kept->again));
    EXPECT_EQ(Frames(session), drawn);
    std::string message;
    EXPECT_EQ(session.AcceptScreen(message), 2) << message;
    kept = watch.Next();
    session.SetScreen(std::move(kept->screen), kept->scalePercent, std::move(kept->again));
    EXPECT_EQ(Frames(session), (std::map<int, Point>{{288, ok}}));
    EXPECT_FALSE(watch.Next());
}

// A piece that changes from one picture to the next (an animation), a
// screen nothing locates, a picture at another scale: nothing is kept.
TEST(PieceWatchTest, NothingIsKeptThatTheUserCouldNotAccept) {
    CaptureSession session;
    LaidOutScreen first;
    session.SetScreen(DibImage(first.image), 100, DibImage(first.image));
    TakeAnchor(session);
    LaidOutScreen blinking;
    const Point turn = blinking.DrawAtPlace(275);
    DibImage lit(blinking.image);
    RasterPut(lit, turn.x + 1, turn.y + 1, Rgb(255, 255, 255));
    LaidOutScreen elsewhere(Unlike);
    elsewhere.DrawAtPlace(322);
    PieceWatch watch;
    for (int tick = 0; tick < 3; ++tick) {
        watch.Saw(session, blinking.image, 100);
        watch.Saw(session, lit, 100);
    }
    for (int tick = 0; tick < 2; ++tick) watch.Saw(session, elsewhere.image, 100);
    for (int tick = 0; tick < 2; ++tick) watch.Saw(session, blinking.image, 150);
    EXPECT_EQ(watch.Waiting(), 0u);
}
