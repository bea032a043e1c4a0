#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "harness/SecondMonitor.h"
#include "pack/PicturePack.h"
#include "screen/PageScale.h"
#include "sim/PracticeGame.h"
#include "sim/TableLook.h"

// Reads practice-table screens through the whole reading path (virtual
// desktop, snapshot, area search, scan) and compares every answer with the
// table's truth, also when the window is moved, resized, covered,
// minimised, behind another browser, still zoomed or the button is held.
enum class Awkward {
    None,
    Moved,
    Resized,
    CoveredAside,   // a small window over a part of the page that holds nothing read
    CoveredAnchor,  // ... over the anchor: the game must not be read at all
    Minimised,
    SecondBrowser,  // another browser window opens in front, beside the game
    Zoomed,         // a freshly opened browser window, zoomed until the reader resets it
    ButtonHeld,
    Count
};

const char* AwkwardName(Awkward how);

// What the scenes checked so far have shown, so a run can tell what it covered.
struct ReadCoverage {
    std::set<int> screenKinds;
    std::set<int> dialogs;
    std::array<std::set<int>, 2> handSizes;  // layout A rows, layout B fans
    std::string Describe() const;
};

class ReadCheck {
public:
    // The table opens on the primary monitor, or on a second one.
    explicit ReadCheck(SecondMonitor monitor = SecondMonitor::None) : monitor_(monitor) {}
    // One scene in one awkward case; the mismatches, each a line of detail.
    std::vector<std::string> Check(const GameView& scene, Awkward how);
    const ReadCoverage& Coverage() const { return coverage_; }
    // The reader compares with this pack's pieces in place of the embedded
    // ones (the table still draws its own pictures).
    void UsePack(PicturePack pack) { pack_ = std::move(pack); }
    // The table draws in this look (look 1 when null).
    void UseLook(std::shared_ptr<const TableLook> look) { look_ = std::move(look); }
    // The table's window is drawn at this display scale, in percent.
    void UseScale(int percent) { scale_ = PageScale(percent); }

private:
    SecondMonitor monitor_;
    PageScale scale_;
    std::optional<PicturePack> pack_;
    std::shared_ptr<const TableLook> look_;
    ReadCoverage coverage_;
};

// The scene and the case of the check numbered `index` of a run with this seed.
GameView ReadCheckScene(std::uint32_t seed, int index);
Awkward ReadCheckCase(int index);

// What a run of the read check found.
struct ReadCheckRun {
    int scenes = 0, mismatched = 0;
    std::vector<std::string> details;  // the first few lines, each with its scene
    std::map<std::string, int> byField;  // the thing misread, e.g. SeatNumbers: how often
    int otherCards = 0;  // cards read as another card (not as unknown): the silent misreads
    std::vector<std::string> otherCardDetails;  // the first few of them
    int wrongTargets = 0;  // click areas reaching off their card or element
    // One scene checked, named as the details show it, and what it found.
    void Add(const std::string& scene, const std::vector<std::string>& found);
    // "read-check: scenes N, mismatches M", then what was misread and how
    // many cards of it were read as another card.
    void Print() const;
};

// Checks the scenes of a seed in order until `scenes` are checked, where
// `layoutB` is given only those of that layout, as one user's game has one.
// The check fills in what a scene misread, and says false to stop the run;
// `name` names a scene by its number in the details.
using SceneCheck = std::function<bool(const GameView& scene, int index, std::vector<std::string>& found)>;
using SceneName = std::function<std::string(int index)>;
ReadCheckRun RunScenes(std::uint32_t seed, int scenes, std::optional<bool> layoutB, const SceneCheck& check,
                       const SceneName& name);
// The same through the whole reading path, each scene in its awkward case.
ReadCheckRun RunReadCheck(ReadCheck& check, std::uint32_t seed, int scenes, std::optional<bool> layoutB = std::nullopt);
