#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ActionCodes.h"
#include "image/DibImage.h"
#include "platform/PlatformTypes.h"
#include "state/GameContext.h"

// The panel's size as the dialog places it, in pixels.
constexpr int kPanelLeft = 8;
constexpr int kPanelTop = 11;
constexpr int kPanelWidth = 212;
constexpr int kPanelHeight = 350;
// The dialog's skin, which the panel shows under its pictures.
constexpr int kSkinBitmap = 156;

// One step of a panel paint: a picture drawn with white transparent at a
// point, or a number centred in a box in bold Arial 14.
struct PanelItem {
    int picture = 0;  // 0 for a text
    Point at;
    std::string text;
    Rect box;
};

// What one paint draws over the skin, in order.
using PanelPlan = std::vector<PanelItem>;

// The hint panel's decisions: the table as the last scan and the engine
// saw it (a copy, so a paint shows one moment), and the blinking arrow at
// the suggestion. A view draws the plan of each paint; nothing here touches
// a window.
class VesperDisplay {
public:
    static constexpr int kLayoutEntries = 82;
    static constexpr Point kNone{-1, -1};

    VesperDisplay();

    void SetState(const std::string& state, const GameContext& game) {
        m_state = state;
        m_game = game;
    }
    void ShowActions(const ActionList& actions);
    // What the next paint draws; each call is one paint, so it moves the blink on.
    PanelPlan Paint();

    // A paint's plan with the arrow in its place whether the blink showed it
    // or not: what the panel shows, for the log.
    PanelPlan ShownOverBlink(PanelPlan plan) const;

    const std::string& State() const { return m_state; }
    Point Marker() const { return m_marker; }
    Point Entry(int index) const;

private:
    void PlanButton(PanelPlan& plan) const;
    void PlanTricks(PanelPlan& plan) const;
    void PlanHandAndDeck(PanelPlan& plan) const;
    void PlanNumbers(PanelPlan& plan) const;
    void PlanArrow(PanelPlan& plan);

    std::string m_state;
    GameContext m_game;
    Point m_marker = kNone;
    // The blink outlives the paints, as the paints since the last suggestion do.
    Point m_lastMarker = kNone;
    bool m_arrowHidden = false;
    int m_paints = 0;
    Point m_arrowAt = kNone;  // the last paint's arrow, shown or blinked off
    std::array<Point, kLayoutEntries> m_positions;
};

// The panel's pixels for a plan, without the numbers (they come from a
// font): the skin under the panel, then every picture. Native tests and
// the screenshot checks compare with this.
// A plan as one line of text ("158@39,133" per picture, "#3@161,141,177,157"
// per number), for the debug log, and back; false for a line that is not one.
std::string DescribePlan(const PanelPlan& plan);
bool ParsePlan(const std::string& text, PanelPlan& plan);

DibImage RenderPanel(const PanelPlan& plan, int width = kPanelWidth, int height = kPanelHeight);
