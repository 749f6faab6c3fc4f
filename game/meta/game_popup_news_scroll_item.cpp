// GamePopupNewsScrollItem: building a news row and the routes of its button.
#include "meta/game_popup_news_scroll_item.h"

#include <array>
#include <string>
#include <utility>

#include "base/aquarium_enums.h"
#include "base/text_format.h"
#include "core/game_button_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/roulette_news_records.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/achievement_row_nodes.h"
#include "meta/news_rules.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace nw = lumareef::news;
namespace row = lumareef::board_row;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_NEWS;
const eng::Size kRowSize{532.f, 125.f};
constexpr const char* kButtonPicture = "popup/achievement/achievement_bt.png";
const eng::Color3B kButtonTint{81, 159, 165};
const eng::Vec2 kButtonCentre{452.f, 64.f};
constexpr float kTitleSize = 30.f;
constexpr int kButtonTextSize = 26;

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }

// Starting the day's missions is handed over as a function, not called here, so missionRoute
// decides whether it runs from the current mission data and the all-clear count. A plain argument
// would run it on each tap.
void openDailyMissions() {
    GameData* data = GameData::getShareGameData();
    const nw::MissionRoute route =
        nw::missionRoute(data->fnFindCurrentDailyMissionData() != nullptr, user()->getDailyMissionAllClearCount(),
                         [] { return user()->fnDailyMissionInit(); });
    switch (route) {
        case nw::MissionRoute::StartBoard: popups()->fnGamePopupDailyMissionStart(); return;
        case nw::MissionRoute::Board: popups()->fnGamePopupDailyMission(); return;
        case nw::MissionRoute::Congrats:
            popups()->fnGamePopupCongrats(lumareef::popupText(nw::kMissionsDoneText), true);
            return;
    }
}

using Opener = void (*)();
// Pairs each route with the call that opens its feature. The lambdas capture nothing, which lets
// them convert to plain function pointers and the table stay constexpr. A new route needs an entry
// here and a larger array size.
constexpr std::array<std::pair<nw::Route, Opener>, 7> kOpeners{{
    {nw::Route::Nothing, [] {}},
    {nw::Route::FishShop, [] { popups()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, true); }},
    {nw::Route::DecoShop, [] { popups()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_DECO, true); }},
    {nw::Route::EventCreatureShop, [] { popups()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_EVENT, true); }},
    {nw::Route::ThemePicker, [] { popups()->fnThemePopup(); }},
    {nw::Route::PuzzleList, [] { popups()->fnGamePopupPuzzleList(); }},
    {nw::Route::DailyMissions, &openDailyMissions},
}};

// Walks the whole table and runs the entry whose route matches. Each route is listed once, so one
// popup at most opens; a route without an entry opens nothing.
void openRoute(nw::Route route) {
    for (const auto& [kind, open] : kOpeners)
        if (kind == route) open();
}

// The record's plist flag says where its icon lives: in a sprite sheet, found by frame name, or in
// a picture file of its own.
eng::Sprite* newsIcon(const tagNEWSDATA& news) {
    return news.plist ? row::frame(news.icon) : row::picture(news.icon);
}

}  // namespace

// The size is set at creation, before fnInit runs, so the row already has its full 532 by 125 when
// the list takes it.
GamePopupNewsScrollItem* GamePopupNewsScrollItem::create() {
    GamePopupNewsScrollItem* row = eng::createAutoreleased<GamePopupNewsScrollItem>();
    if (row != nullptr) row->setContentSize(kRowSize);
    return row;
}

// A false result comes before anything is added or stored, so a refused row is still empty and can
// simply be dropped. After that point the result is always true, even if some picture could not be
// made.
bool GamePopupNewsScrollItem::fnInit(tagNEWSDATA* news) {
    if (news == nullptr || !nw::rowListed(news->type, user()->getAttenceGift())) return false;
    m_pNews = news;
    row::addSlot(this);
    if (eng::Sprite* frame = row::addIconFrame(this))
        row::placeIcon(newsIcon(*news), frame);
    row::place(row::label(lumareef::popupText(news->titleindex), kTitleSize), eng::Vec2(0.5f, 0.5f),
              eng::Vec2(kRowSize.width * 0.45f, kRowSize.height * 0.5f), this);

    m_pBtn = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(kButtonPicture, kButtonPicture, kButtonPicture,
                                                                 eng::ui::Widget::TextureResType::LOCAL, false, false);
    // A row without its button still counts as built and shows icon and title; it just leads
    // nowhere.
    if (m_pBtn == nullptr) return true;
    row::tintPictures(m_pBtn, kButtonTint);
    row::place(m_pBtn, eng::Vec2(0.5f, 0.5f), kButtonCentre, this);
    m_pBtn->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBRewardBtn(sender, event); });
    // Whether the news has started is settled once, against the clock at build time. A board left
    // open past the start keeps the waiting caption until its rows are built again.
    const nw::RowButton look = nw::rowButton(news->start, eng::Clock::instance().now());
    const std::string text = look.waiting ? lumareef::formatText(lumareef::popupText(nw::kDaysLeftText), {look.days})
                                          : lumareef::popupText(nw::kGoText);
    // A waiting row shows the days left in place of the go caption, and with touch off its
    // listener does not fire, so CBRewardBtn needs no start check of its own.
    if (look.waiting) m_pBtn->setTouchEnabled(false);
    GameLabelMgr::getShareGameLabelMgr()->fnFontName(m_pBtn, text, kButtonTextSize, eng::Color3B::white());
    return true;
}

void GamePopupNewsScrollItem::CBRewardBtn(eng::Ref* sender, TouchEventType event) {
    // Runs ahead of the guards because the press effect has to follow each touch event, including
    // those that do not lead to an action.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (m_pNews == nullptr) return;
    if (!lumareef::popupButtonActs(kSelf, event, lumareef::PopupGate::Tutorial)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // Closing the board releases this row.
    const eng::RefPtr<GamePopupNewsScrollItem> keepAlive(this);
    // The feature is opened while the board is still up, and the board is then closed by its own
    // number, so the popup just opened stays.
    openRoute(nw::routeOf(m_pNews->type));
    popups()->fnClosePopup(kSelf);
}
