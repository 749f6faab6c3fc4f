// GamePopupTheme: building the theme picker's rows, its refresh and its OK and close buttons.
#include "aquarium/popups/game_popup_theme.h"

#include "aquarium/popups/game_popup_theme_scroll_item.h"
#include "aquarium/popups/theme_picker_guard.h"
#include "aquarium/popups/theme_picker_rules.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace tp = lumareef::theme_picker;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_THEME;
constexpr int kTitleText = 25;
constexpr int kOkText = 293;
constexpr int kOkTextSize = 38;
const eng::Size kFrameSize{630.f, 1025.f};
const eng::Size kListSize{530.f, 846.f};
const eng::Vec2 kListCentre{315.f, 506.f};
const eng::Size kOkBarSize{630.f, 80.f};
const eng::Color3B kOkBar{12, 72, 102};
const eng::Color3B kOkBarDisabled{57, 57, 57};
const eng::Color3B kRowLine{91, 173, 175};
constexpr float kRowLineThickness = 1.f;

GameData* data() { return GameData::getShareGameData(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
// The level is worked out from the experience at every call and not kept, so the picker's rows and
// its OK button each use the value of the moment.
int currentLevel() { return data()->fnCurrentLevel(data()->fnGetExp(true)); }

// A line of the one-pixel picture along the row's top or bottom edge.
void addRowLine(eng::Node* row, bool top) {
    eng::Sprite* line = GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("bg_color.png", false);
    if (line == nullptr) return;
    line->setContentSize(eng::Size(tp::kRowWidth, kRowLineThickness));
    line->setColor(kRowLine);
    // The anchor matches the edge, so both lines lie inside the row: the top one reaches down from
    // the row's height and the bottom one up from zero.
    line->setAnchorPoint(eng::Vec2(0.f, top ? 1.f : 0.f));
    line->setPosition(eng::Vec2(0.f, top ? tp::kRowHeight : 0.f));
    row->addChild(line);
}

// A linear search through the theme table. The pointer returned still belongs to the table and
// must not be deleted; null means that no record has this index.
tagAQUARIUMBGDATA* themeRecord(eAQUARIUM_THEME index) {
    for (const auto& theme : data()->fnGetAquariumThemeData())
        if (theme->eIndex == index) return theme.get();
    return nullptr;
}

}  // namespace

// Builds the frame, the list and the OK bar, all still empty; fnInit fills the list and fnUpdate
// sets the level and the chosen theme.
GamePopupTheme::GamePopupTheme() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnCreateScroll(kListSize, kListCentre, 0.f, eng::ui::ScrollView::Direction::VERTICAL);
    fnOneBtnBGCreate(kOkBarSize, kOkBar, kOkBarDisabled);
}

GamePopupTheme::~GamePopupTheme() {
    // The vector owns the items, made with new in fnInit, so this is where they are freed.
    for (GamePopupThemeScrollItem* item : m_vecItem) delete item;
    m_vecItem.clear();
    // At shutdown the player records may already be gone; a new one must not be built for this.
    if (GameUserData::sm_pGameUserData != nullptr) user()->fnNewOpenRedDotAtThemeImgInit();
}

// Meant to run once, as every call appends another set of rows and items. It needs the list view
// and buttons that the constructor made.
void GamePopupTheme::fnInit() {
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBOkayBtn(sender, event); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(kOkText), kOkTextSize,
                                                        eng::Color3B::white());
    }
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); });

    // The table is read only if nothing has loaded it yet, and before the row count is taken from
    // its size.
    if (data()->fnGetAquariumThemeData().empty()) data()->fnAquariumThemeDataRead();
    const auto& themes = data()->fnGetAquariumThemeData();
    // tp::themeRows splits the number of themes into rows; each spot carries the index of its
    // theme in the table and its position in the row.
    for (const std::vector<tp::ItemSpot>& spots : tp::themeRows(themes.size())) {
        eng::ui::Widget* row = eng::ui::Widget::create();
        if (row == nullptr) continue;
        row->setContentSize(eng::Size(tp::kRowWidth, tp::kRowHeight));
        addRowLine(row, false);
        addRowLine(row, true);
        for (const tp::ItemSpot& spot : spots) {
            auto* item = new GamePopupThemeScrollItem();
            // Only items that were fully created enter the vector, so fnUpdate and fnStartBubbles
            // can call them without a test. A failed one is deleted at once.
            if (item->fnCreate(row, themes[spot.theme].get(), eng::Vec2(spot.x, spot.y))) m_vecItem.push_back(item);
            else delete item;
        }
        if (m_pListView != nullptr) m_pListView->pushBackCustomItem(row);
    }
}

// Passes the level and the chosen theme to every item and remembers the choice, which CBOkayBtn
// later acts on. The theme in use doesn't change here.
void GamePopupTheme::fnUpdate(eAQUARIUM_THEME theme) {
    const int level = currentLevel();
    for (GamePopupThemeScrollItem* item : m_vecItem) item->fnUpdate(level, theme);
    m_eChosenTheme = theme;
    // The flag holds back the bubbles and the guide for a single refresh. If it is set, this call
    // skips both and clears it, and the next call plays them again.
    if (!getNotGuidePlay()) {
        for (GamePopupThemeScrollItem* item : m_vecItem) item->fnStartBubbles();
        GameGuideMgr::getShareGameGuideMgr()->fnGuideSetting(eGUIDE_KIND_THEME);
    }
    setNotGuidePlay(false);
}

// Leaves without applying the choice: the theme in use stays as it was.
void GamePopupTheme::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!tp::buttonActs(kSelf, {}, sender, event)) return;
    tp::buttonSound();
    popups()->fnClosePopup(kSelf);
}

void GamePopupTheme::CBOkayBtn(eng::Ref* sender, TouchEventType event) {
    if (!tp::buttonActs(kSelf, {}, sender, event)) return;
    // Closing may release the picker before the tap is done.
    const eng::RefPtr<GamePopupTheme> keepAlive(this);
    // Looked up again at the tap, from the index that fnUpdate stored, so the limit level comes
    // from the current table.
    tagAQUARIUMBGDATA* chosen = themeRecord(m_eChosenTheme);
    tp::ThemeOkFacts facts;
    facts.chosenInTable = chosen != nullptr;
    // The zero is only a filler for a missing record; chosenInTable tells that case apart from a
    // theme that really has a limit of zero.
    facts.limitLevel = chosen != nullptr ? chosen->nLimitLevel : 0;
    facts.level = currentLevel();
    facts.chosen = int32_t(m_eChosenTheme);
    facts.current = int32_t(user()->getAquariumTheme());
    const tp::ThemeOk answer = tp::themeOk(facts);
    // Whether the tap is heard depends on the answer, unlike the close button, which sounds
    // whenever it acts.
    if (tp::themeOkSound(answer)) tp::buttonSound();
    switch (answer) {
        case tp::ThemeOk::Nothing: return;
        // The picker isn't closed here, so the player can choose another theme after the notice.
        case tp::ThemeOk::UnlockNotice: popups()->fnGamePopupThemeUnlockInfo(chosen); return;
        case tp::ThemeOk::Close: popups()->fnClosePopup(kSelf); return;
        case tp::ThemeOk::Change: {
            GameBase* hub = GameBase::getShareGameBase();
            // The order matters: the old view is taken down while its theme is still in force, the
            // new theme is stored, and only then is the aquarium created again. Creating it before
            // the store would build it under the old theme.
            hub->fnViewChangeDestroy();
            user()->fnAuariumThemeChange(m_eChosenTheme);
            hub->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
            popups()->fnClosePopup(kSelf);
            return;
        }
    }
}
