// GameAquariumUITapDecoSlot: one decoration kind's row of the creature shop, with a column per colour (one
// column for a theme decoration).
#pragma once

#include <array>

#include "engine/ui/widget.h"

struct tagAQUARIUMDECODATA;
namespace eng {
class Label;
class Node;
class Scale9Sprite;
class Sprite;
namespace ui {
class Button;
class ListView;
}  // namespace ui
}  // namespace eng

class GameAquariumUITapDecoSlot : public eng::ui::Widget {
public:
    GameAquariumUITapDecoSlot();
    ~GameAquariumUITapDecoSlot() override;

    // False for a null list or record; otherwise builds the row and appends it to the list.
    bool fnInit(eng::ui::ListView* list, tagAQUARIUMDECODATA* deco);
    // True only when this refresh has put up the first-purchase arrow.
    bool fnUpdate(int totalClears);
    void fnDestroyArrow();
    // Icon and buy buttons; the sender's tag is the colour − 1.
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    tagAQUARIUMDECODATA* getDecoData() const { return m_pDeco; }
    // By colour − 1; null for a column the row has not.
    eng::ui::Button* getBuyBtn(int colourIndex) const { return m_pBuyBtn[std::size_t(colourIndex)]; }
    eng::ui::Button* getIconBtn(int colourIndex) const { return m_pIconBtn[std::size_t(colourIndex)]; }
    eng::Label* getStockLabel(int colourIndex) const { return m_pStockLB[std::size_t(colourIndex)]; }
    eng::Node* getPriceNode(int colourIndex) const { return m_pPriceNode[std::size_t(colourIndex)]; }
    eng::Label* getCountLabel(int colourIndex) const { return m_pCountLB[std::size_t(colourIndex)]; }
    eng::Scale9Sprite* getUnlockBar() const { return m_pUnlockBar; }
    eng::Label* getUnlockLabel() const { return m_pUnlockLB; }
    eng::Sprite* getRedDot() const { return m_pRedDot; }
    eng::Sprite* getArrow() const { return m_pArrow; }
    const char* typeName() const override { return "GameAquariumUITapDecoSlot"; }

private:
    void fnNomalDecoSlot();
    void fnThemeDecoSlot();
    void fnBuildCommon(bool theme);
    void fnBuildColumn(int column, bool theme);

    tagAQUARIUMDECODATA* m_pDeco = nullptr;  // not owned
    eng::Label* m_pNameLB = nullptr;
    eng::Sprite* m_pRedDot = nullptr;
    eng::Scale9Sprite* m_pBG = nullptr;
    std::array<eng::ui::Button*, 3> m_pIconBtn{};
    std::array<eng::ui::Button*, 3> m_pBuyBtn{};
    std::array<eng::Label*, 3> m_pStockLB{};
    std::array<eng::Node*, 3> m_pPriceNode{};
    std::array<eng::Sprite*, 3> m_pCountBadge{};
    std::array<eng::Label*, 3> m_pCountLB{};
    eng::Scale9Sprite* m_pUnlockBar = nullptr;
    eng::Label* m_pUnlockLB = nullptr;
    eng::Sprite* m_pPuzzleIcon = nullptr;
    eng::Sprite* m_pArrow = nullptr;
};
