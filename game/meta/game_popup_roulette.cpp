// GamePopupRoulette: building the daily roulette, its buttons and their guards, and the parade.
#include "meta/game_popup_roulette.h"

#include <algorithm>
#include <cmath>

#include "aquarium/fish/fish_base.h"
#include "aquarium/popups/creature_shop_nodes.h"
#include "base/game_math.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace rl = lumareef::roulette;
namespace cs = lumareef::creature_shop;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

const eng::Size kFrameSize{630.f, 844.f};
const eng::Vec2 kWheelCentre{315.f, 620.f};
// The pointer and the close button sit at 907 and 900, above the top of the 844-high frame; the
// frame itself is invisible, so its edge does not show.
constexpr float kPointerY = 907.f;
const eng::Vec2 kClosePosition{620.f, 900.f};
constexpr float kButtonY = 238.f;
constexpr float kOfferX = 165.f;
constexpr int kCaptionText = 400;
constexpr float kCaptionSize = 30.f;
constexpr float kCaptionGap = 30.f;  // between the spin button and the strip
constexpr float kCoinBoxInset = 20.f;
constexpr float kBannerGap = 6.f;
constexpr float kBottomReserve = 10.f;
constexpr float kParadeRoomGap = 5.f;
constexpr float kPriceIconWidth = 45.f;
constexpr float kOfferIconWidth = 40.f;
constexpr float kIconGap = 20.f;

GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
void buttonSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0); }

// The visible screen's corners in the frame's space.
struct VisibleEdges {
    eng::Vec2 bottomLeft;
    eng::Vec2 topRight;
};
// Popup parts are placed in the frame's coordinates, but some must reach the real screen edges,
// which vary by device. Converting the two corners gives those edges in frame units, so the left
// one may well be negative.
VisibleEdges visibleEdges(const eng::Node* frame) {
    const eng::Director* director = eng::Director::getInstance();
    const eng::Vec2 origin = director->getVisibleOrigin();
    const eng::Size size = director->getVisibleSize();
    return {frame->convertToNodeSpace(origin),
            frame->convertToNodeSpace(origin + eng::Vec2(size.width, size.height))};
}

}  // namespace

GamePopupRoulette::GamePopupRoulette()
    : RouletteWheelPopup({ePOPUP_NUMBER_ROULETTE, eROULETTE_WHERE_OPEN_DAILY, kWheelCentre, kPointerY, true, 0.f}) {
    fnCreateCurtain();
    fnCreatePopupBG("", kFrameSize, eng::Color3B::white(), false, 0.f, eng::Color3B::white());
}

GamePopupRoulette::~GamePopupRoulette() = default;

// The order matters: the buttons come first, the caption hangs below the spin button, and the top
// it returns places both the coin box and the banner.
void GamePopupRoulette::fnInit() {
    eng::Scale9Sprite* frame = getPopupBG();
    if (frame == nullptr) return;
    // Only the wheel and its parts show over the curtain.
    fnKeepFrameOpacity(0);
    fnBuildWheel(frame);
    if (eng::ui::Button* close = getCloseBtn()) {
        close->setPosition(kClosePosition);
        close->addTouchEventListener([this](eng::Ref* sender, TouchEventType event) { CBCloseBtn(sender, event); });
    }
    fnBuildButtons(frame);
    const float top = fnBuildCaption(frame);
    // Without a spin button fnBuildCaption returns 0, which is no real position, so the coin box
    // and banner are left out.
    if (m_pSpinBtn == nullptr) return;
    const VisibleEdges edges = visibleEdges(frame);
    fnBuildEventCoinBox(frame, eng::Vec2(edges.topRight.x - kCoinBoxInset, top));
    fnBuildBanner(frame, top);
}

void GamePopupRoulette::fnBuildButtons(eng::Node* frame) {
    m_pSpinBtn = cs::shopPictureButton("popup/roulette/roulette_btn.png", false);
    if (m_pSpinBtn != nullptr) {
        cs::place(m_pSpinBtn, eng::Vec2(0.5f, 0.5f), eng::Vec2(rl::kSpinX, kButtonY), frame);
        m_pSpinBtn->setColor(eng::Color3B(0, 141, 200));
        m_pSpinBtn->addTouchEventListener(
            [this](eng::Ref* sender, TouchEventType event) { CBRouletteStart(sender, event); });
        const eng::Size size = m_pSpinBtn->getContentSize();
        const eng::Vec2 middle(size.width / 2.f, size.height / 2.f);
        // The price and the FREE caption are both built on the same spot in the middle of the
        // button. fnLayButtons, called at the end, picks which of them shows.
        m_pPriceGroup = fnIconAndLabel(cs::shopFrame("popup_coin_35.png"), kPriceIconWidth,
                                     cs::shopLabel(std::to_string(rl::kSpinPrice), 38.f), kIconGap, kIconGap);
        cs::place(m_pPriceGroup, eng::Vec2(0.5f, 0.5f), middle, m_pSpinBtn);
        m_pFreeLB = cs::shopLabel("FREE", 44.f);
        cs::place(m_pFreeLB, eng::Vec2(0.5f, 0.5f), middle, m_pSpinBtn);
    }
    // The offer button exists only if the offer was available when the popup was built. Otherwise
    // m_pOfferBtn stays null for the popup's life, which is why later uses check it.
    if (user()->getRouletteADSFree()) {
        m_pOfferBtn = cs::shopPictureButton("popup/roulette/roulette_btn.png", false);
        if (m_pOfferBtn != nullptr) {
            cs::place(m_pOfferBtn, eng::Vec2(0.5f, 0.5f), eng::Vec2(kOfferX, kButtonY), frame);
            m_pOfferBtn->setColor(eng::Color3B(210, 83, 118));
            m_pOfferBtn->addTouchEventListener(
                [this](eng::Ref* sender, TouchEventType event) { CBRouletteADSStart(sender, event); });
            const eng::Size size = m_pOfferBtn->getContentSize();
            eng::Node* content = fnIconAndLabel(cs::shopFrame("ico_vip.png"), kOfferIconWidth,
                                              cs::shopLabel("FREE", 36.f), kIconGap, 0.f);
            cs::place(content, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height * 0.55f), m_pOfferBtn);
        }
    }
    fnLayButtons();
}

// Takes both flags from the user data and applies the resulting layout; only the spin button's x
// changes, its height stays.
void GamePopupRoulette::fnLayButtons() {
    const rl::ButtonLayout layout = rl::buttonLayout(user()->getDailyRouletteFree(), user()->getRouletteADSFree());
    if (m_pPriceGroup != nullptr) m_pPriceGroup->setVisible(layout.priceVisible);
    if (m_pFreeLB != nullptr) m_pFreeLB->setVisible(layout.freeVisible);
    if (m_pSpinBtn != nullptr) m_pSpinBtn->setPosition(eng::Vec2(layout.spinX, m_pSpinBtn->getPosition().y));
    if (m_pOfferBtn != nullptr) m_pOfferBtn->setVisible(layout.offerVisible);
}

float GamePopupRoulette::fnBuildCaption(eng::Node* frame) {
    if (m_pSpinBtn == nullptr) return 0.f;
    // The caption's top is 30 below the spin button's lower edge, cut to a whole number: an edge
    // at 190.6 gives 160.6, then 160.
    const float top = std::trunc(m_pSpinBtn->getBoundingBox().getMinY() - kCaptionGap);
    // This stands in when the strip's picture is missing: the caption then has no height, and the
    // banner's room is measured from its top.
    m_fCaptionBottom = top;
    eng::Sprite* strip = cs::shopFrame("rotating_event_font.png");
    if (strip == nullptr) return top;
    // Anchored by its top left corner, the strip starts at the screen's left edge and hangs down
    // from top. With top at 160 and a strip 40 high, its bottom is 120.
    cs::place(strip, eng::Vec2(0.f, 1.f), eng::Vec2(visibleEdges(frame).bottomLeft.x, top), frame);
    const eng::Size size = strip->getContentSize();
    m_fCaptionBottom = top - size.height;
    if (eng::Label* caption = cs::shopLabel(lumareef::popupText(kCaptionText), kCaptionSize))
        cs::place(caption, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 2.f, size.height / 2.f + 2.f), strip);
    return top;
}

// Fits the banner between the caption and the bottom of the screen, then fills what is left below
// the strip with the parade. The caption must be built first, since m_fCaptionBottom is read here.
void GamePopupRoulette::fnBuildBanner(eng::Node* frame, float top) {
    m_pBanner = cs::shopFrameButton("rotating_event_bg.png");
    if (m_pBanner == nullptr) return;
    const VisibleEdges edges = visibleEdges(frame);
    const float bannerTop = top + kBannerGap;
    GameMath* math = GameMath::getShareGameMath();
    const float reserve = edges.bottomLeft.y + kBottomReserve + math->fnDPIToPixel() / math->fnScreenViewSizeScale();
    const eng::Size picture = m_pBanner->getContentSize();
    // The banner keeps its picture's height unless the space is smaller. With its top at 166 and
    // the reserve at 30, a picture 200 high is cut to 136.
    const float height = std::min(picture.height, bannerTop - reserve);
    // Must come before the size is set; while the widget adapts to its content, its size follows
    // the picture and the one given below would not hold.
    m_pBanner->ignoreContentAdaptWithSize(false);
    // On a very short screen the reserve can lie above the banner's top, and the negative height
    // becomes 0.
    m_pBanner->setContentSize(eng::Size(edges.topRight.x - edges.bottomLeft.x, std::max(height, 0.f)));
    // No zoom on press, as the fish are children of the banner and would grow with it.
    m_pBanner->setZoomScale(0.f);
    cs::place(m_pBanner, eng::Vec2(0.5f, 1.f), eng::Vec2(kWheelCentre.x, bannerTop), frame);
    m_pBanner->addTouchEventListener(
        [this](eng::Ref* sender, TouchEventType event) { CBGoCreatureShop(sender, event); });
    // The room from the banner's bottom up to just below the caption strip.
    const float room = (m_fCaptionBottom - kParadeRoomGap) - (bannerTop - m_pBanner->getContentSize().height);
    // Continuing the numbers above, the strip's bottom at 120 less 5, minus the banner's bottom at
    // 30, leaves 85 for the fish.
    fnBuildParade(std::max(room, 0.f));
}

void GamePopupRoulette::fnBuildParade(float roomHeight) {
    GameData* data = GameData::getShareGameData();
    const int count = data->fnAquariumFishDataSize(eCREATURE_EVENT_TYPE_EVENT_COIN);
    std::vector<rl::ParadeFish> row;
    // Sort indexes start at 1, so the loop runs up to and including the count.
    for (int i = 1; i <= count; ++i) {
        auto* fish = new FishBase();  // autoreleased by its constructor; the banner keeps it
        if (!fish->fnInit(m_pBanner, data->fnFindAquariumFishDataAtSortIndex(i, eCREATURE_EVENT_TYPE_EVENT_COIN),
                          eAQUARIUM_COLOR_KIND_AD, eAQUARIUM_FISH_SIZE_KIND_M, eWHERE_ADD_CREATURE_SHOW, 0.f)) {
            // A failed fnInit may already have hung the fish on the banner, so it is taken off
            // again. It enters neither list, which keeps the two in step.
            if (fish->getParent() != nullptr) fish->removeFromParentAndCleanup(true);
            continue;
        }
        const eng::Size size = fish->getContentSize();
        // A fish takes up at most three quarters of the room and is never enlarged: with 85 of
        // room, one 100 high is scaled to about 0.64, while one 50 high stays at 1. The height
        // check avoids dividing by zero.
        const float scale = size.height > 0.f ? std::min(1.f, 0.75f * roomHeight / size.height) : 1.f;
        fish->setScale(scale);
        m_vecParade.push_back(fish);
        row.push_back({0.f, size.width, scale});
    }
    // The result is read by the same index as m_vecParade, so row must hold one entry per kept
    // fish in the same order.
    const std::vector<float> xs = rl::paradeStartX(row);
    for (size_t i = 0; i < m_vecParade.size(); ++i)
        m_vecParade[i]->setPosition(eng::Vec2(xs[i], 0.5f * roomHeight));
}

// The shared gate of both spin buttons. The press effect runs first for each touch event; a tap
// then counts only if the popup guard passes, the wheel is idle and the start lock is off.
bool GamePopupRoulette::fnSpinButtonActs(eng::Ref* sender, TouchEventType event) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_ROULETTE, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return false;
    return fnWheelIdle() && !getStartBtnLock();
}

void GamePopupRoulette::CBCloseBtn(eng::Ref* /*sender*/, TouchEventType event) {
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_ROULETTE, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    // Closing is refused while the start lock is on; fnBeforeRewardStep is where this class lifts
    // it.
    if (getStartBtnLock()) return;
    buttonSound();
    popups()->fnClosePopup(ePOPUP_NUMBER_ROULETTE);
}

// Takes a spin from tap to turning wheel: guard, draw, charge, then fnSpin. The charge follows the
// free flag and the coins held, and too few coins end it with a popup and no spin.
void GamePopupRoulette::CBRouletteStart(eng::Ref* sender, TouchEventType event) {
    if (!fnSpinButtonActs(sender, event)) return;
    // The charge, the reward and the count are stored together.
    const lumareef::UserDataBatch batch;
    // Drawn ahead of the charge, so a draw that fails costs the player neither coins nor the free
    // spin.
    if (!fnDrawReward()) return;
    GameUserData* player = user();
    switch (rl::spinCharge(player->getDailyRouletteFree(), player->getCoinCount())) {
        case rl::Charge::LackOfCoin:
            popups()->fnGamePopupLackOfCoin();
            return;
        case rl::Charge::Pay:
            player->fnCoinUpdate(rl::kSpinPrice, false);
            // The user data has already changed; this call lets the game's own side follow the new
            // coin count.
            GameBase::getShareGameBase()->fnCoinUpdate();
            break;
        case rl::Charge::Free:
            player->fnDailyRouletteFreeUse();
            // The free spin is used up at once, so the button switches from FREE to the price here
            // without waiting for the wheel to stop.
            if (m_pPriceGroup != nullptr) m_pPriceGroup->setVisible(true);
            if (m_pFreeLB != nullptr) m_pFreeLB->setVisible(false);
            break;
    }
    buttonSound();
    fnSpin(false);
}

void GamePopupRoulette::CBRouletteADSStart(eng::Ref* sender, TouchEventType event) {
    if (!fnSpinButtonActs(sender, event)) return;
    // Nothing is drawn or charged here; the tap only asks for the offer, and the base class
    // carries it on.
    fnAskOffer();
}

void GamePopupRoulette::CBGoCreatureShop(eng::Ref* /*sender*/, TouchEventType event) {
    if (!lumareef::popupButtonActs(ePOPUP_NUMBER_ROULETTE, event, lumareef::PopupGate::TutorialAndLevelUpLock))
        return;
    // The banner leads on only from the aquarium; in other game states the tap is ignored without
    // a sound.
    if (GameBase::getShareGameBase()->getGameState() != eGAME_STATE_AQUARIUM) return;
    if (!fnWheelIdle() || getStartBtnLock()) return;
    buttonSound();
    // The roulette is closed before the shop opens, so the shop does not come up on top of it.
    popups()->fnClosePopup(ePOPUP_NUMBER_ROULETTE);
    popups()->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_EVENT, false);
}

// The base class knows nothing of the offer button, which belongs to this popup, so it is hidden
// here as well.
void GamePopupRoulette::fnHideSpinButtons() {
    RouletteWheelPopup::fnHideSpinButtons();
    if (m_pOfferBtn != nullptr) m_pOfferBtn->setVisible(false);
}

// Brings the popup back to a playable state after a spin: the lock is lifted and the spin button
// hidden by fnHideSpinButtons returns.
void GamePopupRoulette::fnBeforeRewardStep() {
    setStartBtnLock(false);
    if (!user()->getFirstRoulettePopupShow()) {
        popups()->fnGamePopupFirstRoulette();
        // Recorded right after opening, not on closing, so the first-spin popup does not come up
        // again after the next spin.
        user()->fnFirstRoulettePopupWatch();
    }
    if (m_pSpinBtn != nullptr) m_pSpinBtn->setVisible(true);
    // With no free spin left, the offer button stays as fnHideSpinButtons left it and the spin
    // button keeps its place. With one available, both are laid out anew.
    if (!user()->getDailyRouletteFree()) return;
    const rl::ButtonLayout layout = rl::buttonLayout(true, user()->getRouletteADSFree());
    if (m_pOfferBtn != nullptr) m_pOfferBtn->setVisible(layout.offerVisible);
    if (m_pSpinBtn != nullptr) m_pSpinBtn->setPosition(eng::Vec2(layout.spinX, m_pSpinBtn->getPosition().y));
}

// Moves the parade one step per frame. Positions, widths and scales are copied into plain records,
// paradeStep changes their x in place for the banner's width, and the new x is written back while
// each fish keeps its height. The step does not use dt, so its speed follows the frame rate.
void GamePopupRoulette::fnTick(float dt) {
    RouletteWheelPopup::fnTick(dt);
    if (m_pBanner == nullptr || m_vecParade.empty()) return;
    std::vector<rl::ParadeFish> row;
    row.reserve(m_vecParade.size());
    for (const FishBase* fish : m_vecParade)
        row.push_back({fish->getPosition().x, fish->getContentSize().width, fish->getScale()});
    rl::paradeStep(row, m_pBanner->getContentSize().width);
    for (size_t i = 0; i < m_vecParade.size(); ++i)
        m_vecParade[i]->setPosition(eng::Vec2(row[i].x, m_vecParade[i]->getPosition().y));
}
