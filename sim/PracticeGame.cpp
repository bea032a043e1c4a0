/*
 * Runs a practice card game as a chain of stages: lobby, room, intro, start, bidding, contract,
 * play, results, and sometimes continue, then back to intro. Click applies a user action only when
 * the current view offers that element. Advance moves time forward in fixed steps, lets robot
 * seats bid and play, and times out whatever waits for the user. Every state change ends in
 * Refresh, which rebuilds view_ from scratch and bumps version_. A random dialog can appear on
 * entering any stage except play, and it clears the offered elements until it is answered.
 */
#include "sim/PracticeGame.h"

#include <algorithm>

#include "res/PictureIds.h"

namespace {

// Advance's tick. Any remainder counts as a whole step: Advance(250) runs steps at 0, 100 and 200,
// so waited_ grows by 300.
constexpr std::uint32_t kStep = 100;
// Seats 1 and 3 are one side: RunRobots adds their tricks together, and an odd declarer counts as
// the user's side declaring.
constexpr int kUser = 3;
constexpr int kPartner = 1;

// The intro screens cycle through these anchors, one screen kind each.
constexpr int kIntroAnchors[] = {picture::kAnchorBlueCorner,    picture::kAnchorRedEdge,
                                 picture::kAnchorGreyDisc,      picture::kAnchorSmallRedEdge,
                                 picture::kAnchorGreenDisc[0], picture::kAnchorGoldEdge};

// Read in step with kIntroAnchors, both indexed by gamesFinished_ % 6.
constexpr ScreenKind kIntroKinds[] = {ScreenKind::BlueCorner,   ScreenKind::RedEdge,   ScreenKind::GreyDisc,
                                      ScreenKind::SmallRedEdge, ScreenKind::GreenDisc, ScreenKind::GoldEdge};

// The picture of two that a screen's variant shows.
int Alternate(const int (&pictures)[2], bool variant) { return pictures[variant ? 1 : 0]; }

// Every element that is not one of the four suit bids, the no-trump bid included, maps to 'N'.
char StrainOf(int element) {
    switch (element) {
        case element::kBidSpade: return 'S';
        case element::kBidHeart: return 'H';
        case element::kBidDiamond: return 'D';
        case element::kBidClub: return 'C';
        default: return 'N';
    }
}

}  // namespace

// lobbyLook_ fixes the lobby and room looks for the whole run: seed 10 gives 4. Entering the lobby
// here can already raise a dialog.
PracticeGame::PracticeGame(std::uint32_t seed, bool layoutB)
    : random_(seed), layoutB_(layoutB), lobbyLook_(static_cast<int>(seed % 6)) {
    Enter(Stage::Lobby);
}

// Every stage entry restarts the wait clock, re-arms the Show button and redraws the dialog.
void PracticeGame::Enter(Stage stage) {
    view_.stage = stage;
    waited_ = 0;
    showPressed_ = false;
    MaybeDialog();
    Refresh();
}

// Each call draws from random_ once or twice, so the sequence of screens for a seed depends on the
// order of these calls.
void PracticeGame::MaybeDialog() {
    static constexpr DialogKind kKinds[] = {DialogKind::Ok18, DialogKind::Ok19, DialogKind::Ok20,
                                            DialogKind::Ok22, DialogKind::Ok26, DialogKind::Ok27,
                                            DialogKind::YesNo, DialogKind::Adjust};
    view_.dialog.reset();
    if (view_.stage == Stage::Play || random_() % 4 != 0) return;
    view_.dialog = kKinds[random_() % std::size(kKinds)];
}

// A fresh deal: new hands, a random dealer who opens a new auction, and no contract, play or
// chosen level.
void PracticeGame::StartDeal() {
    ++dealsPlayed_;
    hands_ = DealSimHands(random_);
    dealer_ = static_cast<int>(random_() % 4);
    auction_.emplace(dealer_);
    contract_.reset();
    play_.reset();
    chosenLevel_ = 0;
    // Seats 0 to 2 get numbers from 1 to 60.
    for (int seat = 0; seat < 3; ++seat) view_.seatNumbers[seat] = 1 + static_cast<int>(random_() % 60);
    // Now and then the user's number stands far above the others'.
    view_.seatNumbers[kUser] = 1 + static_cast<int>(random_() % 60) + (random_() % 3 == 0 ? 40 : 0);
    view_.matchWon = false;
    view_.tokensWon = 0;
    Enter(Stage::Bidding);
}

// The seat whose cards the user plays now, or -1.
int PracticeGame::PlayingSeat() const {
    // While a full trick is on show, nobody plays, so clicks are refused until RunRobots clears
    // it.
    if (!play_ || play_->TrickComplete()) return -1;
    const int turn = play_->Turn();
    if (turn == kUser) return kUser;
    // The partner's cards are the user's to play only when the user declares.
    if (turn == kPartner && contract_ && contract_->declarer == kUser) return kPartner;
    return -1;
}

// Each call rebuilds the view completely, and version_ rises, so a change can be detected by
// comparing versions.
void PracticeGame::Refresh() {
    ++version_;
    GameView& v = view_;
    v.elements.clear();
    v.layoutB = false;
    v.topPlayable = false;
    v.lowestLevel = 0;
    // The lobby and the room are seen once, at the start: their look comes from the seed.
    const bool beforeFirstGame = v.stage == Stage::Lobby || v.stage == Stage::Room;
    // Before the first game, lobbyLook_ 0 to 2 gives the plain look and 3 to 5 the variant. After
    // that, the variant alternates with each finished game.
    const bool variant = (beforeFirstGame ? lobbyLook_ / 3 : gamesFinished_) % 2 == 1;
    v.alternate = variant;
    v.wording = beforeFirstGame ? lobbyLook_ : gamesFinished_ / 2;
    const bool atTable = v.stage == Stage::Start || v.stage == Stage::Bidding || v.stage == Stage::Contract ||
                         v.stage == Stage::Play;
    // Layout B sets its anchor before the switch, and the table stages keep it by setting their
    // own anchor only outside layout B.
    if (atTable && layoutB_) {
        v.layoutB = true;
        v.anchorId = Alternate(picture::kAnchorBiddingB, variant);
    }
    switch (v.stage) {
        case Stage::Lobby: {
            v.anchorId = picture::kLobbyBarEdge[lobbyLook_ % 3];
            v.elements = {element::kPlayButton};
            break;
        }
        case Stage::Room:
            // A room with a main button or with the plain Play button (both
            // kind 11), or a corner-marked page with a Next button.
            v.anchorId = variant ? picture::kAnchorLobby[lobbyLook_ % 2] : picture::kAnchorWhiteCorner;
            // The main button appears only in the variant with lobbyLook_ 3 or 4; lobbyLook_ 5 and
            // the plain look show Play.
            v.elements = {variant && lobbyLook_ % 3 != 2 ? element::kMainButton : element::kPlayButton};
            break;
        case Stage::Intro:
            // The green disc intro picks one of its two pictures by the variant.
            v.anchorId = kIntroAnchors[gamesFinished_ % 6];
            if (v.anchorId == picture::kAnchorGreenDisc[0]) v.anchorId = Alternate(picture::kAnchorGreenDisc, variant);
            v.elements = {element::kMainButton};
            break;
        case Stage::Start:
            if (!v.layoutB) v.anchorId = picture::kAnchorPlayOrResults;
            v.elements = {element::kStartGame};
            break;
        case Stage::Bidding:
            if (!v.layoutB) v.anchorId = picture::kAnchorBiddingA;
            // Bidding offers elements only on the user's turn. With a level chosen, it offers each
            // strain that is legal at that level. Otherwise it offers the level button, and Pass
            // is always offered.
            if (auction_ && auction_->Turn() == kUser) {
                v.lowestLevel = auction_->LowestLegalLevel();
                if (chosenLevel_ > 0) {
                    for (int e = element::kBidSpade; e <= element::kBidNoTrump; ++e) {
                        if (auction_->IsLegal(SimBid{chosenLevel_, StrainOf(e)})) v.elements.insert(e);
                    }
                } else if (v.lowestLevel <= 4) {
                    v.elements.insert(element::kBidLevel);
                }
                v.elements.insert(element::kPass);
            }
            break;
        case Stage::Contract:
            if (!v.layoutB) v.anchorId = picture::kAnchorPlayOrResults;
            v.elements = {v.layoutB ? element::kBlueOk : element::kOrangeOk};
            break;
        case Stage::Play:
            if (!v.layoutB) v.anchorId = variant ? picture::kAnchorResults : picture::kAnchorPlayOrResults;
            if (PlayingSeat() == kUser) v.elements = {element::kUserTurn, element::kCard};
            // Both checks call PlayingSeat, and at most one of them can match.
            if (PlayingSeat() == kPartner) {
                v.elements = {element::kPartnerTurn, element::kCard};
                v.topPlayable = true;
            }
            break;
        case Stage::Results:
            v.anchorId = picture::kAnchorResults;
            v.elements = {element::kPlayButton};
            // Show is offered until pressed; entering the results stage again re-arms it.
            if (!showPressed_) v.elements.insert(element::kShow);
            break;
        case Stage::Continue:
            v.anchorId = Alternate(picture::kAnchorYellowBar, variant);
            v.elements = {element::kMainButton};
            break;
    }
    // Only the bidding box shows the no-trump button of layout B.
    const bool noTrumpShown = v.elements.count(element::kBidNoTrump) > 0;
    // In layout B the bidding screen kind appears only while the no-trump button is offered, that
    // is, once a level is chosen and no trumps is legal there.
    v.screenKind = v.layoutB ? (noTrumpShown ? ScreenKind::BiddingB : ScreenKind::PlayOrResults)
                 : v.stage == Stage::Lobby ? ScreenKind::Lobby
                 : v.stage == Stage::Room ? (variant ? ScreenKind::Lobby : ScreenKind::WhiteCorner)
                 : v.stage == Stage::Intro ? kIntroKinds[gamesFinished_ % 6]
                 : v.stage == Stage::Bidding ? ScreenKind::BiddingA
                 : v.stage == Stage::Continue ? ScreenKind::YellowBar : ScreenKind::PlayOrResults;
    // The hands, table and trump below are still filled, so the table shows behind the dialog.
    if (v.dialog) {
        // A dialog holds the table until answered.
        v.elements.clear();
        v.topPlayable = false;
    }
    // Before play the dealt hand shows; during play the hand shrinks as cards are played.
    v.hand = play_ ? play_->Hands()[kUser] : hands_[kUser];
    // The partner's hand shows only when the user declares and the opening lead is down. With
    // declarer 3, seat 0 leads, so Table()[0] marks the lead in the first trick.
    const bool dummyShown = play_ && contract_ && contract_->declarer == kUser &&
                            (play_->TricksPlayed() > 0 || play_->Table()[0].has_value());
    v.topHand = dummyShown ? play_->Hands()[kPartner] : SimHand{};
    v.table = play_ ? play_->Table() : std::array<std::optional<SimCard>, 4>{};
    // The view keeps 'N' for no trumps and '.' for no contract; only the play itself turns 'N'
    // into '.'.
    v.trump = contract_ ? contract_->bid.strain : '.';
}

// Dialog answers are checked first because a dialog clears the offered elements. Any other element
// must be offered, and false means the click changed nothing.
bool PracticeGame::Click(int element, int detail) {
    if (view_.dialog && (element == element::kDialogOk || element == element::kDialogYes ||
                         element == element::kDialogNo)) {
        return AnswerDialog(element == element::kDialogYes);
    }
    if (!view_.elements.count(element)) return false;
    switch (view_.stage) {
        case Stage::Lobby: Enter(Stage::Room); break;
        case Stage::Room: Enter(Stage::Intro); break;
        case Stage::Intro: Enter(Stage::Start); break;
        case Stage::Start: StartDeal(); break;
        case Stage::Bidding:
            if (element == element::kPass) {
                MakeBid(SimBid{});
            } else if (element == element::kBidLevel) {
                // A chosen level must lie between the lowest legal level and 7.
                if (detail < view_.lowestLevel || detail > 7) return false;
                chosenLevel_ = detail;
                Refresh();
            } else {
                MakeBid(SimBid{chosenLevel_, StrainOf(element)});
            }
            break;
        case Stage::Contract: StartPlay(); break;
        case Stage::Play: {
            // The card element is offered only while PlayingSeat is 0 or more, so the index is
            // valid here. An out-of-range detail or an illegal card is refused without any change.
            const SimHand& hand = play_->Hands()[PlayingSeat()];
            if (detail < 0 || detail >= static_cast<int>(hand.size())) return false;
            if (!play_->IsLegal(PlayingSeat(), hand[detail])) return false;
            PlayCard(hand[detail]);
            break;
        }
        case Stage::Results:
            if (element == element::kShow) {
                showPressed_ = true;
                Refresh();
            } else {
                NextGame();
            }
            break;
        case Stage::Continue: Enter(Stage::Intro); break;
    }
    return true;
}

// Every third game passes a Continue screen on its way.
void PracticeGame::NextGame() {
    ++gamesFinished_;
    Enter(gamesFinished_ % 3 == 0 ? Stage::Continue : Stage::Intro);
}


// Yes and No act alike: the dialog closes and the wait clock restarts.
bool PracticeGame::AnswerDialog(bool) {
    if (!view_.dialog) return false;
    view_.dialog.reset();
    waited_ = 0;
    Refresh();
    return true;
}

// The chosen level is cleared even when the auction rejects the bid, so the user picks a level
// again; only an accepted bid restarts the wait clock.
void PracticeGame::MakeBid(const SimBid& bid) {
    chosenLevel_ = 0;
    if (!auction_->Bid(bid)) {
        Refresh();
        return;
    }
    waited_ = 0;
    if (auction_->IsOver()) {
        FinishAuction();
        return;
    }
    Refresh();
}

void PracticeGame::FinishAuction() {
    // A passed-out auction goes straight to a new deal, counted in dealsPlayed_.
    if (auction_->PassedOut()) {
        StartDeal();
        return;
    }
    contract_ = auction_->Result();
    Enter(Stage::Contract);
}

void PracticeGame::StartPlay() {
    // The seat after the declarer leads; 'N' plays without trumps.
    play_.emplace(hands_, contract_->bid.strain == 'N' ? '.' : contract_->bid.strain, (contract_->declarer + 1) % 4);
    Enter(Stage::Play);
}

void PracticeGame::PlayCard(const SimCard& card) {
    play_->Play(card);
    NextTurn();
}

void PracticeGame::NextTurn() {
    waited_ = 0;
    Refresh();
}

void PracticeGame::RunRobots() {
    if (view_.dialog) return;
    // A robot seat bids only after kRobotDelay of waiting, which MakeBid restarts.
    if (view_.stage == Stage::Bidding && auction_->Turn() != kUser && waited_ >= kRobotDelay) {
        const int seat = auction_->Turn();
        MakeBid(RobotBid(hands_[seat], *auction_));
        return;
    }
    if (view_.stage != Stage::Play) return;
    // A full trick stays on the table for kTrickShown before it is cleared.
    if (play_->TrickComplete()) {
        if (waited_ < kTrickShown) return;
        play_->ClearTrick();
        if (play_->DealOver()) {
            // Example: our contract of 4 with 9 tricks needs 10, margin -1, so the match is lost
            // and 0 tokens. Their contract of 3 with our 6 tricks leaves them 7 of the 9 they
            // need, margin -2, so we win 25 + 10 = 35 tokens.
            const bool weDeclared = contract_->declarer % 2 == 1;
            const int ours = play_->TricksOf(1) + play_->TricksOf(3);
            const int needed = 6 + contract_->bid.level;
            const int margin = weDeclared ? ours - needed : (13 - ours) - needed;
            view_.matchWon = weDeclared ? margin >= 0 : margin < 0;
            view_.tokensWon = view_.matchWon ? 25 + 5 * std::abs(margin) : 0;
            Enter(Stage::Results);
            return;
        }
        // Now and then the game reports the trick in a dialog.
        if (random_() % 8 == 0) view_.dialog = DialogKind::Ok21;
        NextTurn();
        return;
    }
    // Robots play every seat the user does not, the partner included unless the user declares.
    if (PlayingSeat() < 0 && waited_ >= kRobotDelay) {
        play_->Play(RobotCard(*play_));
        NextTurn();
    }
}

// A timeout answers an open dialog, or otherwise acts for the user: passing, playing a robot's
// choice of card, or moving to the next screen. The lobby and room never move on by themselves.
void PracticeGame::TimeOut() {
    if (view_.dialog) {
        AnswerDialog();
        return;
    }
    switch (view_.stage) {
        case Stage::Intro: Enter(Stage::Start); break;
        case Stage::Start: StartDeal(); break;
        case Stage::Bidding:
            if (auction_->Turn() == kUser) MakeBid(SimBid{});
            break;
        case Stage::Contract: StartPlay(); break;
        case Stage::Play:
            if (PlayingSeat() >= 0) PlayCard(RobotCard(*play_));
            break;
        case Stage::Results: NextGame(); break;
        case Stage::Continue: Enter(Stage::Intro); break;
        case Stage::Lobby:
        case Stage::Room:
            break;  // the lobby waits for the player
    }
}

void PracticeGame::Advance(std::uint32_t milliseconds) {
    for (std::uint32_t t = 0; t < milliseconds; t += kStep) {
        waited_ += kStep;
        RunRobots();
        // What waits for the user gives up after a while, as an online table's timer does.
        const bool turnStage = view_.stage == Stage::Play || view_.stage == Stage::Bidding;
        // In play and bidding, only the user's own turn counts as waiting. Every other stage, and
        // any dialog, waits for the user.
        const bool waitsForUser = view_.dialog || (view_.stage == Stage::Play ? PlayingSeat() >= 0
                                                  : view_.stage == Stage::Bidding ? auction_->Turn() == kUser
                                                                                   : true);
        // Turns get kTurnTimeout, while dialogs and plain screens get kScreenTimeout.
        const std::uint32_t limit = turnStage && !view_.dialog ? kTurnTimeout : kScreenTimeout;
        if (waitsForUser && waited_ >= limit) TimeOut();
    }
}
