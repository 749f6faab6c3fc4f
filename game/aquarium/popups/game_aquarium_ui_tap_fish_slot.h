// GameAquariumUITapFishSlot: one fish kind's row of the creature shop, with a column per size it is sold in.
#pragma once

#include <array>
#include <vector>

#include "aquarium/popups/creature_buy_word_rules.h"
#include "aquarium/popups/creature_shop_tap_rules.h"
#include "engine/ui/widget.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMFISHCELL;
struct tagEVENTWORDBUYCOIN;
struct tagEVENTINFO;
struct tagWORDINFO;
class GamePopupAquariumCreatureList;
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

class GameAquariumUITapFishSlot : public eng::ui::Widget {
public:
    GameAquariumUITapFishSlot();
    ~GameAquariumUITapFishSlot() override;

    // Builds the row and appends it to the list; false, building nothing, for a null argument or a daily fish
    // the player does not hold.
    bool fnInit(GamePopupAquariumCreatureList* shop, eng::ui::ListView* list, tagAQUARIUMFISHDATA* fish);
    // Lock state, counts and buttons; true while the row's new-fish red dot shows.
    bool fnUpdate(int totalClears);
    // A letters-for-coins row of a word event; false, building nothing, for a null argument or a row that gives or
    // asks nothing.
    bool fnWordBuyCoinInit(GamePopupAquariumCreatureList* shop, eng::ui::ListView* list, tagEVENTWORDBUYCOIN* row);
    // The fixed-term event's remaining time and the word caption's bounce.
    void fnTick(float dt);
    void fnDestroyArrow();
    // The price and inventory buttons of a size; the sender's tag is the size − 1.
    void CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // A letter-priced fish's word button and icon; always the medium size.
    void CBWordBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    // The letters-for-coins exchange.
    void CBWordBuyCoinBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    tagAQUARIUMFISHDATA* getFishData() const { return m_pFish; }
    // By size − 1; null for a size the row does not sell.
    eng::ui::Button* getBuyBtn(int sizeIndex) const { return m_pBuyBtn[std::size_t(sizeIndex)]; }
    eng::ui::Button* getIconBtn(int sizeIndex) const { return m_pIconBtn[std::size_t(sizeIndex)]; }
    eng::Label* getStockLabel(int sizeIndex) const { return m_pStockLB[std::size_t(sizeIndex)]; }
    eng::Node* getPriceNode(int sizeIndex) const { return m_pPriceNode[std::size_t(sizeIndex)]; }
    eng::Label* getPriceLabel(int sizeIndex) const { return m_pPriceLB[std::size_t(sizeIndex)]; }
    eng::Label* getOwnedLabel(int sizeIndex) const { return m_pOwnedLB[std::size_t(sizeIndex)]; }
    eng::Scale9Sprite* getLockBar() const { return m_pLockBar; }
    eng::Label* getLockLabel() const { return m_pLockLB; }
    eng::Sprite* getRedDot() const { return m_pRedDot; }
    eng::Sprite* getArrow() const { return m_pArrow; }
    eng::Sprite* getSaleMark() const { return m_pSaleMark; }
    eng::Label* getTimeLabel() const { return m_pTimeLB; }
    int getSeparatorCount() const { return m_nSeparators; }
    tagEVENTWORDBUYCOIN* getWordBuyCoinData() const { return m_pWordBuyCoin; }
    eng::Label* getWordLabel() const { return m_pWordLB; }
    eng::Label* getWordPriceLabel() const { return m_pWordPriceLB; }
    const std::vector<tagWORDINFO*>& getWordPrice() const { return m_vecWordPrice; }
    bool getWordBuyCheck() const { return m_bWordBuyCheck; }
    eng::Scale9Sprite* getBackground() const { return m_pBG; }
    const char* typeName() const override { return "GameAquariumUITapFishSlot"; }

private:
    void fnBuildBackground();
    void fnBuildColumn(int column, int size, float& iconScale);
    void fnBuildPriceNode(int sizeIndex, int price);
    eng::Scale9Sprite* fnCreateBackground();
    void fnBuildTimeBox(const tagEVENTINFO& event);
    void fnBuildWordColumn(int index, const lumareef::creature_shop::WordColumn& word);
    void fnWordCaption(eng::Node* button);
    void fnWordBounce();
    lumareef::creature_shop::FishTapFacts fnFishTapFacts(bool touchEnded, int size, tagAQUARIUMFISHCELL*& cell);
    void fnPlaceFromStock(eng::Ref* sender, eng::ui::Widget::TouchEventType event, int size, bool feedback);
    void fnExchange(const lumareef::creature_shop::ExchangeDecision& decision);
    void fnTutorialPurchase(const lumareef::creature_shop::TapDecision& decision, tagAQUARIUMFISHCELL* cell);

    GamePopupAquariumCreatureList* m_pShop = nullptr;  // not owned
    tagAQUARIUMFISHDATA* m_pFish = nullptr;            // not owned
    eng::Scale9Sprite* m_pBG = nullptr;
    std::array<eng::Sprite*, 3> m_pOwnedBox{};
    std::array<eng::Label*, 3> m_pOwnedLB{};
    std::array<eng::ui::Button*, 3> m_pIconBtn{};
    std::array<eng::ui::Button*, 3> m_pBuyBtn{};
    std::array<eng::Label*, 3> m_pStockLB{};
    std::array<eng::Node*, 3> m_pPriceNode{};
    std::array<eng::Label*, 3> m_pPriceLB{};
    eng::Scale9Sprite* m_pLockBar = nullptr;
    eng::Label* m_pLockLB = nullptr;
    eng::Sprite* m_pPuzzleIcon = nullptr;
    eng::Sprite* m_pRedDot = nullptr;
    eng::Sprite* m_pArrow = nullptr;
    eng::Sprite* m_pSaleMark = nullptr;
    eng::Sprite* m_pTimeBox = nullptr;
    eng::Label* m_pTimeLB = nullptr;
    eng::Label* m_pNameLB = nullptr;
    tagEVENTWORDBUYCOIN* m_pWordBuyCoin = nullptr;  // not owned
    eng::Label* m_pWordLB = nullptr;
    eng::Label* m_pWordPriceLB = nullptr;
    std::vector<tagWORDINFO*> m_vecWordPrice;  // owned
    bool m_bWordBuyCheck = false;              // the letters held cover the word price
    int m_nSeparators = 0;
};
