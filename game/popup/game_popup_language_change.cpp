// GamePopupLanguageChange: the rows and their marks, and the language change that rebuilds every text on screen.
#include "popup/game_popup_language_change.h"

#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "engine/label.h"
#include "engine/ref.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_list_row.h"
#include "popup/plain_popup.h"

// Lists fourteen languages, marks the current one and, on a tap, switches the game to the chosen
// one. The row number links the parts: it is the button's tag and the index into these codes, the
// name texts and m_arrRow, so their orders must agree. The constructor makes the frame and list,
// fnInit adds the rows, and fnUpdate sets the marks. A tap changes the language first, then
// destroys the popups and has the UI, tutorial, guide and creature names follow.
const std::array<const char*, GamePopupLanguageChange::kLanguageCount> GamePopupLanguageChange::kLanguageCodes = {
    "en", "ko", "ja", "de", "fr", "it", "ru", "es", "es_419", "pt", "pt_BR", "zh", "zt", "ar",
};

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kTitleText = 44;
constexpr int kFirstNameText = 500;  // row i shows text 500 + i, each language's name for itself
const eng::Size kFrameSize{630.f, 738.f};
constexpr float kBottomHeight = 66.f;
const eng::Color3B kBottomColour{81, 159, 165};
// Fourteen rows of 80 need at least 1120 units, about twice the list's height of 546, so the list
// has to scroll.
const eng::Size kListSize{530.f, 546.f};
const eng::Vec2 kListAt{315.f, 348.f};
const eng::Size kRowSize{530.f, 80.f};
const eng::Color3B kMarkColour{91, 173, 175};
const eng::Color4B kNameColour{26, 55, 102, 255};
constexpr float kNameSize = 34.f;
const eng::Vec2 kMarkAt{42.f, 40.f};
// Turned by 45 degrees, a square with side 18 is about 25 units wide from corner to corner.
constexpr float kDiamondSide = 18.f;

eng::Sprite* cachedPicture(const char* name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(name, false);
}

// Guards both the code table and m_arrRow, since a tag or an argument may be any int.
bool isRow(int row) { return row >= 0 && row < GamePopupLanguageChange::kLanguageCount; }

}  // namespace

GamePopupLanguageChange::GamePopupLanguageChange() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), false, kBottomHeight,
                    kBottomColour);
    fnCreateScroll(kListSize, kListAt, 0.f, eng::ui::ScrollView::Direction::VERTICAL);
}

void GamePopupLanguageChange::fnInit() {
    if (m_pCloseBtn != nullptr)
        m_pCloseBtn->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBCloseBtn(s, e); });
    // Run this once: a second call would add another fourteen rows to the list and point the
    // records at the new ones.
    for (int row = 0; row < kLanguageCount; ++row) fnCreateRow(row);
}

void GamePopupLanguageChange::fnCreateRow(int row) {
    // Tested for each row, so a popup without a list ends up with no rows and empty records.
    if (m_pListView == nullptr) return;
    eng::ui::Button* button = lumareef::createListRow(kRowSize, row);
    if (button == nullptr) return;
    button->addTouchEventListener([this](eng::Ref* s, TouchEventType e) { CBBtn(s, e); });
    m_pListView->pushBackCustomItem(button);

    // A reference, so the pointers stored below land in the array that fnUpdate and getRow read.
    tagLANGUAGEROW& record = m_arrRow[size_t(row)];
    record.button = button;
    // Every language's name in its own script: the game's own font covers only some of them.
    record.name = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        lumareef::popupText(kFirstNameText + row), "", kNameSize, eng::Size(), eng::TextHAlignment::Left,
        eng::TextVAlignment::Center, true);
    if (record.name != nullptr) {
        record.name->setTextColor(kNameColour);
        lumareef::placeInRow(record.name, button, eng::Vec2(0.f, 0.5f), eng::Vec2(87.f, 43.f));
    }
    record.check = cachedPicture("check.png");
    lumareef::placeInRow(record.check, button, eng::Vec2(0.5f, 0.5f), kMarkAt);
    // Check and diamond share one place, and both exist in the row from the start; fnUpdate has to
    // run so that one of them is hidden.
    record.diamond = cachedPicture("bg_color.png");
    if (record.diamond != nullptr) {
        record.diamond->setContentSize(eng::Size(kDiamondSide, kDiamondSide));
        record.diamond->setRotation(45.f);
        record.diamond->setColor(kMarkColour);
        lumareef::placeInRow(record.diamond, button, eng::Vec2(0.5f, 0.5f), kMarkAt);
    }
}

void GamePopupLanguageChange::fnUpdate() {
    const std::string& current = GameData::getShareGameData()->fnGetCurrentLanguage();
    for (int row = 0; row < kLanguageCount; ++row) {
        const tagLANGUAGEROW& record = m_arrRow[size_t(row)];
        // Compares the whole code: with "pt_BR" current, row 10 gets the check and row 9, "pt",
        // keeps its diamond. A current language outside the table leaves a diamond on each row.
        const bool mine = current == kLanguageCodes[size_t(row)];
        if (record.check != nullptr) record.check->setVisible(mine);
        if (record.diamond != nullptr) record.diamond->setVisible(!mine);
    }
}

void GamePopupLanguageChange::CBBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    auto* button = dynamic_cast<eng::ui::Button*>(sender);
    if (button == nullptr) return;
    // The change destroys every popup, this one too, while its own callback runs: both stay alive until
    // the call returns (the engine holds the touched button).
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    const int row = button->getTag();
    // The range test is part of the condition because the tag indexes kLanguageCodes below.
    const bool acts = event == TouchEventType::ENDED && isRow(row) &&
                      GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false) &&
                      !GamePopupMgr::getShareGamePopupMgr()->getLevelUpLock();
    if (acts) {
        GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
        // Comes before the calls below, so that what they rebuild is already in the new language.
        // Row 2, for example, passes "ja".
        GameData::getShareGameData()->fnChangeLanguage(kLanguageCodes[size_t(row)]);
        // No close follow-up runs, so the options popup does not come back.
        GamePopupMgr::getShareGamePopupMgr()->fnPopupDestroy();
        // The popups are gone by now, so the UI reopens without them.
        GameUIMgr::getShareGameUIMgr()->fnReOpenUI();
        GameTutorialMgr::getShareGameTutorialMgr()->fnChangeLanguage();
        GameGuideMgr::getShareGameGuideMgr()->fnChangeLanguage();
        GameBase::getShareGameBase()->fnCreatureNameChange();
    }
    // Runs for refused events too. After a language change the popup has already been destroyed by
    // the manager, which is why it is kept alive up to this point.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(button, event, false, nullptr);
}

void GamePopupLanguageChange::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    // The scaling above has already been applied, so a refused tap still moves the button.
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_LANGUAGE_CHANGE, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // The manager hides this popup at once, keeps it, and opens the options again.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_LANGUAGE_CHANGE);
}

GamePopupLanguageChange::tagLANGUAGEROW GamePopupLanguageChange::getRow(int row) const {
    // Returns a copy, so callers cannot change the stored record, though its pointers lead to the
    // same nodes. A row out of range gives an empty record.
    return isRow(row) ? m_arrRow[size_t(row)] : tagLANGUAGEROW{};
}
