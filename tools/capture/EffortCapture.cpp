#include "tools/capture/EffortCapture.h"

#include <cstdio>

CapturedWithEffort CaptureWithEffort(const ScreenOf& screens, int scalePercent, std::uint32_t seed,
                                     const std::function<LearnedGlyphs()>& learnGlyphs) {
    constexpr int kRandomScreens = 2000;  // as the capture tools go through
    CaptureSession session;
    CapturedWithEffort result;
    CarefulUser user(session, result.actions);
    CaptureFromScreens(session.Capture(), screens,
                       [&](const TableScreen& screen) { return user.TakePieces(screen, scalePercent); }, seed,
                       kRandomScreens);
    result.pack = session.Pack();
    InstallPicturePack(result.pack);
    const LearnedGlyphs glyphs = learnGlyphs();
    result.pack.glyphs = glyphs.table;
    result.actions.glyphKeys = glyphs.collected;
    result.glyphsInferred = glyphs.inferred;
    result.inferredOtherwise = glyphs.inferredOtherwise;
    result.askedByKind = glyphs.askedByKind;
    result.dealsWatched = glyphs.dealsWatched;
    result.screensWatched = glyphs.screensWatched;
    result.summary = session.Capture().Summary(glyphs.records);
    if (!session.Capture().Missing().empty()) result.problems.push_back("pieces missing");
    for (const std::string& note : glyphs.conflictNotes) result.problems.push_back("glyph " + note);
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
    std::vector<std::string> problems = captured.problems;
    if (mismatched > 0) problems.push_back(std::to_string(mismatched) + " scenes misread");
    std::string verdict = problems.empty() ? "passed" : "failed:";
    for (const std::string& problem : problems) verdict += " " + problem + ";";
    std::printf("capture-effort: %s\n", verdict.c_str());
    return problems.empty() ? 0 : 1;
}
