// GamePopupLevelGuide: its frame, labels and close.
#include "aquarium/popups/game_popup_level_guide.h"

#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/level_up_popup_rules.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kTitleText = 363;
constexpr int kOkText = 293;
constexpr int kHeadingText = 364;
constexpr int kExperienceText = 379;
const eng::Size kFrameSize{630.f, 557.f};
const eng::Size kBottomSize{630.f, 92.f};

}  // namespace

// Builds the parts fnInit relies on: the frame it measures and the buttons it binds. The
// experience figure is left to fnUpdate, since it changes between openings.
GamePopupLevelGuide::GamePopupLevelGuide() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(kBottomSize, eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupLevelGuide::fnInit() {
    // One handler serves both buttons, because OK has nothing to do here but close. It is copied
    // into each listener and holds a bare this.
    auto close = [this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); };
    if (eng::ui::Button* button = getCloseBtn()) button->addTouchEventListener(close);
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener(close);
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(kOkText), 38, eng::Color3B::white());
    }
    if (m_pPopupBG == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();
    // Both labels are placed from the frame's middle. In a frame 557 high the heading stands at
    // 278.5 + 75 = 353.5 and the experience line at 278.5 - 85 = 193.5.
    if (eng::Label* heading = cs::noticeLabel(this, lumareef::popupText(kHeadingText), 38.f,
                                              eng::Vec2(frame.width / 2.f, frame.height / 2.f + 75.f)))
        heading->setTextColor(eng::Color4B(91, 173, 175, 255));
    // Starts empty and stays so until fnUpdate writes the text. The pointer remains null when
    // there is no frame or no label could be made.
    m_pExpLabel = cs::noticeLabel(this, "", 34.f, eng::Vec2(frame.width / 2.f, frame.height / 2.f - 85.f));
}

void GamePopupLevelGuide::fnUpdate() {
    // Covers a call before fnInit as well as an fnInit that made no label; the popup then shows no
    // figure.
    if (m_pExpLabel == nullptr) return;
    // The missing experience is asked for anew on each call, so a popup that is reused doesn't
    // keep an old number.
    m_pExpLabel->setString(lumareef::level_up::guideText(lumareef::popupText(kExperienceText),
                                                         GameData::getShareGameData()->fnNeedLevelUpExpValue()));
}

void GamePopupLevelGuide::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    // Events that noticeButtonActs turns down end here, and the popup stays open.
    if (!cs::noticeButtonActs(ePOPUP_NUMBER_LEVEL_GUIDE, sender, event)) return;
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_LEVEL_GUIDE);
}
