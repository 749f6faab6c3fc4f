// The choice of the day's three mission puzzle kinds over plain values: the grid's places, the icon's fit and
// the ticked kinds with what a tap on a cell does to them.
#pragma once

#include <cstdint>
#include <vector>

namespace lumareef::daily_puzzle_choice {

inline constexpr int kRows = 6;
inline constexpr int kColumns = 3;
inline constexpr int kChosenKinds = 3;  // a board is drawn from exactly this many kinds
inline constexpr float kCellY = 62.f;   // the cells' middle in their row

// Sort index 1 to 18 fill the grid row by row, left to right.
int sortIndexAt(int row, int column);
float cellX(int column);
// The icon keeps its size when it fits within 80 % of the button's width, else shrinks to fit both ways.
float iconScale(float buttonWidth, float buttonHeight, float iconWidth, float iconHeight);
// Only the kind the tutorial leads to is handed to it, and only while a tutorial step holds the touches.
bool registersTutorialSlot(int kind, bool tutorialHoldsTouches);

// The ticked kinds in ticking order; never more than three.
class Ticks {
public:
    // With `add`, appends the kind unless three are ticked already (false then); without, removes its first
    // occurrence. Returns whether fewer than four are ticked.
    bool update(bool add, int32_t kind);
    bool nextShown() const { return int(m_vecKinds.size()) == kChosenKinds; }
    bool ticked(int32_t kind) const;
    const std::vector<int32_t>& kinds() const { return m_vecKinds; }

private:
    std::vector<int32_t> m_vecKinds;
};

// What a tap on a cell did: its check mark shown, hidden, or left hidden as a fourth kind.
enum class TickTap { Ticked, Unticked, Refused };
TickTap tapCell(Ticks& ticks, int32_t kind, bool markShown);

// A tap on a cell acts only with the tutorial letting it through, no guide but the play guide and no level-up lock.
struct TapGate {
    bool tutorialAllows = false;
    int guideKind = 0;
    bool levelUpLock = false;
};
bool cellTapActs(const TapGate& gate);

}  // namespace lumareef::daily_puzzle_choice
