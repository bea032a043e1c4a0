#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "config/Settings.h"
#include "state/AppFlags.h"
#include "state/CardTables.h"
#include "state/EngineState.h"
#include "state/ProcessState.h"
#include "state/ScanResults.h"
#include "state/StateString.h"

// Every test starts from fresh process-wide state: a new deal, nothing on
// the table, default settings, AutoPlay off.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        g_cards.DeckCards = FullDeck();
    }

    // "AS KH 2C": rank then suit, into hand slots from 0.
    static void SetHand(const std::string& cards) {
        g_cards.HandCards = Hand{};
        std::istringstream in(cards);
        std::string card;
        for (int slot = 0; in >> card && slot < kHandSlots; ++slot) g_cards.HandCards[slot] = CCard(card[0], card[1]);
    }

    // Four entries by seat; "" for an empty seat.
    static void SetTable(const std::vector<std::string>& seats) {
        for (int seat = 0; seat < kSeats; ++seat) {
            const std::string& c = seats[seat];
            g_cards.TableCards[seat] = c.empty() ? CCard() : CCard(c[0], c[1]);
        }
    }

    // Takes the cards out of the deck, as the scan does when it sees them played.
    static void Played(const std::string& cards) {
        std::istringstream in(cards);
        std::string card;
        while (in >> card) {
            for (CCard& d : g_cards.DeckCards) {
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
    static std::string SlotText(int slot) { return slot < 0 ? "none" : Text(g_cards.HandCards[slot]); }
};
