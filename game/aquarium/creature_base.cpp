// CreatureBase: the info panel, the name label and the arrival bubble's burst.
#include "aquarium/creature_base.h"

#include <algorithm>

#include "core/game_button_mgr.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"

namespace {

// Gives a creature node its selection panel, its name label and its arrival burst. fnUICreate
// builds panel, buttons and label hidden; fnUIVIsible shows the panel at once or, on a turned
// creature, through a timed action, and fnUIPosition places it. Panel and label are children of a
// node that is scaled and may be rotated, so they get the inverse scale and the opposite rotation
// to look upright and constant in size. A panel or label that can't be created stays null and the
// steps that need it are skipped.
constexpr float kTurnUprightTime = 0.3f;  // seconds
constexpr float kBurstTime = 0.2f;        // seconds
constexpr float kNameSize = 26.f;
constexpr float kNameGap = 10.f;  // screen units under the creature
constexpr float kInfoBtnX = 50.f;
constexpr float kInvenBtnX = 113.f;

// The x is in the panel's own coordinates and the panel must not be null. One picture serves as
// both the normal and the pressed look.
eng::ui::Button* panelButton(eng::Sprite* panel, const std::string& picture, float x) {
    eng::ui::Button* button = GameButtonMgr::getShareGameButtonMgr()->fnCreateBtn(
        picture, picture, "", GameButtonMgr::TextureResType::LOCAL, false, false);
    if (button == nullptr) return nullptr;
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition({x, panel->getContentSize().height * 0.5f});
    // A global order isn't inherited from the parent, so the button needs the panel's value of 2
    // itself to stay level with it.
    button->setGlobalZOrder(2.f);
    panel->addChild(button);
    return button;
}

}  // namespace

CreatureBase::CreatureBase() {
    init();
    setScale(GameMath::getShareGameMath()->fnScreenViewSizeScale());
}

// The buttons are children of the panel and leave with it, so their pointers are only cleared.
CreatureBase::~CreatureBase() {
    if (m_pInfoUI != nullptr) m_pInfoUI->removeFromParentAndCleanup(true);
    if (m_pNameLabel != nullptr) m_pNameLabel->removeFromParentAndCleanup(true);
    m_pInfoUI = nullptr;
    m_pInfoBtn = nullptr;
    m_pInvenBtn = nullptr;
    m_pNameLabel = nullptr;
}

// Call it once per creature: the panel pointer is simply overwritten, whereas the label is
// replaced by fnUICreatureNameChange.
void CreatureBase::fnUICreate(const std::string& invenPicture, const std::string& name) {
    m_pInfoUI = GameImageMgr::getShareGameImageMgr()->fnCreateImg("popup/creature_info/creature_info_bg.png", false,
                                                                  false, false, false);
    if (m_pInfoUI != nullptr) {
        m_pInfoUI->setAnchorPoint({0.5f, 0.5f});
        m_pInfoUI->setPosition({0.f, 0.f});
        m_pInfoUI->setGlobalZOrder(2.f);
        addChild(m_pInfoUI);
        m_pInfoBtn = panelButton(m_pInfoUI, "popup/creature_info/info.png", kInfoBtnX);
        m_pInvenBtn = panelButton(m_pInfoUI, invenPicture, kInvenBtnX);
        m_pInfoUI->setVisible(false);
    }
    fnUICreatureNameChange(name);
    if (m_pNameLabel != nullptr) m_pNameLabel->setGlobalZOrder(1.f);
}

void CreatureBase::fnUIVIsible(bool show) {
    if (show) GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Select", 0);
    if (m_pInfoUI != nullptr) {
        // Each call starts from no pending show; only the turned case below raises the flag, which
        // then stays up until the next call.
        m_bShowPending = false;
        if (show) {
            // Stops the creature's own actions so that it holds still while selected and nothing
            // competes with the turn below. Actions on the panel are separate and go on.
            stopAllActions();
            if (getRotation() == 0.f) {
                m_pInfoUI->setVisible(true);
                fnUIPosition();
            } else {
                runAction(eng::RotateTo::create(kTurnUprightTime, 0.f));
                m_pInfoUI->setVisible(false);
                // The wait runs on the hidden panel and equals the turning time, so the panel is
                // placed when the creature has come upright rather than halfway through the turn.
                m_pInfoUI->runAction(eng::Sequence::create(
                    eng::DelayTime::create(kTurnUprightTime),
                    eng::Spawn::create(eng::Show::create(), eng::CallFunc::create([this] { fnUIPosition(); }))));
                m_bShowPending = true;
            }
            // Cancels the creature's scale: at 0.5 the panel gets 2, which makes 1 on the screen.
            m_pInfoUI->setScale(1.f / getScale());
            setLocalZOrder(kSelectedZOrder);
        } else {
            // Without this, hiding within the 0.3 seconds of a turn would let the waiting action
            // bring the panel back.
            m_pInfoUI->stopAllActions();
            m_pInfoUI->setVisible(false);
            setLocalZOrder(0);
        }
    }
    if (m_pNameLabel != nullptr) {
        if (eng::Node* parent = m_pNameLabel->getParent()) m_pNameLabel->setScale(1.f / parent->getScale());
        if (!show) m_pNameLabel->setVisible(false);
    }
}

void CreatureBase::fnUIPosition() {
    if (m_pInfoUI == nullptr) return;
    const eng::Vec2 world = GameUIMgr::getShareGameUIMgr()->fnCreatureChoiseUIPostion();
    // The conversion uses the creature's position, scale and rotation of this moment, so the panel
    // keeps its screen point only if this is called again after the creature moves.
    m_pInfoUI->setPosition(convertToNodeSpace(world));
    m_pInfoUI->setRotation(-getRotation());
    if (m_pNameLabel != nullptr) {
        m_pNameLabel->setRotation(-getRotation());
        // Only a fish has its label placed here; a decoration keeps the place its subclass chose.
        if (m_nCreatureKind == kCreatureKindFish) m_pNameLabel->setPosition(fnNameLabelPosition());
    }
}

eng::Vec2 CreatureBase::fnNameLabelPosition() const {
    // The gap is divided by the scale because the result is in the creature's units. With a label
    // 30 high and a scale of 0.5, y is -(30 + 20) = -50. The label must exist.
    return {getContentSize().width * 0.5f, -(m_pNameLabel->getContentSize().height + kNameGap / getScale())};
}

void CreatureBase::fnUICreatureNameChange(const std::string& name) {
    // The old label goes first, so a pointer taken earlier from getNameLabel no longer holds after
    // a name change.
    if (m_pNameLabel != nullptr) m_pNameLabel->removeFromParentAndCleanup(true);
    m_pNameLabel = GameLabelMgr::getShareGameLabelMgr()->fnLabelCreate(
        name, "", kNameSize, eng::Size(0.f, 0.f), eng::TextHAlignment::Center, eng::TextVAlignment::Center, false);
    if (m_pNameLabel == nullptr) return;
    m_pNameLabel->setAnchorPoint({0.5f, 0.5f});
    m_pNameLabel->setPosition(fnNameLabelPosition());
    m_pNameLabel->setTextColor(eng::Color4B(255, 255, 255, 255));
    GameLabelMgr::getShareGameLabelMgr()->fnCreateOutLine(m_pNameLabel, eng::Color4B(0, 0, 0, 85), 0,
                                                          eng::Color4B(0, 0, 0, 85), eng::Size(2.f, -2.f));
    m_pNameLabel->setVisible(false);
    addChild(m_pNameLabel);
}

float CreatureBase::fnBubbleCreate(float delay) {
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::Sprite* bubble = images->fnCreateImg("aquarium/fish/bubble_ani_1.png", false, false, false, false);
    if (bubble == nullptr) return 0.f;
    bubble->setAnchorPoint({0.5f, 0.5f});
    const eng::Size own = getContentSize();
    const eng::Size picture = bubble->getContentSize();
    bubble->setPosition({own.width * 0.5f, own.height * 0.5f});
    // The larger ratio makes the bubble enclose the creature, with a fifth to spare: a 200 by 100
    // creature and a 100 by 100 picture give 1.2 * 2 = 2.4. An empty picture would divide by zero
    // and keeps scale 1.
    if (picture.width > 0.f && picture.height > 0.f)
        bubble->setScale(1.2f * std::max(own.width / picture.width, own.height / picture.height));
    addChild(bubble);

    eng::Sprite* burst = images->fnCreateImg("aquarium/fish/bubble_ani_2.png", false, false, false, false);
    if (burst == nullptr) return 0.f;
    burst->setAnchorPoint({0.5f, 0.5f});
    // The burst is the bubble's child, so this is the bubble's centre in unscaled units and the
    // bubble's scale applies to the burst as well.
    burst->setPosition({picture.width * 0.5f, picture.height * 0.5f});
    burst->setRotation(float(GameMath::getShareGameMath()->fnRandom(0, 359)));
    burst->setVisible(false);
    bubble->addChild(burst);

    GameCommonActionMgr* effects = GameCommonActionMgr::getShareGameCommonActionMgr();
    const float t = delay + kBurstTime;
    // The bubble turns transparent at t but has to stay for another 0.2 seconds, because removing
    // it would take the burst along. With a delay of 1 second, t is 1.2 and the returned duration
    // 1.4.
    eng::Sequence* vanish =
        eng::Sequence::create(eng::DelayTime::create(t), eng::FadeOut::create(0.f), eng::DelayTime::create(kBurstTime),
                              eng::CallFuncN::create([effects](eng::Node* n) { effects->fnDestroyImg(n); }));
    const float duration = vanish->getDuration();
    bubble->runAction(vanish);
    burst->runAction(eng::Sequence::create(
        eng::DelayTime::create(t), eng::CallFunc::create([this] { fnBubbleSound(); }), eng::Show::create(),
        eng::Spawn::create(eng::ScaleTo::create(kBurstTime, 3.f), eng::FadeOut::create(kBurstTime)),
        eng::CallFuncN::create([effects](eng::Node* n) { effects->fnDestroyImg(n); })));
    return duration;
}

void CreatureBase::fnBubbleSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/titlepopout", 0); }
