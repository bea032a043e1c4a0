#pragma once

#include <array>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "pack/GlyphWatch.h"
#include "recog/GlyphTable.h"
#include "screen/GameScreen.h"
#include "sim/TrickPlay.h"
#include "tests/support/GlyphBar.h"

// Deals played out on the table as layout B shows it, every seat playing a
// random legal card: each trick at the user's and the partner's turns
// (where `underWay`), then complete, the trump suit read (where
// `trumpRead`); each glyph a bar of its own, a suit's longer at the left
// and right seats where `twoSuitDrawings`. Where `trumpSigns`, the trump
// shows as a sign the reader cannot tell (a drawing of its own, no trump
// one too) on every screen of play.
class WatchedTricks {
  public:
    static constexpr const char* kRanks = "AKQJT98765432";
    static constexpr const char* kSuits = "SHCD";

    void Deal(std::mt19937& random, bool underWay, bool trumpRead, int tricksShown,
              bool twoSuitDrawings) {
        twoSuitDrawings_ = twoSuitDrawings;
        const char trump = "SHDC."[random() % 5];
        trump_ = trumpRead && trump != '.' ? trump : 'Z';
        sign_ = trump == '.' ? 'N' : trump;
        TrickPlay play(DealSimHands(random), trump, static_cast<int>(random() % 4));
        watch.ScreenRead(true, false);  // the bidding: a deal begins
        for (int trick = 0; trick < 13; ++trick) {
            const bool shown = trick < tricksShown;
            while (!play.TrickComplete()) {
                const int seat = play.Turn();
                if (shown && underWay &&
                    (seat == kUserSeat || seat == kPartnerSeat)) {
                    Show(play.Table());
                }
                const std::vector<SimCard> legal = play.LegalCards(seat);
                play.Play(legal[random() % legal.size()]);
            }
            if (shown) Show(play.Table());
            play.ClearTrick();
        }
    }

    GlyphWatch watch;
    std::map<std::size_t, char> truth;
    bool trumpSigns = false;

  private:
    void Show(const std::array<std::optional<SimCard>, 4>& table) {
        for (std::size_t seat = 0; seat < 4; ++seat) {
            if (!table[seat]) continue;
            const int place = kTablePlace + static_cast<int>(seat);
            const SimCard& card = *table[seat];
            Record(watch.Saw(FontId::TableRankB, place, 0,
                             GlyphBar(std::string(kRanks).find(card.rank)), kGlyphPaper, '.'),
                   card.rank);
            const std::size_t other = twoSuitDrawings_ && seat % 2 == 0 ? 4 : 0;
            Record(watch.Saw(FontId::TableSuitB, place, 0,
                             GlyphBar(13 + other + std::string(kSuits).find(card.suit)),
                             kGlyphPaper, '.'),
                   card.suit);
        }
        if (trumpSigns) {
            const std::size_t length = 30 + std::string("SHDCN").find(sign_);
            Record(watch.Saw(FontId::TrumpSignA, kTrumpPlace, 0, GlyphBar(length), kGlyphPaper, '.'), sign_);
        }
        watch.ScreenRead(false, false, trump_);
    }
    void Record(std::optional<std::size_t> drawing, char shows) { truth[*drawing] = shows; }
    char trump_ = 'Z', sign_ = 'N';
    bool twoSuitDrawings_ = false;
};
