/*
 * Chooses a card by sampling and solving. ChooseSlot reads the deal with KnowDeal and repeats the
 * last answer when the deal key repeats. Otherwise Decide draws deals with a DealSampler, and
 * Solve runs them double-dummy on a worker thread under kTimeLimitMs. BestSlot then takes the card
 * with the most tricks summed over the deals. Failures give the rules' slot and one log line, and
 * the job, its cancel flag and the last key and slot persist between calls.
 */
#include "engine/ExpertPlay.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>

#include "diag/DebugLog.h"
#include "engine/CardQueries.h"
#include "engine/DealSampler.h"

namespace {

std::string Text(const CCard& card) { return std::string{card.rank, card.suit}; }

std::string Text(const std::vector<CCard>& cards) {
    std::string text;
    for (const CCard& card : cards) text += Text(card);
    return text;
}

// Everything the decision depends on.
std::string DealKey(const KnownDeal& deal, int rulesSlot) {
    // Any change to the known cards, sizes, voids or the rules' slot changes the key, so
    // ChooseSlot solves again.
    std::string key = std::to_string(deal.toPlay) + deal.position.trump + std::to_string(deal.position.leader) +
                      Text(deal.position.trick) + "|" + Text(deal.pool) + "|" + std::to_string(rulesSlot);
    for (int seat = 0; seat < 4; ++seat) {
        key += "|" + Text(deal.position.hands[seat]) + std::to_string(deal.handSize[seat]);
        for (bool v : deal.voids[seat]) key += v ? 'v' : '-';
    }
    return key;
}

using Totals = ExpertPlayer::Totals;

// Polls the solving thread between looks at the platform's clock.
constexpr auto kPoll = std::chrono::milliseconds(2);

// Runs on the solving thread; stops between deals once cancelled.
ExpertPlayer::Solved SolveAll(const std::vector<DoubleDummyPosition>& deals, const std::atomic<bool>& cancel) {
    ExpertPlayer::Solved solved;
    for (const DoubleDummyPosition& deal : deals) {
        // Cancellation is checked only between deals, so a deal already in the solver runs to its
        // end.
        if (cancel) break;
        const auto scores = DoubleDummyScores(deal, &solved.status);
        // A failing deal stops the run with the solver's code left in status. Otherwise status
        // ends as 0, even for a cancelled run.
        if (!scores) return solved;
        for (const CardTricks& score : *scores) solved.totals[{score.card.rank, score.card.suit}] += score.tricks;
    }
    solved.status = 0;
    return solved;
}

int TricksOf(const Totals& totals, const CCard& card) {
    const auto it = totals.find({card.rank, card.suit});
    return it == totals.end() ? 0 : it->second;
}

// Of the cards with the most tricks: the rules' card, else the lowest.
int BestSlot(const Totals& totals, const Hand& hand, int rulesSlot) {
    int best = -1;
    for (const auto& [card, tricks] : totals) best = std::max(best, tricks);
    const auto isBest = [&](const CCard& card) {
        return totals.count({card.rank, card.suit}) > 0 && TricksOf(totals, card) == best;
    };
    // A tie at the top keeps the rules' card. Otherwise the lowest rank value wins, and on equal
    // ranks the earlier slot. Totals {AS 30, 5S 30, KH 28} with KH as the rules' card choose 5S.
    if (rulesSlot >= 0 && isBest(hand[rulesSlot])) return rulesSlot;
    int chosen = -1;
    for (int slot = 0; slot < kHandSlots; ++slot) {
        const CCard& card = hand[slot];
        if (!isBest(card)) continue;
        if (chosen < 0 || card.RankValue() < hand[chosen].RankValue()) chosen = slot;
    }
    return chosen;
}

void LogChoice(const Totals& totals, const Hand& hand, int slot, int rulesSlot, int samples) {
    const CCard& chosen = hand[slot];
    // Neither line ends in kFallBackEnd, so expert_log::Classify reads both as Chose.
    if (rulesSlot < 0) {
        WriteDebugLog("Expert play: %s, %d tricks over %d deals; the rules found no card", Text(chosen).c_str(),
                      TricksOf(totals, chosen), samples);
        return;
    }
    const CCard& rules = hand[rulesSlot];
    WriteDebugLog("Expert play: %s over the rules' %s, %d against %d tricks over %d deals", Text(chosen).c_str(),
                  Text(rules).c_str(), TricksOf(totals, chosen), TricksOf(totals, rules), samples);
}

}  // namespace

int ExpertPlayer::SamplesFor(int cardsInHand) {
    // From 13 cards down to 9; fewer cards solve in a few milliseconds.
    constexpr int kEarly[] = {6, 8, 10, 16, 24};
    // 13 cards give 6 deals, 10 give kEarly[3] = 16, 9 give 24, and 8 or fewer give 40. More than
    // 13 counts as 13.
    return cardsInHand >= 9 ? kEarly[13 - std::min(cardsInHand, 13)] : 40;
}

ExpertPlayer::~ExpertPlayer() {
    // Stops a running solve after its current deal. The thread shares ownership of the flag.
    if (cancel_) *cancel_ = true;
}

int ExpertPlayer::ChooseSlot(const GameContext& game, int toPlay, int rulesSlot) {
    const DealKnowledge knowledge = KnowDeal(game, toPlay);
    // A misread table stays misread for a few ticks: one line in the log.
    const std::string key = knowledge.known ? DealKey(knowledge.deal, rulesSlot)
                                            : knowledge.contradiction + std::to_string(rulesSlot);
    // A repeated key returns the earlier answer without logging or counting another fallback.
    if (key == lastKey_) return lastSlot_;
    lastKey_ = key;
    if (!knowledge.known) {
        WriteDebugLog("Expert play: %s; the rules' card", knowledge.contradiction.c_str());
        return lastSlot_ = FallBack(rulesSlot);
    }
    return lastSlot_ = Decide(knowledge.deal, game.cards.HandCards, rulesSlot);
}

int ExpertPlayer::FallBack(int rulesSlot) {
    ++fallBacks_;
    return rulesSlot;
}

bool ExpertPlayer::SolverDone(std::uint32_t start) {
    // No job has run yet, or its result has already been taken.
    if (!job_.valid()) return true;
    for (;;) {
        // The limit runs from the caller's start, so waiting on an earlier job uses up this
        // decision's time.
        if (clock_.GetTickCount() - start > kTimeLimitMs) return false;
        if (job_.wait_for(kPoll) == std::future_status::ready) return true;
    }
}

std::optional<Totals> ExpertPlayer::Solve(std::vector<DoubleDummyPosition> deals) {
    // A solving given up at its time limit may still be finishing its deal.
    const std::uint32_t start = clock_.GetTickCount();
    if (!SolverDone(start)) {
        WriteDebugLog("Expert play: the solver is still busy; the rules' card");
        return std::nullopt;
    }
    // Each job gets a fresh flag, so cancelling a timed-out job never stops the next one.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    job_ = std::async(std::launch::async, [deals = std::move(deals), cancel = cancel_] { return SolveAll(deals, *cancel); });
    // An abandoned job stays in job_, so the next Solve waits for it to finish first.
    if (!SolverDone(start)) {
        *cancel_ = true;
        WriteDebugLog("Expert play: the solving took over %u ms; the rules' card", kTimeLimitMs);
        return std::nullopt;
    }
    // get() empties job_, so the next SolverDone returns at once.
    const Solved solved = job_.get();
    if (solved.status != 0) {
        WriteDebugLog("Expert play: the solver failed with %d; the rules' card", solved.status);
        return std::nullopt;
    }
    return solved.totals;
}

int ExpertPlayer::Decide(const KnownDeal& deal, const Hand& hand, int rulesSlot) {
    const DealSampler sampler(deal);
    if (!sampler.Possible()) {
        WriteDebugLog("Expert play: the voids shown leave no deal; the rules' card");
        return FallBack(rulesSlot);
    }
    std::mt19937 random(static_cast<std::uint32_t>(random_.Below(0x7fffffff)));
    // All deals are drawn before solving, and their number follows the hand size of the seat to
    // play.
    std::vector<DoubleDummyPosition> deals(SamplesFor(static_cast<int>(deal.position.hands[deal.toPlay].size())));
    for (DoubleDummyPosition& drawn : deals) drawn = sampler.Draw(random);
    const int samples = static_cast<int>(deals.size());
    const std::optional<Totals> totals = Solve(std::move(deals));
    if (!totals) return FallBack(rulesSlot);
    const int slot = BestSlot(*totals, hand, rulesSlot);
    // When no card has totals, the rules' slot is returned without counting a fallback.
    if (slot < 0) return rulesSlot;
    if (slot != rulesSlot) LogChoice(*totals, hand, slot, rulesSlot, samples);
    return slot;
}
