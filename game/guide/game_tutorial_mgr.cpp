// GameTutorialMgr: the tutorial's steps by their rows, its waits, its gate and its end.
#include "guide/game_tutorial_mgr.h"

#include <algorithm>

#include "aquarium/fish/fish_base.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "data/user_setting_keys.h"
#include "data/user_settings.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "guide/tutorial_gate_rules.h"
#include "guide/tutorial_step_rules.h"
#include "popup/game_popup_mgr.h"

using lumareef::TutorialStepRow;

namespace {

// The end callback of a step animation runs on the layer under this tag, so that the next step can replace it.
constexpr int kActionEndTag = 0x7070;
constexpr float kRevealSeconds = 0.5f;  // after the skip popup has gone
constexpr float kFreeArrowGlobalZ = 2.f;
constexpr float kFreeArrowJump = 70.f;  // design units
constexpr eng::Vec2 kFishTappedEarlyAt{864.f, 448.f};  // design: off screen to the right
constexpr eng::Vec2 kShopEnterEndsAt{-144.f, 192.f};   // design: off screen to the left

eng::Vec2 design(lumareef::TutorialPoint p) { return {p.x, p.y}; }

// The free-standing arrow's bounce; its squash is scaled by the arrow's own scale when it starts late.
void startFreeArrow(eng::Sprite* arrow, float scaleX, float scaleY) {
    // The jump has no offset, so the arrow lands where it started: 0.8 s up 70 units and back,
    // then 0.2 s of squash and 0.1 s of settling, 1.1 s a round.
    eng::FiniteTimeAction* jump = eng::JumpBy::create(0.8f, eng::Vec2(), kFreeArrowJump, 1);
    // ScaleTo sets absolute scales, so the arrow's own scale has to be multiplied in: for an arrow
    // at scale 2 the squash goes to 2.6 by 1.4.
    eng::FiniteTimeAction* squash = eng::ScaleTo::create(0.2f, 1.3f * scaleX, 0.7f * scaleY);
    eng::FiniteTimeAction* settle = eng::ScaleTo::create(0.1f, 1.1f * scaleX, 0.9f * scaleY);
    arrow->runAction(eng::RepeatForever::create(eng::Sequence::create(jump, squash, settle)));
    if (eng::Sprite* glow = GameImageMgr::getShareGameImageMgr()->fnCreateImg(lumareef::GuideFigures::kArrowDown, false,
                                                                              false, false, false)) {
        glow->setAnchorPoint({0.f, 0.f});
        glow->setPosition(0.f, 0.f);
        // It starts transparent so that the first fade-in begins from nothing. The fades take 0.8
        // s and 0.3 s, the same 1.1 s as the bounce, so the glow is brightest as the arrow lands.
        glow->setOpacity(0);
        glow->setGlobalZOrder(kFreeArrowGlobalZ);
        glow->runAction(
            eng::RepeatForever::create(eng::Sequence::create(eng::FadeIn::create(0.8f), eng::FadeOut::create(0.3f))));
        // As a child, the glow follows the arrow's jump and squash without actions of its own for
        // them.
        arrow->addChild(glow);
    }
}

}  // namespace

GameTutorialMgr* GameTutorialMgr::sm_pGameTutorialMgr = nullptr;

GameTutorialMgr* GameTutorialMgr::createShareGameTutorialMgr() {
    if (sm_pGameTutorialMgr == nullptr) {
        sm_pGameTutorialMgr = eng::createAutoreleased<GameTutorialMgr>();
        sm_pGameTutorialMgr->retain();  // the singleton outlives any parent it is given
    }
    return sm_pGameTutorialMgr;
}

// The arrows are children of other panels' nodes, not of this layer, so they would stay on the
// screen if they were not taken off here.
GameTutorialMgr::~GameTutorialMgr() { removeArrows(); }

// A store replaced behind the manager (new paths before the entry) is a new start: the step is read afresh.
void GameTutorialMgr::fnStoredStepChanged() {
    // Reads the static pointer rather than the accessor, so a store change does not create the
    // manager.
    GameTutorialMgr* self = sm_pGameTutorialMgr;
    if (self == nullptr) return;
    // Cleared before the early return: the gate may have cached the old step while the manager
    // still stood at step 0.
    self->m_bStoredStepRead = false;
    if (self->m_eTutorialNum == eTUTORIAL_NUM_NONE) return;
    self->removeArrows();
    self->stopActionByTag(kActionEndTag);
    self->m_bAction = false;
    self->m_figures.dropAll();
    // With the step back at none, the next tick reads the store and chooses how to resume. Nothing
    // is written here, so the replaced store keeps its value.
    self->m_eTutorialNum = eTUTORIAL_NUM_NONE;
    self->m_fStepTimer = 0.f;
    self->m_fRevealDelay = 0.f;
}

int GameTutorialMgr::fnSaveData() const {
    return eng::SettingsStore::instance().getIntegerForKey(lumareef::userkeys::kTutorial.name, 0);
}

int GameTutorialMgr::storedStep() {
    // The cache is filled here on first use, by storeStep() with what it writes, and by the tick
    // at step 0, which reads the store directly.
    if (!m_bStoredStepRead) {
        m_nStoredStep = fnSaveData();
        m_bStoredStepRead = true;
    }
    return m_nStoredStep;
}

void GameTutorialMgr::storeStep(int step) {
    eng::SettingsStore::instance().setIntegerForKey(lumareef::userkeys::kTutorial.name, step);
    lumareef::flushSettings();
    // The cache is updated together with the store, so the gate sees the new step without another
    // lookup.
    m_nStoredStep = step;
    m_bStoredStepRead = true;
}

void GameTutorialMgr::sendAnalytics(const char* label) const {
    if (label == nullptr) return;
    GameJniHelper::getShareGameJniHelper()->FirebaseAnalytics_SendLog("tutorial_event", "tutorial_log", label, nullptr,
                                                                      nullptr, nullptr, nullptr);
}

// --- the gate ---

bool GameTutorialMgr::fnTutorialGate(eTUTORIAL_NUM step, bool quiet) {
    // The store matters only to the question "is the tutorial finished?"; for a real step the
    // first test fails and the lookup is skipped. It covers the time before the first tick has
    // taken a stored end into m_eTutorialNum.
    const bool storedFinished = step == eTUTORIAL_NUM_NONE && lumareef::tutorialStoredFinished(storedStep());
    // The rule is worked out from plain values before any effect runs, so the answer returned
    // below belongs to the step the tutorial was in when asked, even if EnterShop moves it on.
    const lumareef::TutorialGateAnswer answer = lumareef::tutorialGate(m_eTutorialNum, step, quiet, storedFinished);
    switch (answer.effect) {
        case lumareef::TutorialGateEffect::None: break;
        case lumareef::TutorialGateEffect::EnterShop: fnNextTutorial(eTUTORIAL_NUM_SHOP_ENTER); break;
        case lumareef::TutorialGateEffect::FishTappedEarly:
            if (eng::Node* character = m_figures.character()) {
                // Without this a walk still running would overwrite the position set next. The
                // layer's own end callback is not touched and still clears m_bAction.
                character->stopAllActions();
                character->setPosition(m_figures.designPoint(kFishTappedEarlyAt));
            }
            // The step-4 arrow stays and nothing is stored: the purchase stores step 6.
            m_eTutorialNum = eTUTORIAL_NUM_FISH_BUY;
            break;
        case lumareef::TutorialGateEffect::DropArrows: removeArrows(); break;
    }
    sendAnalytics(answer.analytics);
    return answer.allowed;
}

// --- steps ---

void GameTutorialMgr::removeArrows() {
    // Taking them off their targets comes first: clearing the vector alone would only give up this
    // manager's references, and the targets would go on showing the arrows.
    for (const eng::RefPtr<eng::Sprite>& arrow : m_vArrows) arrow->removeFromParentAndCleanup(true);
    m_vArrows.clear();
}

void GameTutorialMgr::finish() {
    removeArrows();
    // The callback that would clear m_bAction is cancelled here, so the flag must be cleared by
    // hand on the next line; otherwise it would stay set.
    stopActionByTag(kActionEndTag);
    m_bAction = false;
    GamePopupMgr::getShareGamePopupMgr()->fnPopupDestroy();
    // From here fnTutorialTouchCheck() lets every touch through by its inline test, without asking
    // the gate.
    m_eTutorialNum = eTUTORIAL_NUM_END;
    storeStep(eTUTORIAL_NUM_END);
    m_figures.dropAll();
}

void GameTutorialMgr::fnNextTutorial(eTUTORIAL_NUM step) {
    // Asking for the running step again is ignored, so its animation and timer do not restart.
    // After the end no step can start until fnStoredStepChanged() or setTutorialNum() changes the
    // number.
    if (m_eTutorialNum == eTUTORIAL_NUM_END || m_eTutorialNum == step) return;
    removeArrows();
    if (step != eTUTORIAL_NUM_END) {
        // Asked for at each step, not just the first, because a language change drops the balloon
        // and a store change drops all the figures in between.
        m_figures.buildCharacter(this);
        m_figures.buildBalloon();
        m_figures.buildCatcher(this, [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
            fnBtnTouch(sender, type);
        });
    }
    // Each step starts from the same blank state: balloon and catcher hidden, skeleton visible,
    // timer at zero. The step's row then turns on what it needs, so nothing leaks over from the
    // step before.
    m_figures.hideBalloon();
    if (skel::SkeletonAnimation* skeleton = m_figures.skeleton()) skeleton->setVisible(true);
    m_figures.hideCatcher();
    m_fStepTimer = 0.f;
    if (step == eTUTORIAL_NUM_END) {
        finish();
        return;
    }

    // Kept because the hub and the popups are set up for the tutorial only on the way out of step
    // 0, not at later steps.
    const eTUTORIAL_NUM before = m_eTutorialNum;
    m_eTutorialNum = step;
    if (before == eTUTORIAL_NUM_NONE) {
        if (GameUIMgr::sm_pGameUIMgr != nullptr) GameUIMgr::sm_pGameUIMgr->fnTutorialUISetting(step);
        GamePopupMgr::getShareGamePopupMgr()->fnTutorialPopupSetting(step);
    }
    eng::log("### tutrial number = %d ###", int(step));
    // The row's text has to be in the balloon before the layout below. A step without a row shows
    // nothing new, but it is still stored and becomes the current step.
    if (const TutorialStepRow* row = lumareef::tutorialStepRow(step)) applyStep(*row);
    m_figures.layoutBalloon();
    // Stored as the step begins, not when it is done, so a restart in the middle finds the step
    // that was on the screen.
    storeStep(step);
    fnTutorialActionStart(step, false);
}

void GameTutorialMgr::applyStep(const TutorialStepRow& row) {
    if (row.text != 0) m_figures.setText(row.text);
    if (row.catcher) m_figures.showCatcher(1.f);
    hangStepArrow(row, targetNode(row));
    sendAnalytics(row.analytics);
}

eng::Node* GameTutorialMgr::targetNode(const TutorialStepRow& row) const {
    using lumareef::TutorialTarget;
    // A pointer is null while its owner has not registered the node; the callers handle that by
    // leaving out the arrow or the walk.
    switch (row.target) {
        case TutorialTarget::None: return nullptr;
        case TutorialTarget::AquariumBtn: return m_pAquariumBtn;
        case TutorialTarget::FishSlotBtn: return m_pAquariumFishSlotBtn;
        case TutorialTarget::FatherFish: return m_pFatherFish;
        case TutorialTarget::GameBtn: return m_pGameBtn;
        case TutorialTarget::GameSlotBtn: return m_pGameSlotBtn;
    }
    return nullptr;
}

void GameTutorialMgr::hangStepArrow(const TutorialStepRow& row, eng::Node* target) {
    // The target must be registered before the step starts: arrows are hung only on entry, so a
    // node that appears later gets none in this step.
    if (row.arrow == lumareef::TutorialArrow::None || target == nullptr) return;
    lumareef::GuideArrowSpec spec;
    const bool up = row.arrow == lumareef::TutorialArrow::Up;
    spec.kind = up ? lumareef::GuideArrowKind::Up : lumareef::GuideArrowKind::Down;
    spec.hidden = row.arrowShowAfterMove >= 0.f;  // shown by its own delay once the move is known, or by the tick
    if (row.arrowFollowsTargetScale) spec.targetScale = target->getScale();
    if (eng::RefPtr<eng::Sprite> arrow = m_figures.hangArrow(target, spec)) m_vArrows.push_back(std::move(arrow));
}

eng::Vec2 GameTutorialMgr::moveEnd(const TutorialStepRow& row, eng::Node* target) const {
    using lumareef::TutorialMoveTo;
    const eng::Node* character = m_figures.character();
    switch (row.moveTo) {
        case TutorialMoveTo::Stay: return character != nullptr ? character->getPosition() : eng::Vec2();
        case TutorialMoveTo::Point: return m_figures.designPoint(design(row.moveTarget));
        case TutorialMoveTo::RightAboveTarget:
        case TutorialMoveTo::LeftAboveTarget: {
            if (target == nullptr) return character != nullptr ? character->getPosition() : eng::Vec2();
            const bool right = row.moveTo == TutorialMoveTo::RightAboveTarget;
            const float side = right ? lumareef::kTutorialBesideButton : -lumareef::kTutorialBesideButton;
            const float above = right ? lumareef::kTutorialAboveListButton : lumareef::kTutorialAbovePlayButton;
            // The point is worked out in the target's own space: a button 200 wide and 80 high,
            // anchored at its centre, gives x = 100 plus or minus the side distance and y = 80
            // plus the height above. It then goes through world space, since the target need not
            // be a child of this layer.
            const eng::Vec2 local(target->getAnchorPointInPoints().x + side, target->getContentSize().height + above);
            const eng::Vec2 beside = convertToNodeSpace(target->convertToWorldSpace(local));
            const lumareef::TutorialPoint out = lumareef::kTutorialOutFromButton;
            // Added after the conversion, so it is in layer units and the target's scale does not
            // stretch it. Its x is mirrored for a character on the left.
            return beside + eng::Vec2(right ? out.x : -out.x, out.y);
        }
        case TutorialMoveTo::RightEdgeOwnY: {
            const float ownY = character != nullptr ? character->getPositionY() : 0.f;
            // Only x comes from the row; keeping the present height makes the walk level.
            return {m_figures.designPoint(design(row.moveTarget)).x, ownY};
        }
    }
    return {};
}

float GameTutorialMgr::moveSeconds(const TutorialStepRow& row, eng::Vec2 to) const {
    const eng::Node* character = m_figures.character();
    // A row may time its walk over fixed points instead of the real path. With both points fixed
    // the duration is the same wherever the character stands, and the actual pace varies.
    const bool fromPoint = row.timeFrom == lumareef::TutorialTimeFrom::Point;
    const eng::Vec2 from = fromPoint              ? m_figures.designPoint(design(row.timeFromPoint))
                           : character != nullptr ? character->getPosition()
                                                  : to;
    const eng::Vec2 until =
        row.timeTo == lumareef::TutorialTimeTo::Point ? m_figures.designPoint(design(row.timeToPoint)) : to;
    return lumareef::GuideFigures::moveSeconds(from, until, row.speed);
}

void GameTutorialMgr::fnTutorialActionStart(eTUTORIAL_NUM step, bool /*flag*/) {
    // An end callback left from the previous step would clear m_bAction in the middle of this
    // step's animation.
    stopActionByTag(kActionEndTag);
    m_bAction = false;
    const TutorialStepRow* row = lumareef::tutorialStepRow(step);
    if (row == nullptr) return;
    eng::Node* target = targetNode(*row);
    // Without its target the step neither walks to it nor holds the touches back with an animation.
    const bool targetMissing = row->animationNeedsTarget && target == nullptr;
    // Seconds from now until the walk is over; the balloon, the arrows and the end of the
    // animation count from it. With a delay of 0.5 and a walk of 2 it is 2.5, so a balloon set 0.3
    // after the move pops in at 2.8. Without a walk it stays 0.
    float moveEnds = 0.f;
    if (eng::Node* character = m_figures.character()) {
        character->stopAllActions();
        // Placed before the walk is worked out, because moveEnd() and moveSeconds() read the
        // character's present position.
        if (row->placed) character->setPosition(m_figures.designPoint(design(row->place)));
        if (row->bubbleHiddenOnPlace && m_figures.bubble() != nullptr) m_figures.bubble()->setVisible(false);
        if (row->moveTo != lumareef::TutorialMoveTo::Stay && !targetMissing) {
            const eng::Vec2 to = moveEnd(*row, target);
            const float seconds = moveSeconds(*row, to);
            std::vector<eng::FiniteTimeAction*> walk = {m_figures.moveAction(to, seconds, row->moveDelay, row->eased)};
            if (row->greetsAfterMove) walk.push_back(eng::CallFunc::create([this] { fnCrapAniFun(); }));
            character->runAction(eng::Sequence::create(walk));
            moveEnds = std::max(row->moveDelay, 0.f) + seconds;
        }
    }
    // A negative value means the step has no balloon; zero brings it in just as the walk ends.
    if (row->balloonAfterMove >= 0.f)
        m_figures.popInBalloon(moveEnds + row->balloonAfterMove, row->balloonSounds, row->balloonSoundWait);
    if (row->arrowShowAfterMove >= 0.f) {
        for (const eng::RefPtr<eng::Sprite>& arrow : m_vArrows)
            arrow->runAction(
                eng::Sequence::create(eng::DelayTime::create(moveEnds + row->arrowShowAfterMove), eng::Show::create()));
    }
    // While m_bAction is set, the tick counts no wait and the catcher ignores taps. A step not
    // marked as animated starts its wait at once, even if the character is still walking.
    if (row->animated && !targetMissing) {
        m_bAction = true;
        eng::Action* end = eng::Sequence::create(eng::DelayTime::create(moveEnds + row->animationEndsAfterMove),
                                                 eng::CallFunc::create([this] { fnTutorialActionEnd(); }));
        end->setTag(kActionEndTag);
        // Run on the layer, not on the character, so that stopping the character's actions does
        // not lose the end of the animation.
        runAction(end);
    }
}

void GameTutorialMgr::fnTutorialActionEnd() { m_bAction = false; }

// --- the frame ---

void GameTutorialMgr::revealTick(float dt, bool skipOnTop) {
    eng::Node* character = m_figures.character();
    if (skipOnTop) {
        if (character != nullptr) character->setVisible(false);
        for (const eng::RefPtr<eng::Sprite>& arrow : m_vArrows) arrow->setVisible(false);
        // Set again on every frame the popup is on top, so the half second counts from its
        // disappearance. At 0.25 s a frame the figures come back on the second frame after that.
        m_fRevealDelay = kRevealSeconds;
        return;
    }
    m_fRevealDelay -= dt;
    if (m_fRevealDelay > 0.f) return;
    m_fRevealDelay = 0.f;
    if (character != nullptr && !character->isVisible()) character->setVisible(true);
    // During an animation a hidden arrow may be waiting for its own delayed show, so it is left
    // alone; once the animation is over, any arrow still hidden is shown here.
    if (m_bAction) return;
    for (const eng::RefPtr<eng::Sprite>& arrow : m_vArrows)
        if (!arrow->isVisible()) arrow->setVisible(true);
}

void GameTutorialMgr::fnTutorialTick(float dt) {
    const ePOPUP_NUMBER top = GamePopupMgr::getShareGamePopupMgr()->fnGetTopPopupNumber();
    // Comes before the test of m_bAction, so the skip popup hides the figures during an animation
    // too. It also comes before the exit popup's test, which can then hide the character again in
    // the same tick.
    revealTick(dt, top == ePOPUP_NUMBER_TUTORIAL_SKIP);
    if (m_bAction) return;
    if (m_eTutorialNum == eTUTORIAL_NUM_END) {
        // The player record starts with the treasure box held back until the tutorial is seen finished.
        GameUserData::getShareGameUserData()->setTreasureBoxNotOpen(false);
        return;
    }
    // The exit popup hides the character alone; after the skip popup it waits for the reveal like the arrows.
    if (eng::Node* character = m_figures.character())
        character->setVisible(top != ePOPUP_NUMBER_TUTORIAL_SKIP && top != ePOPUP_NUMBER_EXIT && m_fRevealDelay <= 0.f);

    if (m_eTutorialNum == eTUTORIAL_NUM_NONE) {
        // Read past the cache, which is refreshed with the result, so the choice below rests on
        // what the store holds now.
        const int stored = fnSaveData();
        m_nStoredStep = stored;
        m_bStoredStepRead = true;
        switch (lumareef::tutorialResume(stored)) {
            case lumareef::TutorialResume::Damaged:
                eng::log("### tutorial step %d unknown, read as finished ###", stored);
                [[fallthrough]];
            case lumareef::TutorialResume::Finished:
                GameUserData::getShareGameUserData()->setTreasureBoxNotOpen(false);
                // Set directly instead of through finish(): no popup is closed and the store is
                // not rewritten, so an unknown value stays there as it was.
                m_eTutorialNum = eTUTORIAL_NUM_END;
                break;
            // An interrupted tutorial of this sort begins again at the greeting, whichever step
            // was stored.
            case lumareef::TutorialResume::Restart: fnNextTutorial(eTUTORIAL_NUM_GREETING); break;
            case lumareef::TutorialResume::FinishNow: finish(); break;
        }
        return;
    }
    if (const eTUTORIAL_NUM next = lumareef::tutorialStepAfterWait(m_eTutorialNum); next != eTUTORIAL_NUM_NONE) {
        // The comparison is strict. A tap passes the whole wait as dt, so with the timer still at
        // 0 it only fills the timer, and the next tick with a positive dt moves on.
        if (m_fStepTimer + dt > lumareef::kTutorialWaitSeconds) fnNextTutorial(next);
        else m_fStepTimer += dt;
        return;
    }
    // This step ends by place, not by time: once the character's x reaches the left exit point,
    // compared in whole units because positions are floats. The walk in the step's row must end at
    // that x, or this test does not pass.
    if (m_eTutorialNum == eTUTORIAL_NUM_SHOP_ENTER) {
        const eng::Node* character = m_figures.character();
        if (character == nullptr ||
            int(character->getPositionX()) == int(m_figures.designPoint(kShopEnterEndsAt).x))
            fnNextTutorial(eTUTORIAL_NUM_FISH_SLOT);
    }
}

void GameTutorialMgr::fnBtnTouch(eng::Ref* /*sender*/, eng::ui::Widget::TouchEventType type) {
    // Only the lift of the finger counts, so one tap is not taken several times.
    if (type != eng::ui::Widget::TouchEventType::ENDED || m_bAction) return;
    fnTutorialTick(lumareef::kTutorialWaitSeconds);
}

void GameTutorialMgr::fnChangeLanguage() { m_figures.dropBalloon(); }

// --- the free-standing arrow ---

void GameTutorialMgr::fnOtherArrowAction(eng::Node* target, float delay) {
    if (target == nullptr) return;
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    eng::Sprite* arrow = images->fnCreateImg(lumareef::GuideFigures::kArrowDown, false, false, false, false);
    if (arrow == nullptr) return;
    const eng::Size& box = target->getContentSize();
    // The arrow inherits the target's scale and cancels it with the inverse: on a target at 0.5 it
    // gets scale 2 and shows at its normal size. A scale of 0 is read as 1 to avoid dividing by
    // zero.
    const float scale = target->getScale() != 0.f ? target->getScale() : 1.f;
    arrow->setAnchorPoint({0.5f, 0.f});
    // With its anchor at the bottom middle, the arrow stands on the target's top edge: at (100,
    // 80) for a target 200 by 80.
    arrow->setPosition(box.width * 0.5f, box.height);
    arrow->setScale(1.f / scale);
    arrow->setGlobalZOrder(kFreeArrowGlobalZ);
    target->addChild(arrow);
    if (delay <= 0.f) {
        startFreeArrow(arrow, 1.f, 1.f);
        return;
    }
    arrow->setVisible(false);
    // The arrow runs its own delay: it may outlive this step, and the manager outlives it.
    arrow->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create([arrow] {
                                               // The raw arrow pointer holds because the sequence
                                               // runs on the arrow itself and ends with it. The
                                               // static pointer is tested so that a late callback
                                               // does not create a manager.
                                               if (GameTutorialMgr::sm_pGameTutorialMgr != nullptr)
                                                   GameTutorialMgr::sm_pGameTutorialMgr->fnOtherArrowActionDelay(arrow);
                                           })));
}

void GameTutorialMgr::fnOtherArrowActionDelay(eng::Node* arrow) {
    // The parameter is a plain node, but the bounce needs a sprite; anything else, null included,
    // is ignored.
    auto* sprite = dynamic_cast<eng::Sprite*>(arrow);
    if (sprite == nullptr) return;
    sprite->setVisible(true);
    startFreeArrow(sprite, sprite->getScaleX(), sprite->getScaleY());
}

// --- the figures' small calls ---

void GameTutorialMgr::fnCrabBubbleRestart() { m_figures.restartBubble(); }
void GameTutorialMgr::fnBallonOpenSound() { lumareef::GuideFigures::playBalloonSound(); }
void GameTutorialMgr::fnArrowSound() { lumareef::GuideFigures::playArrowSound(); }
// Also the last part of a greeting step's walk, so the greeting plays only once the character has
// arrived.
void GameTutorialMgr::fnCrapAniFun() { m_figures.playGreeting(); }
