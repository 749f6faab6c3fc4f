// GamePopupAquariumCreatureList: building the creature shop's tabs and lists, its refresh, the word strip and
// the tab buttons.
#include "aquarium/popups/game_popup_aquarium_creature_list.h"

#include <algorithm>
#include <string>

#include "aquarium/popups/creature_shop_facts.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/creature_shop_tap_actions.h"
#include "aquarium/popups/creature_shop_word_strip_rules.h"
#include "aquarium/popups/game_aquarium_ui_tap_deco_slot.h"
#include "aquarium/popups/game_aquarium_ui_tap_fish_slot.h"
#include "base/game_math.h"
#include "base/text_format.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/event_records.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Builds the creature shop's tabs, rows and word strip, and answers taps on its tab and close
// buttons. fnInit reads the running event and fixes m_Layout first, because the tabs, the lists
// and the strip are all built from it. The lists hold the rows, while the slot vectors keep plain
// pointers to them, sorted by kind of row, for refreshing, ticking and removing. A refresh through
// fnUpdate and a tap on a tab both end in fnShowTab, which asks cs::showTab what has to change and
// applies the answer to m_Tabs, the strip and the currency bar. fnTick then keeps the red dots and
// the countdown current between refreshes.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST;
constexpr float kTabBarHeight = 74.f;
constexpr float kTabIconHeight = 33.f;
constexpr float kEventIconRotation = -11.f;
const eng::Color4B kWhite{255, 255, 255, 255};

GameData* data() { return GameData::getShareGameData(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }

// In fnBuildTabs a position in this array is the shared index of frames, widths and lefts, so
// entry 2 of each of them speaks of the event tab. fnShowTab walks the same array to select one
// tab and deselect the others.
constexpr std::array<eCREATURE_SHOP_OPEN, 4> kTabOrder{eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO,
                                                       eCREATURE_SHOP_OPEN_EVENT, eCREATURE_SHOP_OPEN_FIXED_TERM};

// The check relies on the four tab values running from FISH to FIXED_TERM without a gap. The
// getters need it because they use the value directly as an index into m_Tabs.
bool validTab(eCREATURE_SHOP_OPEN tab) { return tab >= eCREATURE_SHOP_OPEN_FISH && tab <= eCREATURE_SHOP_OPEN_FIXED_TERM; }

// The opening fades the shop in; a node hidden meanwhile runs no fade and would show transparent.
void showOpaque(eng::Node* node) {
    // A fade still running would overwrite the opacity at its next step, so the actions stop
    // before 255 is set. A node that is already opaque keeps its actions.
    if (node->getOpacity() != 255) {
        node->stopAllActions();
        node->setOpacity(255);
    }
    // The children are visited even when the node itself was opaque, since each node carries an
    // opacity of its own.
    for (eng::Node* child : node->getChildren()) showOpaque(child);
}

// The vectors hold plain pointers to rows that belong to a list, so a row is taken off its parent
// first and the vector is emptied at once, leaving no pointer to a released row behind.
template <typename Slot>
void removeSlots(std::vector<Slot*>& slots) {
    for (Slot* slot : slots) slot->removeFromParentAndCleanup(true);
    slots.clear();
}

}  // namespace

namespace {

// Each tab's button handler and icon; the fixed-term tab's icon is the running event's candy.
using TabHandler = void (GamePopupAquariumCreatureList::*)(eng::Ref*, TouchEventType);
struct TabSpec {
    eCREATURE_SHOP_OPEN tab;
    TabHandler handler;
    // Null means that the name has to be made at run time from the event's FolderName, which
    // fnBuildTab does.
    const char* icon;
};
// The entries must stay in the order of the enum values, because tabSpec finds them by position
// and doesn't compare the tab field.
constexpr std::array<TabSpec, 4> kTabSpecs{{
    {eCREATURE_SHOP_OPEN_FISH, &GamePopupAquariumCreatureList::CBFishBtn, "common/creature_shop_fish.png"},
    {eCREATURE_SHOP_OPEN_DECO, &GamePopupAquariumCreatureList::CBDecoBtn, "common/creature_shop_deco.png"},
    {eCREATURE_SHOP_OPEN_EVENT, &GamePopupAquariumCreatureList::CBEventCreatureBtn, cs::kEventCoinIcon},
    {eCREATURE_SHOP_OPEN_FIXED_TERM, &GamePopupAquariumCreatureList::fnFixedTermEventBtn, nullptr},
}};
// Tab values start at 1 and the table at 0, so FIXED_TERM, value 4, reads entry 3. The tab must be
// a real one: for 0 the unsigned subtraction would wrap round to a huge index.
const TabSpec& tabSpec(eCREATURE_SHOP_OPEN tab) { return kTabSpecs[std::size_t(tab) - 1]; }

}  // namespace

GamePopupAquariumCreatureList::GamePopupAquariumCreatureList() {
    fnCreateCurtain();
    // The bottom panel starts in the fish tab's colour, matching the one list that fnBuildList
    // leaves visible. The event isn't known before fnInit, so it can't play a part here.
    fnCreatePopupBG("", eng::Size(630.f, 918.f), eng::Color3B::white(), false, 66.f,
                    cs::colour3(*cs::bottomPanelColour(eCREATURE_SHOP_OPEN_FISH, 0)));
}

GamePopupAquariumCreatureList::~GamePopupAquariumCreatureList() {
    // The counters are owned and deleted here, but their labels belong to the node tree and are
    // only detached. Removing LetterLB takes CountLB along, as that label hangs on the letter.
    // pInfo points into the event's own letters and must not be deleted.
    for (tagWORDEVENTGOODSINFO* counter : m_vecWordGoods) {
        if (counter->LetterLB != nullptr) counter->LetterLB->removeFromParentAndCleanup(true);
        delete counter;
    }
    m_vecWordGoods.clear();
    removeSlots(m_vecFishSlot);
    removeSlots(m_vecDecoSlot);
    removeSlots(m_vecFixedTermSlot);
    removeSlots(m_vecWordBuyCoinSlot);
    removeSlots(m_vecEventSlot);
    if (m_pTabBar != nullptr) m_pTabBar->removeFromParentAndCleanup(true);
    m_pTabBar = nullptr;
    // The fish rows are gone by now, so the tutorial manager must not keep a pointer to a button
    // in one of them.
    GameTutorialMgr::getShareGameTutorialMgr()->setAquariumFishSlotBtn(nullptr);
}

// This getter and the three below give null both for a value outside the four tabs and for a tab
// or part that was never built. Callers therefore test the result instead of asking the layout
// first.
eng::ui::Button* GamePopupAquariumCreatureList::getTabBtn(eCREATURE_SHOP_OPEN tab) const {
    return validTab(tab) ? m_Tabs[std::size_t(tab)].Btn : nullptr;
}
eng::ui::Button* GamePopupAquariumCreatureList::getTabOverlay(eCREATURE_SHOP_OPEN tab) const {
    return validTab(tab) ? m_Tabs[std::size_t(tab)].Overlay : nullptr;
}
eng::Sprite* GamePopupAquariumCreatureList::getTabRedDot(eCREATURE_SHOP_OPEN tab) const {
    return validTab(tab) ? m_Tabs[std::size_t(tab)].RedDot : nullptr;
}
eng::ui::ListView* GamePopupAquariumCreatureList::getList(eCREATURE_SHOP_OPEN tab) const {
    return validTab(tab) ? m_Tabs[std::size_t(tab)].List : nullptr;
}

void GamePopupAquariumCreatureList::fnInit() {
    if (m_pPopupBG == nullptr) return;
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    m_pPopupBG->setPosition(
        GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(360.f, 582.f)));
    const eng::Size frame = m_pPopupBG->getContentSize();
    // The bar is filled while it has no parent. It joins the background at the end of fnInit,
    // after the lists and the word strip, and so follows them among the children.
    m_pTabBar = eng::Node::create();
    if (m_pTabBar != nullptr) {
        m_pTabBar->setContentSize(eng::Size(cs::kTabBarWidth, kTabBarHeight));
        cs::place(m_pTabBar, eng::Vec2(0.5f, 0.f), eng::Vec2(frame.width * 0.5f, frame.height), nullptr);
    }
    // The event must be set before the layout is worked out, and the layout before anything is
    // built, because the builders below read both. Without an event the layout is asked for with
    // skin 0 and kind 0.
    setEventInfo(data()->fnGetCurrentEventInfo());
    const tagEVENTINFO* event = getEventInfo();
    m_Layout = cs::shopLayout(user()->fnGetGameClearAllCount(), event != nullptr, event ? event->EventSkin : 0,
                              event ? event->eventkind : 0);
    fnBuildTabs();
    fnBuildLists();
    // The strip shares the popup background with the lists but needs none of them. In a layout
    // without it, m_pWordStrip, m_pWordTimeLB and the counters stay empty, and the code that uses
    // them checks for that.
    if (m_Layout.wordStrip) fnWordEventCountInfo();
    if (m_pTabBar != nullptr) m_pPopupBG->addChild(m_pTabBar);
}

// --- tabs ---

void GamePopupAquariumCreatureList::fnBuildTabs() {
    const int skin = getEventInfo() != nullptr ? getEventInfo()->EventSkin : 0;
    // Two passes are needed: a tab's left edge depends on the widths of other tabs, so all widths
    // are measured before the first tab is placed.
    std::array<float, 4> widths{};
    std::array<std::optional<cs::TabFrames>, 4> frames;
    for (std::size_t i = 0; i < kTabOrder.size(); ++i) {
        frames[i] = cs::tabFrames(m_Layout.fourTabs, kTabOrder[i], skin);
        // A tab without frames doesn't exist in this layout. Its width stays 0, the second pass
        // skips it, and its entry in m_Tabs keeps null pointers.
        if (!frames[i]) continue;
        // The button's width places the next tab; the frame's size is read from a made sprite.
        if (eng::Sprite* probe = cs::shopFrame(frames[i]->button)) widths[i] = probe->getContentSize().width;
    }
    const std::array<float, 4> lefts = cs::tabLeftEdges(m_Layout.fourTabs, widths);
    for (std::size_t i = 0; i < kTabOrder.size(); ++i)
        if (frames[i]) fnBuildTab(kTabOrder[i], lefts[i]);
}

void GamePopupAquariumCreatureList::fnBuildTab(eCREATURE_SHOP_OPEN tab, float left) {
    const tagEVENTINFO* event = getEventInfo();
    // Asks with the same arguments as fnBuildTabs, which calls this only where frames were found.
    // That is why the result is used below without a test.
    const std::optional<cs::TabFrames> frames = cs::tabFrames(m_Layout.fourTabs, tab, event ? event->EventSkin : 0);
    Tab& t = m_Tabs[std::size_t(tab)];
    t.Btn = cs::shopFrameButton(frames->button);
    // The overlay, icon and red dot are all children of the button, so without it nothing more is
    // made and the whole tab reads as missing.
    if (t.Btn == nullptr) return;
    cs::place(t.Btn, eng::Vec2(0.f, 0.f), eng::Vec2(left, 0.f), m_pTabBar);
    const eng::Size button = t.Btn->getContentSize();
    t.Overlay = cs::shopFrameButton(frames->overlay);
    if (t.Overlay != nullptr) {
        cs::place(t.Overlay, eng::Vec2(0.5f, 0.f), eng::Vec2(button.width * 0.5f, 0.f), t.Btn);
        t.Overlay->setVisible(frames->overlayShown);
    }
    const TabSpec& spec = tabSpec(tab);
    // The handler is a member pointer copied into the listener, so each button goes on calling its
    // own tab's method after this function has returned.
    t.Btn->addTouchEventListener([this, handler = spec.handler](eng::Ref* s, TouchEventType e) { (this->*handler)(s, e); });
    const std::string icon =
        spec.icon != nullptr ? spec.icon : lumareef::formatText(cs::kCandyIcon, {event ? event->FolderName : std::string()});
    t.Icon = cs::shopImage(icon);
    cs::place(t.Icon, eng::Vec2(0.5f, 0.5f), eng::Vec2(button.width * 0.5f, button.height * 0.5f), t.Btn);
    if (t.Icon != nullptr && (tab == eCREATURE_SHOP_OPEN_EVENT || tab == eCREATURE_SHOP_OPEN_FIXED_TERM)) {
        const float overlay = t.Overlay != nullptr ? t.Overlay->getContentSize().height : 0.f;
        // The scale comes from the overlay's height, not from the icon's own: with an overlay 66
        // high it is 33 / 66 = 0.5. Without an overlay the icon keeps its size, which also avoids
        // a division by zero.
        if (overlay > 0.f) t.Icon->setScale(kTabIconHeight / overlay);
        if (tab == eCREATURE_SHOP_OPEN_EVENT) t.Icon->setRotation(kEventIconRotation);
    }
    t.RedDot = cs::shopFrame("red_dot.png");
    // The dot's left edge sits 39 to the right of the button's centre. On a button 150 wide that
    // is x = 75 + 39 = 114.
    cs::place(t.RedDot, eng::Vec2(0.f, 0.5f), eng::Vec2(button.width * 0.5f + 39.f, button.height * 0.5f), t.Btn);
    // The fish and decoration dots start hidden and wait for fnUpdate to ask the user data. The
    // other two start from the saved event flag.
    if (t.RedDot != nullptr)
        t.RedDot->setVisible(tab == eCREATURE_SHOP_OPEN_EVENT || tab == eCREATURE_SHOP_OPEN_FIXED_TERM
                                 ? user()->getCreatureShopEventTapRedDot()
                                 : false);
}

// --- lists ---

eng::ui::ListView* GamePopupAquariumCreatureList::fnBuildList(eCREATURE_SHOP_OPEN tab) {
    eng::ui::ListView* list = eng::ui::ListView::create();
    if (list == nullptr) return nullptr;
    // The word strip takes part in choosing the box, so the layout must be settled before a list
    // is made.
    const cs::ListBox box = cs::listBox(tab, m_Layout.wordStrip);
    list->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    list->setBounceEnabled(true);
    list->setScrollBarEnabled(false);
    list->setScrollBarPositionFromCorner(eng::Vec2(7.f, 7.f));
    list->setItemsMargin(0.f);
    list->setContentSize(eng::Size(box.width, box.height));
    cs::place(list, eng::Vec2(0.5f, 0.5f), eng::Vec2(box.x, box.y), m_pPopupBG);
    // Just one list may show at a time. Fish is the starting choice, and from then on fnShowTab
    // switches the lists.
    list->setVisible(tab == eCREATURE_SHOP_OPEN_FISH);
    // The row builders find their list through getList, so it has to be stored before any of them
    // runs.
    m_Tabs[std::size_t(tab)].List = list;
    return list;
}

// The lists come first and the rows second, as each row is handed its list when it is set up. The
// fixed-term list is made and filled under the same condition, so its rows are never built without
// the tab.
void GamePopupAquariumCreatureList::fnBuildLists() {
    fnBuildList(eCREATURE_SHOP_OPEN_FISH);
    fnBuildList(eCREATURE_SHOP_OPEN_DECO);
    fnBuildList(eCREATURE_SHOP_OPEN_EVENT);
    if (m_Layout.fourTabs) fnBuildList(eCREATURE_SHOP_OPEN_FIXED_TERM);
    fnFillFishList();
    fnFillDecoList();
    fnFillEventList();
    if (m_Layout.fourTabs) fnFillFixedTermList();
}

namespace {

// Gathers what the list rules need in one plain structure. With no event the skin and the kind are
// 0 and eventRunning is false, so the rules needn't touch the event record.
cs::ListFacts listFacts(const tagEVENTINFO* event) {
    cs::ListFacts facts;
    facts.tutorialFinished = cs::tutorialFinished();
    facts.eventRunning = event != nullptr;
    facts.eventSkin = event != nullptr ? event->EventSkin : 0;
    facts.eventKind = event != nullptr ? event->eventkind : 0;
    facts.weekFishKind = data()->fnCurrentEventFishKind();
    facts.clears = cs::playerClears();
    return facts;
}

}  // namespace

void GamePopupAquariumCreatureList::fnAddFishSlot(eCREATURE_SHOP_OPEN tab, tagAQUARIUMFISHDATA* fish,
                                                  std::vector<GameAquariumUITapFishSlot*>& to) {
    auto* slot = eng::createAutoreleased<GameAquariumUITapFishSlot>();
    // A row that can't be set up isn't recorded, so the loops over the slot vectors meet working
    // rows only and need no null test.
    if (slot != nullptr && slot->fnInit(this, getList(tab), fish)) to.push_back(slot);
}

void GamePopupAquariumCreatureList::fnFillFishList() {
    user()->fnNewOpenRedDotAtFishImgInit();
    for (const int kind : cs::fishList(cs::allFishFacts(), listFacts(getEventInfo())))
        fnAddFishSlot(eCREATURE_SHOP_OPEN_FISH, data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind)),
                      m_vecFishSlot);
}

void GamePopupAquariumCreatureList::fnFillDecoList() {
    user()->fnNewOpenRedDotAtDecoImgInit();
    // The rules return kinds in the order in which the rows are added. Unlike a fish row, a
    // decoration row isn't given a pointer to this popup.
    for (const int kind : cs::decoList(cs::allDecoFacts(), listFacts(getEventInfo()))) {
        auto* slot = eng::createAutoreleased<GameAquariumUITapDecoSlot>();
        if (slot != nullptr &&
            slot->fnInit(getList(eCREATURE_SHOP_OPEN_DECO),
                         data()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(kind))))
            m_vecDecoSlot.push_back(slot);
    }
}

void GamePopupAquariumCreatureList::fnFillEventList() {
    // Chosen from the same fish facts as the fish list but by another rule, and kept in a vector
    // of its own. That lets fnUpdate ignore the flags of these rows when it picks a tab.
    for (const int kind : cs::eventList(cs::allFishFacts(), listFacts(getEventInfo())))
        fnAddFishSlot(eCREATURE_SHOP_OPEN_EVENT, data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind)),
                      m_vecEventSlot);
}

void GamePopupAquariumCreatureList::fnFillFixedTermList() {
    const tagEVENTINFO* event = getEventInfo();
    cs::ListFacts facts = listFacts(event);
    // Only a word event has letters to exchange. For other events wordExchangeRows keeps its
    // default value.
    if (event != nullptr && event->eventkind == cs::kWordEventKind)
        facts.wordExchangeRows = data()->fnGetEventWordBuyCoinDataCount();
    const cs::FixedTermList rows = cs::fixedTermList(cs::allFishFacts(), facts);
    for (const int kind : rows.fishKinds)
        fnAddFishSlot(eCREATURE_SHOP_OPEN_FIXED_TERM,
                      data()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind)), m_vecFixedTermSlot);
    // The letters-for-coins rows follow the fish, by the exchange table's index.
    for (int index = 1; index <= rows.exchangeRows; ++index) {
        auto* slot = eng::createAutoreleased<GameAquariumUITapFishSlot>();
        if (slot != nullptr && slot->fnWordBuyCoinInit(this, getList(eCREATURE_SHOP_OPEN_FIXED_TERM),
                                                       data()->fnGetEventWordBuyCoinAtIndex(index)))
            m_vecWordBuyCoinSlot.push_back(slot);
    }
}

// --- the word strip ---

void GamePopupAquariumCreatureList::fnWordEventCountInfo() {
    tagEVENTINFO* event = getEventInfo();
    if (event == nullptr || m_pPopupBG == nullptr) return;
    // The two vectors run in parallel. The rule sees the plain facts and answers with indexes, and
    // records turns an index back into the event's letter.
    std::vector<cs::LetterFacts> letters;
    std::vector<tagWORDEVENTINFO*> records;
    for (const auto& owned : event->letters) {
        tagWORDEVENTINFO* letter = owned.get();
        letters.push_back(cs::LetterFacts{letter->spell, {letter->percent1, letter->percent2, letter->percent3}});
        records.push_back(letter);
    }
    for (const std::size_t index : cs::wordCounterLetters(letters)) {
        auto* counter = new tagWORDEVENTGOODSINFO();
        // pInfo borrows a letter that the event owns, so the event record has to outlive the
        // counters. The counter itself lives until the destructor deletes it.
        counter->pInfo = records[index];
        m_vecWordGoods.push_back(counter);
    }
    m_pWordStrip = eng::Node::create();
    // The counters exist by now, but with null labels. fnWordUpdate and the destructor skip such
    // counters, so a missing strip does no harm to them.
    if (m_pWordStrip == nullptr) return;
    m_pWordStrip->setContentSize(eng::Size(cs::kWordStripWidth, cs::kWordStripHeight));
    cs::place(m_pWordStrip, eng::Vec2(0.5f, 0.5f), eng::Vec2(316.f, 815.f), nullptr);
    // Stays hidden until fnShowTab shows it for a tab that wants it.
    m_pWordStrip->setVisible(false);
    eng::Node* row = eng::Node::create();
    // The width of one cell follows from the number of counters, and all letters share it.
    const float cell = cs::wordCellWidth(m_vecWordGoods.size());
    if (row != nullptr) {
        cs::place(row, eng::Vec2(0.5f, 0.5f), eng::Vec2(cs::kWordStripWidth * 0.5f, cs::kWordStripHeight * 0.5f),
                  m_pWordStrip);
        // The row starts with no width and gains one cell for each box. With cells 60 wide, five
        // letters make it 300. Its anchor is the middle, so it stays centred on the strip while it
        // grows.
        row->setContentSize(eng::Size(0.f, cs::kWordStripHeight));
        float scale = 0.f;
        for (std::size_t i = 0; i < m_vecWordGoods.size(); ++i) {
            tagWORDEVENTGOODSINFO* counter = m_vecWordGoods[i];
            eng::Node* box = eng::Node::create();
            if (box == nullptr) continue;
            box->setContentSize(eng::Size(cell, cs::kWordStripHeight));
            cs::place(box, eng::Vec2(0.f, 0.f), eng::Vec2(cell * float(i), 0.f), row);
            row->setContentSize(eng::Size(row->getContentSize().width + cell, cs::kWordStripHeight));
            const eng::Color3B c = counter->pInfo->colour;
            const eng::Color4B colour(c.r, c.g, c.b, 255);
            counter->LetterLB = cs::shopLabel(counter->pInfo->spell, 40.f);
            // The count label hangs on the letter, so when the letter's label is missing its count
            // is left out as well.
            if (counter->LetterLB == nullptr) continue;
            counter->LetterLB->setTextColor(colour);
            cs::place(counter->LetterLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(cell * 0.5f, cs::kWordStripHeight * 0.55f),
                      box);
            // Every letter takes the first letter's scale, so that the strip reads evenly.
            if (scale <= 0.f) {
                // Half a cell divided by the letter's width: a cell of 60 and a first letter 40
                // wide give 30 / 40 = 0.75. A label without width gives 1 instead of a division by
                // zero. Either way the scale is now above 0, and later letters skip this step.
                const float width = counter->LetterLB->getContentSize().width;
                scale = width > 0.f ? cell * 0.5f / width : 1.f;
            }
            counter->LetterLB->setScale(scale);
            counter->CountLB =
                cs::shopLabel(cs::wordCountText(user()->fnGetWordEventWordCount(counter->pInfo->spell)), 20.f);
            if (counter->CountLB != nullptr) counter->CountLB->setTextColor(colour);
            // As a child of the letter the count shrinks or grows with it. Its position is
            // therefore given in the letter's unscaled units: centred, with its top edge 3 below
            // the letter.
            cs::place(counter->CountLB, eng::Vec2(0.5f, 1.f),
                      eng::Vec2(counter->LetterLB->getContentSize().width * 0.5f, -3.f), counter->LetterLB);
        }
    }
    if (eng::Sprite* bar = cs::shopFrame("creature_shop_event01.png")) {
        cs::place(bar, eng::Vec2(0.f, 0.5f), eng::Vec2(0.f, cs::kWordStripHeight), m_pWordStrip);
        const eng::Size size = bar->getContentSize();
        if (eng::Label* caption = cs::shopLabel(lumareef::popupText(cs::text::kWordStripCaption), 20.f)) {
            caption->setTextColor(kWhite);
            cs::place(caption, eng::Vec2(0.f, 0.5f), eng::Vec2(10.f, size.height * 0.5f), bar);
        }
        // Shows a fixed starting text until the first fnTick writes the real remaining time. When
        // the bar can't be made the pointer stays null, and fnTick leaves the countdown out.
        m_pWordTimeLB = cs::shopLabel(cs::kWordStripTimerStart, 20.f);
        if (m_pWordTimeLB != nullptr) {
            m_pWordTimeLB->setTextColor(kWhite);
            m_pWordTimeLB->setAlignment(eng::TextHAlignment::Right, eng::TextVAlignment::Center);
        }
        cs::place(m_pWordTimeLB, eng::Vec2(1.f, 0.5f), eng::Vec2(size.width * 0.98f, size.height * 0.5f), bar);
    }
    m_pPopupBG->addChild(m_pWordStrip);
}

void GamePopupAquariumCreatureList::fnWordUpdate() {
    // Reads the held number of each letter again and changes the text alone, so letters, colours
    // and scale stay as they were built.
    for (tagWORDEVENTGOODSINFO* counter : m_vecWordGoods)
        if (counter->CountLB != nullptr)
            counter->CountLB->setString(cs::wordCountText(user()->fnGetWordEventWordCount(counter->pInfo->spell)));
}

// --- refresh ---

void GamePopupAquariumCreatureList::fnUpdate(eCREATURE_SHOP_OPEN tab, bool keepTab) {
    const int total = user()->fnGetGameClearAllCount();
    bool fishFlag = false;
    bool decoFlag = false;
    // The call stands before the || on purpose. With the flag first, the first true result would
    // cut the evaluation short and the remaining rows wouldn't be refreshed. For results false,
    // true, false the flag ends up true and all three rows were updated.
    for (auto* slot : m_vecFishSlot) fishFlag = slot->fnUpdate(total) || fishFlag;
    for (auto* slot : m_vecDecoSlot) decoFlag = slot->fnUpdate(total) || decoFlag;
    // The results of these rows are dropped, because only new fish or decorations can influence
    // the choice of tab.
    for (auto* slot : m_vecEventSlot) slot->fnUpdate(total);
    for (auto* slot : m_vecFixedTermSlot) slot->fnUpdate(total);
    const eCREATURE_SHOP_OPEN shown = cs::chooseTab(tab, keepTab, fishFlag, decoFlag);
    if (eng::Sprite* dot = getTabRedDot(eCREATURE_SHOP_OPEN_FISH))
        dot->setVisible(user()->fnNewOpenRedDotAtFishMoreThenOneOpen());
    if (eng::Sprite* dot = getTabRedDot(eCREATURE_SHOP_OPEN_DECO))
        dot->setVisible(user()->fnNewOpenRedDotAtDecoMoreThenOneOpen());
    fnShowTab(shown, cs::ShowBy::Refresh);
    // Comes after fnShowTab, which may clear the event flag, so that the dot follows the flag as
    // that call left it.
    if (eng::Sprite* dot = getTabRedDot(eCREATURE_SHOP_OPEN_EVENT)) dot->setVisible(user()->getCreatureShopEventTapRedDot());
}

void GamePopupAquariumCreatureList::fnShowTab(eCREATURE_SHOP_OPEN tab, cs::ShowBy by) {
    const tagEVENTINFO* event = getEventInfo();
    const cs::ShowTab show =
        cs::showTab(tab, by, m_Layout, event ? event->EventSkin : 0, event ? event->eventkind : 0);
    // When the rule reports no change, nothing is touched, not even the arrows or the currency
    // bar.
    if (!show.changes) return;
    for (const eCREATURE_SHOP_OPEN other : kTabOrder) {
        Tab& t = m_Tabs[std::size_t(other)];
        // An empty list value matches no tab, so every overlay and list would be hidden. Otherwise
        // exactly one tab is selected.
        const bool selected = show.list && *show.list == other;
        if (t.Overlay != nullptr) {
            t.Overlay->setVisible(selected);
            if (!selected) {
                // Undoes the stretch that fnTabPress may have given the overlay, so that it has
                // its normal size when the tab is chosen again.
                t.Overlay->stopAllActions();
                t.Overlay->setScale(1.f);
            } else {
                // An overlay that was hidden during the opening fade would otherwise appear
                // transparent.
                showOpaque(t.Overlay);
            }
        }
        if (t.List != nullptr) t.List->setVisible(selected);
    }
    // An empty colour means that the panel keeps the one it has.
    if (show.bottomPanel && m_pPopupBottomBG != nullptr) m_pPopupBottomBG->setColor(cs::colour3(*show.bottomPanel));
    // There are three cases: no value leaves the strip alone, false hides it, and true shows it
    // and makes it opaque.
    if (show.wordStrip && m_pWordStrip != nullptr) {
        m_pWordStrip->setVisible(*show.wordStrip);
        if (*show.wordStrip) showOpaque(m_pWordStrip);
    }
    if (show.clearEventRedDot) {
        // The dot disappears at once, and the user data is updated with it, because fnUpdate sets
        // the dot from that flag again.
        if (eng::Sprite* dot = getTabRedDot(eCREATURE_SHOP_OPEN_EVENT)) dot->setVisible(false);
        user()->fnCreatureShopEventTapRedDotUpdate();
    }
    fnRemoveArrows(show.removeFishArrows, show.removeDecoArrows);
    GameUIMgr::getShareGameUIMgr()->fnCoinOrEventCoin(show.currencyBar);
}

void GamePopupAquariumCreatureList::fnRemoveArrows(bool fish, bool deco) {
    if (fish)
        for (auto* slot : m_vecFishSlot) slot->fnDestroyArrow();
    if (deco)
        for (auto* slot : m_vecDecoSlot) slot->fnDestroyArrow();
}

void GamePopupAquariumCreatureList::fnMoveScroll(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    const auto jump = [](eng::ui::ListView* list, int position) {
        // Positions outside the list are ignored, which covers an empty list. The size is cast to
        // int so that the comparison stays a signed one.
        if (list == nullptr || position < 0 || position >= int(list->getItems().size())) return;
        list->jumpToItem(position, eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
    };
    // The sort index counts from 1 and the list items from 0, so index 3 jumps to item 2. An index
    // of 0 becomes -1 and is refused by the lambda.
    if (fish != nullptr) jump(getList(eCREATURE_SHOP_OPEN_FISH), fish->nSortIndex - 1);
    if (deco != nullptr) jump(getList(eCREATURE_SHOP_OPEN_DECO), deco->nSortIndex - 1);
}

void GamePopupAquariumCreatureList::fnTick(float dt) {
    for (const eCREATURE_SHOP_OPEN tab : {eCREATURE_SHOP_OPEN_FISH, eCREATURE_SHOP_OPEN_DECO}) {
        eng::Sprite* dot = getTabRedDot(tab);
        // Only visible dots are checked again, so a tick can switch one off but never on.
        // Switching on is left to fnUpdate.
        if (dot == nullptr || !dot->isVisible()) continue;
        dot->setVisible(tab == eCREATURE_SHOP_OPEN_FISH ? user()->fnNewOpenRedDotAtFishMoreThenOneOpen()
                                                        : user()->fnNewOpenRedDotAtDecoMoreThenOneOpen());
    }
    const tagEVENTINFO* event = getEventInfo();
    if (event == nullptr) return;
    if (m_pWordTimeLB != nullptr && event->eventkind == cs::kWordEventKind)
        m_pWordTimeLB->setString(cs::remainingTimeText(event->end, int64_t(eng::Clock::instance().now())));
    // While the background still runs an action, such as its opening, the fixed-term rows get no
    // tick. The dots and the countdown are handled above this line and keep going.
    if (m_pPopupBG != nullptr && m_pPopupBG->getNumberOfRunningActions() > 0) return;
    for (auto* slot : m_vecFixedTermSlot) slot->fnTick(dt);
}

// --- buttons ---

bool GamePopupAquariumCreatureList::fnTabActs(TouchEventType event) const {
    // One gate serves the four tab buttons and the close button, so the conditions for accepting a
    // tap stay the same for all of them.
    return lumareef::popupButtonActs(kSelf, event, lumareef::PopupGate::TutorialAndLevelUpLock);
}

void GamePopupAquariumCreatureList::fnTabPress(eCREATURE_SHOP_OPEN tab, TouchEventType event) {
    eng::ui::Button* overlay = getTabOverlay(tab);
    // fnShowTab leaves only the selected tab's overlay visible, so a press on another tab
    // stretches nothing.
    if (overlay == nullptr || !overlay->isVisible()) return;
    if (event == TouchEventType::BEGAN) overlay->setScale(1.f, 1.2f);
    else if (event == TouchEventType::MOVED) overlay->setScale(1.f);
}

void GamePopupAquariumCreatureList::CBFishBtn(eng::Ref* /*sender*/, TouchEventType event) {
    // Runs before the gate so that the overlay can react to the earlier phases of a touch, even
    // when the gate then turns the tap down.
    fnTabPress(eCREATURE_SHOP_OPEN_FISH, event);
    if (!fnTabActs(event)) return;
    cs::buttonSound();
    fnShowTab(eCREATURE_SHOP_OPEN_FISH, cs::ShowBy::Tap);
}

void GamePopupAquariumCreatureList::CBDecoBtn(eng::Ref* /*sender*/, TouchEventType event) {
    fnTabPress(eCREATURE_SHOP_OPEN_DECO, event);
    if (!fnTabActs(event)) return;
    cs::buttonSound();
    fnShowTab(eCREATURE_SHOP_OPEN_DECO, cs::ShowBy::Tap);
}

void GamePopupAquariumCreatureList::CBEventCreatureBtn(eng::Ref* /*sender*/, TouchEventType event) {
    fnTabPress(eCREATURE_SHOP_OPEN_EVENT, event);
    if (!fnTabActs(event)) return;
    cs::buttonSound();
    fnShowTab(eCREATURE_SHOP_OPEN_EVENT, cs::ShowBy::Tap);
}

void GamePopupAquariumCreatureList::fnFixedTermEventBtn(eng::Ref* /*sender*/, TouchEventType event) {
    if (!fnTabActs(event)) return;
    cs::buttonSound();
    fnShowTab(eCREATURE_SHOP_OPEN_FIXED_TERM, cs::ShowBy::Tap);
}

void GamePopupAquariumCreatureList::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    const bool acts = fnTabActs(event);
    // Every phase gives feedback except a release that the gate refused, so a blocked button
    // doesn't look as if it had worked.
    if (event != TouchEventType::ENDED || acts) cs::pressFeedback(sender, event, false);
    if (!acts) return;
    cs::buttonSound();
    // From here on no member is used. The currency bar is then reset through the UI manager with
    // NONE, as no shop tab is open any more.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kSelf);
    GameUIMgr::getShareGameUIMgr()->fnCoinOrEventCoin(eCREATURE_SHOP_OPEN_NONE);
}
