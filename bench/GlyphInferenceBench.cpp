#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>

#include "image/Painter.h"
#include "pack/GlyphInference.h"
#include "recog/GlyphTable.h"
#include "screen/GameScreen.h"

namespace {

constexpr ColorRef kPaper = Rgb(255, 255, 255);
const std::string kHighToLow = "AKQJT98765432";

// Twenty deals watched in fans: every trick before and after its four
// cards, the user's hand read from the right with a blank place between
// suits. Each drawing is a picture of its own (a bar as long as its
// number): a table glyph per character, a fan glyph per place and
// character, the blank per place. The table's glyphs and the blanks are
// labelled, as the user would; the rest is left to the inference.
class WatchedDeals {
public:
    explicit WatchedDeals(int deals) {
        std::mt19937 random(7);
        for (int deal = 0; deal < deals; ++deal) Watch(deal, random);
        std::string message;
        for (const auto& [key, drawing] : drawings_) {
            if (key.rfind("table", 0) == 0) labelling.Label(drawing, key.back(), message);
            if (key.rfind("blank", 0) == 0) labelling.Label(drawing, ' ', message);
        }
    }

    GlyphLabelling labelling;
    GlyphInference inference;

private:
    std::size_t Drawing(int font, const std::string& key) {
        const auto [at, added] = drawings_.emplace(key, 0);
        if (!added) return at->second;
        const int length = static_cast<int>(drawings_.size());
        DibImage image;
        image.Create(length + 2, 2, 24, 0);
        FillBox(image, 0, 0, length + 2, 2, kPaper);
        FillBox(image, 0, 0, length + 1, 1, 0);
        at->second = *labelling.Collect(font, 0, image, kPaper);
        return at->second;
    }

    void See(int font, int place, const std::string& key) {
        inference.Saw(font, place, GlyphSeen{Drawing(font, key), '.'});
    }

    void Watch(int deal, std::mt19937& random) {
        std::vector<std::string> deck;
        for (char suit : std::string("SHCD"))
            for (char rank : kHighToLow) deck.push_back(std::string{rank, suit});
        std::shuffle(deck.begin(), deck.end(), random);
        std::array<std::vector<std::string>, 4> seats;
        for (std::size_t i = 0; i < deck.size(); ++i) seats[i % 4].push_back(deck[i]);
        std::vector<std::string>& user = seats[GlyphInference::kUserSeat];
        std::sort(user.begin(), user.end(), [](const std::string& a, const std::string& b) {
            const std::string order = "SHCD";
            if (a[1] != b[1]) return order.find(a[1]) < order.find(b[1]);
            return kHighToLow.find(a[0]) < kHighToLow.find(b[0]);
        });
        std::vector<std::string> hand = user;
        std::shuffle(user.begin(), user.end(), random);  // the order it plays them in
        for (std::size_t trick = 0; trick < 13; ++trick) {
            for (bool played : {false, true}) {
                inference.BeginScreen(screens_++, deal, GlyphInference::kUserSeat);
                if (played) {
                    for (int seat = 0; seat < 4; ++seat) {
                        const std::string& card = seats[static_cast<std::size_t>(seat)][trick];
                        See(FontId::TableRankB, kTablePlace + seat, std::string("table rank ") + card[0]);
                        See(FontId::TableSuitB, kTablePlace + seat, std::string("table suit ") + card[1]);
                    }
                    hand.erase(std::find(hand.begin(), hand.end(), user[trick]));
                }
                ShowFan(hand);
            }
        }
    }

    void ShowFan(const std::vector<std::string>& hand) {
        int place = 0;
        for (std::size_t i = hand.size(); i-- > 0; ++place) {
            const std::string& card = hand[i];
            const std::string at = " at " + std::to_string(place);
            See(FontId::FanRank, place, std::string("fan rank ") + card[0] + at);
            const bool covered = i + 1 < hand.size() && hand[i + 1][1] == card[1];
            See(FontId::FanSuit, place, covered ? "covered" + at : std::string("fan suit ") + card[1] + at);
            if (i > 0 && hand[i - 1][1] != card[1]) {
                ++place;
                See(FontId::FanRank, place, "blank " + std::to_string(place));
            }
        }
    }

    std::map<std::string, std::size_t> drawings_;
    int screens_ = 0;
};

// What the game's logic settles over twenty watched deals, from the table's
// glyphs alone.
void BM_InferOverTwentyDeals(benchmark::State& state) {
    const WatchedDeals watched(20);
    int inferred = 0;
    for (auto _ : state) {
        GlyphLabelling labelling = watched.labelling;
        inferred = watched.inference.Infer(labelling);
        benchmark::DoNotOptimize(inferred);
    }
    state.counters["inferred"] = inferred;
    state.counters["drawings"] = static_cast<double>(watched.labelling.Glyphs().size());
}
BENCHMARK(BM_InferOverTwentyDeals)->Unit(benchmark::kMillisecond);

}  // namespace
