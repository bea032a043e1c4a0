#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/GlyphLabelling.h"
#include "pack/RankOrder.h"

// A glyph as a learning read met it: a drawing of the labelling, or a
// character the reader told.
struct GlyphSeen {
    std::optional<std::size_t> drawing;
    char read = '.';
    bool operator==(const GlyphSeen&) const = default;
};

// What the game's own logic says of the drawings the reader met while the
// user watched deals. A deal holds each card once; a seat's cards are the
// thirteen it plays to the table; the hand a screen shows is those it has
// not played yet, sorted by suit (the suits in some order) and by rank,
// high to the left. Where that hand can stand at the places read in one
// way only, the drawings there take their labels. In a hand the cards of
// one suit stand in the order of their ranks (in a fan, a covered sign's
// card of the suit read to its right), and they differ from the cards of
// their suit the other seats played: over enough deals that tells the
// ranks with few cards played. The winner of a trick leads the next: its
// card outranks the others of its suit, and one not of the suit led is a
// trump, the suit the deal's trump sign shows. A screen the hand cannot
// fit, or a card played twice, shows a label the logic contradicts.
class GlyphInference {
public:
    static constexpr int kUserSeat = 3, kPartnerSeat = 1;

    // A screen read with learning on, numbered in the order the screens
    // showed; read again, it replaces what was seen on it before. `deal`
    // counts the deals watched; the hand shown is `handSeat`'s; `trump` is
    // the trump suit's letter as read, 'Z' where none was.
    void BeginScreen(int screen, int deal, int handSeat, char trump = 'Z');
    // A card's glyph the reader met on the screen begun last.
    void Saw(int font, int place, GlyphSeen seen);

    // Labels every unlabelled drawing the deals settle; how many it labelled.
    int Infer(GlyphLabelling& labelling) const;
    // The user's label, kept only when the game's logic does not contradict
    // it; otherwise `message` says why and the drawing stays as it was.
    bool Label(GlyphLabelling& labelling, std::size_t drawing, char key, std::string& message) const;
    // Where the labels break the game's logic, or "" where they do not.
    std::string Contradiction(const GlyphLabelling& labelling) const;
    // Each of the labelling's drawings that the deals showed only in a fan's
    // suit box where no card stands: the reader does not read it there, and
    // they tell nothing of it.
    std::vector<bool> ReadOnlyWhereNoCardIs(const GlyphLabelling& labelling) const;
    // How many times each of the labelling's drawings was seen at a card's place.
    std::vector<int> Sightings(std::size_t drawings) const;

private:
    struct CardSeen {
        std::optional<GlyphSeen> rank, suit;
    };
    struct Screen {
        int deal = 0, handSeat = kUserSeat;
        char trump = 'Z';
        // A fan's suit signs are read right to left, a covered one taking
        // the suit read before it; a row's are read card by card.
        bool fan = false;
        std::optional<GlyphSeen> trumpSign;  // where read as a glyph
        std::array<CardSeen, 4> table;
        std::map<int, CardSeen> hand;  // by place, left to right
    };
    struct Evidence;
    using Played = std::array<std::vector<std::string>, 4>;  // each seat's cards

    static std::string TableCard(const Screen& screen, std::size_t seat, const GlyphLabelling& labelling);
    // Each deal's seats' cards, as the table showed them played; false with
    // `why` when a card was played twice.
    bool SeatCards(const GlyphLabelling& labelling, std::map<int, Played>& seats, std::string& why) const;
    static char Decide(const Evidence& e);
    // Labels each fan suit drawing the deals showed only as its card's sign
    // or as nothing, where the card to its right is of that suit, as a sign
    // or nothing (see IsSignOrNothing); how many it labelled.
    int LabelSignsOrNothing(GlyphLabelling& labelling) const;
    // Labels the rank drawings whose place in the order of the hands and of
    // the tricks' cards tells their rank; the drawings labelled.
    std::vector<std::size_t> SettleByOrder(GlyphLabelling& labelling) const;
    using Card = std::pair<long, long>;                     // a rank node and a suit node
    using TableNodes = std::array<std::optional<Card>, 4>;  // by seat
    // The cards on the table a screen showed.
    static TableNodes TableOf(const Screen& screen, const GlyphLabelling& labelling);
    // The cards of the hand a screen showed whose rank and suit are known as nodes, left to right.
    static std::vector<Card> HandCards(const Screen& screen, const GlyphLabelling& labelling);
    struct DealTable;
    std::map<int, DealTable> Tables(const GlyphLabelling& labelling) const;
    // The hand's cards and those the other seats played in its deal, all distinct.
    static std::vector<Card> WithOtherSeats(std::vector<Card> cards, const Screen& screen, int number,
                                            const std::map<int, DealTable>& tables);
    // What the hands and the tricks tell of the order of ranks.
    void HandOrders(const GlyphLabelling& labelling, RankOrder& order) const;
    void TrickOrders(const GlyphLabelling& labelling, RankOrder& order) const;
    struct TrickSeen;
    struct DealTricks;
    // The deals whose every trick the table showed, by deal.
    std::map<int, DealTricks> Tricks(const GlyphLabelling& labelling) const;
    // Labels the suit drawings of cards that won a trick by ruffing; the drawings labelled.
    std::vector<std::size_t> SettleTrumps(GlyphLabelling& labelling) const;
    // Labels the trump sign drawings of deals with a trick won by ruffing; the drawings labelled.
    std::vector<std::size_t> SettleTrumpSigns(GlyphLabelling& labelling) const;
    static bool HasOpenDrawing(const Screen& screen, const GlyphLabelling& labelling);
    // Every drawing's evidence over the hands that can be told (only those
    // with a drawing still open, when `openOnly`); false with `why` when a
    // hand fits nowhere.
    bool Gather(const GlyphLabelling& labelling, std::map<std::size_t, Evidence>& evidence, std::string& why,
                bool openOnly) const;

    std::map<int, Screen> screens_;
    std::optional<int> current_;  // the screen begun last
};
