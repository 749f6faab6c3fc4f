// GamePopupEventInfo: building the frame and laying the multiplier icons out by what runs.
#include "meta/game_popup_event_info.h"

#include <string>
#include <vector>

#include "base/text_format.h"
#include "core/game_image_mgr.h"
#include "data/game_data.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/event_notice_nodes.h"
#include "meta/event_notice_rules.h"
#include "popup/popup_ok_button.h"

namespace en = lumareef::event_notice;

namespace {

constexpr int kInfoText = 337;
constexpr float kCoinScale = 0.7f;
const eng::Color3B kUnderlineColour{255, 98, 65};

eng::Sprite* fileImage(const std::string& name) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImg(name, false, false, false, false);
}

}  // namespace

// The constructor only lays down the frame. The rest follows in order: fnInit dresses the frame
// and wires its OK button, then fnUpdate adds the icons for the event being shown.
GamePopupEventInfo::GamePopupEventInfo() { en::buildAnnouncementFrame(this); }

void GamePopupEventInfo::fnInit() {
    en::dressAnnouncementFrame(this);
    lumareef::okButtonCloses(*this);
}

// Adds its nodes without removing earlier ones, so it is meant to run once per popup; a second
// call would stack a second set of lights, icons and text on the first.
void GamePopupEventInfo::fnUpdate(tagEVENTINFO* event) {
    if (event == nullptr || m_pPopupBG == nullptr) return;
    GameData* data = GameData::getShareGameData();
    const bool coinRuns = data->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN);
    const bool wordRuns = data->fnEventMultipleCheck(eEVENT_TYPE_WORD_GOODS);
    // With neither multiplier running, the popup keeps just what fnInit gave it: no underline
    // colour, no icons and no text.
    if (!coinRuns && !wordRuns) return;
    if (m_pTitleLine != nullptr) m_pTitleLine->setColor(kUnderlineColour);
    const eng::Size frame = m_pPopupBG->getContentSize();
    // The coin is made first: where the candy stands beside it depends on whether its picture exists.
    eng::Sprite* coin = coinRuns ? fileImage("common/coin_137.png") : nullptr;
    eng::Sprite* candy =
        wordRuns ? fileImage(lumareef::formatText("eventskin/%s/icon_candy.png", {event->FolderName})) : nullptr;
    // Each place gives its position as a fraction of the frame, so x = 0.5 on a frame 600 wide
    // lands at 300. The third argument is true only when the coin should show but its picture
    // failed to load.
    for (const en::MultiplierIcon& place : en::multiplierIcons(coinRuns, wordRuns, coinRuns && coin == nullptr)) {
        const eng::Vec2 at(frame.width * place.x, frame.height * place.y);
        en::addEventLight(m_pPopupBG, at);
        eng::Sprite* icon = place.coin ? coin : candy;
        // The light is already in place by now, so a missing picture leaves a bare light without a
        // tag instead of ending the loop.
        if (icon == nullptr) continue;
        icon->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        icon->setPosition(at);
        icon->setScale(place.coin ? kCoinScale : 1.f);
        m_pPopupBG->addChild(icon);
        const eEVENT_TYPE type = place.coin ? eEVENT_TYPE_CLEAR_COIN : eEVENT_TYPE_WORD_GOODS;
        // The coin is drawn at 0.7, and a tag hung on it would shrink too. Passing 1 / 0.7, about
        // 1.43, cancels that, so coin and candy tags come out the same size.
        en::addMultiplierTag(icon, data->fnEventMultipleValue(type), place.coin ? 1.f / kCoinScale : 1.f);
    }
    en::addCentredText(m_pPopupBG, kInfoText, 32.f,
                       eng::Vec2(frame.width * en::kInfoTextX, frame.height * en::kInfoTextY));
}

void GamePopupEventInfo::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    en::closeSilently(sender, event, ePOPUP_NUMBER_EVENT_INFO);
}
