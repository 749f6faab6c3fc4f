// GamePopupTerms: the frame of the agreement; it shows as built, without the opening animation.
#include "popup/game_popup_terms.h"

#include "engine/ui/button.h"
#include "popup/plain_popup.h"

void GamePopupTerms::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(268), eng::Size(630.f, 755.f), eng::Color3B::white(), false, 66.f,
                    eng::Color3B(81, 159, 165));
    if (m_pCloseBtn != nullptr) m_pCloseBtn->setVisible(false);
}
