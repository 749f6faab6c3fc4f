// GamePopupLackOfEventCoin: the event-coin notice, its figure and its route.
#include "aquarium/popups/game_popup_lack_of_event_coin.h"

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/creature_buy_preview_rules.h"
#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "core/game_label_mgr.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace cs = lumareef::creature_shop;

namespace {

// Tells the player about a shortage, shows the wanted creature in a bubble and leads on to a place
// chosen by rule. The constructor builds the frame, fnInit binds the close button, and fnShow adds
// the bubble, message, second button and figure. fnShow also stores the fish record, from which
// CBRouletteBtn later works out the route.
constexpr ePOPUP_NUMBER kKind = ePOPUP_NUMBER_LACK_OF_EVENT_COIN;

// Asked afresh on each call, so the text picked in fnShow and the route picked at the tap can
// differ if the event info changes in between.
bool eventRunning() { return GameData::getShareGameData()->fnGetCurrentEventInfo() != nullptr; }

cs::BoxSize boxOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return {size.width, size.height};
}

// The figure fitted into the bubble as built at its own scale.
void fit(eng::Node* figure, bool decoration, float ownScale, eng::Sprite* bubble) {
    // The anchor's height matters because setPosition places the anchor, not the middle. At scale
    // 1, a figure 100 tall anchored at 0 must sit 50 lower than one anchored at 0.5 to share the
    // same middle.
    const cs::PreviewPlacement at =
        cs::shortageFigurePlacement(decoration, ownScale, figure->getAnchorPoint().y, boxOf(bubble), boxOf(figure));
    figure->setPosition(eng::Vec2(at.x, at.y));
    figure->setScale(at.scale);
}

}  // namespace

GamePopupLackOfEventCoin::GamePopupLackOfEventCoin() {
    cs::buildNoticeFrame(this, 171, eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

void GamePopupLackOfEventCoin::fnInit() {
    // Only the close button is bound here; the OK button waits for fnShow, where its caption is
    // known.
    if (eng::ui::Button* close = getCloseBtn())
        close->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBCloseBtn(s, e); });
}

void GamePopupLackOfEventCoin::fnShow(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                                      eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size) {
    // Stored ahead of the return and even when null, since a null record is how CBRouletteBtn
    // recognises a decoration.
    m_pFishData = fish;
    if ((fish == nullptr && deco == nullptr) || getPopupBG() == nullptr) return;
    const float x = getPopupBG()->getContentSize().width / 2.f;
    m_pBubble = cs::shopFrame("fish_bubble.png");
    cs::place(m_pBubble, eng::Vec2(0.5f, 0.5f), eng::Vec2(x, 325.f), getPopupBG());

    // A decoration passes 0 as its event type, and the first flag tells it apart from a fish whose
    // type is 0. If both records are given, the fish wins.
    const cs::LackTexts texts =
        cs::lackOfEventCoinTexts(fish != nullptr, fish != nullptr ? int(fish->eEventType) : 0, eventRunning());
    m_pMessageLB = cs::noticeLabel(this, lumareef::popupText(texts.message), 36.f, eng::Vec2(x, 170.f));
    if (m_pMessageLB != nullptr) m_pMessageLB->setColor(eng::Color3B(91, 173, 175));
    if (eng::ui::Button* ok = getOKBtn()) {
        ok->addTouchEventListener([this](eng::Ref* s, eng::ui::Widget::TouchEventType e) { CBRouletteBtn(s, e); });
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(texts.button), 38,
                                                        eng::Color3B::white());
    }
    // The message and button are already set, so a missing bubble picture costs only the figure.
    if (m_pBubble == nullptr) return;
    if (fish != nullptr) {
        auto* figure = new FishBase();  // autoreleased by its constructor; the bubble keeps it
        // fnInit can fail before or after the figure joins the bubble, hence the parent test
        // before a half-built figure is taken out.
        if (figure->fnInit(m_pBubble, fish, colour, size, eWHERE_ADD_CREATURE_SHOW, 0.f))
            fit(figure, false, fish->fScale, m_pBubble);
        else if (figure->getParent() != nullptr)
            figure->removeFromParentAndCleanup(true);
        // Past this point fish is null, so the check at the top guarantees that deco is not.
        return;
    }
    auto* figure = new DecoBase();  // autoreleased by its constructor; the bubble keeps it
    if (figure->fnInit(m_pBubble, deco, eng::Vec2(0.f, 0.f), colour, eWHERE_ADD_CREATURE_SHOW))
        fit(figure, true, deco->fScale, m_pBubble);
    else if (figure->getParent() != nullptr)
        figure->removeFromParentAndCleanup(true);
}

void GamePopupLackOfEventCoin::CBRouletteBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (!cs::noticeButtonActs(kKind, sender, event, false)) return;
    const bool fishShown = m_pFishData != nullptr;
    const int group = fishShown ? int(m_pFishData->eEventType) : 0;
    // The mission facts are read at the tap, not when the notice opened, so the route follows the
    // current state.
    cs::DailyMissionFacts facts = cs::liveDailyMissionFacts();
    cs::followLackRoute(kKind, cs::lackOfEventCoinRoute(fishShown, group, eventRunning(), facts));
}

void GamePopupLackOfEventCoin::CBCloseBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (cs::noticeButtonActs(kKind, sender, event)) GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kKind);
}
