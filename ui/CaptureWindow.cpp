/*
 * Runs the modal capture dialog in which a picture pack is built: pictures of the game are taken,
 * frames of missing pieces placed and accepted, seat digits named, collected glyphs labelled, and
 * the pack written. The state lives in the PackWork held by reference (pictures, pictures kept
 * during play, glyphs), so it carries over from one opening of the dialog to the next; the
 * labeller works on its glyphs and, while active, takes the keys and the enlarged view. The two
 * view controls pass their messages here through CaptureViewProc, which reads this object from the
 * parent dialog's DWLP_USER slot. Most actions change the work, then call Say and Refresh, which
 * rewrites the prompt, list and counts and repaints both views.
 */
#include "ui/CaptureWindow.h"

#include <filesystem>

#include "pack/PicturePack.h"
#include "recog/WindowCapture.h"
#include "res/ResourceIds.h"
#include "ui/CaptureViews.h"
#include "ui/DialogProc.h"

// Declared ahead so RegisterViewClass can name it as the class procedure.
LRESULT CALLBACK CaptureViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam);

namespace {

constexpr int kCaptureTemplate = IDD_CAPTURE;
constexpr int kPrompt = IDC_PROMPT;
constexpr int kOverview = IDC_OVERVIEW;
constexpr int kZoom = IDC_ZOOM;
constexpr int kMissing = IDC_MISSING;
constexpr int kMessage = IDC_MESSAGE;
constexpr int kPictureOfTheGame = IDC_PICTURE_OF_THE_GAME;
constexpr int kSkip = IDC_SKIP;
constexpr int kAccept = IDC_ACCEPT;
constexpr int kPieces = IDC_PIECES;
constexpr int kLearn = IDC_LEARN;
constexpr int kLabel = IDC_LABEL;
constexpr int kSave = IDC_SAVE;
constexpr int kGlyphCounts = IDC_GLYPH_COUNTS;
constexpr const char* kViewClass = "BvCaptureView";

// Our windows step aside this long before the game is taken, so the
// picture shows the game and not them.
constexpr UINT_PTR kSnapshotTimer = 1;
constexpr UINT kSnapshotDelay = 400;
// A second picture this much later: a piece is taken only where the two
// agree, so nothing is cut mid-animation.
constexpr UINT_PTR kSecondSnapshotTimer = 3;
constexpr UINT kSecondSnapshotDelay = 500;
// Learning goes on behind the window: its counts are shown anew each second.
constexpr UINT_PTR kCountsTimer = 2;
constexpr UINT kCountsPeriod = 1000;
// A window class is the process's: registered once.
void RegisterViewClass() {
    // A function-local static runs its initialiser on the first call only, so every later opening
    // of the dialog reuses the class.
    [[maybe_unused]] static const bool registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = CaptureViewProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_CROSS);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = kViewClass;
        return RegisterClassA(&wc) != 0;
    }();
}

}  // namespace

// Both views ask the window that holds them.
LRESULT CALLBACK CaptureViewProc(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that come before the dialog has stored its pointer find null and go to
    // DefWindowProcA.
    auto* self = reinterpret_cast<CaptureWindow*>(GetWindowLongPtrA(GetParent(view), DWLP_USER));
    return self ? self->OnViewMessage(view, message, wParam, lParam) : DefWindowProcA(view, message, wParam, lParam);
}

CaptureWindow::CaptureWindow(Win32Platform& platform, CBaseTemplateDlg& dialog, PackWork& work)
    : platform_(platform), dialog_(dialog), work_(work), labeller_(work.glyphs) {}

void CaptureWindow::Run(HWND owner) {
    owner_ = owner;
    RegisterViewClass();
    // Blocks until EndDialog; this object goes as the init parameter, to be handed back to
    // OnInitDialog and OnMessage.
    DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kCaptureTemplate), owner, DialogProcOf<CaptureWindow>,
                    reinterpret_cast<LPARAM>(this));
    // Once the dialog is gone, the owner again takes the own-window mark set on the dialog in
    // OnInitDialog.
    dialog_.Screen().SetOwnWindow(reinterpret_cast<WindowHandle>(owner));
}

BOOL CaptureWindow::OnInitDialog(HWND window) {
    window_ = window;
    // As large as a browser: never to be taken for the game while it is open.
    dialog_.Screen().SetOwnWindow(reinterpret_cast<WindowHandle>(window_));
    // The saved pack is read only on the first opening; later openings keep what is already in
    // memory, including unsaved work.
    if (!work_.resumed) {
        const PicturePack pack = ReadPicturePack(PicturePackFolder(platform_.services.GetModuleFileNameA()));
        work_.pictures.Resume(pack);
        work_.glyphs.Labelling().Keep(pack.glyphs);
        work_.resumed = true;
    }
    // The check box shows the learning state carried over from an earlier opening.
    CheckDlgButton(window_, kLearn, work_.learning ? BST_CHECKED : BST_UNCHECKED);
    // This timer is not killed here; the dialog's window is destroyed by EndDialog, which ends its
    // timers.
    SetTimer(window_, kCountsTimer, kCountsPeriod, nullptr);
    // Called before Refresh, so the prompt and frames shown are those of any kept picture put up.
    ShowKeptPicture();
    Refresh();
    return TRUE;
}

INT_PTR CaptureWindow::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return TRUE;
        case WM_TIMER:
            if (wParam == kSnapshotTimer) TakeFirstPicture();
            if (wParam == kSecondSnapshotTimer) TakeSecondPicture();
            if (wParam == kCountsTimer) ShowCounts();
            return TRUE;
        // Closing the window ends the dialog as Cancel does, even while labelling.
        case WM_CLOSE: EndDialog(window_, IDCANCEL); return TRUE;
        default: return FALSE;
    }
}

void CaptureWindow::OnCommand(int id, int code) {
    // The list's notifications are handled before the switch, which only deals with buttons.
    if (id == kPieces) {
        HWND list = GetDlgItem(window_, kPieces);
        const auto row = SendMessageA(list, LB_GETCURSEL, 0, 0);
        // Ignored while labelling, so the chosen piece does not change under the labeller.
        if (code == LBN_SELCHANGE && row != LB_ERR && !labeller_.Active()) {
            // The item data is the piece index set in ShowPieceList, not the row, because the list
            // holds only the missing pieces.
            work_.pictures.Select(static_cast<std::size_t>(SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(row), 0)));
            Refresh();
        }
        return;
    }
    switch (id) {
        case IDOK:
            // Enter takes the framed piece, unless a glyph is being labelled.
            if (!labeller_.Active()) TakePiece();
            break;
        case IDCANCEL:
            // Escape first leaves labelling; only when no labelling is on does it close the
            // dialog.
            if (labeller_.Active()) {
                labeller_.Stop();
                Refresh();
            } else {
                EndDialog(window_, IDCANCEL);
            }
            break;
        case kPictureOfTheGame: PictureOfTheGame(); break;
        case kAccept:
            if (!labeller_.Active()) AcceptScreen();
            break;
        case kSkip:
            if (labeller_.Active()) {
                // While labelling, Skip gives the glyph a space as its label.
                LabelWith(' ');
            } else {
                work_.pictures.Skip();
                Refresh();
            }
            break;
        case kLearn: SetLearning(IsDlgButtonChecked(window_, kLearn) == BST_CHECKED); break;
        case kLabel: StartLabelling(); break;
        case kSave: Save(); break;
        default: break;
    }
}

void CaptureWindow::PictureOfTheGame() {
    Say("Taking a picture of the game ...");
    // Remembered so an owner hidden in the tray is not shown again afterwards.
    ownerShown_ = IsWindowVisible(owner_) != FALSE;
    ShowWindow(window_, SW_HIDE);
    ShowWindow(owner_, SW_HIDE);
    // Both windows are hidden first, and the delay gives the screen time to show the game before
    // the picture.
    SetTimer(window_, kSnapshotTimer, kSnapshotDelay, nullptr);
}

DibImage CaptureWindow::SnapshotGameWindow() {
    GameScreen& screen = dialog_.Screen();
    WindowHandle game = 0;
    // The first candidate that is neither this dialog nor its owner is taken as the game.
    for (WindowHandle candidate : screen.CandidateWindows()) {
        if (candidate == reinterpret_cast<WindowHandle>(window_) || candidate == reinterpret_cast<WindowHandle>(owner_)) continue;
        game = candidate;
        break;
    }
    WindowCapture capture(platform_.windows, platform_.screen);
    if (!game || !capture.SnapshotWindow(game)) return DibImage();
    // Scale and title are set only when a picture was taken, for SetScreen and the message that
    // follows.
    gameScale_ = ScalePercentOf(platform_.windows.GetDpiForWindow(game));
    gameTitle_ = platform_.windows.GetWindowTextA(game);
    return std::move(capture.Snapshot());
}

void CaptureWindow::TakeFirstPicture() {
    // One-shot timers: each is killed as soon as it fires.
    KillTimer(window_, kSnapshotTimer);
    firstPicture_ = SnapshotGameWindow();
    if (!firstPicture_.IsEmpty()) {
        SetTimer(window_, kSecondSnapshotTimer, kSecondSnapshotDelay, nullptr);
        return;
    }
    // With no first picture there is no second to wait for, so the windows come back now.
    TakeSecondPicture();
}

void CaptureWindow::TakeSecondPicture() {
    KillTimer(window_, kSecondSnapshotTimer);
    // A second picture is taken only when the first exists; TakeFirstPicture comes here directly
    // with an empty first.
    DibImage second = firstPicture_.IsEmpty() ? DibImage() : SnapshotGameWindow();
    if (ownerShown_) ShowWindow(owner_, SW_SHOW);  // one in the tray stays there
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    if (firstPicture_.IsEmpty()) {
        Say("No game window found: open the game in the browser, then take its picture again.");
        return;
    }
    // Both pictures are moved into the work; the reset below leaves firstPicture_ empty for the
    // next run.
    work_.pictures.SetScreen(std::move(firstPicture_), gameScale_, std::move(second));
    // A digit cell chosen on the old picture means nothing on the new one.
    digitCell_.reset();
    firstPicture_ = DibImage();
    Say("Picture of \"" + gameTitle_ + "\" taken.");
    Refresh();
    // Focus on the enlarged view, so the arrow keys nudge the corner at once.
    SetFocus(GetDlgItem(window_, kZoom));
}

void CaptureWindow::TakePiece() {
    std::string message;
    // Read before Take, so the message names the piece this call took.
    const auto piece = work_.pictures.Current();
    if (!work_.pictures.Take(message)) {
        Say(message);
        return;
    }
    Say("Took " + std::to_string(work_.pictures.Capture().Pieces()[*piece].id) + ".");
    Refresh();
}

void CaptureWindow::AcceptScreen() {
    digitCell_.reset();
    std::string message;
    // The result is not tested: the message is shown either way, and a kept picture may follow.
    work_.pictures.AcceptScreen(message);
    Say(message);
    ShowKeptPicture();
    Refresh();
}

// Once nothing is framed on the picture shown, the next picture kept while
// the user played that still frames a missing piece takes its place.
void CaptureWindow::ShowKeptPicture() {
    bool shown = false;
    // A loop, because a kept picture may frame nothing at all; such pictures are passed over until
    // one frames something or none is left.
    while (work_.pictures.Proposals().empty()) {
        std::optional<KeptPicture> kept = work_.pieces.Next();
        if (!kept) break;
        work_.pictures.SetScreen(std::move(kept->screen), kept->scalePercent, std::move(kept->again));
        digitCell_.reset();
        shown = true;
    }
    // Told only when a kept picture was put up and it still frames something.
    if (shown && !work_.pictures.Proposals().empty()) {
        Say("A picture kept while you played (" + std::to_string(work_.pieces.Waiting()) +
            " more waiting): check its frames and accept the screen.");
    }
}

void CaptureWindow::OnKey(int key) {
    std::string message;
    // Arrow keys give one-pixel steps; any other key gives (0, 0) and returns below.
    const int dx = key == VK_LEFT ? -1 : key == VK_RIGHT ? 1 : 0;
    const int dy = key == VK_UP ? -1 : key == VK_DOWN ? 1 : 0;
    if (labeller_.Active() || (dx == 0 && dy == 0)) return;
    Say(work_.pictures.Nudge(dx, dy, message) ? CornerText() : message);
    Refresh();
}

Point CaptureWindow::PicturePoint(HWND view, int x, int y) const {
    RECT client;
    GetClientRect(view, &client);
    // The views are told apart by control id; the one that is not the overview is the enlarged
    // view.
    if (GetDlgCtrlID(view) == kOverview) return OverviewPoint(client, work_.pictures.Screen(), x, y);
    return ZoomPoint(client, work_.pictures, x, y);
}

void CaptureWindow::OnViewClick(HWND view, int x, int y) {
    // Focus goes to the clicked view, so its keys and characters reach OnViewMessage.
    SetFocus(view);
    if (labeller_.Active() || work_.pictures.Screen().IsEmpty()) return;
    const Point at = PicturePoint(view, x, y);
    // In the overview a click on a frame chooses it; anywhere else it moves
    // the corner of the piece chosen.
    const bool overview = GetDlgCtrlID(view) == kOverview;
    // Only the overview chooses digit cells; a click in the enlarged view clears any chosen one.
    digitCell_ = overview ? work_.pictures.DigitCellAt(at) : std::nullopt;
    if (digitCell_) {
        Say("Seat number's digit chosen: press its key, 0 to 9.");
        Refresh();
        return;
    }
    const auto frame = overview ? work_.pictures.ProposalAt(at) : std::nullopt;
    const auto current = work_.pictures.Current();
    // A frame of the piece already chosen is not chosen again: the click falls through and places
    // its corner near the point.
    if (frame && (!current || work_.pictures.Proposals()[*frame].piece != *current)) {
        work_.pictures.SelectProposal(*frame);
        Say("Frame of " + std::to_string(work_.pictures.Capture().Pieces()[*work_.pictures.Current()].id) +
            " chosen: click where its corner belongs in the enlarged view, or move it with the arrow keys.");
        Refresh();
        return;
    }
    std::string message;
    // The overview places the corner near the point; the enlarged view places it exactly.
    const bool placed = overview ? work_.pictures.PlaceNear(at, message) : work_.pictures.PlaceAt(at, message);
    Say(placed ? CornerText() : message);
    Refresh();
}

std::optional<std::size_t> CaptureWindow::AwaitedDigitCell() const {
    if (digitCell_) return digitCell_;
    // The digits are named in turn: the first cell left awaits its key.
    if (!work_.pictures.DigitCells().empty()) return 0;
    return std::nullopt;
}

void CaptureWindow::NameDigit(char key) {
    std::string message;
    const std::optional<std::size_t> cell = AwaitedDigitCell();
    // When no cell awaits there is no message from the work, hence the fixed text.
    if (!cell || !work_.pictures.NameDigit(*cell, key, message)) {
        Say(cell ? message : "No seat number's digit is in a blue frame.");
        return;
    }
    digitCell_.reset();
    Say(std::string("Framed as the digit ") + key + ".");
    Refresh();
}

void CaptureWindow::OnViewRightClick(HWND view, int x, int y) {
    // Only the overview drops frames, and never while labelling or before a picture exists.
    if (labeller_.Active() || work_.pictures.Screen().IsEmpty() || GetDlgCtrlID(view) != kOverview) return;
    const auto frame = work_.pictures.ProposalAt(PicturePoint(view, x, y));
    if (!frame) return;
    // The id is read before the drop, which removes the proposal it indexes.
    const int id = work_.pictures.Capture().Pieces()[work_.pictures.Proposals()[*frame].piece].id;
    digitCell_.reset();
    work_.pictures.DropProposal(*frame);
    Say("Dropped the frame of " + std::to_string(id) + ".");
    // The last frame gone brings up the next kept picture.
    if (work_.pictures.Proposals().empty()) ShowKeptPicture();
    Refresh();
}

void CaptureWindow::StartLabelling() {
    std::string message;
    if (!labeller_.Start(message)) {
        Say(message);
        return;
    }
    Refresh();
    // Focus on the enlarged view, where the glyph is shown and its key is typed.
    SetFocus(GetDlgItem(window_, kZoom));
}

void CaptureWindow::LabelWith(char key) {
    std::string message;
    const bool labelled = labeller_.LabelWith(key, message);
    Say(message);
    // A refused label leaves the view as it was; only the message changes.
    if (!labelled) return;
    if (work_.learning) {
        // What was just labelled is known from now on, so it is not collected again.
        dialog_.Screen().UseGlyphTable(ShareGlyphTable(work_.glyphs.Labelling().Table()));
    }
    Refresh();
}

void CaptureWindow::SetLearning(bool on) {
    work_.learning = on;
    GameScreen& screen = dialog_.Screen();
    // Off: the watchers are removed and the reader goes back to the pack as saved on disk.
    if (!on) {
        screen.SetGlyphLearner(nullptr);
        screen.SetPictureWatcher(nullptr);
        const ReaderPack pack = LoadPicturePack(platform_.services.GetModuleFileNameA());
        screen.UsePack(pack.pieces, pack.glyphs);
        Say("Learning is off.");
        return;
    }
    // On: the reader uses the labels so far, and each glyph read, each screen read and each
    // picture feed the work.
    screen.UseGlyphTable(ShareGlyphTable(work_.glyphs.Labelling().Table()));
    // The lambdas hold pointers into the work held by reference, so what they record is what this
    // window shows.
    GlyphWatch* glyphs = &work_.glyphs;
    glyphs->KeepSoundReads(true);
    screen.SetGlyphLearner(
        [glyphs](int font, int place, int index, const DibImage& glyph, ColorRef background, char read) {
            glyphs->Saw(font, place, index, glyph, background, read);
        },
        [glyphs](bool bidding, bool partnersHand, char trump, const std::vector<CardEdge>& fanEdges) {
            glyphs->ScreenRead(bidding, partnersHand, trump, fanEdges);
        },
        LearningReads::kAsInPlay);
    PackWork* work = &work_;
    screen.SetPictureWatcher([work](const DibImage& picture, int scalePercent) {
        work->pieces.Saw(work->pictures, picture, scalePercent);
    });
    Say("Learning: play or watch a few deals (this window may stay open or be closed); then accept the pictures "
        "kept and label the glyphs collected.");
}

// A label the deals watched since contradict is asked again before the
// pack is saved.
bool CaptureWindow::AskConflictingLabel() {
    std::string message;
    if (!labeller_.AskConflicting(message)) return false;
    Refresh();
    Say(message);
    SetFocus(GetDlgItem(window_, kZoom));
    return true;
}

void CaptureWindow::Save() {
    // A conflicting label stops the save; the user answers it and saves again.
    if (AskConflictingLabel()) return;
    const std::string module = platform_.services.GetModuleFileNameA();
    const std::string folder = PicturePackFolder(module);
    std::error_code error;
    // The error_code overload reports failure in error and does not throw.
    std::filesystem::create_directories(folder, error);
    PicturePack pack = work_.pictures.Pack();
    // Labelled glyphs replace the pack's glyphs only when there is at least one; otherwise
    // pack.glyphs stays as Pack() gave it.
    if (work_.glyphs.Labelling().Labelled() > 0) pack.glyphs = work_.glyphs.Labelling().Table();
    std::string message;
    if (!WritePicturePack(pack, folder, message)) {
        Say(message);
        return;
    }
    // In use at once: the pictures and checksums, and the glyphs unless learning goes on.
    const ReaderPack saved = LoadPicturePack(module);
    dialog_.Screen().UsePack(saved.pieces,
                             work_.learning ? ShareGlyphTable(work_.glyphs.Labelling().Table()) : saved.glyphs);
    std::string said = "Saved in " + folder + ": " + work_.pictures.Capture().Summary(work_.glyphs.Labelling().Labelled()) + ".";
    // No one label to ask again: the user is told all the same.
    const std::string why = work_.glyphs.Contradiction();
    if (!why.empty()) said += " The labels break the game's logic (" + why + ").";
    Say(said);
}

// Where the corner stands in the game's picture, so the user can place it
// to the pixel.
std::string CaptureWindow::CornerText() const {
    const Point corner = work_.pictures.Corner();
    return "Corner at (" + std::to_string(corner.x) + ", " + std::to_string(corner.y) + ").";
}

LRESULT CaptureWindow::OnViewMessage(HWND view, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Arrow keys and characters go to the view instead of moving the dialog's focus.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        // Coordinates are cast through short, so negative values stay negative.
        case WM_LBUTTONDOWN: OnViewClick(view, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); return 0;
        case WM_RBUTTONDOWN: OnViewRightClick(view, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); return 0;
        case WM_KEYDOWN: OnKey(static_cast<int>(wParam)); return 0;
        case WM_CHAR:
            // While labelling, printable ASCII labels the glyph; otherwise the digits 0 to 9 name
            // a seat digit, and other characters are ignored.
            if (labeller_.Active() && wParam >= ' ' && wParam < 127) {
                LabelWith(static_cast<char>(wParam));
            } else if (!labeller_.Active() && wParam >= '0' && wParam <= '9') {
                NameDigit(static_cast<char>(wParam));
            }
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(view, &ps);
            RECT client;
            GetClientRect(view, &client);
            // Gray fill first, since the paint functions draw only where the picture lies.
            FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
            if (GetDlgCtrlID(view) == kOverview) {
                PaintOverview(dc, client, work_.pictures, AwaitedDigitCell());
            } else if (labeller_.Active()) {
                PaintGlyph(dc, client, labeller_.Shown().image);
            } else {
                PaintZoom(dc, client, work_.pictures);
            }
            EndPaint(view, &ps);
            return 0;
        }
        default: return DefWindowProcA(view, message, wParam, lParam);
    }
}

void CaptureWindow::Refresh() {
    std::string prompt;
    if (labeller_.Active()) {
        prompt = labeller_.Prompt();
    } else if (!work_.pictures.HasScreen()) {
        prompt = "Show the game in the browser, then take a picture of it.";
    } else {
        prompt = work_.pictures.Prompt();
    }
    SetDlgItemTextA(window_, kPrompt, prompt.c_str());
    SetDlgItemTextA(window_, kMissing, (work_.pictures.MissingText() + ".").c_str());
    // Accept is enabled only while there are frames to accept.
    EnableWindow(GetDlgItem(window_, kAccept), !work_.pictures.Proposals().empty());
    ShowPieceList();
    ShowCounts();
    InvalidateRect(GetDlgItem(window_, kOverview), nullptr, FALSE);
    InvalidateRect(GetDlgItem(window_, kZoom), nullptr, FALSE);
}

// The missing pieces, the chosen one selected; a click chooses another.
void CaptureWindow::ShowPieceList() {
    HWND list = GetDlgItem(window_, kPieces);
    // Redraw is off while the list is rebuilt, then one invalidate repaints it, so it does not
    // flicker.
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    const PackCapture& capture = work_.pictures.Capture();
    for (std::size_t i : capture.Missing()) {
        const PackPiece& piece = capture.Pieces()[i];
        const std::string line = std::to_string(piece.id) + "  " + piece.role;
        const auto row = SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
        SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(row), static_cast<LPARAM>(i));
        // The optional matches only when a piece is chosen and it is this one.
        if (work_.pictures.Current() == i) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
}

void CaptureWindow::ShowCounts() {
    const GlyphLabelling& labelling = work_.glyphs.Labelling();
    // Known is inferred plus asked; waiting counts the glyphs not yet labelled.
    std::string counts = "Glyphs: " + std::to_string(labelling.Inferred() + labelling.Asked()) + " known (" +
                         std::to_string(labelling.Inferred()) + " inferred, " + std::to_string(labelling.Asked()) +
                         " asked), " + std::to_string(work_.glyphs.Waiting()) + " still wait.";
    // The kept-picture count is added only when some are waiting.
    if (work_.pieces.Waiting() > 0) counts += " Pictures kept: " + std::to_string(work_.pieces.Waiting()) + ".";
    SetDlgItemTextA(window_, kGlyphCounts, counts.c_str());
}

void CaptureWindow::Say(const std::string& text) { SetDlgItemTextA(window_, kMessage, text.c_str()); }
