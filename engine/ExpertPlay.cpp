#include "engine/ExpertPlay.h"

#include <algorithm>
#include <map>
#include <random>

#include "diag/DebugLog.h"
#include "engine/CardQueries.h"
#include "engine/DealSampler.h"
#include "state/CardTables.h"

namespace {

std::string Text(const CCard& card) { return std::string{card.rank, card.suit}; }

std::string Text(const std::vector<CCard>& cards) {
    std::string text;
    for (const CCard& card : cards) text += Text(card);
    return text;
}

// Everything the decision depends on.
std::string DealKey(const KnownDeal& deal, int rulesSlot) {
    std::string key = std::to_string(deal.toPlay) + deal.position.trump + std::to_string(deal.position.leader) +
                      Text(deal.position.trick) + "|" + Text(deal.pool) + "|" + std::to_string(rulesSlot);
    for (int seat = 0; seat < 4; ++seat) {
        key += "|" + Text(deal.position.hands[seat]) + std::to_string(deal.handSize[seat]);
        for (bool v : deal.voids[seat]) key += v ? 'v' : '-';
    }
    return key;
}

// Per card (rank and suit), the tricks summed over the samples.
using Totals = std::map<std::pair<char, char>, int>;

// Of the cards with the most tricks: the rules' card, else the lowest.
int BestSlot(const Totals& totals, int rulesSlot) {
    int best = -1;
    for (const auto& [card, tricks] : totals) best = std::max(best, tricks);
    const auto isBest = [&](const CCard& card) {
        const auto it = totals.find({card.rank, card.suit});
        return it != totals.end() && it->second == best;
    };
    if (rulesSlot >= 0 && isBest(g_cards.HandCards[rulesSlot])) return rulesSlot;
    int chosen = -1;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const CCard& card = g_cards.HandCards[slot];
        if (!isBest(card)) continue;
        if (chosen < 0 || card.RankValue() < g_cards.HandCards[chosen].RankValue()) chosen = slot;
    }
    return chosen;
}

}  // namespace

int ExpertPlayer::SamplesFor(int cardsInHand) {
    if (cardsInHand >= 12) return 12;
    if (cardsInHand >= 10) return 20;
    return 40;
}

int ExpertPlayer::ChooseSlot(int toPlay, int rulesSlot) {
    const DealKnowledge knowledge = KnowDeal(toPlay);
    if (!knowledge.known) {
        WriteDebugLog("Expert play: %s; the rules' card", knowledge.contradiction.c_str());
        return rulesSlot;
    }
    const std::string key = DealKey(knowledge.deal, rulesSlot);
    if (key != lastKey_) {
        lastSlot_ = Decide(knowledge.deal, rulesSlot);
        lastKey_ = key;
    }
    return lastSlot_;
}

int ExpertPlayer::Decide(const KnownDeal& deal, int rulesSlot) {
    const DealSampler sampler(deal);
    if (!sampler.Possible()) {
        WriteDebugLog("Expert play: the voids shown leave no deal; the rules' card");
        return rulesSlot;
    }
    std::mt19937 random(static_cast<std::uint32_t>(random_.Below(0x7fffffff)));
    const int samples = SamplesFor(static_cast<int>(deal.position.hands[deal.toPlay].size()));
    const std::uint32_t start = clock_.GetTickCount();
    Totals totals;
    for (int i = 0; i < samples; ++i) {
        if (clock_.GetTickCount() - start > kTimeLimitMs) {
            WriteDebugLog("Expert play: %d of %d deals solved in %u ms; the rules' card", i, samples, kTimeLimitMs);
            return rulesSlot;
        }
        int status = 0;
        const auto scores = DoubleDummyScores(sampler.Draw(random), &status);
        if (!scores) {
            WriteDebugLog("Expert play: the solver failed with %d; the rules' card", status);
            return rulesSlot;
        }
        for (const CardTricks& score : *scores) totals[{score.card.rank, score.card.suit}] += score.tricks;
    }
    const int slot = BestSlot(totals, rulesSlot);
    return slot >= 0 ? slot : rulesSlot;
}
