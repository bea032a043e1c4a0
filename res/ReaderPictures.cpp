/*
 * Builds, once, the list of pictures the reader searches the game's screens for, each with a label
 * of what it is there. A static table groups the picture ids under their labels. ReaderPictures
 * walks that table in order and keeps each id whose embedded picture loads, together with that
 * picture's width and height. Both lists are function-local statics, so they are built on the
 * first call and kept for the program's life. Ids whose embedded picture fails to load are dropped
 * without notice, so the list may hold fewer entries than the ids named.
 */
#include "res/ReaderPictures.h"

#include <iterator>

#include "res/PictureIds.h"
#include "res/PictureTable.h"

namespace {

// One label shared by a group of ids, so that every frame or variant of the same on-screen element
// is described alike.
struct Role {
    // Filled from a whole array by begin/end, from one constant, or from a list; the lowest-bid
    // entry counts up from kLowestBidDigit1 by 1 to 3, so those four ids must be consecutive.
    std::vector<int> ids;
    // Points at a string literal, so the ReaderPicture entries copied from it never outlive it.
    const char* role;
};

// The reader's pictures, by what they are on the game's screens.
const std::vector<Role>& Roles() {
    using namespace picture;
    static const std::vector<Role> roles = {
        {{std::begin(kLobbyBarEdge), std::end(kLobbyBarEdge)}, "lobby: edge of the Play bar"},
        {{kAnchorBlueCorner}, "anchor of screen kind 1"},
        {{kAnchorRedEdge}, "anchor of screen kind 2"},
        {{kAnchorGreyDisc}, "anchor of screen kind 3"},
        {{kAnchorSmallRedEdge}, "anchor of screen kind 4"},
        {{std::begin(kAnchorGreenDisc), std::end(kAnchorGreenDisc)}, "anchor of screen kind 5"},
        {{kAnchorGoldEdge}, "anchor of screen kind 6"},
        {{kAnchorWhiteCorner}, "anchor of screen kind 7"},
        {{std::begin(kAnchorBiddingB), std::end(kAnchorBiddingB)}, "layout B: the gold plus button"},
        {{kAnchorBiddingA}, "anchor of screen kind 9"},
        {{kAnchorPlayOrResults}, "anchor of screen kind 10"},
        {{kAnchorResults}, "results screen anchor"},
        {{std::begin(kAnchorLobby), std::end(kAnchorLobby)}, "anchor of screen kind 11"},
        {{std::begin(kAnchorYellowBar), std::end(kAnchorYellowBar)}, "anchor and main button of screen kind 12"},
        {{kMainButton}, "main button"},
        {{std::begin(kMainButtonWords), std::end(kMainButtonWords)}, "main button words: Yes, Use..., Resu..."},
        {{kMainButtonBlueCorner}, "main button of screen kind 1"},
        {{std::begin(kMainButtonEdgesAndDiscs), std::end(kMainButtonEdgesAndDiscs)}, "main button of screen kinds 2 to 5"},
        {{std::begin(kMainButtonGoldEdge), std::end(kMainButtonGoldEdge)}, "main button of screen kind 6"},
        {{kPlayButton}, "Play button"},
        {{std::begin(kPlayTypeWhiteCorner), std::end(kPlayTypeWhiteCorner)}, "play type of screen kind 7"},
        {{std::begin(kStartGame), std::end(kStartGame)}, "Start Game, Play Again, orange OK"},
        {{kBlueOk}, "blue OK"},
        {{kOrangeOk}, "orange OK"},
        {{kShow}, "Show button"},
        {{kLowestBidDigit1, kLowestBidDigit1 + 1, kLowestBidDigit1 + 2, kLowestBidDigit1 + 3}, "lowest bid level 1 to 4"},
        {{kUserTurnA}, "your turn, layout A"},
        {{std::begin(kUserTurnB), std::end(kUserTurnB)}, "your turn, layout B"},
        {{kPartnerTurnA}, "partner's turn, layout A"},
        {{kPartnerTurnB}, "partner's turn, layout B"},
        {{std::begin(kStrainsB), std::end(kStrainsB)}, "bidding box strain, layout B (spades to no trump)"},
        {{std::begin(kStrainsA), std::end(kStrainsA)}, "bidding box strain, layout A (spades to no trump)"},
        {{kTrumpDiamondsB, kTrumpSpadesB, kTrumpHeartsB, kTrumpClubsB}, "trump sign, layout B"},
        {{kDialogOk}, "dialog OK"},
        {{kDialogYes}, "dialog Yes"},
        {{kDialogNo}, "dialog No"},
        {{kCornerMarkWhite}, "card corner mark, white"},
        {{kCornerMarkGrey}, "card corner mark, grey"},
        {{kMatchWon}, "match won"},
        {{std::begin(picture::kSeatDigits), std::end(picture::kSeatDigits)}, "seat number digit 0 to 9"},
    };
    return roles;
}

}  // namespace

const std::vector<ReaderPicture>& ReaderPictures() {
    static const std::vector<ReaderPicture> pictures = [] {
        std::vector<ReaderPicture> list;
        for (const Role& role : Roles()) {
            for (int id : role.ids) {
                DibImage embedded;
                // Sizes come from the embedded set, never from a user's pack; an id that fails to
                // load adds no entry.
                if (LoadEmbeddedPicture(id, embedded)) list.push_back({id, role.role, embedded.Width(), embedded.Height()});
            }
        }
        return list;
    }();
    return pictures;
}
