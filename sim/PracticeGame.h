#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>

#include "res/PictureIds.h"
#include "sim/Auction.h"
#include "state/ScanResults.h"
#include "sim/TrickPlay.h"

// What a screen can show, numbered as the game's screen positions: a
// position the reader finds is an element shown here.
namespace element {
constexpr int kMainButton = 13;
constexpr int kPlayButton = 14;
constexpr int kUserTurn = 15;
constexpr int kStartGame = 24;
constexpr int kBlueOk = 45;
constexpr int kBidSpade = 46;
constexpr int kBidHeart = 47;
constexpr int kBidDiamond = 48;
constexpr int kBidClub = 49;
constexpr int kBidNoTrump = 50;
constexpr int kPartnerTurn = 51;
constexpr int kOrangeOk = 52;
constexpr int kBidLevel = 53;
constexpr int kShow = 54;
constexpr int kPass = 100;  // drawn for people; no screen position of its own
constexpr int kCard = 101;  // a card of the playable hand
constexpr int kDialogOk = 102;
constexpr int kDialogYes = 103;  // also the adjust dialog's plus
constexpr int kDialogNo = 104;   // also the adjust dialog's minus
}  // namespace element

// The game's pop-up dialogs, by the screen position of what answers them.
enum class DialogKind { Ok18 = 18, Ok19, Ok20, Ok21, Ok22, Ok26 = 26, Ok27, YesNo = 28, Adjust = 29 };

enum class Stage { Lobby, Room, Intro, Start, Bidding, Contract, Play, Results, Continue };

// Everything the screen shows now, for the renderer and the ground truth.
struct GameView {
    Stage stage = Stage::Lobby;
    ScreenKind screenKind = ScreenKind::Lobby;
    bool layoutB = false;
    int anchorId = picture::kLobbyBarEdge[0];  // which anchor picture shows
    bool alternate = false;  // the screen's second look (other pictures, other places)
    int wording = 0;  // which words a button of several wordings shows
    std::set<int> elements;
    std::optional<DialogKind> dialog;
    SimHand hand;     // the user's hand, bottom
    SimHand topHand;  // the dummy at the top while the user declares
    bool topPlayable = false;  // the user is to play from the top hand
    std::array<std::optional<SimCard>, 4> table;
    char trump = '.';  // 'C', 'D', 'H', 'S', 'N'; '.' before a contract
    std::array<int, 4> seatNumbers{};
    int lowestLevel = 0;  // lowest legal level while the level row shows
    bool matchWon = false;
    int tokensWon = 0;
};

// A four-seat bridge game for the user at the bottom seat: lobby, start,
// auction, play and results, robots at the other seats. Time moves only by
// Advance; every screen either offers something to click or moves on by
// itself after a while, so a game never sticks.
class PracticeGame {
public:
    explicit PracticeGame(std::uint32_t seed, bool layoutB = false);

    const GameView& View() const { return view_; }
    // A click on an element of the current screen; `detail` is the level of
    // kBidLevel and the hand index of kCard. False when it is not there.
    bool Click(int element, int detail = 0);
    // Answers the dialog; `yes` picks Yes (kYesNo) or "+" (kAdjust).
    bool AnswerDialog(bool yes = false);
    void Advance(std::uint32_t milliseconds);

    int GamesFinished() const { return gamesFinished_; }
    // Changes whenever what the screen shows may have changed.
    int Version() const { return version_; }
    int DealsPlayed() const { return dealsPlayed_; }
    std::optional<Contract> CurrentContract() const { return contract_; }
    const TrickPlay* Play() const { return play_ ? &*play_ : nullptr; }

    // How long things take, in milliseconds.
    static constexpr std::uint32_t kRobotDelay = 900;
    static constexpr std::uint32_t kTrickShown = 1500;
    static constexpr std::uint32_t kTurnTimeout = 30000;
    static constexpr std::uint32_t kScreenTimeout = 20000;

private:
    void Enter(Stage stage);
    void StartDeal();
    void RunRobots();
    void MakeBid(const SimBid& bid);
    void FinishAuction();
    void NextGame();
    void StartPlay();
    void PlayCard(const SimCard& card);
    void NextTurn();
    void TimeOut();
    void MaybeDialog();
    void Refresh();
    int PlayingSeat() const;

    std::mt19937 random_;
    bool layoutB_;
    GameView view_;
    std::uint32_t waited_ = 0;  // time on this screen or turn
    int gamesFinished_ = 0;
    int lobbyLook_;  // which of the lobby's and the room's looks this game shows
    int dealsPlayed_ = 0;
    int dealer_ = 0;
    SimHands hands_;
    std::optional<Auction> auction_;
    std::optional<Contract> contract_;
    std::optional<TrickPlay> play_;
    int chosenLevel_ = 0;  // the user picked a level and now picks a strain
    bool showPressed_ = false;
    int version_ = 0;
};
