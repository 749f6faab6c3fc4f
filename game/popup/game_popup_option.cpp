// GamePopupOption: the rows and their switches, what each switch changes, and the ways to the other popups.
#include "popup/game_popup_option.h"

#include "aquarium/aquarium.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "base/text_format.h"
#include "data/game_user_data.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_list_row.h"
#include "popup/plain_popup.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kTitleText = 21;
const eng::Size kFrameSize{630.f, 755.f};
constexpr float kBottomHeight = 66.f;
const eng::Color3B kBottomColour{81, 159, 165};
// Seven rows of 80 take 560 and fit in the height of 567; with the low-memory row there are eight,
// which take 640 and need scrolling.
const eng::Size kListSize{530.f, 567.f};
// x = 315 is half the frame width of 630.
const eng::Vec2 kListAt{315.f, 379.f};
const eng::Size kRowSize{530.f, 80.f};
const eng::Color4B kRowTextColour{26, 55, 102, 255};
constexpr float kRowTextSize = 34.f;
constexpr float kVersionTextSize = 28.f;

// What fnCreateRow needs to draw one row: the path of its icon and the number of its caption.
struct OptionRow {
    const char* icon;
    int text;
};
// Indexed by eOPTION_ROW, so the order must follow the enum. Captions run as 39 + row, but icon
// numbers do not: row 4 uses option_ico_7 and row 5 option_ico_4. An entry left out would still
// compile and leave the last row with a null icon.
constexpr OptionRow kRows[GamePopupOption::eOPTION_ROW_COUNT] = {
    {"popup/option/option_ico_0.png", 39},   {"popup/option/option_ico_1.png", 40},
    {"popup/option/option_ico_2.png", 41},   {"popup/option/option_ico_3.png", 42},
    {"popup/option/option_ico_7.png", 43},   {"popup/option/option_ico_4.png", 44},
    {"popup/option/option_ico_5_g.png", 45}, {"popup/option/option_ico_6.png", 46},
};

GameUserData* user() { return GameUserData::getShareGameUserData(); }

eng::Sprite* popupPicture(const char* name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
}

// Takes a plain int so that a raw tag can be tested before it indexes the five-slot switch arrays:
// 4 passes, 5 and -1 do not.
bool isSwitchRow(int row) { return row >= 0 && row < GamePopupOption::kSwitchRowCount; }

}  // namespace

// Prepares the frame and list that fnInit fills, so fnInit can rely on the base members having
// been set up.
GamePopupOption::GamePopupOption() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), false, kBottomHeight,
                    kBottomColour);
    fnCreateScroll(kListSize, kListAt, 0.f, eng::ui::ScrollView::Direction::VERTICAL);
}

// Does not call fnUpdate itself. Until that runs, the on and off pictures of each switch lie on
// the same spot and the SBA mark is not yet matched to the language.
void GamePopupOption::fnInit() {
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    // The low-memory mode switch is offered only where the device has the memory for the full effects.
    const bool lowSpecRow = GameBase::getShareGameBase()->getMomoryCheck();
    for (int row = 0; row < eOPTION_ROW_COUNT; ++row) {
        // Leaves m_pRowBtn[3] and both its switch pictures null; the later rows keep their numbers
        // 4 to 7.
        if (row == eOPTION_ROW_LOW_SPECIFICATION && !lowSpecRow) continue;
        fnCreateRow(eOPTION_ROW(row));
    }
    // The rows are already in the list here, so a missing frame costs only the SBA mark and the
    // version label.
    if (m_pPopupBG == nullptr) return;
    m_pSBA = popupPicture("popup/option/SBA.png");
    lumareef::placeInRow(m_pSBA, m_pPopupBG, eng::Vec2(0.f, 0.5f), eng::Vec2(45.f, 33.f));
    m_pVersionLB = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        lumareef::formatText("ver.%s", {GameJniHelper::getShareGameJniHelper()->fnAppVersion()}), "", kVersionTextSize, eng::Size(),
        eng::TextHAlignment::Right, eng::TextVAlignment::Center, false);
    if (m_pVersionLB != nullptr) {
        m_pVersionLB->setTextColor(eng::Color4B(255, 255, 255, 255));
        // The right-hand anchor fixes the label's end 20 short of the frame's edge, at 610 for a
        // width of 630, so a longer version text grows to the left.
        lumareef::placeInRow(m_pVersionLB, m_pPopupBG, eng::Vec2(1.f, 0.5f),
              eng::Vec2(m_pPopupBG->getContentSize().width - 20.f, 32.f));
    }
}

// The button is stored in m_pRowBtn only at the very end, so an early return leaves that slot
// null, which fnUpdate and getRowBtn treat as a row that was not built.
void GamePopupOption::fnCreateRow(eOPTION_ROW row) {
    if (m_pListView == nullptr) return;
    eng::ui::Button* button = lumareef::createListRow(kRowSize, row);
    if (button == nullptr) return;
    button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
    lumareef::placeInRow(popupPicture(kRows[row].icon), button, eng::Vec2(0.5f, 0.5f), eng::Vec2(39.f, 40.f));
    eng::Label* text = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        lumareef::popupText(kRows[row].text), "", kRowTextSize, eng::Size(), eng::TextHAlignment::Left,
        eng::TextVAlignment::Center, false);
    if (text != nullptr) {
        text->setTextColor(kRowTextColour);
        lumareef::placeInRow(text, button, eng::Vec2(0.f, 0.5f), eng::Vec2(86.f, 43.f));
    }
    // Both pictures get the same position, since fnUpdate shows one and hides the other instead of
    // swapping images.
    if (isSwitchRow(row)) {
        m_pSwitchOn[size_t(row)] = popupPicture("popup/option/switch_on.png");
        m_pSwitchOff[size_t(row)] = popupPicture("popup/option/switch_off.png");
        lumareef::placeInRow(m_pSwitchOn[size_t(row)], button, eng::Vec2(0.f, 0.5f), eng::Vec2(418.f, 40.f));
        lumareef::placeInRow(m_pSwitchOff[size_t(row)], button, eng::Vec2(0.f, 0.5f), eng::Vec2(418.f, 40.f));
    }
    m_pListView->pushBackCustomItem(button);
    m_pRowBtn[size_t(row)] = button;
}

// Reads the player data on each call and keeps no copy, so the popup cannot drift from the stored
// setting. Rows without a switch give false.
bool GamePopupOption::fnSwitchState(eOPTION_ROW row) {
    switch (row) {
        case eOPTION_ROW_BGM: return user()->m_bBGM;
        case eOPTION_ROW_SOUND: return user()->m_bSound;
        case eOPTION_ROW_NOTICE: return user()->m_bNotice;
        case eOPTION_ROW_LOW_SPECIFICATION: return user()->m_bLowSpecification;
        case eOPTION_ROW_COLOR_BLINDNESS: return user()->getColorBlindness();
        default: return false;
    }
}

// Can be called again at any time, as it only sets visibility from the current data. CBBtn calls
// it after each flipped switch.
void GamePopupOption::fnUpdate() {
    for (int row = 0; row < kSwitchRowCount; ++row) {
        // The low-memory row may not exist on this device.
        if (m_pRowBtn[size_t(row)] == nullptr) continue;
        const bool on = fnSwitchState(eOPTION_ROW(row));
        if (eng::Sprite* picture = m_pSwitchOn[size_t(row)]) picture->setVisible(on);
        if (eng::Sprite* picture = m_pSwitchOff[size_t(row)]) picture->setVisible(!on);
    }
    if (m_pSBA != nullptr) m_pSBA->setVisible(GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage() == "ko");
}

// One callback serves every row, with the tag choosing the action. Cases that end in break have
// flipped a setting and go on to fnUpdate; those that return have no switch to redraw.
void GamePopupOption::CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (button == nullptr) return;
    const int row = button->getTag();
    // Runs ahead of the gate, so it also gets the events that the gate turns down. Switch rows are
    // left out and do not scale.
    if (!isSwitchRow(row)) GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(button, event, false, nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_OPTION, event, lumareef::PopupGate::TutorialAndLevelUpLock)) return;
    // Closing starts this popup's close animation; the rest of the call still runs on it.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GameUserData* data = user();
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    GameBase* hub = GameBase::getShareGameBase();
    // Each switch case passes the opposite of the stored value, so a BGM setting of true is sent
    // as false; fnUpdate then reads the result back.
    switch (row) {
        case eOPTION_ROW_BGM: data->fnSetBGMOnOff(!data->m_bBGM); break;
        case eOPTION_ROW_SOUND: data->fnSetSoundOnOff(!data->m_bSound); break;
        case eOPTION_ROW_NOTICE: data->fnSetNoticeOnOff(!data->m_bNotice); break;
        case eOPTION_ROW_LOW_SPECIFICATION:
            data->fnLowSpecificationOnOff(!data->m_bLowSpecification);
            // The water effects follow the new setting at once.
            if (Aquarium* aquarium = hub->getAquarium()) aquarium->fnBackGroundEffect(data->getAquariumTheme());
            break;
        case eOPTION_ROW_COLOR_BLINDNESS:
            // The setting has to change before fnColorBlindnessChangeGame is called, so that the
            // game is refreshed with the new value already stored.
            data->fnColorBlindness(!data->getColorBlindness());
            hub->fnColorBlindnessChangeGame();
            break;
        case eOPTION_ROW_LANGUAGE:
            // The language popup goes on top first; closing it brings the options back.
            popups->fnGamePopupLanguageChange();
            popups->fnClosePopup(ePOPUP_NUMBER_OPTION);
            return;
        case eOPTION_ROW_GOOGLE_PLAY:
            // Same order as for the language row: the new popup opens before the options close.
            popups->fnGamePopupGooglePlay();
            popups->fnClosePopup(ePOPUP_NUMBER_OPTION);
            return;
        // The options stay open behind the mail.
        case eOPTION_ROW_EMAIL: GameJniHelper::getShareGameJniHelper()->fnEmailSupportJNI(); return;
        default: return;
    }
    fnUpdate();
}

// Needs no keepAlive as in CBBtn, because nothing touches this popup after fnClosePopup.
void GamePopupOption::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_OPTION, event, lumareef::PopupGate::TutorialAndLevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_OPTION);
}

// Null has two meanings here: a number outside the enum, or a row that was never built, such as
// the low-memory one.
eng::ui::Button* GamePopupOption::getRowBtn(eOPTION_ROW row) const {
    if (row < 0 || row >= eOPTION_ROW_COUNT) return nullptr;
    return m_pRowBtn[size_t(row)];
}

// The row check keeps numbers 5 to 7, valid rows without a switch, from reading past the five
// slots.
eng::Sprite* GamePopupOption::getSwitchOn(eOPTION_ROW row) const {
    return isSwitchRow(row) ? m_pSwitchOn[size_t(row)] : nullptr;
}

// Same limits as getSwitchOn. Both pictures exist side by side, so it is their visibility that
// tells the state.
eng::Sprite* GamePopupOption::getSwitchOff(eOPTION_ROW row) const {
    return isSwitchRow(row) ? m_pSwitchOff[size_t(row)] : nullptr;
}
