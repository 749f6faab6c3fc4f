// GamePopupAquariumCreatureList: the creature shop, with its fish, decoration, event-creature and fixed-term
// tabs, each a list of rows; rebuilt on every opening.
#pragma once

#include <array>
#include <vector>

#include "aquarium/popups/creature_shop_tabs_rules.h"
#include "base/aquarium_enums.h"
#include "engine/ui/widget.h"
#include "popup/game_popup_base.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagEVENTINFO;
struct tagWORDEVENTINFO;
class GameAquariumUITapFishSlot;
class GameAquariumUITapDecoSlot;
namespace eng {
class Label;
class Node;
class Sprite;
namespace ui {
class Button;
class ListView;
}  // namespace ui
}  // namespace eng

// One letter's counter on the word strip; the labels belong to the strip.
struct tagWORDEVENTGOODSINFO {
    eng::Label* LetterLB = nullptr;
    eng::Label* CountLB = nullptr;
    tagWORDEVENTINFO* pInfo = nullptr;  // not owned
};

class GamePopupAquariumCreatureList : public GamePopupBase {
public:
    GamePopupAquariumCreatureList();
    ~GamePopupAquariumCreatureList() override;

    virtual tagEVENTINFO* getEventInfo() const { return m_pEventInfo; }
    virtual void setEventInfo(tagEVENTINFO* event) { m_pEventInfo = event; }

    // Tabs, lists, rows and, for a word event in the four-tab shop, the word strip.
    void fnInit();
    // Refreshes every row and shows a tab; also while hidden.
    void fnUpdate(eCREATURE_SHOP_OPEN tab, bool keepTab);
    // Puts the creature's row in the middle of its list (either pointer may be null).
    void fnMoveScroll(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco);
    void fnWordEventCountInfo();
    void fnWordUpdate();
    void fnTick(float dt);

    void CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBFishBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBDecoBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBEventCreatureBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnFixedTermEventBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    // What tests and the runner read; tabs by their eCREATURE_SHOP_OPEN value 1 to 4, null where missing.
    const lumareef::creature_shop::ShopLayout& getLayout() const { return m_Layout; }
    eng::ui::Button* getTabBtn(eCREATURE_SHOP_OPEN tab) const;
    eng::ui::Button* getTabOverlay(eCREATURE_SHOP_OPEN tab) const;
    eng::Sprite* getTabRedDot(eCREATURE_SHOP_OPEN tab) const;
    eng::ui::ListView* getList(eCREATURE_SHOP_OPEN tab) const;
    eng::Node* getTabBar() const { return m_pTabBar; }
    eng::Node* getWordStrip() const { return m_pWordStrip; }
    eng::Label* getWordTimeLabel() const { return m_pWordTimeLB; }
    const std::vector<tagWORDEVENTGOODSINFO*>& getWordCounters() const { return m_vecWordGoods; }
    const std::vector<GameAquariumUITapFishSlot*>& getFishSlots() const { return m_vecFishSlot; }
    const std::vector<GameAquariumUITapDecoSlot*>& getDecoSlots() const { return m_vecDecoSlot; }
    const std::vector<GameAquariumUITapFishSlot*>& getEventSlots() const { return m_vecEventSlot; }
    const std::vector<GameAquariumUITapFishSlot*>& getFixedTermSlots() const { return m_vecFixedTermSlot; }
    const std::vector<GameAquariumUITapFishSlot*>& getWordBuyCoinSlots() const { return m_vecWordBuyCoinSlot; }
    const char* typeName() const override { return "GamePopupAquariumCreatureList"; }

private:
    struct Tab {
        eng::ui::Button* Btn = nullptr;
        eng::ui::Button* Overlay = nullptr;
        eng::Sprite* Icon = nullptr;
        eng::Sprite* RedDot = nullptr;
        eng::ui::ListView* List = nullptr;
    };
    static constexpr std::size_t kTabs = 5;  // by eCREATURE_SHOP_OPEN; 0 unused

    void fnBuildTabs();
    void fnBuildTab(eCREATURE_SHOP_OPEN tab, float left);
    void fnBuildLists();
    eng::ui::ListView* fnBuildList(eCREATURE_SHOP_OPEN tab);
    void fnFillFishList();
    void fnFillDecoList();
    void fnFillEventList();
    void fnFillFixedTermList();
    void fnAddFishSlot(eCREATURE_SHOP_OPEN tab, tagAQUARIUMFISHDATA* fish, std::vector<GameAquariumUITapFishSlot*>& to);
    void fnShowTab(eCREATURE_SHOP_OPEN tab, lumareef::creature_shop::ShowBy by);
    void fnTabPress(eCREATURE_SHOP_OPEN tab, eng::ui::Widget::TouchEventType event);
    bool fnTabActs(eng::ui::Widget::TouchEventType event) const;
    void fnRemoveArrows(bool fish, bool deco);

    tagEVENTINFO* m_pEventInfo = nullptr;  // not owned
    lumareef::creature_shop::ShopLayout m_Layout;
    eng::Node* m_pTabBar = nullptr;
    std::array<Tab, kTabs> m_Tabs{};
    std::vector<GameAquariumUITapFishSlot*> m_vecFishSlot;  // held by their lists
    std::vector<GameAquariumUITapDecoSlot*> m_vecDecoSlot;
    std::vector<GameAquariumUITapFishSlot*> m_vecEventSlot;
    std::vector<GameAquariumUITapFishSlot*> m_vecFixedTermSlot;
    std::vector<GameAquariumUITapFishSlot*> m_vecWordBuyCoinSlot;
    std::vector<tagWORDEVENTGOODSINFO*> m_vecWordGoods;  // owned
    eng::Node* m_pWordStrip = nullptr;
    eng::Label* m_pWordTimeLB = nullptr;
};
