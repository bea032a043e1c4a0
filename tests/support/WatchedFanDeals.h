#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "image/Painter.h"
#include "pack/GlyphWatch.h"
#include "recog/GlyphTable.h"
#include "screen/GameScreen.h"

// Deals watched in a fan, as the reader tells a glyph watch of them: the
// hand dealt shown at the bidding, then each trick shown before and after
// its four cards are played, the user's hand read from the right with a
// blank place between suits. Every drawing is a picture of its own (a bar
// as long as its number): a table glyph per character, a fan glyph per
// place and character, the covered suit box and the blank per place, each
// kept with what it shows. Where `tellEdges`, each screen also says which
// places hold a card, as the cards' edges show it.
class WatchedFanDeals {
public:
    // One deal: each seat's cards in the order it plays them, and the user's
    // hand as the fan shows it, left to right; the table shows every trick
    // but `missed`.
    void Watch(const std::array<std::vector<std::string>, 4>& plays, std::vector<std::string> hand,
               std::optional<std::size_t> missed = std::nullopt) {
        ShowFan(hand);
        watch.ScreenRead(true, false, 'Z', Edges());
        for (std::size_t trick = 0; trick < 13; ++trick) {
            for (bool played : {false, true}) {
                if (played) {
                    for (std::size_t seat = 0; seat < 4 && trick != missed; ++seat) {
                        ShowOnTable(static_cast<int>(seat), plays[seat][trick]);
                    }
                    hand.erase(std::find(hand.begin(), hand.end(), plays[kUserSeat][trick]));
                }
                ShowFan(hand);
                watch.ScreenRead(false, false, 'Z', Edges());
            }
        }
    }

    // A screen of its own with a drawing met before, at its place.
    void ShowAgain(int font, int place, const std::string& key, bool bidding) {
        See(font, place, key, Truth(DrawingOf(key)));
        watch.ScreenRead(bidding, false);
    }

    std::size_t DrawingOf(const std::string& key) const { return drawings_.at(key); }
    char Truth(std::size_t drawing) const { return truth_.at(drawing); }
    // The suit of the card whose box showed the drawing (first seen).
    char SuitOf(std::size_t drawing) const { return suits_.at(drawing); }

    // The user labels what the table shows, and the blanks between suits.
    bool LabelTheTable(std::string& message) { return LabelKeys({"table", "blank"}, message); }

    // The user labels the drawings whose keys start so.
    bool LabelKeys(std::initializer_list<const char*> starts, std::string& message) {
        for (const auto& [key, drawing] : drawings_) {
            const bool asked = std::any_of(starts.begin(), starts.end(), [&](const char* start) { return key.rfind(start, 0) == 0; });
            if (asked && !watch.Labelling().Label(drawing, Truth(drawing), message)) return false;
        }
        return true;
    }

    GlyphWatch watch;
    bool tellEdges = false;
    // Where not empty, a blank between suits shows a suit box too, a
    // drawing of its own under this key and the blank's place.
    std::string blankSign;
    // What the reader reads a drawing as, by its key; unknown where not given.
    std::map<std::string, char> reads;

private:
    // A bar as long as the key's number, kept with what it shows.
    void See(int font, int place, const std::string& key, char truth, char suit = 0) {
        static constexpr ColorRef kPaper = Rgb(255, 255, 255);
        const auto [at, added] = images_.emplace(key, DibImage{});
        if (added) {
            const int length = static_cast<int>(images_.size());
            at->second.Create(length + 2, 2, 24, 0);
            FillBox(at->second, 0, 0, length + 2, 2, kPaper);
            FillBox(at->second, 0, 0, length + 1, 1, 0);
        }
        const auto read = reads.find(key);
        const std::size_t drawing = *watch.Saw(font, place, 0, at->second, kPaper, read == reads.end() ? '.' : read->second);
        drawings_[key] = drawing;
        truth_[drawing] = truth;
        suits_.emplace(drawing, suit);
    }

    void ShowOnTable(int seat, const std::string& card) {
        See(FontId::TableRankB, kTablePlace + seat, std::string("table rank ") + card[0], card[0]);
        See(FontId::TableSuitB, kTablePlace + seat, std::string("table suit ") + card[1], card[1]);
    }

    std::vector<CardEdge> Edges() const { return tellEdges ? edges_ : std::vector<CardEdge>{}; }

    void ShowFan(const std::vector<std::string>& hand) {
        edges_.clear();
        int place = 0;
        for (std::size_t i = hand.size(); i-- > 0; ++place) {
            edges_.push_back(CardEdge::kShown);
            const std::string& card = hand[i];
            const std::string at = " at " + std::to_string(place);
            See(FontId::FanRank, place, std::string("fan rank ") + card[0] + at, card[0]);
            const bool covered = i + 1 < hand.size() && hand[i + 1][1] == card[1];
            if (covered) {
                See(FontId::FanSuit, place, "covered" + at, kNoCharacter, card[1]);
            } else {
                See(FontId::FanSuit, place, std::string("fan suit ") + card[1] + at, card[1]);
            }
            if (i > 0 && hand[i - 1][1] != card[1]) {
                ++place;
                edges_.push_back(CardEdge::kAbsent);
                See(FontId::FanRank, place, "blank " + std::to_string(place), kNoCharacter);
                if (!blankSign.empty()) See(FontId::FanSuit, place, blankSign + " " + std::to_string(place), kNoCharacter);
            }
        }
    }

    std::map<std::string, DibImage> images_;
    std::map<std::string, std::size_t> drawings_;
    std::map<std::size_t, char> truth_;
    std::map<std::size_t, char> suits_;
    std::vector<CardEdge> edges_;  // of the fan shown last, by place
};
