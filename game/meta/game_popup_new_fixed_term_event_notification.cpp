// GamePopupNewFixedTermEventNotifiCation: building the frame and filling it from the event's skin.
#include "meta/game_popup_new_fixed_term_event_notification.h"

#include <optional>
#include <string>

#include "base/text_format.h"
#include "core/game_image_mgr.h"
#include "data/game_data.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/event_notice_nodes.h"
#include "meta/event_notice_rules.h"
#include "popup/popup_ok_button.h"
#include "popup/plain_popup.h"

namespace en = lumareef::event_notice;

namespace {

constexpr float kIntroduceScale = 0.7f;
const eng::Color3B kUnderlineColour{255, 98, 65};

eng::Sprite* skinImage(const std::string& folder, const char* file) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(
        lumareef::formatText("eventskin/%s/%s", {folder, file}), false, false, false, false);
}

}  // namespace

GamePopupNewFixedTermEventNotifiCation::GamePopupNewFixedTermEventNotifiCation() {
    en::buildAnnouncementFrame(this);
}

// Runs before fnUpdate: the look set here is general, and fnUpdate then puts the skin's own title
// and underline colour over it.
void GamePopupNewFixedTermEventNotifiCation::fnInit() {
    en::dressAnnouncementFrame(this);
    lumareef::okButtonCloses(*this);
}

// Each part checks its own node or picture, so a missing title, underline or image drops that part
// alone. Nodes are added and none removed, so one call per popup is expected.
void GamePopupNewFixedTermEventNotifiCation::fnUpdate(tagEVENTINFO* event) {
    if (event == nullptr) return;
    // The texts are looked up first because an unknown skin yields none, and leaving here keeps
    // the frame free of a half-applied skin.
    const std::optional<en::SkinTexts> texts = en::skinTexts(event->EventSkin);
    if (!texts) return;
    if (m_pTitleLB != nullptr) m_pTitleLB->setString(lumareef::popupText(texts->title));
    if (m_pTitleLine != nullptr) {
        m_pTitleLine->setColor(kUnderlineColour);
        const eng::Size line = m_pTitleLine->getContentSize();
        for (float x : {0.f, line.width}) {
            if (eng::Sprite* pumpkin = skinImage(event->FolderName, "popup_pumpkin.png")) {
                pumpkin->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
                pumpkin->setPosition(eng::Vec2(x, line.height * 0.5f));
                m_pTitleLine->addChild(pumpkin);
            }
        }
    }
    // Checked only now because the title and underline are held separately and can be filled
    // without the frame.
    if (m_pPopupBG == nullptr) return;
    const eng::Size frame = m_pPopupBG->getContentSize();
    // The light is centred slightly higher than the picture that follows: on a frame 800 high it
    // stands at 496 and the picture at 472.
    en::addEventLight(m_pPopupBG, eng::Vec2(frame.width * 0.5f, frame.height * 0.62f));
    if (eng::Sprite* introduce = skinImage(event->FolderName, "introduce.png")) {
        introduce->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        introduce->setPosition(eng::Vec2(frame.width * 0.5f, frame.height * 0.59f));
        introduce->setScale(kIntroduceScale);
        m_pPopupBG->addChild(introduce);
    }
    en::addCentredText(m_pPopupBG, texts->body, 32.f, eng::Vec2(frame.width * 0.5f, frame.height * 0.31f));
}

void GamePopupNewFixedTermEventNotifiCation::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    en::closeSilently(sender, event, ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
}
