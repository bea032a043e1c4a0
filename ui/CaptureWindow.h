#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/MainDialog.h"
#include "pack/CaptureSession.h"
#include "pack/GlyphWatch.h"
#include "pack/PieceWatch.h"
#include "platform/win32/Win32Platform.h"
#include "ui/GlyphLabeller.h"

// What the user has captured so far; it lives as long as the program, so
// closing the window loses nothing and learning goes on while the user plays.
struct PackWork {
    CaptureSession pictures;
    PieceWatch pieces;  // pictures kept while learning
    GlyphWatch glyphs;
    bool resumed = false;   // the pack on disk has been read in
    bool learning = false;  // unknown glyphs are being collected
};

// The capture window: a picture of the game window, in full and enlarged
// around the corner of the piece being placed. Pieces the game's layout
// puts on the picture are framed: the user right-clicks a frame whose
// piece is not there, clicks one that is off and moves it, and accepts the
// screen. Any other piece, chosen in the list, is placed by hand: its
// top-left corner clicked, nudged with the arrow keys, taken with Enter.
// Learning keeps, while the user plays, the pictures that frame missing
// pieces, shown in turn once the picture before has nothing framed; and it
// collects the glyphs the reader cannot tell, with what each screen showed; labelling first labels what the deals
// watched settle, then shows each drawing they leave open enlarged and
// takes its key, unless the deals contradict it. Save writes
// the pack the program reads at start-up and puts it in place at once.
class CaptureWindow {
public:
    CaptureWindow(Win32Platform& platform, CBaseTemplateDlg& dialog, PackWork& work);

    // Runs the window modally over `owner`.
    void Run(HWND owner);

private:
    template <class T>
    friend INT_PTR CALLBACK DialogProcOf(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK CaptureViewProc(HWND, UINT, WPARAM, LPARAM);
    BOOL OnInitDialog(HWND window);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnViewMessage(HWND view, UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code);

    void PictureOfTheGame();
    // The game window's picture, or an empty one with the reason said.
    DibImage SnapshotGameWindow();
    void TakeFirstPicture();
    void TakeSecondPicture();
    void TakePiece();
    void AcceptScreen();
    void ShowKeptPicture();
    void OnViewRightClick(HWND view, int x, int y);
    void NameDigit(char key);
    // The digit cell a digit key names: the one chosen, else the first.
    std::optional<std::size_t> AwaitedDigitCell() const;
    // The picture's pixel under a point of a view.
    Point PicturePoint(HWND view, int x, int y) const;
    void ShowPieceList();
    void OnKey(int key);
    void OnViewClick(HWND view, int x, int y);
    void StartLabelling();
    void LabelWith(char key);
    void SetLearning(bool on);
    // Starts labelling at a label the deals contradict; false when there is none.
    bool AskConflictingLabel();
    void Save();

    std::string CornerText() const;
    void Refresh();
    // The pictures kept and the glyphs collected, inferred and asked.
    void ShowCounts();
    void Say(const std::string& text);

    Win32Platform& platform_;
    CBaseTemplateDlg& dialog_;
    PackWork& work_;
    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    bool ownerShown_ = true;  // the main window was on screen when the picture was taken
    DibImage firstPicture_;   // until the second is taken
    int gameScale_ = 100;
    std::string gameTitle_;
    GlyphLabeller labeller_;
    std::optional<std::size_t> digitCell_;  // the seat digit cell the user chose
};
