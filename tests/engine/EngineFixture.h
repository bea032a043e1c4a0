#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "engine/CardChoice.h"
#include "engine/TableTracking.h"
#include "state/GameContext.h"
#include "state/ProcessState.h"
#include "state/StateString.h"

// Every test starts from a fresh game (a new deal, nothing on the table)
// and default settings.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        game_ = GameContext{};
        game_.cards.DeckCards = FullDeck();
    }

    CardQueries Queries() const { return CardQueries(game_); }
    CardChoice Choice() const { return CardChoice(game_); }
    TableTracking Tracking() { return TableTracking(game_); }

    // "AS KH 2C": rank then suit, into hand slots from 0.
    void SetHand(const std::string& cards) {
        game_.cards.HandCards = Hand{};
        std::istringstream in(cards);
        std::string card;
        for (int slot = 0; in >> card && slot < kHandSlots; ++slot) game_.cards.HandCards[slot] = CCard(card[0], card[1]);
    }

    // Four entries by seat; "" for an empty seat.
    void SetTable(const std::vector<std::string>& seats) {
        for (int seat = 0; seat < kSeats; ++seat) {
            const std::string& c = seats[seat];
            game_.cards.TableCards[seat] = c.empty() ? CCard() : CCard(c[0], c[1]);
        }
    }

    // Takes the cards out of the deck, as the scan does when it sees them played.
    void Played(const std::string& cards) {
        std::istringstream in(cards);
        std::string card;
        while (in >> card) {
            for (CCard& d : game_.cards.DeckCards) {
                if (d.rank == card[0] && d.suit == card[1]) d.Clear();
            }
        }
    }

    static std::string State(std::initializer_list<int> found) {
        std::string state = StateTemplate();
        for (int p : found) MarkFound(state, p);
        return state;
    }

    static std::string Text(const CCard& card) { return card.IsEmpty() ? "" : std::string{card.rank, card.suit}; }
    std::string SlotText(int slot) { return slot < 0 ? "none" : Text(game_.cards.HandCards[slot]); }

    GameContext game_;
};
