// GamePopupGetWordGoods: frame, button bar and close; the letter's display and flight come later.
#include "meta/game_popup_get_word_goods.h"

#include <utility>

#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

void GamePopupGetWordGoods::fnInit() {
    lumareef::buildPlainPopup(this, "");
    fnTwoBtnCreate(eng::Size(315.f, 92.f), eng::Color3B(40, 110, 112), eng::Color3B(57, 57, 57),
                   eng::Color3B(81, 159, 165), eng::Color3B(57, 57, 57));
    for (eng::ui::Button* button : {getCloseBtn(), getLeftHalfBtn(), getRightHalfBtn()}) {
        if (button == nullptr) continue;
        button->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBCloseBtn(sender, event); });
    }
}

void GamePopupGetWordGoods::fnShow(std::string word, eng::Color4B colour) {
    m_strWord = std::move(word);
    m_Colour = colour;
}

void GamePopupGetWordGoods::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_GET_WORD_GOODS, event, lumareef::PopupGate::LevelUpLock)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_GET_WORD_GOODS);
}
