// GamePopupCreatureComplete: the collection notice's name line and medal.
#include "aquarium/popups/game_popup_creature_complete.h"

#include <optional>

#include "aquarium/popups/creature_buy_notice_rules.h"
#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "base/text_format.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/records/aquarium_records.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

// Fills a notice with a line that names one creature and a medal picture above it. The constructor
// builds the frame, fnInit binds both buttons and adds the label, and fnCreatureNameSetting then
// writes the name and puts the medal in. fnInit has to come first: without the label the naming
// step is skipped and only the medal appears.
constexpr ePOPUP_NUMBER kKind = ePOPUP_NUMBER_CREATURE_COMPLETE;
constexpr float kNameY = 181.f;
constexpr float kMedalY = 344.f;

}  // namespace

GamePopupCreatureComplete::GamePopupCreatureComplete() {
    cs::buildNoticeFrame(this, 165, eng::Color3B(12, 72, 102), eng::Color3B(57, 57, 57));
}

void GamePopupCreatureComplete::fnInit() {
    // Both buttons share one handler, and either may be missing. The lambda holds a bare this, so
    // the listener must not outlive the popup.
    for (eng::ui::Button* button : {getCloseBtn(), getOKBtn()})
        if (button != nullptr)
            button->addTouchEventListener(
                [this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); });
    if (eng::ui::Button* ok = getOKBtn())
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(293), 38, eng::Color3B::white());
    if (getPopupBG() == nullptr) return;
    m_pNameLB = cs::noticeLabel(this, lumareef::popupText(2), 34.f,
                                eng::Vec2(getPopupBG()->getContentSize().width / 2.f, kNameY));
}

void GamePopupCreatureComplete::fnCreatureNameSetting(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    // Wrapping the index in an optional keeps a null record apart from a record whose name index
    // is 0.
    const std::optional<int32_t> fishName = fish != nullptr ? std::optional<int32_t>(fish->nNameIndex) : std::nullopt;
    const std::optional<int32_t> decoName = deco != nullptr ? std::optional<int32_t>(deco->nNameIndex) : std::nullopt;
    const std::optional<cs::CollectionNotice> notice = cs::collectionNotice(false, fishName, decoName);
    // Leaving before the sound keeps a refused call silent, with any earlier name and medal still
    // in place.
    if (!notice) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Congratulation", 0);
    // Two lookups are nested here: nameText gives the pattern, and the text for creatureName is
    // filled into it.
    if (m_pNameLB != nullptr)
        m_pNameLB->setString(lumareef::formatText(lumareef::popupText(notice->nameText),
                                                  {lumareef::popupText(notice->creatureName)}));
    // A second call replaces the medal instead of stacking another on it. The pointer is cleared
    // because removal may free the sprite and the return below would otherwise leave it dangling.
    if (m_pMedal != nullptr) {
        m_pMedal->removeFromParentAndCleanup(true);
        m_pMedal = nullptr;
    }
    if (getPopupBG() == nullptr) return;
    m_pMedal = cs::shopImage(notice->medal);
    cs::place(m_pMedal, eng::Vec2(0.5f, 0.5f), eng::Vec2(getPopupBG()->getContentSize().width / 2.f, kMedalY),
              getPopupBG());
}

void GamePopupCreatureComplete::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (cs::noticeButtonActs(kKind, sender, event)) GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kKind);
}
