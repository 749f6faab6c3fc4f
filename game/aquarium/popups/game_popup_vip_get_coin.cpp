// GamePopupVIPGetCoin: building the gift and the payment its OK button makes.
#include "aquarium/popups/game_popup_vip_get_coin.h"

#include "aquarium/popups/creature_notice_frame.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "aquarium/popups/daily_gift_rules.h"
#include "aquarium/popups/treasure_box_nodes.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/popup_ok_button.h"

namespace dg = lumareef::daily_gift;
namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

constexpr uint8_t kFrameOpacity = 229;
constexpr float kAmountSize = 62.f;
// Far above the order of the frame's other children, which are placed without one, so the
// fireworks draw over the pictures and the reward line.
constexpr int kFireworksZ = 10000;
const eng::Size kFrameSize{630.f, 395.f};
const eng::Size kBarSize{630.f, 92.f};
const eng::Color4B kAmountColour{255, 97, 64, 255};

}  // namespace

GamePopupVIPGetCoin::GamePopupVIPGetCoin() {
    fnCreateCurtain();
    fnCreatePopupBG("", kFrameSize, eng::Color3B::white(), false, 0.f, eng::Color3B::white());
    fnOneBtnBGCreate(kBarSize, eng::Color3B(255, 176, 11), eng::Color3B(85, 85, 85));
}

void GamePopupVIPGetCoin::fnInit() {
    eng::Scale9Sprite* frame = getPopupBG();
    // The frame stays a little see-through.
    fnKeepFrameOpacity(kFrameOpacity);
    if (eng::ui::Button* close = getCloseBtn()) close->setVisible(false);
    // The VIP content is added only to a button that was found; otherwise m_pButtonContent stays
    // null and getButtonContent returns null.
    if (eng::ui::Button* ok = lumareef::okButtonCloses(*this))
        m_pButtonContent = lumareef::treasure_box::addVipButtonContent(ok);
    // Leaving here keeps the reward line, amount and fireworks null. CBCloseBtn reads none of
    // them, so OK still pays and closes.
    if (frame == nullptr) return;
    const eng::Size size = frame->getContentSize();
    cs::place(cs::shopFrame("vip_4.png"), eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width * 0.5f, size.height * 0.84f),
              frame);
    // Anchored at its bottom edge at 98 % of the frame's height, so the picture stands up past the
    // top: in a frame 395 high it starts at about 387.
    cs::place(cs::shopFrame("vip_3.png"), eng::Vec2(0.5f, 0.f), eng::Vec2(size.width * 0.5f, size.height * 0.98f),
              frame);

    m_pRewardLine = eng::Node::create();
    eng::Sprite* coin = cs::shopImage("common/coin_137.png");
    m_pAmountLB = cs::shopLabel(dg::giftAmountText(dg::kDailyGiftCoins), kAmountSize);
    // Stays 0 by 0 without a label, so the layout can still be worked out and the coin still gets
    // its place.
    lumareef::treasure_box::Box label;
    if (m_pAmountLB != nullptr) {
        m_pAmountLB->setTextColor(kAmountColour);
        label = {m_pAmountLB->getContentSize().width, m_pAmountLB->getContentSize().height};
    }
    // The node size, coin width and label position all come from this one measurement. The text
    // and its size must therefore be final before it; a later change of text would need a new
    // layout.
    const dg::GiftLineLayout layout = dg::giftLineLayout(label);
    m_pRewardLine->setContentSize(eng::Size(layout.node.width, layout.node.height));
    if (coin != nullptr) {
        cs::place(coin, eng::Vec2(0.f, 0.f), eng::Vec2(0.f, 0.f), m_pRewardLine);
        cs::scaleToWidth(coin, layout.coinWidth);
    }
    if (m_pAmountLB != nullptr)
        cs::place(m_pAmountLB, eng::Vec2(0.f, 0.5f), eng::Vec2(layout.labelX, layout.labelY), m_pRewardLine);
    // Centred by its middle, which is why the line's content size had to be set first.
    cs::place(m_pRewardLine, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f), frame);

    m_pFireworks = GameImageMgr::getShareGameImageMgr()->fnParticleCreateImg("Particles/firecracker.plist");
    if (m_pFireworks != nullptr)
        cs::place(m_pFireworks, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width * 0.5f, size.height * 0.75f), frame,
                  kFireworksZ);
}

void GamePopupVIPGetCoin::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    if (!cs::noticeButtonActs(ePOPUP_NUMBER_VIP_GET_COIN, sender, event)) return;
    // The steps are taken from the flag's old value and the flag is raised before anything is
    // paid, so another accepted press is answered as already taken.
    const dg::GiftOkSteps steps = dg::giftOkSteps(m_bTaken);
    m_bTaken = true;
    GameBase* hub = GameBase::getShareGameBase();
    GameUserData* user = GameUserData::getShareGameUserData();
    if (steps.coins > 0) {
        hub->setisCumulativeCoins(false);
        // Must be read before fnCoinUpdate. A player with 1000 coins and a gift of, say, 200 has
        // 1000 recorded here; read afterwards it would already include the gift.
        hub->setBeforeCoin(user->getCoinCount());
        {
            // The coins and the day together: coins without the day would be paid again at the next start.
            const lumareef::UserDataBatch batch;
            // The batch lives until the closing brace, so both calls fall inside it. It needs its
            // name: an unnamed temporary would end before the first call.
            user->fnCoinUpdate(steps.coins, true);
            if (steps.storeToday) user->fnVIPDailyRewardDayUpdate();
        }
        hub->setCoinActionCount(0);
    }
    // The flight is separate from the payment: without a placed OK button the coins are credited
    // all the same and only the animation is left out.
    if (steps.flyCoins)
        if (const eng::ui::Button* ok = getOKBtn(); ok != nullptr && ok->getParent() != nullptr)
            hub->fnCoinAction(ok->getParent()->convertToWorldSpace(ok->getPosition()),
                              GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(), false);
    // Comes last because the flight above reads the button's place while the popup is still open.
    // It also runs when the steps paid nothing, so an accepted press closes the popup either way.
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(ePOPUP_NUMBER_VIP_GET_COIN);
}
