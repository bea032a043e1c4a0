// The capture window of BridgeVesper.exe, opened from the Options menu and
// driven with real input against a browser window showing the practice
// table: a piece placed with a click and the arrow keys, a corner at the
// edge refused, the pack saved beside the program holding the game's pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "image/Raster.h"
#include "pack/CaptureSession.h"
#include "pack/PicturePack.h"
#include "platform/win32/GdiBitmap.h"
#include "res/PictureIds.h"
#include "res/PictureTable.h"
#include "res/ResourceIds.h"
#include "sim/SceneCatalogue.h"
#include "sim/TableScreen.h"
#include "tests/support/FileText.h"
#include "tests/ui/ProgramUnderTest.h"

namespace {

constexpr const char* kCaptureTitle = "Capture a picture pack";
constexpr const char* kNoNews = "[LINKS]\r\nTickerAddress=http://127.0.0.1:1/t.txt\r\n";
enum CaptureControl {
    kPrompt = IDC_PROMPT, kOverview = IDC_OVERVIEW, kMissing = IDC_MISSING, kMessage = IDC_MESSAGE,
    kPictureOfTheGame = IDC_PICTURE_OF_THE_GAME, kLearn = IDC_LEARN, kLabel = IDC_LABEL, kSave = IDC_SAVE,
    kGlyphCounts = IDC_GLYPH_COUNTS, kAccept = IDC_ACCEPT, kPieces = IDC_PIECES
};

// A frameless browser window at the screen's corner showing one screen of the table.
class GameWindow {
public:
    explicit GameWindow(const DibImage& image, int top = 0) : image_(image) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "BvCaptureTestBrowser";  // a class of its own: other tests register the browser's
        RegisterClassA(&wc);
        window_ = CreateWindowExA(0, wc.lpszClassName, "Bridge - Pogo Games - Google Chrome", WS_POPUP | WS_VISIBLE, 0, top,
                                  image.Width(), image.Height(), nullptr, nullptr, wc.hInstance, nullptr);
        SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        UpdateWindow(window_);
    }
    ~GameWindow() { DestroyWindow(window_); }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
        if (message != WM_PAINT || !self) return DefWindowProcA(window, message, wParam, lParam);
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        DrawImage(dc, 0, 0, self->image_);
        EndPaint(window, &ps);
        return 0;
    }
    DibImage image_;
    HWND window_ = nullptr;
};

void Press(HWND dialog, int id) { ClickAt(CentreOf(GetDlgItem(dialog, id)), PointerRest(), kBriskPace); }

bool Starts(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::string MessageOf(HWND capture) { return TextOf(GetDlgItem(capture, kMessage)); }

// Where the window says the corner stands, read from its "Corner at (x, y)." line.
std::optional<Point> CornerShown(HWND capture) {
    Point corner{};
    if (std::sscanf(MessageOf(capture).c_str(), "Corner at (%d, %d).", &corner.x, &corner.y) != 2) return std::nullopt;
    return corner;
}

// A click on the overview at a point of the game's picture, roughly where
// the overview shows it; the corner it gave, as the window says.
std::optional<Point> ClickOverviewNear(HWND capture, Point picture, Point size) {
    HWND view = GetDlgItem(capture, kOverview);
    RECT client;
    GetClientRect(view, &client);
    const double shrink = std::min(static_cast<double>(client.right) / size.x, static_cast<double>(client.bottom) / size.y);
    POINT at{static_cast<LONG>(picture.x * shrink), static_cast<LONG>(picture.y * shrink)};
    ClientToScreen(view, &at);
    const std::string before = MessageOf(capture);
    ClickAt(at, PointerRest(), kBriskPace);
    WaitFor([&] { return MessageOf(capture) != before; }, 3000);
    return CornerShown(capture);
}

// Arrow presses, each waiting for the corner to move.
void PressTimes(HWND capture, WORD less, WORD more, int steps) {
    for (int i = 0; i < std::abs(steps); ++i) {
        const std::string before = MessageOf(capture);
        PressKey(steps < 0 ? less : more);
        WaitFor([&] { return MessageOf(capture) != before; }, 3000);
    }
}

HWND OpenCaptureWindow(const Program& program) {
    EXPECT_TRUE(ClickMenuThenItem(program.Main(), 20, 1, PointerRest(), kBriskPace));
    HWND capture = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (capture = FindProcessWindow(program.Id(), kCaptureTitle)) != nullptr; }, 5000));
    return capture;
}

// The same with the main window moved to the screen's right edge, off the game.
HWND OpenCaptureWindowBesideTheGame(const Program& program) {
    SetWindowPos(program.Main(), nullptr, GetSystemMetrics(SM_CXSCREEN) - 240, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return OpenCaptureWindow(program);
}

// Presses "Picture of the game"; true once the window says it took one.
bool TakePictureOfTheGame(HWND capture) {
    Press(capture, kPictureOfTheGame);
    return WaitFor([&] { return Starts(MessageOf(capture), "Picture of \"Bridge - Pogo"); }, 5000);
}

// Chooses a piece in the list of missing pieces with a click on its row.
void ChoosePiece(HWND capture, int id) {
    HWND list = GetDlgItem(capture, kPieces);
    const std::string start = std::to_string(id) + " ";
    const auto row = SendMessageA(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(start.c_str()));
    ASSERT_NE(row, LB_ERR) << id;
    SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(row), 0);
    RECT r;
    SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(list, &at);
    ClickAt(at, PointerRest(), kBriskPace);
    ASSERT_TRUE(WaitFor([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == row; }, 3000)) << id;
}

TEST(CaptureWindowTest, APieceIsPlacedWithTheMouseAndArrowsAndSavedWithTheGamesPixels) {
    auto view = FindScene("lobby");
    ASSERT_TRUE(view);
    view->anchorId = 998;  // the first piece the window asks for
    const TableScreen screen = DrawTableScreen(*view);
    const auto placed = std::find_if(screen.pictures.begin(), screen.pictures.end(), [](const PlacedPicture& p) { return p.id == 998; });
    ASSERT_NE(placed, screen.pictures.end());
    GameWindow game(screen.image);
    Program program(kNoNews);
    HWND capture = OpenCaptureWindow(program);
    ASSERT_TRUE(capture);
    EXPECT_TRUE(Starts(TextOf(GetDlgItem(capture, kMissing)), "Still missing (79): 998 997 996 321"));

    ASSERT_TRUE(TakePictureOfTheGame(capture)) << MessageOf(capture);
    // Found by its shape and framed; chosen in the list and placed by hand all the same.
    EXPECT_NE(TextOf(GetDlgItem(capture, kPrompt)).find("framed where the game puts them"), std::string::npos);
    ChoosePiece(capture, 998);
    // The snapshot is one pixel wider and taller than the window.
    const Point size{screen.image.Width() + 1, screen.image.Height() + 1};

    // At the picture's bottom-right corner the piece would reach outside.
    ClickOverviewNear(capture, Point{size.x - 3, size.y - 3}, size);
    EXPECT_NE(MessageOf(capture).find("would reach outside the game window"), std::string::npos);

    // Near the piece with the pointer, onto it with the arrow keys.
    const std::optional<Point> aside = ClickOverviewNear(capture, Point{placed->left + 9, placed->top - 7}, size);
    ASSERT_TRUE(aside) << MessageOf(capture);
    PressTimes(capture, VK_LEFT, VK_RIGHT, placed->left - aside->x);
    PressTimes(capture, VK_UP, VK_DOWN, placed->top - aside->y);
    EXPECT_EQ(CornerShown(capture), (Point{placed->left, placed->top})) << MessageOf(capture);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return MessageOf(capture) == "Took 998."; }, 3000)) << MessageOf(capture);
    EXPECT_TRUE(Starts(TextOf(GetDlgItem(capture, kMissing)), "Still missing (78): 997 996 321"));

    Press(capture, kSave);
    ASSERT_TRUE(WaitFor([&] { return Starts(TextOf(GetDlgItem(capture, kMessage)), "Saved in "); }, 3000));
    EXPECT_NE(TextOf(GetDlgItem(capture, kMessage)).find("pictures 1/77, checksums 0/2, glyphs 0 labelled"), std::string::npos);
    const std::string bytes = FileText(program.Folder() + "/pictures/998.bmp");
    DibImage saved;
    ASSERT_TRUE(DecodeBmp(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), saved));
    const DibImage& drawn = FirstLook().Picture(998);
    ASSERT_EQ(saved.Width(), drawn.Width());
    ASSERT_EQ(saved.Height(), drawn.Height());
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) EXPECT_EQ(RasterGet(saved, x, y), RasterGet(drawn, x, y)) << x << "," << y;

    Press(capture, IDCANCEL);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(capture); }, 3000));
}

// The window's own pixels, as the screen shows them.
DibImage WindowPicture(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right - r.left, r.bottom - r.top);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, r.right - r.left, r.bottom - r.top, screen, r.left, r.top, SRCCOPY);
    SelectObject(memory, old);
    DibImage image;
    FromBitmapHandle(image, bitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return image;
}

// The screen's anchor, found by its shape, and the piece the layout puts
// on the screen are framed in the overview and Accept screen takes them.
// With BV_CAPTURE_SHOT set, the window's picture with its frames is saved
// there (a BMP file).
TEST(CaptureWindowTest, AScreensFramedPiecesAreTakenWithOneClick) {
    const auto view = FindScene("intro-1");
    ASSERT_TRUE(view);
    const TableScreen screen = DrawTableScreen(*view);
    const auto placed = [&](int id) {
        return *std::find_if(screen.pictures.begin(), screen.pictures.end(), [id](const PlacedPicture& p) { return p.id == id; });
    };
    GameWindow game(screen.image);
    Program program(kNoNews);
    HWND capture = OpenCaptureWindowBesideTheGame(program);
    ASSERT_TRUE(capture);
    ASSERT_TRUE(TakePictureOfTheGame(capture)) << MessageOf(capture);
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(GetDlgItem(capture, kAccept)) != FALSE; }, 3000));
    EXPECT_NE(TextOf(GetDlgItem(capture, kPrompt)).find("framed where the game puts them"), std::string::npos);

    // The overview shows the anchor's and the main button's frames: the
    // frames' yellow, or the chosen piece's magenta, as the first frame is chosen.
    const Point size{screen.image.Width() + 1, screen.image.Height() + 1};
    HWND overview = GetDlgItem(capture, kOverview);
    RECT client;
    GetClientRect(overview, &client);
    const double shrink = std::min(static_cast<double>(client.right) / size.x, static_cast<double>(client.bottom) / size.y);
    for (int id : {321, 322}) {
        const PlacedPicture piece = placed(id);
        POINT corner{static_cast<LONG>(piece.left * shrink) - 1, static_cast<LONG>(piece.top * shrink) - 1};
        ClientToScreen(overview, &corner);
        COLORREF frame = 0;
        EXPECT_TRUE(WaitFor(
            [&] {
                HDC dc = GetDC(nullptr);
                frame = GetPixel(dc, corner.x, corner.y + 2);
                ReleaseDC(nullptr, dc);
                return frame == RGB(255, 220, 0) || frame == RGB(255, 0, 255);
            },
            3000))
            << id << ": " << std::hex << frame;
    }
    if (const char* shot = std::getenv("BV_CAPTURE_SHOT")) {
        PumpFor(1000);  // every control painted
        DibImage picture = WindowPicture(capture);
        EXPECT_TRUE(picture.SaveToFile(shot, DibImage::kTypeBmp)) << shot;
    }

    Press(capture, kAccept);
    ASSERT_TRUE(WaitFor([&] { return Starts(MessageOf(capture), "Took "); }, 3000)) << MessageOf(capture);
    for (const char* id : {" 321 ", " 322 "}) {
        EXPECT_EQ(TextOf(GetDlgItem(capture, kMissing)).find(id), std::string::npos) << TextOf(GetDlgItem(capture, kMissing));
    }
    Press(capture, IDCANCEL);
}

// A seat number's digits are named in turn with their keys, no click: the
// window awaits the first cell's key.
TEST(CaptureWindowTest, ASeatNumbersDigitIsNamedWithItsKeyAlone) {
    const auto view = FindScene("play-13-a");
    ASSERT_TRUE(view);
    const TableScreen screen = DrawTableScreen(*view);
    // The session's own reading of the picture says which cell comes first.
    CaptureSession session;
    session.SetScreen(DibImage(screen.image), 100, DibImage(screen.image));
    ASSERT_FALSE(session.DigitCells().empty());
    const Point first = session.DigitCells().front();
    const auto digit = std::find_if(std::begin(picture::kSeatDigits), std::end(picture::kSeatDigits), [&](int id) {
        DibImage drawn;
        LoadEmbeddedPicture(id, drawn);
        return std::any_of(screen.pictures.begin(), screen.pictures.end(), [&](const PlacedPicture& p) {
            return p.id == id && Point{p.left + drawn.Width(), p.top} == first;
        });
    });
    ASSERT_NE(digit, std::end(picture::kSeatDigits));
    const char key = static_cast<char>('0' + (digit - std::begin(picture::kSeatDigits)));

    GameWindow game(screen.image);
    Program program(kNoNews);
    HWND capture = OpenCaptureWindowBesideTheGame(program);
    ASSERT_TRUE(capture);
    ASSERT_TRUE(TakePictureOfTheGame(capture)) << MessageOf(capture);
    PressKey(static_cast<WORD>(key));
    ASSERT_TRUE(WaitFor([&] { return MessageOf(capture) == std::string("Framed as the digit ") + key + "."; }, 3000))
        << MessageOf(capture);
    Press(capture, kAccept);
    ASSERT_TRUE(WaitFor([&] { return Starts(MessageOf(capture), "Took "); }, 3000)) << MessageOf(capture);
    EXPECT_EQ(TextOf(GetDlgItem(capture, kMissing)).find(" " + std::to_string(*digit) + " "), std::string::npos)
        << TextOf(GetDlgItem(capture, kMissing));
    Press(capture, IDCANCEL);
}

// A game picture of blocks, each of its own colour: what the overview shows
// under a click is what the piece taken there starts with.
DibImage Blocks(int width, int height, int side) {
    DibImage image;
    image.Create(width, height, 24, 0);
    for (int y = 0; y < height; y += side)
        for (int x = 0; x < width; x += side)
            RasterFill(image, x, y, std::min(width, x + side), std::min(height, y + side),
                       Rgb(static_cast<std::uint8_t>(8 * (x / side)), static_cast<std::uint8_t>(8 * (y / side)), 160));
    return image;
}

// The colour the overview shows at a screen point, when the pixels around it
// show it too (a block's inside, not its edge).
std::optional<ColorRef> ShownInside(POINT at) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    bool even = true;
    for (const POINT d : {POINT{-2, -2}, POINT{2, -2}, POINT{-2, 2}, POINT{2, 2}})
        even = even && GetPixel(screen, at.x + d.x, at.y + d.y) == colour;
    ReleaseDC(nullptr, screen);
    if (!even) return std::nullopt;
    return Rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}


TEST(CaptureWindowTest, AClickInTheOverviewLandsOnThePixelItShows) {
    const DibImage picture = Blocks(1000, 800, 40);
    std::set<ColorRef> colours;
    for (int y = 0; y < picture.Height(); y += 40)
        for (int x = 0; x < picture.Width(); x += 40) colours.insert(RasterGet(picture, x, y));
    GameWindow game(picture);
    Program program(kNoNews);
    HWND capture = OpenCaptureWindowBesideTheGame(program);
    ASSERT_TRUE(capture);
    ASSERT_TRUE(TakePictureOfTheGame(capture)) << MessageOf(capture);
    HWND view = GetDlgItem(capture, kOverview);
    RECT client;
    GetClientRect(view, &client);
    int checked = 0;
    for (const POINT share : {POINT{1, 1}, POINT{2, 3}, POINT{3, 2}}) {
        POINT at{client.right * share.x / 5, client.bottom * share.y / 5};
        ClientToScreen(view, &at);
        // Once the overview shows the picture, a block's inside is a few pixels away.
        std::optional<ColorRef> shown;
        POINT inside{};
        // Only a colour of the picture's blocks: before the overview paints
        // the picture, its empty face is even too.
        const auto blockInside = [&] {
            for (int step = 0; step < 12; ++step) {
                shown = ShownInside(inside = POINT{at.x + 2 * step, at.y + 2 * step});
                if (shown && colours.count(*shown)) return true;
            }
            return false;
        };
        ASSERT_TRUE(WaitFor(blockInside, 5000)) << "no block's inside near " << at.x << "," << at.y;
        const std::string before = MessageOf(capture);
        ClickAt(inside, PointerRest(), kBriskPace);
        ASSERT_TRUE(WaitFor([&] { return MessageOf(capture) != before; }, 3000));
        const std::optional<Point> corner = CornerShown(capture);
        ASSERT_TRUE(corner) << MessageOf(capture);
        EXPECT_EQ(RasterGet(picture, corner->x, corner->y), *shown) << corner->x << "," << corner->y;
        ++checked;
    }
    EXPECT_EQ(checked, 3);
    Press(capture, IDCANCEL);
}

// The program reads the table with learning on: the pictures that frame
// missing pieces are kept for the user to accept, and what it could not
// tell is collected, shown one glyph at a time and labelled with a key; the
// labels are saved as the pack's glyph table.
TEST(CaptureWindowTest, LearningCollectsGlyphsThatAKeyLabels) {
    const auto view = FindScene("bidding-level-a");
    ASSERT_TRUE(view);
    const TableScreen screen = DrawTableScreen(*view);
    GameWindow game(screen.image);
    Program program(kNoNews);
    HWND capture = OpenCaptureWindowBesideTheGame(program);
    ASSERT_TRUE(capture);
    Press(capture, kLabel);
    EXPECT_TRUE(Starts(TextOf(GetDlgItem(capture, kMessage)), "No glyphs collected yet"));

    Press(capture, kLearn);
    // Learning goes on with the window closed, the game in full view.
    // It is looked at now and then until it shows glyphs collected.
    const auto collected = [&] {
        Press(capture, IDCANCEL);
        WaitFor([&] { return !IsWindow(capture); }, 3000);
        PumpFor(1000);  // the game in full view for a second
        capture = OpenCaptureWindow(program);
        const std::string counts = capture ? TextOf(GetDlgItem(capture, kGlyphCounts)) : "";
        return Starts(counts, "Glyphs: ") && counts.find(", 0 still wait.") == std::string::npos;
    };
    ASSERT_TRUE(WaitFor(collected, 20000));
    EXPECT_EQ(SendDlgItemMessageA(capture, kLearn, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Meanwhile the screen's pieces were framed on a picture kept: one accept takes them.
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(capture, kAccept)));
    Press(capture, kAccept);
    EXPECT_TRUE(WaitFor([&] { return Starts(MessageOf(capture), "Took ") && !Starts(MessageOf(capture), "Took 0"); }, 3000))
        << MessageOf(capture);
    Press(capture, kLabel);
    const std::string prompt = TextOf(GetDlgItem(capture, kPrompt));
    ASSERT_TRUE(Starts(prompt, "Glyph to label (")) << prompt;
    // "..., card rank, layout A, read in a hand, card N from the left: ..." names the hand slot.
    const bool rank = prompt.find("card rank, layout A") != std::string::npos;
    const std::string where = "read in a hand, card ";
    const std::size_t at = prompt.find(where);
    ASSERT_NE(at, std::string::npos) << prompt;
    ASSERT_NE(prompt.find(" from the left: ", at), std::string::npos) << prompt;
    const int place = std::atoi(prompt.c_str() + at + where.size()) - 1;
    ASSERT_TRUE(place >= 0 && place < 13 && screen.truth.hand[place].size() == 2) << prompt;
    const char truth = screen.truth.hand[place][rank ? 0 : 1];
    PressKey(rank ? 'C' : 'A');  // not a key this glyph can take
    const std::string refused = rank ? "this glyph is one of AKQJT98765432, or Space for none" : "this glyph is one of CDHS, or Space for none";
    EXPECT_TRUE(WaitFor([&] { return MessageOf(capture) == refused; }, 3000)) << MessageOf(capture);
    PressKey(static_cast<WORD>(truth == 'T' ? 'T' : truth));
    ASSERT_TRUE(WaitFor([&] { return TextOf(GetDlgItem(capture, kMessage)) == std::string("Labelled ") + truth + "."; }, 3000))
        << TextOf(GetDlgItem(capture, kMessage));
    PressKey(VK_ESCAPE);  // ends labelling, the window stays
    EXPECT_TRUE(WaitFor([&] { return TextOf(GetDlgItem(capture, kGlyphCounts)).find("1 known (0 inferred, 1 asked), ") != std::string::npos; },
                        3000));
    EXPECT_TRUE(IsWindow(capture));

    Press(capture, kSave);
    ASSERT_TRUE(WaitFor([&] { return Starts(TextOf(GetDlgItem(capture, kMessage)), "Saved in "); }, 3000));
    const PicturePack pack = ReadPicturePack(program.Folder() + "/pictures");
    EXPECT_TRUE(pack.problems.empty()) << pack.problems.front();
    EXPECT_EQ(GlyphTableProblem(pack.glyphs), "");
    const std::int32_t label = truth >= '1' && truth <= '9' ? -(truth - '0') : -truth;
    EXPECT_EQ(std::count(pack.glyphs.begin(), pack.glyphs.end(), label), 1);
    Press(capture, IDCANCEL);
}

}  // namespace
