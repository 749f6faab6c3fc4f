// GamePopupThemeScrollItem: one theme of the theme picker on its row: the theme's picture as a button, the
// selection marker, the lock with the opening level, the name (or the "not yet available" text) and the red dot.
#pragma once

#include <vector>

#include "base/aquarium_enums.h"
#include "engine/types.h"
#include "engine/ui/widget.h"

struct tagAQUARIUMBGDATA;
namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
}
}  // namespace eng

class GamePopupThemeScrollItem {
public:
    GamePopupThemeScrollItem() = default;
    // Takes its nodes off their parents.
    ~GamePopupThemeScrollItem();
    GamePopupThemeScrollItem(const GamePopupThemeScrollItem&) = delete;
    GamePopupThemeScrollItem& operator=(const GamePopupThemeScrollItem&) = delete;

    // Builds the item on the row at `position` (design units of the row); false, with nothing built, for a
    // null parent or theme, or a theme picture that cannot be found.
    bool fnCreate(eng::Node* parent, tagAQUARIUMBGDATA* theme, eng::Vec2 position);
    // The lock, the marker and the red dot for the player's level and the chosen theme.
    void fnUpdate(int level, eAQUARIUM_THEME chosen);
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // Sets the marker's bubbles rising, once. Each rise draws from the shared random source, so a picker that
    // is only built hidden for its red dots leaves them still and the aquarium's own draws unchanged.
    void fnStartBubbles();

    eng::ui::Button* getBtn() const { return m_pBtn; }
    eng::Node* getChoice() const { return m_pChoice; }
    eng::Sprite* getLock() const { return m_pLock; }
    eng::Label* getTitleLB() const { return m_pTitleLB; }
    eng::Label* getNotYetLB() const { return m_pNotYetLB; }
    eng::Sprite* getRedDot() const { return m_pRedDot; }
    const std::vector<eng::Sprite*>& getBubbles() const { return m_vecBubble; }
    tagAQUARIUMBGDATA* getThemeData() const { return m_pThemeData; }
    int getLevel() const { return m_nLevel; }

private:
    void fnBuildChoice();
    void fnBuildLock();
    void fnBuildName();
    void fnBuildRedDot();

    // Plain references into the row's tree, which owns the nodes.
    eng::ui::Button* m_pBtn = nullptr;
    eng::Node* m_pChoice = nullptr;
    eng::Sprite* m_pLock = nullptr;
    eng::Label* m_pTitleLB = nullptr;
    eng::Label* m_pNotYetLB = nullptr;
    eng::Sprite* m_pRedDot = nullptr;
    tagAQUARIUMBGDATA* m_pThemeData = nullptr;  // a content record, not owned
    int m_nLevel = 0;
    std::vector<eng::Sprite*> m_vecBubble;  // children of the marker
    bool m_bBubblesRising = false;
};
