#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "image/Painter.h"
#include "pack/GlyphInference.h"
#include "recog/GlyphTable.h"
#include "screen/GameScreen.h"

// Deals watched in a fan, as the glyph inference sees them: each trick
// shown before and after its four cards are played, the user's hand read
// from the right with a blank place between suits. Every drawing is a
// picture of its own (a bar as long as its number): a table glyph per
// character, a fan glyph per place and character, the covered suit box
// and the blank per place, each kept with what it shows.
class WatchedFanDeals {
public:
    // One deal: each seat's cards in the order it plays them, and the user's
    // hand as the fan shows it, left to right.
    void Watch(const std::array<std::vector<std::string>, 4>& plays, std::vector<std::string> hand) {
        for (std::size_t trick = 0; trick < 13; ++trick) {
            for (bool played : {false, true}) {
                inference.BeginScreen(screens_++, deals_, GlyphInference::kUserSeat);
                if (played) {
                    for (std::size_t seat = 0; seat < 4; ++seat) ShowOnTable(static_cast<int>(seat), plays[seat][trick]);
                    hand.erase(std::find(hand.begin(), hand.end(), plays[GlyphInference::kUserSeat][trick]));
                }
                ShowFan(hand);
            }
        }
        ++deals_;
    }

    std::size_t DrawingOf(const std::string& key) const { return drawings_.at(key); }
    char Truth(std::size_t drawing) const { return truth_.at(drawing); }

    // The user labels what the table shows, and the blanks between suits.
    bool LabelTheTable(std::string& message) {
        for (const auto& [key, drawing] : drawings_) {
            const bool plain = key.rfind("table", 0) == 0 || key.rfind("blank", 0) == 0;
            if (plain && !labelling.Label(drawing, Truth(drawing), message)) return false;
        }
        return true;
    }

    GlyphLabelling labelling;
    GlyphInference inference;

private:
    std::size_t Drawing(int font, const std::string& key, char truth) {
        static constexpr ColorRef kPaper = Rgb(255, 255, 255);
        const auto [at, added] = drawings_.emplace(key, 0);
        if (!added) return at->second;
        const int length = static_cast<int>(drawings_.size());
        DibImage image;
        image.Create(length + 2, 2, 24, 0);
        FillBox(image, 0, 0, length + 2, 2, kPaper);
        FillBox(image, 0, 0, length + 1, 1, 0);
        at->second = *labelling.Collect(font, 0, image, kPaper);
        truth_[at->second] = truth;
        return at->second;
    }

    void See(int font, int place, const std::string& key, char truth) {
        inference.Saw(font, place, GlyphSeen{Drawing(font, key, truth), '.'});
    }

    void ShowOnTable(int seat, const std::string& card) {
        See(FontId::TableRankB, kTablePlace + seat, std::string("table rank ") + card[0], card[0]);
        See(FontId::TableSuitB, kTablePlace + seat, std::string("table suit ") + card[1], card[1]);
    }

    void ShowFan(const std::vector<std::string>& hand) {
        int place = 0;
        for (std::size_t i = hand.size(); i-- > 0; ++place) {
            const std::string& card = hand[i];
            const std::string at = " at " + std::to_string(place);
            See(FontId::FanRank, place, std::string("fan rank ") + card[0] + at, card[0]);
            const bool covered = i + 1 < hand.size() && hand[i + 1][1] == card[1];
            if (covered) {
                See(FontId::FanSuit, place, "covered" + at, kNoCharacter);
            } else {
                See(FontId::FanSuit, place, std::string("fan suit ") + card[1] + at, card[1]);
            }
            if (i > 0 && hand[i - 1][1] != card[1]) {
                ++place;
                See(FontId::FanRank, place, "blank " + std::to_string(place), kNoCharacter);
            }
        }
    }

    std::map<std::string, std::size_t> drawings_;
    std::map<std::size_t, char> truth_;
    int screens_ = 0, deals_ = 0;
};
