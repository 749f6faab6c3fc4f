// RouletteWheelPopup: building the wheel, the spin and its crediting, the reward show and step, and the tick.
#include "meta/roulette_wheel.h"

#include <algorithm>

#include "aquarium/popups/creature_shop_nodes.h"
#include "base/game_math.h"
#include "core/game_ads_mgr.h"
#include "core/game_base.h"
#include "core/game_common_action_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/particle_system.h"
#include "engine/scale9_sprite.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"

namespace rl = lumareef::roulette;
namespace cs = lumareef::creature_shop;

namespace {

// Builds and runs the wheel that the roulette popups share. fnDrawReward picks the reward row, and
// fnSpin, which needs that row, credits it at once and starts a timed chain: the turn,
// CBRouletteRewardShow with the overlay and glow, then CBRouletteRewardAction, which starts the
// flights and ends in fnAfterRewardStep. The animation therefore only shows what the player's data
// already holds. fnTick runs beside the chain and reads the wheel's running actions and the start
// lock to move the pointer and lights. A picture that failed to load leaves a null node, which the
// steps check for.
constexpr float kPlateScale = 2.f;  // the wheel's pictures are drawn at half size
constexpr float kLightRadius = 141.f;  // in the ring's own units: 282 on screen
// Radii in the plate's own units, doubled by its scale: dividers at 230 in the frame, pictures at
// 200, labels at 130.
constexpr float kDividerRadius = 115.f;
constexpr float kSectorPictureRadius = 100.f;
constexpr float kSectorLabelRadius = 65.f;
constexpr float kSectorPictureScale = 0.85f;
constexpr float kSectorLabelSize = 30.f;
constexpr float kRewardLabelSize = 60.f;
constexpr float kRewardPictureWidth = 100.f;
constexpr float kRewardGap = 20.f;
constexpr float kCoinBoxLabelSize = 28.f;
constexpr float kCoinBoxLabelWidth = 85.f;
constexpr float kCoinBoxLabelX = 125.f;
constexpr float kFlightScale = 0.55f;
constexpr int kFlightZ = 4000;
constexpr uint8_t kOverlayOpacity = 127;
constexpr float kOverlayFadeSeconds = 0.3f;
constexpr float kRewardShowSeconds = 2.f;  // with the fade, the reward show's 2.3 s

void playEffect(const char* sound) { GameSound::getShareGameSound()->fnPlaySoundEffect(sound, 0); }

// The sector labels' outline and shadow.
void outline(eng::Label* label) {
    GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(label, eng::Color4B(0, 0, 0, 85), 0,
                                                          eng::Color4B(0, 0, 0, 85), eng::Size(2.f, -2.f));
}

eng::Vec2 around(eng::Vec2 centre, float degrees, float radius) {
    return GameMath::getShareGameMath()->fnGetCoordinates(centre, degrees, radius);
}

}  // namespace

// Only stores the setup; the nodes come from fnBuildWheel, which reads the centre and the
// pointer's height from it.
RouletteWheelPopup::RouletteWheelPopup(RouletteWheelSetup setup) : m_setup(setup) {}

// The pieces enter the frame from back to front: ring, plate, cap, overlay, pointer. The overlay
// must follow the plate and cap to darken them, and the pointer comes last so that it stays on
// top.
void RouletteWheelPopup::fnBuildWheel(eng::Node* frame) {
    const eng::Vec2 centre = m_setup.centre;
    m_pRing = cs::shopImage("popup/roulette/rotation_bg.png");
    if (eng::Sprite* ring = m_pRing) {
        cs::place(ring, eng::Vec2(0.5f, 0.5f), centre, frame);
        ring->setScale(kPlateScale);
        const eng::Size size = ring->getContentSize();
        // Children are placed in the ring's unscaled content space, so its middle is half the
        // content size, not the frame's centre.
        const eng::Vec2 middle(size.width / 2.f, size.height / 2.f);
        m_pGlow = cs::shopImage("popup/roulette/roulette_effect.png");
        if (m_pGlow != nullptr) {
            // The negative z puts the glow behind the ring that carries it.
            cs::place(m_pGlow, eng::Vec2(0.5f, 0.5f), middle, ring, -1);
            m_pGlow->setVisible(false);
            // Additive blending: the glow's colours are added to what lies beneath, so its black
            // parts change nothing.
            m_pGlow->setBlendFunc(eng::BlendFunc{eng::GL_ONE, eng::GL_ONE});
        }
        for (int i = 0; i < rl::kLightCount; ++i) {
            const eng::Vec2 at = around(middle, rl::lightAngle(i), kLightRadius);
            m_pYellow[i] = cs::shopImage("popup/roulette/roulette_yellow.png");
            m_pBlue[i] = cs::shopImage("popup/roulette/roulette_blue.png");
            cs::place(m_pYellow[i], eng::Vec2(0.5f, 0.5f), at, ring);
            cs::place(m_pBlue[i], eng::Vec2(0.5f, 0.5f), at, ring);
            if (m_pYellow[i] != nullptr) {
                // Cancels the ring's scale of 2, so the light appears at its picture's own size.
                m_pYellow[i]->setScale(1.f / kPlateScale);
                // Both colours share a spot and start opposite: yellow shows at even places, blue
                // at odd ones. fnToggleLights flips both and so relies on this start to keep one
                // of the two lit.
                m_pYellow[i]->setVisible(i % 2 == 0);
            }
            if (m_pBlue[i] != nullptr) {
                m_pBlue[i]->setScale(1.f / kPlateScale);
                m_pBlue[i]->setVisible(i % 2 == 1);
            }
        }
    }
    m_pWheel = cs::shopImage("popup/roulette/rotating_plate.png");
    if (m_pWheel != nullptr) {
        cs::place(m_pWheel, eng::Vec2(0.5f, 0.5f), centre, frame);
        m_pWheel->setRotation(rl::kStartRotation);
        m_pWheel->setScale(kPlateScale);
        // Sectors are numbered from 1 and become children of the plate, so they turn with it.
        for (int32_t n = 1; n <= rl::kSectorCount; ++n) fnAddSector(m_pWheel, n);
    }
    // The cap belongs to the frame, not the plate, so it stands still while the wheel turns.
    if (eng::Sprite* cap = cs::shopImage("popup/roulette/rotating_center.png"))
        cs::place(cap, eng::Vec2(0.5f, 0.5f), centre, frame);
    m_pOverlay = cs::shopImage("popup/roulette/rotating_plate_black.png");
    if (m_pOverlay != nullptr) {
        cs::place(m_pOverlay, eng::Vec2(0.5f, 0.5f), centre, frame);
        // What is later shown on the overlay inherits this scale and has to cancel it.
        m_pOverlay->setScale(kPlateScale);
        m_pOverlay->setOpacity(0);
        m_pOverlay->setVisible(false);
    }
    m_pPointer = cs::shopImage("popup/roulette/rotating_arrow.png");
    if (m_pPointer != nullptr) {
        const eng::Size size = m_pPointer->getContentSize();
        // The pointer swings around the point 24 from its picture's left and 65 from its top: a
        // picture 48 by 100 gets the anchor (0.5, 0.35). The size check avoids dividing by zero.
        const eng::Vec2 anchor = size.width > 0.f && size.height > 0.f
                                     ? eng::Vec2(24.f / size.width, 1.f - 65.f / size.height)
                                     : eng::Vec2(0.5f, 0.5f);
        cs::place(m_pPointer, anchor, eng::Vec2(centre.x, m_setup.pointerY), frame);
    }
}

// n runs from 1 to 8, while the divider array and dividerAngle count from 0. The divider is placed
// before the row is looked up, so a sector without a row still has its line.
void RouletteWheelPopup::fnAddSector(eng::Sprite* plate, int32_t n) {
    const eng::Size size = plate->getContentSize();
    const eng::Vec2 middle(size.width / 2.f, size.height / 2.f);
    const float step = rl::kSectorDegrees * static_cast<float>(n - 1);
    m_pDividers[n - 1] = cs::shopImage("popup/roulette/rotation_collider.png");
    if (eng::Sprite* divider = m_pDividers[n - 1]) {
        cs::place(divider, eng::Vec2(0.5f, 0.5f), around(middle, rl::dividerAngle(n - 1), kDividerRadius), plate);
        // Positive rotation is clockwise, so a divider moved counter-clockwise by step turns back
        // by the same amount: n = 3 stands at 180 degrees and is rotated by 270.
        divider->setRotation(360.f - step);
        divider->setScale(1.f / kPlateScale);
    }
    const tagROULETTE_DATA* row = GameData::getShareGameData()->fnGetRouletteRewardImgFileName(n, m_setup.where);
    if (row == nullptr) return;
    const float angle = rl::sectorAngle(n);
    // Angle and rotation add up to 450, a whole turn more than the pointer's 90, so the picture
    // and label stand upright when their sector's middle is under the pointer. For n = 1 that is
    // 112.5 and 337.5.
    const float rotation = 382.5f - rl::kSectorDegrees * static_cast<float>(n);
    if (eng::Sprite* picture = cs::shopImage(row->reward_img)) {
        cs::place(picture, eng::Vec2(0.5f, 0.5f), around(middle, angle, kSectorPictureRadius), plate);
        picture->setRotation(rotation);
        picture->setScale(kSectorPictureScale / kPlateScale);
    }
    if (eng::Label* label = cs::shopLabel(rl::sectorLabel(row->rewardtype, row->rewardvalue), kSectorLabelSize)) {
        cs::place(label, eng::Vec2(0.5f, 0.5f), around(middle, angle, kSectorLabelRadius), plate);
        label->setRotation(rotation);
        label->setScale(1.f / kPlateScale);
        outline(label);
    }
}

// corner is where the box's top right goes. Without the box picture the coin and label are not
// made; fnEventCoinUpdate and fnFlyEventCoins cope with that.
void RouletteWheelPopup::fnBuildEventCoinBox(eng::Node* frame, eng::Vec2 corner) {
    eng::Sprite* box = cs::shopImage("popup/roulette/rotating_event_coin_bg.png");
    if (box == nullptr) return;
    cs::place(box, eng::Vec2(1.f, 1.f), corner, frame);
    const eng::Size size = box->getContentSize();
    m_pEventCoin = cs::shopImage("common/event_coin.png");
    if (m_pEventCoin != nullptr) {
        cs::place(m_pEventCoin, eng::Vec2(0.5f, 0.5f), eng::Vec2(size.width / 4.f, size.height / 2.f), box);
        m_pEventCoin->setScale(kFlightScale);
        m_pEventCoin->setRotation(-17.f);
    }
    m_pEventCoinLB = cs::shopLabel("", kCoinBoxLabelSize);
    cs::place(m_pEventCoinLB, eng::Vec2(0.5f, 0.5f), eng::Vec2(kCoinBoxLabelX, size.height / 2.f), box);
    // The label was created empty; this writes the stored count and fits it to the box.
    fnEventCoinUpdate();
}

void RouletteWheelPopup::fnEventCoinUpdate() {
    if (m_pEventCoinLB == nullptr) return;
    // Reads the stored count, which fnSpin has already raised, so calling this during the turn
    // would give the result away.
    m_pEventCoinLB->setString(std::to_string(GameUserData::getShareGameUserData()->getEventCoin()));
    // Back to full scale first, or a shorter number would keep the shrink of a longer one.
    m_pEventCoinLB->setScale(1.f);
    const float width = m_pEventCoinLB->getContentSize().width;
    // A text 170 wide is shown at 0.5; one of 85 or less keeps its size.
    if (width > kCoinBoxLabelWidth) m_pEventCoinLB->setScale(kCoinBoxLabelWidth / width);
}

// Lays an icon and a label side by side in a node sized to hold both. A positive iconWidth scales
// the icon to it, and zero or less takes the picture's own width. An icon 40 wide, gap 10, label
// 60 and trailing 5 make a group 115 wide with the label starting at 50.
eng::Node* RouletteWheelPopup::fnIconAndLabel(eng::Sprite* icon, float iconWidth, eng::Label* label, float gap,
                                              float trailing) {
    eng::Node* group = eng::Node::create();
    if (icon != nullptr && iconWidth > 0.f) cs::scaleToWidth(icon, iconWidth);
    if (icon != nullptr && iconWidth <= 0.f) iconWidth = icon->getContentSize().width;
    const float iconHeight = icon != nullptr ? icon->getContentSize().height * icon->getScale() : 0.f;
    const eng::Size labelSize = label != nullptr ? label->getContentSize() : eng::Size();
    // The taller part sets the height, and both are centred on its half.
    const float height = std::max(iconHeight, labelSize.height);
    group->setContentSize(eng::Size(iconWidth + gap + labelSize.width + trailing, height));
    cs::place(icon, eng::Vec2(0.5f, 0.5f), eng::Vec2(iconWidth / 2.f, height / 2.f), group);
    cs::place(label, eng::Vec2(0.f, 0.5f), eng::Vec2(iconWidth + gap, height / 2.f), group);
    return group;
}

bool RouletteWheelPopup::fnWheelIdle() const {
    // The turn's sequence also holds the pause after the stop, so the wheel counts as idle only
    // once that pause is over.
    return m_pWheel != nullptr && m_pWheel->getNumberOfRunningActions() == 0;
}

void RouletteWheelPopup::fnAskOffer() {
    // Locked as during a spin: nothing may spin or close the popup before the offer arrives.
    m_offer.request();
    setStartBtnLock(true);
    // Request and lock are set before this call, so a delivery arriving during it would find both.
    // A false result takes both back.
    if (!GameADSMgr::getShareGameADSMgr()->fnWatchRewardADS(m_setup.kind, false)) {
        m_offer.clear();
        setStartBtnLock(false);
    }
}

void RouletteWheelPopup::fnCompleteWatchRewardADS() {
    // The request is spent here, so a second delivery, or one this popup did not ask for, ends
    // without touching the lock.
    if (!m_offer.deliver()) return;
    // The lock from fnAskOffer is still on, so a failed draw has to release it.
    if (!fnDrawReward()) {
        setStartBtnLock(false);
        return;
    }
    playEffect("sound/Button");
    fnSpin(true);
}

bool RouletteWheelPopup::fnDrawReward() {
    tagROULETTE_DATA* reward = GameData::getShareGameData()->fnRouletteRandonRewardInfo(m_setup.where);
    // On failure the previous reward and the overlay stay as they were.
    if (reward == nullptr) return false;
    m_pCurrentReward = reward;
    // The overlay still holds the last reward's picture, label and burst, hidden with it since;
    // without this they would show under the new ones.
    if (m_pOverlay != nullptr) m_pOverlay->removeAllChildren();
    // Runs before fnSpin credits the new reward, so the box shows the count without it.
    if (m_setup.refreshCoinsOnDraw) fnEventCoinUpdate();
    return true;
}

// Call after a successful fnDrawReward. Without a wheel or reward it returns before anything is
// credited or counted.
void RouletteWheelPopup::fnSpin(bool byOffer) {
    if (m_pWheel == nullptr || m_pCurrentReward == nullptr) return;
    const int32_t jitter = GameMath::getShareGameMath()->fnRandom(rl::kJitterMin, rl::kJitterMax);
    const rl::SpinPlan plan = rl::spinPlan(m_pWheel->getRotation(), m_pCurrentReward->index, jitter);
    // Starts the tick's memory at the present place, so the sector and light the wheel stands in
    // do not count as just entered: rotation 110 gives 2 and 4.
    m_nLastSector = plan.k;
    m_nLastLight = plan.q;
    // Brings the rotation back within one turn, so it does not grow from spin to spin and the
    // tick's unwrapped sector count starts from k.
    m_pWheel->setRotation(plan.startRotation);
    // The ease slows the wheel towards its stop; the reward show follows one second later.
    m_pWheel->runAction(eng::Sequence::create(eng::EaseSineOut::create(eng::RotateBy::create(plan.duration, plan.turn)),
                                              eng::DelayTime::create(rl::kStopToShowSeconds),
                                              eng::CallFunc::create([this] { CBRouletteRewardShow(); })));

    GameUserData* user = GameUserData::getShareGameUserData();
    GameBase* hub = GameBase::getShareGameBase();
    const int32_t value = m_pCurrentReward->rewardvalue;
    switch (rl::rewardKind(m_pCurrentReward->rewardtype)) {
        case rl::RewardKind::EventCoin:
            user->fnEventCoinUpdate(value, true);
            break;
        case rl::RewardKind::DecoExp: {
            user->fnDecoAdditionalEXP(value);
            const eng::Vec2 from = m_pWheel->getParent()->convertToWorldSpace(m_pWheel->getPosition());
            // The experience flight is ordered now with its whole delay, counted from the spin's
            // start, so CBRouletteRewardAction has no case for it. A turn of 4.87 s puts it at
            // about 8.67 s.
            hub->fnExpAction(from, GameUIMgr::getShareGameUIMgr()->fnExpUpdateActionPosition(),
                             rl::spinTimeline(plan).expFlight);
            break;
        }
        case rl::RewardKind::Coin:
            hub->setisCumulativeCoins(false);
            // Must precede fnCoinUpdate to keep the old total: with 1200 coins and a reward of 300
            // it stores 1200 while the count becomes 1500.
            hub->setBeforeCoin(user->getCoinCount());
            user->fnCoinUpdate(value, true);
            hub->setCoinActionCount(0);
            break;
        case rl::RewardKind::None:
            break;
    }
    playEffect("sound/roulette_rolling");
    // The lock also lets lightsStep run the lights; a spin by offer arrives here already locked.
    setStartBtnLock(true);
    m_fBlinkTimer = 0.f;
    fnHideSpinButtons();
    // Spins by offer count here too; the offer itself is marked used only now that its spin has
    // begun, not when it was asked for.
    user->fnDailyRouletteCountUp();
    if (byOffer) user->fnRouletteADSFreeUse();
}

void RouletteWheelPopup::fnHideSpinButtons() {
    if (m_pSpinBtn != nullptr) m_pSpinBtn->setVisible(false);
}

void RouletteWheelPopup::CBRouletteRewardShow() {
    if (m_pCurrentReward == nullptr) return;
    playEffect("sound/roulette_select");
    if (m_pOverlay == nullptr) {
        // Without the dark overlay there is nothing to show the reward on, but its step must still come: it
        // unlocks the wheel and sends the reward on its way.
        if (m_pWheel != nullptr)
            m_pWheel->runAction(eng::Sequence::create(eng::DelayTime::create(kOverlayFadeSeconds + kRewardShowSeconds),
                                                      eng::CallFunc::create([this] { CBRouletteRewardAction(); })));
        return;
    }
    // Ends a sequence left from an earlier show, which could otherwise hide the overlay in the
    // middle of this one.
    m_pOverlay->stopAllActions();
    m_pOverlay->setOpacity(0);
    // The fade of 0.3 s and the hold of 2 s together equal kShowToStepSeconds, from which
    // spinTimeline reckons the experience flight; change them together. The reward step runs
    // before the overlay hides.
    m_pOverlay->runAction(eng::Sequence::create(eng::Show::create(),
                                                eng::FadeTo::create(kOverlayFadeSeconds, kOverlayOpacity),
                                                eng::DelayTime::create(kRewardShowSeconds),
                                                eng::CallFunc::create([this] { CBRouletteRewardAction(); }),
                                                eng::Hide::create()));
    const eng::Size size = m_pOverlay->getContentSize();
    const eng::Vec2 middle(size.width / 2.f, size.height / 2.f);
    if (eng::ParticleSystem* burst = eng::ParticleSystem::create("img/Particles/roulette_reward_effect.plist"))
        cs::place(burst, eng::Vec2(0.5f, 0.5f), middle, m_pOverlay);

    // The reward display is drawn at design size on the half-size overlay.
    eng::Node* group = eng::Node::create();
    eng::Sprite* picture = cs::shopImage(m_pCurrentReward->reward_img);
    eng::Label* label = cs::shopLabel(rl::rewardShowLabel(m_pCurrentReward->rewardvalue), kRewardLabelSize);
    float pictureWidth = 0.f;
    float height = 0.f;
    if (picture != nullptr) {
        cs::scaleToWidth(picture, kRewardPictureWidth);
        // Stays 0 without a picture, so the label then starts right after the gap, at 20.
        pictureWidth = kRewardPictureWidth;
        height = picture->getContentSize().height * picture->getScale();
    }
    const eng::Size labelSize = label != nullptr ? label->getContentSize() : eng::Size();
    if (labelSize.height > height) height = labelSize.height;
    // With the picture at 100, the gap at 20 and a label 90 wide, the group is 210 wide.
    group->setContentSize(eng::Size(pictureWidth + kRewardGap + labelSize.width, height));
    cs::place(picture, eng::Vec2(0.5f, 0.5f), eng::Vec2(pictureWidth / 2.f, height / 2.f), group);
    if (label != nullptr) {
        outline(label);
        cs::place(label, eng::Vec2(0.f, 0.5f), eng::Vec2(pictureWidth + kRewardGap, height / 2.f), group);
    }
    for (eng::Node* part : {static_cast<eng::Node*>(picture), static_cast<eng::Node*>(label)}) {
        if (part == nullptr) continue;
        part->setOpacity(0);
        // The parts fade in from the start while the group waits 0.2 s at scale 0, so they are a
        // third of the way in when it begins to grow.
        part->runAction(eng::FadeIn::create(0.6f));
    }
    cs::place(group, eng::Vec2(0.5f, 0.5f), middle, m_pOverlay);
    group->setScale(0.f);
    // Ends at 0.5, which the overlay's scale of 2 brings back to design size, 0.8 s after the show
    // begins.
    group->runAction(
        eng::Sequence::create(eng::DelayTime::create(0.2f), eng::ScaleTo::create(0.6f, 1.f / kPlateScale)));

    if (m_pGlow != nullptr) {
        // The endless turn below would otherwise still run from an earlier show and add to the new
        // one.
        m_pGlow->stopAllActions();
        m_pGlow->setRotation(0.f);
        m_pGlow->setScale(0.f);
        m_pGlow->setVisible(true);
        m_pGlow->runAction(eng::ScaleTo::create(0.5f, 1.5f));
        // 15 degrees each half second is a full turn in 12 s; it has no end of its own and is
        // stopped in CBRouletteRewardAction.
        m_pGlow->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.5f, 15.f)));
    }
}

// The end of the chain: the hook before the step, the glow put away, the flight for event coins or
// coins, then fnAfterRewardStep with the kind. The flights run on after this returns.
void RouletteWheelPopup::CBRouletteRewardAction() {
    fnBeforeRewardStep();
    if (m_pGlow != nullptr) {
        m_pGlow->stopAllActions();
        m_pGlow->setRotation(0.f);
        m_pGlow->setScale(0.f);
        m_pGlow->setVisible(false);
    }
    const rl::RewardKind kind =
        m_pCurrentReward != nullptr ? rl::rewardKind(m_pCurrentReward->rewardtype) : rl::RewardKind::None;
    if (kind == rl::RewardKind::EventCoin) fnFlyEventCoins();
    // getPosition is in the parent's space, so the parent converts it to the world position the
    // flight starts from.
    if (kind == rl::RewardKind::Coin && m_pWheel != nullptr)
        GameBase::getShareGameBase()->fnCoinAction(m_pWheel->getParent()->convertToWorldSpace(m_pWheel->getPosition()),
                                                   GameUIMgr::getShareGameUIMgr()->fnCoinUpdateActionPosition(),
                                                   false);
    fnAfterRewardStep(kind);
}

void RouletteWheelPopup::fnFlyEventCoins() {
    eng::Node* frame = getPopupBG();
    if (frame == nullptr || m_pWheel == nullptr || m_pCurrentReward == nullptr) return;
    eng::Sprite* copy = cs::shopImage(m_pCurrentReward->reward_img);
    // With no picture to fly, the count and the follow-up come at once, so here
    // fnAfterEventCoinFlight runs before fnAfterRewardStep instead of after it.
    if (copy == nullptr) {
        fnEventCoinUpdate();
        fnAfterEventCoinFlight();
        return;
    }
    // The wheel and the box's coin have different parents, so both points go through world space
    // into the frame, where the copy lives.
    const eng::Vec2 from =
        frame->convertToNodeSpace(m_pWheel->getParent()->convertToWorldSpace(m_pWheel->getPosition()));
    // Without the box the copy stays on the wheel, but its sequence still runs and brings the
    // follow-up.
    const eng::Vec2 to = m_pEventCoin != nullptr
                             ? frame->convertToNodeSpace(
                                   m_pEventCoin->getParent()->convertToWorldSpace(m_pEventCoin->getPosition()))
                             : from;
    const eng::Vec2 d = to - from;
    cs::place(copy, eng::Vec2(0.5f, 0.5f), from, frame, kFlightZ);
    copy->setScale(kFlightScale);
    // BezierBy moves relative to the start, so these are offsets: for d = (200, 100) they are
    // (140, 20), (120, 80) and (200, 100).
    eng::BezierConfig path{eng::Vec2(0.7f * d.x, 0.2f * d.y), eng::Vec2(0.6f * d.x, 0.8f * d.y), d};
    // The count changes only when the coin lands after 1.5 s, then the setup's wait passes before
    // the follow-up. The copy carries this sequence, so its removal comes last.
    copy->runAction(eng::Sequence::create(
        eng::EaseSineOut::create(eng::BezierBy::create(rl::kEventCoinFlightSeconds, path)), eng::Hide::create(),
        eng::CallFunc::create([this] { fnEventCoinUpdate(); }), eng::DelayTime::create(m_setup.afterFlightWait),
        eng::CallFunc::create([this] { fnAfterEventCoinFlight(); }),
        eng::CallFunc::create([copy] { GameCommonActionMgr::getShareGameCommonActionMgr()->fnDestroyImg(copy); })));
}

void RouletteWheelPopup::fnToggleLights() {
    for (int i = 0; i < rl::kLightCount; ++i) {
        // Flipping both colours keeps them opposite, as fnBuildWheel set them.
        if (m_pYellow[i] != nullptr) m_pYellow[i]->setVisible(!m_pYellow[i]->isVisible());
        if (m_pBlue[i] != nullptr) m_pBlue[i]->setVisible(!m_pBlue[i]->isVisible());
    }
}

void RouletteWheelPopup::fnTick(float dt) {
    if (m_pWheel == nullptr) return;
    // The second of pause after the stop counts as turning, so the lights rest through it and the
    // half-second blinking starts with the reward show.
    const bool turning = m_pWheel->getNumberOfRunningActions() > 0;
    const bool swinging = m_pPointer != nullptr && m_pPointer->getNumberOfRunningActions() > 0;
    const rl::PointerStep pointer = rl::pointerStep(m_pWheel->getRotation(), m_nLastSector, turning, swinging);
    // Stored even without a swing, since pointerStep compares the next frame with it.
    m_nLastSector = pointer.lastSector;
    if (pointer.swing && m_pPointer != nullptr) {
        // 55 degrees out and back in 0.18 s; the two halves cancel, so the pointer ends where it
        // rested.
        m_pPointer->runAction(eng::Sequence::create(
            eng::EaseSineOut::create(eng::RotateBy::create(rl::kPointerHalfSwingSeconds, rl::kPointerSwingDegrees)),
            eng::EaseSineIn::create(eng::RotateBy::create(rl::kPointerHalfSwingSeconds, -rl::kPointerSwingDegrees))));
        playEffect("sound/roulette_hitch");
    }
    const rl::LightsStep lights =
        rl::lightsStep(m_pWheel->getRotation(), m_nLastLight, m_fBlinkTimer, dt, turning, getStartBtnLock());
    m_nLastLight = lights.lastStep;
    m_fBlinkTimer = lights.blinkTimer;
    if (lights.toggle) fnToggleLights();
}
