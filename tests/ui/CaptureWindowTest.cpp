// The capture window of BridgeVesper.exe, opened from the Options menu and
// driven with real input against a browser window showing the practice
// table: a piece placed with a click and the arrow keys, a corner at the
// edge refused, the pack saved beside the program holding the game's pixels.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "image/Raster.h"
#include "pack/PicturePack.h"
#include "platform/win32/GdiBitmap.h"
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
    kGlyphCounts = IDC_GLYPH_COUNTS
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
        InvalidateRect(window_, nullptr, TRUE);
        PumpFor(200);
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

// A point of the overview, as the window maps it back to the game's picture.
struct OverviewPoint {
    POINT onScreen;
    Point inPicture;
};
OverviewPoint Overview(HWND capture, Point picture, Point size) {
    HWND view = GetDlgItem(capture, kOverview);
    RECT client;
    GetClientRect(view, &client);
    const double scale = std::min(static_cast<double>(client.right) / size.x, static_cast<double>(client.bottom) / size.y);
    POINT at{static_cast<LONG>(picture.x * scale), static_cast<LONG>(picture.y * scale)};
    const Point back{static_cast<int>(at.x / scale), static_cast<int>(at.y / scale)};
    ClientToScreen(view, &at);
    return OverviewPoint{at, back};
}

void PressTimes(WORD less, WORD more, int steps) {
    for (int i = 0; i < std::abs(steps); ++i) {
        PressKey(steps < 0 ? less : more);
        PumpFor(30);
    }
}

HWND OpenCaptureWindow(const Program& program) {
    EXPECT_TRUE(ClickMenuThenItem(program.Main(), 20, 1, PointerRest(), kBriskPace));
    HWND capture = nullptr;
    EXPECT_TRUE(WaitFor([&] { return (capture = FindProcessWindow(program.Id(), kCaptureTitle)) != nullptr; }, 5000));
    return capture;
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

    Press(capture, kPictureOfTheGame);
    ASSERT_TRUE(WaitFor([&] { return Starts(TextOf(GetDlgItem(capture, kMessage)), "Picture of \"Bridge - Pogo"); }, 5000))
        << TextOf(GetDlgItem(capture, kMessage));
    EXPECT_TRUE(Starts(TextOf(GetDlgItem(capture, kPrompt)), "Picture 998, lobby: edge of the Play bar, 7 x 23"));
    // The snapshot is one pixel wider and taller than the window.
    const Point size{screen.image.Width() + 1, screen.image.Height() + 1};

    // At the picture's bottom-right corner the piece would reach outside.
    ClickAt(Overview(capture, Point{size.x - 3, size.y - 3}, size).onScreen, PointerRest(), kBriskPace);
    EXPECT_NE(TextOf(GetDlgItem(capture, kMessage)).find("would reach outside the game window"), std::string::npos);

    // Near the piece with the pointer, onto it with the arrow keys.
    const OverviewPoint aside = Overview(capture, Point{placed->left + 9, placed->top - 7}, size);
    ClickAt(aside.onScreen, PointerRest(), kBriskPace);
    PressTimes(VK_LEFT, VK_RIGHT, placed->left - aside.inPicture.x);
    PressTimes(VK_UP, VK_DOWN, placed->top - aside.inPicture.y);
    PressKey(VK_RETURN);
    ASSERT_TRUE(WaitFor([&] { return TextOf(GetDlgItem(capture, kMessage)) == "Took 998."; }, 3000))
        << TextOf(GetDlgItem(capture, kMessage));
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

// The program reads the table with learning on: what it could not tell is
// collected, shown one glyph at a time and labelled with a key; the labels
// are saved as the pack's glyph table.
TEST(CaptureWindowTest, LearningCollectsGlyphsThatAKeyLabels) {
    const auto view = FindScene("bidding-level-a");
    ASSERT_TRUE(view);
    const TableScreen screen = DrawTableScreen(*view);
    GameWindow game(screen.image);
    Program program(kNoNews);
    SetWindowPos(program.Main(), nullptr, GetSystemMetrics(SM_CXSCREEN) - 240, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HWND capture = OpenCaptureWindow(program);
    ASSERT_TRUE(capture);
    Press(capture, kLabel);
    EXPECT_TRUE(Starts(TextOf(GetDlgItem(capture, kMessage)), "No glyphs collected yet"));

    Press(capture, kLearn);
    // Learning goes on with the window closed, the game in full view.
    Press(capture, IDCANCEL);
    PumpFor(4000);
    capture = OpenCaptureWindow(program);
    ASSERT_TRUE(capture);
    ASSERT_TRUE(Starts(TextOf(GetDlgItem(capture, kGlyphCounts)), "Glyphs: ")) << TextOf(GetDlgItem(capture, kGlyphCounts));
    EXPECT_FALSE(Starts(TextOf(GetDlgItem(capture, kGlyphCounts)), "Glyphs: 0 "));
    EXPECT_EQ(SendDlgItemMessageA(capture, kLearn, BM_GETCHECK, 0, 0), BST_CHECKED);
    Press(capture, kLabel);
    const std::string prompt = TextOf(GetDlgItem(capture, kPrompt));
    ASSERT_TRUE(Starts(prompt, "Glyph 1 of ")) << prompt;
    // "..., card rank, layout A, read at place P: ..." names the hand slot.
    const bool rank = prompt.find("card rank, layout A") != std::string::npos;
    const std::size_t at = prompt.find("read at place ");
    ASSERT_NE(at, std::string::npos);
    const int place = std::atoi(prompt.c_str() + at + 14);
    ASSERT_TRUE(place >= 0 && place < 13 && screen.truth.hand[place].size() == 2) << prompt;
    const char truth = screen.truth.hand[place][rank ? 0 : 1];
    PressKey(rank ? 'C' : 'A');  // not a key this glyph can take
    PumpFor(200);
    EXPECT_EQ(TextOf(GetDlgItem(capture, kMessage)), rank ? "this glyph is one of AKQJT98765432" : "this glyph is one of CDHS");
    PressKey(static_cast<WORD>(truth == 'T' ? 'T' : truth));
    ASSERT_TRUE(WaitFor([&] { return TextOf(GetDlgItem(capture, kMessage)) == std::string("Labelled ") + truth + "."; }, 3000))
        << TextOf(GetDlgItem(capture, kMessage));
    PressKey(VK_ESCAPE);  // ends labelling, the window stays
    PumpFor(200);
    EXPECT_TRUE(IsWindow(capture));
    EXPECT_NE(TextOf(GetDlgItem(capture, kGlyphCounts)).find(", 1 labelled."), std::string::npos);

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
