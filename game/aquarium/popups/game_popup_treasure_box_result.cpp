// GamePopupTreasureBoxResult: the reward line and the close that opens the chest or flies the coins.
#include "aquarium/popups/game_popup_treasure_box_result.h"

#include "aquarium/aquarium.h"
#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/treasure_box_rules.h"
#include "core/game_base.h"
#include "core/game_label_mgr.h"
#include "core/game_ui_mgr.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"
#include "popup/popup_ok_button.h"

namespace tb = lumareef::treasure_box;
namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr int kTitleText = 165;
constexpr int kOkText = 293;
constexpr int kCaptionSize = 38;
constexpr float kAmountSize = 38.f;
constexpr uint8_t kFrameOpacity = 229;
// Shown from fnInit until fnUpDate writes the real sum. m_nCoins is 0 during that time, so
// getCoins and the label agree only after fnUpDate.
constexpr int kFirstAmount = 500;
constexpr float kCoinWidth = 52.f;
// Left edge of the amount, measured in the reward line. The coin starts at 60 and is 52 wide, so
// it ends at 112 and leaves a gap of 22 before the text.
constexpr float kAmountX = 134.f;
const eng::Size kFrameSize{630.f, 395.f};
const eng::Size kBarSize{630.f, 92.f};
const eng::Vec2 kCoinCorner{60.f, 15.f};
constexpr const char* kLinePicture = "popup/level_up/coin_bg.png";
const eng::Size kLineFallbackSize{300.f, 80.f};

}  // namespace

GamePopupTreasureBoxResult::GamePopupTreasureBoxResult() {
    fnCreateCurtain();
    fnCreatePopupBG(lumareef::popupText(kTitleText), kFrameSize, eng::Color3B::white(), true, 0.f,
                    eng::Color3B::white());
    fnOneBtnBGCreate(kBarSize, eng::Color3B(58, 77, 84), eng::Color3B(85, 85, 85));
}

// Needs the frame and buttons the constructor made, and must run before fnUpDate: it writes
// kFirstAmount without looking at m_nCoins, so coins set earlier would not be shown.
void GamePopupTreasureBoxResult::fnInit() {
    eng::Scale9Sprite* frame = getPopupBG();
    // The frame stays a little see-through.
    fnKeepFrameOpacity(kFrameOpacity);
    if (eng::ui::Button* close = getCloseBtn()) close->setVisible(false);
    if (eng::ui::Button* ok = lumareef::okButtonCloses(*this))
        GameLabelMgr::getShareGameLabelMgr()->fnFontName(ok, lumareef::popupText(kOkText), kCaptionSize,
                                                         eng::Color3B::white());
    // The OK button is bound by now, so a popup without a frame can still be closed. m_pAmountLB
    // then stays null, which fnUpDate allows for.
    if (frame == nullptr) return;
    const eng::Size frameSize = frame->getContentSize();
    // Without its picture the line is an empty node of the same place, so the amount still shows.
    eng::Node* line = cs::shopImage(kLinePicture);
    if (line == nullptr) {
        eng::log("### GamePopupTreasureBoxResult: no %s ###", kLinePicture);
        line = eng::Node::create();
        line->setContentSize(kLineFallbackSize);
    }
    cs::place(line, eng::Vec2(0.5f, 0.5f), eng::Vec2(frameSize.width / 2.f, frameSize.height / 2.f), frame);
    if (eng::Sprite* coin = cs::shopImage("common/coin_137.png")) {
        cs::place(coin, eng::Vec2(0.f, 0.f), kCoinCorner, line);
        // The coin is anchored at its lower-left corner, so scaling leaves that corner at (60,
        // 15).
        cs::scaleToWidth(coin, kCoinWidth);
    }
    m_pAmountLB = cs::shopLabel(tb::resultAmountText(kFirstAmount), kAmountSize);
    // Anchored at its middle left: a longer number grows to the right, away from the coin, and
    // fnUpDate can change the text without placing the label again.
    if (m_pAmountLB != nullptr)
        cs::place(m_pAmountLB, eng::Vec2(0.f, 0.5f), eng::Vec2(kAmountX, line->getContentSize().height / 2.f), line);
}

// Changes only what is displayed and remembered; nothing is credited here.
void GamePopupTreasureBoxResult::fnUpDate(int coins) {
    m_nCoins = coins;
    if (m_pAmountLB != nullptr) m_pAmountLB->setString(tb::resultAmountText(coins));
}

void GamePopupTreasureBoxResult::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!cs::noticeButtonActs(ePOPUP_NUMBER_TREASURE_BOX_RESULT, sender, event)) return;
    // The flight starts where the OK button is now, before the close moves it.
    const eng::ui::Button* ok = getOKBtn();
    const bool placed = ok != nullptr && ok->getParent() != nullptr;
    // The button's position is relative to its parent, so the parent converts it. The zero vector
    // goes with placed being false, and resultClose is told that as well.
    const eng::Vec2 from = placed ? ok->getParent()->convertToWorldSpace(ok->getPosition()) : eng::Vec2();
    // From here on the code uses only locals and the shared managers, no member of the popup, so
    // it does not depend on the popup outliving its own close.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_TREASURE_BOX_RESULT);
    GameBase* hub = GameBase::getShareGameBase();
    switch (tb::resultClose(hub->getAquarium() != nullptr, placed)) {
        case tb::ResultClose::OpenChest:
            // The pointer is fetched again after the close and tested before use, although the
            // case was chosen for an existing aquarium.
            if (Aquarium* aquarium = hub->getAquarium()) aquarium->fnTreasureBoxOpenActionStart();
            break;
        case tb::ResultClose::FlyCoins:
            hub->fnCoinAction(from, GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(), false);
            break;
        case tb::ResultClose::Nothing:
            break;
    }
}
