// GamePopupNews: building the news board and its close.
#include "meta/game_popup_news.h"

#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "meta/game_popup_news_scroll_item.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Builds the news board and closes it. The constructor creates the frame and list, then fnInit
// binds the close button and turns each news record into a row. The list keeps the accepted rows
// alive while m_vecItem only points at them, so those pointers must not be used once the list has
// let its rows go.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_NEWS;
constexpr int kTitleText = 646;
const eng::Size kFrameSize{630.f, 557.f};
const eng::Size kListSize{532.f, 345.f};
const eng::Vec2 kListCentre{316.f, 250.f};
constexpr float kRowGap = 8.f;

}  // namespace

GamePopupNews::GamePopupNews() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnCreateScroll(kListSize, kListCentre, kRowGap, eng::ui::ScrollView::Direction::VERTICAL);
}

// A row that refuses its record is skipped without stopping the loop, so the accepted rows keep
// the order of the records.
bool GamePopupNews::fnInit() {
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); });
    const std::vector<tagNEWSDATA*> news = GameData::getShareGameData()->fnGetNewsData();
    for (tagNEWSDATA* record : news) {
        GamePopupNewsScrollItem* item = GamePopupNewsScrollItem::create();
        // A row that fails is left to its autorelease.
        if (item == nullptr || !item->fnInit(record)) continue;
        if (m_pListView != nullptr) m_pListView->pushBackCustomItem(item);
        m_vecItem.push_back(item);
    }
    // Counts records and not rows: three records whose rows are all refused still give true.
    return !news.empty();
}

// The button scaling runs for every touch event, ahead of the guard, so a press that ends up
// refused still animates.
void GamePopupNews::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(kSelf, event, lumareef::PopupGate::Tutorial)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kSelf);
}
