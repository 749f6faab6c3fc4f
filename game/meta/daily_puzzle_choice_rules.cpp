// The choice of the day's mission puzzle kinds.
#include "meta/daily_puzzle_choice_rules.h"

#include <algorithm>

#include "guide/guide_kinds.h"

namespace lumareef::daily_puzzle_choice {

namespace {
// Answers layout and tapping questions for a three-column grid from plain numbers, touching no
// nodes. Cell places and the icon scale are pure arithmetic. A tap goes through tapCell, which
// edits the Ticks list and reports the outcome. cellTapActs is a separate gate that tapCell does
// not consult, so the caller has to ask it first.
constexpr float kCellPitch = 175.f;
constexpr float kFirstCellX = 140.5f;
constexpr float kIconShare = 0.8f;
}  // namespace

int sortIndexAt(int row, int column) { return kColumns * row + column + 1; }

float cellX(int column) { return kCellPitch * float(column) + kFirstCellX; }

// A 200 by 100 button with a 320 by 100 icon gives 0.5 across and 0.8 down, so 0.5 is used.
float iconScale(float buttonWidth, float buttonHeight, float iconWidth, float iconHeight) {
    if (iconWidth <= 0.f || iconHeight <= 0.f) return 1.f;
    const float sx = kIconShare * buttonWidth / iconWidth;
    const float sy = kIconShare * buttonHeight / iconHeight;
    if (sx > 1.f) return 1.f;
    return std::min(sx, sy);
}

bool registersTutorialSlot(int kind, bool tutorialHoldsTouches) { return tutorialHoldsTouches && kind == 0; }

bool Ticks::update(bool add, int32_t kind) {
    if (add) {
        if (nextShown()) return false;
        m_vecKinds.push_back(kind);
    } else if (const auto it = std::find(m_vecKinds.begin(), m_vecKinds.end(), kind); it != m_vecKinds.end()) {
        m_vecKinds.erase(it);
    }
    return int(m_vecKinds.size()) <= kChosenKinds;
}

bool Ticks::ticked(int32_t kind) const {
    return std::find(m_vecKinds.begin(), m_vecKinds.end(), kind) != m_vecKinds.end();
}

TickTap tapCell(Ticks& ticks, int32_t kind, bool markShown) {
    if (markShown) {
        // The shown mark decides the direction, not the list; removing a kind that is not listed
        // changes nothing.
        ticks.update(false, kind);
        return TickTap::Unticked;
    }
    if (ticks.nextShown()) return TickTap::Refused;
    ticks.update(true, kind);
    return TickTap::Ticked;
}

bool cellTapActs(const TapGate& gate) {
    const bool guideFree = gate.guideKind == eGUIDE_KIND_NONE || gate.guideKind == eGUIDE_KIND_PLAY;
    return gate.tutorialAllows && guideFree && !gate.levelUpLock;
}

}  // namespace lumareef::daily_puzzle_choice
