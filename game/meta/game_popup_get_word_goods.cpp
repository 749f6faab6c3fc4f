// GamePopupGetWordGoods: building the present box, the reveal, the bob and the letter's flight.
#include "meta/game_popup_get_word_goods.h"

#include <optional>
#include <utility>

#include "base/aquarium_enums.h"
#include "base/game_enums.h"
#include "base/game_math.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "meta/event_notice_nodes.h"
#include "meta/event_notice_rules.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"
#include "skeleton/skeleton_animation.h"

namespace en = lumareef::event_notice;

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Reveals a won letter from a treasure chest and sends it off when the player leaves. fnInit
// builds the scene with hidden buttons, fnShow sets the letter and starts a delay, and
// fnActionStart then opens the chest, lets the bubble rise and times the buttons. fnTick bobs the
// bubble once its rise is over. Either button starts the flight first and closes the popup when it
// has ended; m_bCloseWordAction marks that phase and stops the bobbing.
constexpr ePOPUP_NUMBER kSelf = ePOPUP_NUMBER_GET_WORD_GOODS;
constexpr int kCloseText = 31;
constexpr int kShopText = 589;
constexpr int kBubbleZOrder = 10;
constexpr int kBubbleCount = 15;
constexpr float kBubbleRise = 50.f;
constexpr float kColumnHeight = 1000.f;
constexpr float kChestScale = 1.5f;
constexpr float kLetterHeightShare = 0.6f;
constexpr float kTagScale = 0.85f;
const eng::Size kButtonSize{252.f, 108.f};

GameImageMgr* images() { return GameImageMgr::getShareGameImageMgr(); }
GameMath* math() { return GameMath::getShareGameMath(); }

// A button of the sheet frame "slot_bg.png" in all three states, each tinted. Without the frame the button has
// no picture but still takes its caption and taps: the player must always be able to leave the box.
eng::ui::Button* slotButton(eng::Color3B tint) {
    GameButtonMgr* buttons = GameButtonMgr::getShareGameButtonMgr();
    eng::ui::Button* button = buttons->fnCreateBtn("slot_bg.png", "slot_bg.png", "slot_bg.png",
                                                   eng::ui::Widget::TextureResType::PLIST, true, false);
    if (button == nullptr) {
        eng::log("### GamePopupGetWordGoods: no slot_bg.png, buttons without a picture ###");
        button = buttons->fnCreateBtn("", "", "", eng::ui::Widget::TextureResType::PLIST, true, false);
    }
    if (button == nullptr) return nullptr;
    // Each state has its own renderer, so each is tinted; otherwise the colour would change during
    // a press. A button without a picture may lack some of them.
    for (eng::Node* state : {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
        if (state != nullptr) state->setColor(tint);
    return button;
}

// The delay belongs to the node that runs it. Here that is the popup, so a callback holding its
// pointer does not outlast it.
eng::FiniteTimeAction* callLater(float seconds, std::function<void()> then) {
    return eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(then)));
}

}  // namespace

GamePopupGetWordGoods::GamePopupGetWordGoods() { fnCreateCurtain(); }

// Turns a point of the design layout into a place in this popup, so the fixed numbers below hold
// on any screen size.
eng::Vec2 GamePopupGetWordGoods::fnDesign(float x, float y) const {
    return math()->fnDisPlaySizeToPos(getContentSize(), eng::Vec2(x, y));
}

// Every picture is optional: a missing one leaves its member null, and the later steps check for
// that. Call it once, before fnShow.
void GamePopupGetWordGoods::fnInit() {
    const float s = math()->fnScreenViewSizeScale();
    GameLabelMgr* labels = GameLabelMgr::getShareGameLabelMgr();
    struct ButtonRow {
        // A reference to the popup's own button member, so the loop can store each new button
        // where the base class and the other methods look for it.
        eng::ui::Button*& slot;
        float x;
        int text;
        eng::Color3B tint;
        void (GamePopupGetWordGoods::*tap)(eng::Ref*, TouchEventType);
    };
    const ButtonRow rows[] = {
        {m_pRightHalfBtn, 520.f, kCloseText, eng::Color3B(126, 191, 255), &GamePopupGetWordGoods::CBCloseBtn},
        {m_pLeftHalfBtn, 200.f, kShopText, eng::Color3B(95, 189, 237), &GamePopupGetWordGoods::CBGoShopBtn},
    };
    for (const ButtonRow& row : rows) {
        eng::ui::Button* button = slotButton(row.tint);
        if (button == nullptr) continue;
        button->setContentSize(kButtonSize);
        button->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        button->setPosition(fnDesign(row.x, 231.f));
        button->setScale(s);
        // Copied out of the table because the table is gone by the time of a tap; the listener
        // must not refer to the row.
        const auto tap = row.tap;
        button->addTouchEventListener([this, tap](eng::Ref* sender, TouchEventType event) { (this->*tap)(sender, event); });
        labels->fnFontName(button, lumareef::popupText(row.text), 38, eng::Color3B::white());
        // Hidden until fnButtonsShow, so the player cannot leave before the reveal.
        button->setVisible(false);
        addChild(button);
        row.slot = button;
    }

    // The chest and the bubble column are children of this base. Without it neither is made, and
    // fnActionStart takes its short way to the buttons.
    if ((m_pChestBase = images()->fnCreateImgAtCash("event_box_00.png", false)) != nullptr) {
        m_pChestBase->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        m_pChestBase->setPosition(fnDesign(360.f, 377.f));
        m_pChestBase->setScale(s);
        addChild(m_pChestBase);
        const eng::Size base = m_pChestBase->getContentSize();
        m_pChest = images()->fnCreateSpine("aquarium/treasurebox/newyearchest.json",
                                           "aquarium/treasurebox/newyearchest.atlas", 1.f);
        if (m_pChest != nullptr) {
            m_pChest->setAnimation(0, "normal", true);
            m_pChest->setPosition(eng::Vec2(base.width * 0.5f, base.height * 0.4f));
            // Comes on top of the base's own scale, so the chest is drawn at 1.5 times s.
            m_pChest->setScale(kChestScale);
            m_pChestBase->addChild(m_pChest);
        }
        m_pBubbleColumn = eng::Node::create();
        m_pBubbleColumn->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        m_pBubbleColumn->setContentSize(eng::Size(base.width, kColumnHeight));
        m_pBubbleColumn->setPosition(eng::Vec2(base.width * 0.5f, base.height * 0.4f));
        // The negative order puts the rising bubbles behind the base and the chest.
        m_pChestBase->addChild(m_pBubbleColumn, -1);
        for (int i = 0; i < kBubbleCount; ++i) {
            eng::Sprite* bubble = images()->fnCreateImg("aquarium/theme/bubble.png", false, false, false, false);
            // All of them use the same picture, so one failure means the rest would fail too.
            if (bubble == nullptr) break;
            m_pBubbleColumn->addChild(bubble);
            GameCommonActionMgr::getShareGameCommonActionMgr()->fnCreateRepeatBubbleAction(bubble);
        }
    }

    if ((m_pBubble = images()->fnCreateImgAtCash("event_box_01.png", false)) != nullptr) {
        m_pBubble->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        // Starts 50 above the foot of the chest, at a design height of 427; fnActionStart puts it
        // back here before the rise.
        m_pBubble->setPosition(fnDesign(360.f, 377.f + kBubbleRise));
        // At scale zero the bubble is invisible together with its children, so the letter and the
        // tag appear as it grows.
        m_pBubble->setScale(0.f);
        // A child of the popup, not of the chest, so that its flight can be measured against the
        // buttons. The high order keeps it in front of them.
        addChild(m_pBubble, kBubbleZOrder);
        const eng::Size bubble = m_pBubble->getContentSize();
        if ((m_pBurst = images()->fnCreateImg("aquarium/fish/bubble_ani_2.png", false, false, false, false)) !=
            nullptr) {
            m_pBurst->setPosition(eng::Vec2(bubble.width * 0.5f, bubble.height * 0.5f));
            // The burst stays hidden until the end of the flight shows it for a moment.
            m_pBurst->setVisible(false);
            m_pBubble->addChild(m_pBurst);
        }
        GameData* data = GameData::getShareGameData();
        if (data->fnEventMultipleCheck(eEVENT_TYPE_WORD_GOODS))
            en::addMultiplierTag(m_pBubble, data->fnEventMultipleValue(eEVENT_TYPE_WORD_GOODS), kTagScale);
    }

    // Walks over the addresses of the two members, so that each new light is stored in the popup
    // itself; a failed one stays null and is skipped.
    for (eng::Sprite** light : {&m_pLight1, &m_pLight2}) {
        const char* name =
            light == &m_pLight1 ? "effect/open_treasurebox_light1.png" : "effect/open_treasurebox_light2.png";
        if ((*light = images()->fnCreateImg(name, false, false, false, false)) == nullptr) continue;
        (*light)->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        (*light)->setPosition(fnDesign(360.f, 1280.f));
        addChild(*light);
    }

    if (m_pCurtain != nullptr) {
        m_pCurtain->setColor(eng::Color3B(0, 0, 0));
        // 242 of 255 is about 95 percent, so the scene behind is almost black.
        m_pCurtain->setOpacity(242);
    }
}

// Needs the bubble from fnInit to put the letter in. The label is made once; without a bubble no
// label is made, but the reveal is still scheduled so that the buttons come.
void GamePopupGetWordGoods::fnShow(std::string word, eng::Color4B colour) {
    m_strWord = std::move(word);
    if (m_pBubble != nullptr && m_pWordLB == nullptr) {
        m_pWordLB = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreateTTF(
            m_strWord, "", 80.f, eng::Size(), eng::TextHAlignment::Center, eng::TextVAlignment::Center);
        if (m_pWordLB != nullptr) {
            const eng::Size bubble = m_pBubble->getContentSize();
            m_pWordLB->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            m_pWordLB->setPosition(eng::Vec2(bubble.width * 0.5f, bubble.height * 0.5f));
            m_pWordLB->setTextColor(colour);
            const float height = m_pWordLB->getContentSize().height;
            // Fits the letter to 60 percent of the bubble's height: a bubble of 200 and a label of
            // 80 give 200 * 0.6 / 80 = 1.5. A label of no height keeps its scale, which avoids a
            // division by zero.
            if (height > 0.f) m_pWordLB->setScale(bubble.height * kLetterHeightShare / height);
            m_pBubble->addChild(m_pWordLB);
        }
    }
    runAction(callLater(en::kRevealDelay, [this] { fnActionStart(); }));
}

void GamePopupGetWordGoods::fnActionStart() {
    if (m_pChest == nullptr || m_pBubble == nullptr) {
        // Nothing to reveal; the buttons still come, or the box could never be left.
        eng::log("### GamePopupGetWordGoods: no chest or bubble, buttons at once ###");
        fnButtonsShow();
        return;
    }
    // Stays zero when the opening animation is missing, so the reveal goes on without waiting for
    // it.
    float open = 0.f;
    if (m_pChest->setAnimation(0, "open", false) != nullptr) {
        // Queued behind the opening, so the chest stays in its end state instead of going back to
        // "normal".
        m_pChest->addAnimation(0, "end", true);
        open = m_pChest->findAnimation("open").value_or(0.f);
    }
    // Set before the bubble moves: fnTick takes a zero position to mean that the reveal has not
    // begun.
    m_RestPosition = fnDesign(360.f, 890.f);
    m_pBubble->setPosition(fnDesign(360.f, 377.f + kBubbleRise));
    m_pBubble->setScale(0.f);
    // Waits in step with the chest's opening, then grows and rises at the same time, ending
    // exactly at the resting place.
    m_pBubble->runAction(eng::Sequence::create(
        eng::DelayTime::create(en::growthDelay(open)),
        eng::Spawn::create(eng::ScaleTo::create(en::kGrowSeconds, 1.f),
                           eng::MoveTo::create(en::kGrowSeconds, m_RestPosition))));
    // Run on the popup and not on the bubble, so the buttons still come if the bubble's actions
    // are stopped.
    runAction(callLater(en::buttonsDelay(open), [this] { fnButtonsShow(); }));
}

void GamePopupGetWordGoods::fnButtonsShow() {
    for (eng::ui::Button* button : {m_pLeftHalfBtn, m_pRightHalfBtn})
        if (button != nullptr) button->setVisible(true);
}

void GamePopupGetWordGoods::fnTick(float /*dt*/) {
    // A running action owns the bubble's position. Bobbing waits until the rise has finished and
    // does not resume once leaving has begun.
    if (m_bCloseWordAction || m_pBubble == nullptr || m_pBubble->getNumberOfRunningActions() > 0) return;
    // Until the reveal has set it there is no place to rest at.
    if (m_RestPosition == eng::Vec2()) return;
    // The offset is added to the fixed resting place and not to the current position, so the
    // bubble cannot drift over time.
    m_pBubble->setPosition(m_RestPosition + eng::Vec2(0.f, en::bobOffset(m_nBobAngle)));
    m_nBobAngle = en::nextBobAngle(m_nBobAngle);
}

void GamePopupGetWordGoods::CBCloseBtn(eng::Ref* sender, TouchEventType event) {
    // Once the flight has begun, a further press on this button is ignored, so the close is not
    // scheduled again.
    if (!en::guardedPress(sender, event, kSelf, lumareef::PopupGate::TutorialAndLevelUpLock) || m_bCloseWordAction)
        return;
    fnLeave(&GamePopupGetWordGoods::fnActionFinishAndClose);
}

void GamePopupGetWordGoods::CBGoShopBtn(eng::Ref* sender, TouchEventType event) {
    if (!en::guardedPress(sender, event, kSelf, lumareef::PopupGate::TutorialAndLevelUpLock)) return;
    fnLeave(&GamePopupGetWordGoods::fnActionFinishAndGoCreatureShop);
}

// Plays the flight and calls the given method when it is over. Without a bubble the wait is zero,
// and the popup is left almost at once.
void GamePopupGetWordGoods::fnLeave(void (GamePopupGetWordGoods::*then)()) {
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    const float wait = fnBubbleCrashAction();
    runAction(callLater(wait, [this, then] { (this->*then)(); }));
}

// Starts the flight and returns how long the caller must wait before leaving.
float GamePopupGetWordGoods::fnBubbleCrashAction() {
    if (m_pBubble == nullptr) return 0.f;
    // Set first, so that fnTick does not pull the bubble back to its resting place during the
    // flight.
    m_bCloseWordAction = true;
    // The bubble flies to the shop button, whichever button was pressed. Both are children of the
    // popup, so their positions can be subtracted; without the button the bubble ends where it
    // began.
    const eng::Vec2 shop = m_pLeftHalfBtn != nullptr ? m_pLeftHalfBtn->getPosition() : m_pBubble->getPosition();
    const eng::Vec2 d = shop - m_pBubble->getPosition();
    GameMath* random = math();
    // Each number is drawn in a statement of its own, which fixes the order of the draws. They
    // vary the curve from one flight to the next.
    const int a = random->fnRandom(0, 13);
    const int b = random->fnRandom(1, 4);
    const int c = random->fnRandom(0, 11);
    const int e = random->fnRandom(6, 9);
    const en::FlightControls controls = en::flightControls({d.x, d.y}, a, b, c, e);
    eng::BezierConfig path;
    path.controlPoint1 = eng::Vec2(controls.first.x, controls.first.y);
    path.controlPoint2 = eng::Vec2(controls.second.x, controls.second.y);
    // BezierBy takes points relative to the start, so the end is the distance and not the button's
    // place: from (360, 890) to (200, 231) it is (-160, -659).
    path.endPosition = d;
    // Ends a rise that may still be running, or two movements would set the position at once.
    m_pBubble->stopAllActions();
    m_pBubble->runAction(eng::EaseSineOut::create(eng::BezierBy::create(en::kFlightSeconds, path)));
    // Only the bubble's own picture goes; hiding the node would take the flying letter and the burst with it.
    m_pBubble->setOpacity(0);
    // Runs beside the flight with the same delay, so the burst appears on arrival and is hidden
    // again after its short time.
    if (m_pBurst != nullptr)
        m_pBurst->runAction(eng::Sequence::create(eng::DelayTime::create(en::kFlightSeconds), eng::Show::create(),
                                                  eng::DelayTime::create(en::kBurstSeconds), eng::Hide::create()));
    // The letter fades from the moment of arrival, since it must stay visible while it flies.
    if (m_pWordLB != nullptr)
        m_pWordLB->runAction(eng::Sequence::create(eng::DelayTime::create(en::kFlightSeconds),
                                                   eng::FadeOut::create(en::kLabelFadeSeconds)));
    return en::leaveDelay();
}

void GamePopupGetWordGoods::fnActionFinishAndClose() { GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kSelf); }

void GamePopupGetWordGoods::fnActionFinishAndGoCreatureShop() {
    // Closing may drop the last other reference to the popup, and this method still has steps to
    // run.
    const eng::RefPtr<GamePopupBase> keepAlive(this);
    GamePopupMgr::getShareGamePopupMgr()->fnClosePopup(kSelf);
    // The change of screen is asked of the hub after the close, so the box is no longer open when
    // the aquarium comes up.
    GameBase* hub = GameBase::getShareGameBase();
    hub->fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_STATE);
    // Set after the change has been requested; it marks on the hub that the shop is to be opened
    // from this letter box.
    hub->setCreatureShopWordTapOpen(true);
}
