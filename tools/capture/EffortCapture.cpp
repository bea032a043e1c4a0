/*
 * Runs the careful-user capture and reports on it. CapturePiecesWithEffort takes the pieces from
 * the screens while CarefulUser records its actions, and AddGlyphs copies a learned glyph set and
 * its labelling counts into that result. CaptureWithEffort chains the two, learning glyphs with
 * the pieces just taken. The print functions write "capture-effort:" lines to stdout and turn the
 * collected problems into a verdict and an exit code, 0 with none and 1 otherwise.
 */
#include "tools/capture/EffortCapture.h"

#include <algorithm>
#include <cstdio>

CapturedWithEffort CapturePiecesWithEffort(const ScreenOf& screens, int scalePercent, std::uint32_t seed) {
    constexpr int kRandomScreens = 2000;  // as the capture tools go through
    CaptureSession session;
    CapturedWithEffort result;
    // The user records each step straight into result.actions, which PrintEffort and
    // PrintAfterDeals later describe.
    CarefulUser user(session, result.actions);
    CaptureFromScreens(session.Capture(), screens,
                       [&](const TableScreen& screen) { return user.TakePieces(screen, scalePercent); }, seed,
                       kRandomScreens);
    result.pack = session.Pack();
    result.capture = session.Capture();
    // Summarised with no glyph records yet; AddGlyphs redoes the summary with the glyphs' records.
    result.summary = result.capture.Summary(0);
    if (!session.Capture().Missing().empty()) result.problems.push_back("pieces missing");
    return result;
}

void AddGlyphs(CapturedWithEffort& captured, const LearnedGlyphs& glyphs) {
    // Overwrites every glyph field and the summary, but appends its conflict notes to the problems
    // already there.
    captured.pack.glyphs = glyphs.table;
    captured.actions.glyphKeys = glyphs.collected;
    captured.glyphsInferred = glyphs.inferred;
    captured.inferredOtherwise = glyphs.inferredOtherwise;
    captured.askedByKind = glyphs.askedByKind;
    captured.dealsWatched = glyphs.dealsWatched;
    captured.screensWatched = glyphs.screensWatched;
    captured.summary = captured.capture.Summary(glyphs.records);
    for (const std::string& note : glyphs.conflictNotes) captured.problems.push_back("glyph " + note);
}

CapturedWithEffort CaptureWithEffort(const ScreenOf& screens, int scalePercent, std::uint32_t seed,
                                     const std::function<LearnedGlyphs(const ReaderPiecesHandle&)>& learnGlyphs) {
    CapturedWithEffort result = CapturePiecesWithEffort(screens, scalePercent, seed);
    // The learner reads with a pieces handle made from the pack as just captured, which holds no
    // glyphs yet.
    AddGlyphs(result, learnGlyphs(ShareReaderPack(result.pack).pieces));
    return result;
}

int PrintEffort(const CapturedWithEffort& captured, int scenes, int mismatched) {
    std::printf("capture-effort: pack %s\n", captured.summary.c_str());
    std::printf("capture-effort: glyphs learned over %d deals watched (%d screens)\n", captured.dealsWatched,
                captured.screensWatched);
    std::printf("capture-effort: glyph drawings inferred %d (%d otherwise than the user would label them), asked %d\n",
                captured.glyphsInferred, captured.inferredOtherwise, captured.actions.glyphKeys);
    std::printf("capture-effort: glyphs asked by kind: %s\n", captured.askedByKind.c_str());
    std::printf("capture-effort: %s, read-check: scenes %d, mismatches %d\n", captured.actions.Describe().c_str(), scenes,
                mismatched);
    // A copy, so captured stays untouched; for example problems {"pieces missing"} and 3
    // mismatches print "failed: pieces missing; 3 scenes misread;" and return 1.
    std::vector<std::string> problems = captured.problems;
    if (mismatched > 0) problems.push_back(std::to_string(mismatched) + " scenes misread");
    std::string verdict = problems.empty() ? "passed" : "failed:";
    for (const std::string& problem : problems) verdict += " " + problem + ";";
    std::printf("capture-effort: %s\n", verdict.c_str());
    return problems.empty() ? 0 : 1;
}

void PrintAfterDeals(int deals, const CapturedWithEffort& captured, const ReadCheckRun& run,
                     std::vector<std::string>& problems) {
    std::printf("capture-effort: after %d deals: %s, read-check: scenes %d, mismatches %d, cards read as another card "
                "%d, click targets wrong %d, drawings inferred wrong %d\n",
                deals, captured.actions.Describe().c_str(), run.scenes, run.mismatched, run.otherCards,
                run.wrongTargets, captured.inferredOtherwise);
    std::printf("capture-effort:   asked by kind: %s\n", captured.askedByKind.empty() ? "nothing" : captured.askedByKind.c_str());
    if (!run.byField.empty()) {
        std::string fields;
        // Each field is written as its name and count, comma-separated.
        for (const auto& [field, count] : run.byField) fields += (fields.empty() ? "" : ", ") + field + " " + std::to_string(count);
        std::printf("capture-effort:   misread: %s\n", fields.c_str());
    }
    // The silent misreads first: they are what a user must never meet.
    constexpr std::size_t kDetailsShown = 5;
    const std::vector<std::string>& details = run.otherCardDetails.empty() ? run.details : run.otherCardDetails;
    // At most five lines, taken from the other-card details when there are any, else from the
    // general details.
    for (std::size_t i = 0; i < std::min(details.size(), kDetailsShown); ++i) {
        std::printf("capture-effort:   %s\n", details[i].c_str());
    }
    std::fflush(stdout);  // a long run shows each point as it is reached
    const std::pair<int, const char*> counts[] = {{run.otherCards, "cards read as another card"},
                                                  {run.wrongTargets, "click targets wrong"},
                                                  {captured.inferredOtherwise, "drawings inferred wrong"}};
    // Only these three counts become problems, mismatches alone do not; for example 50 deals with
    // 2 other cards adds "after 50 deals 2 cards read as another card".
    for (const auto& [count, what] : counts) {
        if (count > 0) problems.push_back("after " + std::to_string(deals) + " deals " + std::to_string(count) + " " + what);
    }
}

int PrintDealsVerdict(const std::vector<std::string>& problems) {
    // Same verdict format as PrintEffort's; with no problems it prints "passed" and returns 0.
    std::string verdict = problems.empty() ? "passed" : "failed:";
    for (const std::string& problem : problems) verdict += " " + problem + ";";
    std::printf("capture-effort: %s\n", verdict.c_str());
    return problems.empty() ? 0 : 1;
}
