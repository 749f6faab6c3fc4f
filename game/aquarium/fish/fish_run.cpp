// FishBase runs: fleeing to a point, swimming to a food pellet, the completion that hands back to fnMove, and the
// treasure visit's steps.
#include "aquarium/fish/fish_base.h"

#include <algorithm>

#include "aquarium/aquarium.h"
#include "aquarium/fish/fish_actions.h"
#include "core/game_base.h"
#include "base/game_math.h"
#include "data/records/aquarium_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "popup/game_popup_mgr.h"
#include "skeleton/skeleton_animation.h"

namespace {

// Moves a fish along timed paths and brings it back to its normal behaviour afterwards. A flight
// or a feeding swim stops the fish's actions, takes its timing from a plan and schedules
// fnCompleteFishAction, which resets the state and calls fnMove. The treasure visit is a step
// machine built on the same runs: a claim sets the emotion and the first step, and
// m_nTreasureBoxConnectStep then decides what each call does. Balloon callbacks raise that step
// too, so the order of the step values matters. m_RunArea with a non-zero size marks a run in
// progress until completion clears it.
eng::ActionInterval* easedFeeding(eng::ActionInterval* move, int ease) {
    switch (ease) {
        case 1: return eng::EaseSineOut::create(move);
        case 2: return eng::EaseSineInOut::create(move);
        default: return move;
    }
}

// A point of a node in another node's space, through the world.
eng::Vec2 inSpaceOf(const eng::Node* space, const eng::Node* node) {
    // A node without a parent has its position taken as a world point already, and a null space
    // leaves the result in world coordinates.
    const eng::Node* parent = node->getParent();
    const eng::Vec2 world = parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space != nullptr ? space->convertToNodeSpace(world) : world;
}

}  // namespace

// Only the origin of the rect is swum to; its size goes into m_RunArea. Large fish, sleeping fish
// and fish without a record ignore the call and keep their current actions.
void FishBase::fnRunning(const eng::Rect& rect, int ease, int stateKind) {
    if (m_pFishData == nullptr || fnIsLargeFish() || m_eEMotion == eMOTION_LIST_SLEEP) return;
    // This also cancels the completion callback of an earlier run, so an interrupted run never
    // completes on its own; the new run's callback does it instead.
    stopAllActions();
    if (m_pNormalSkeleton != nullptr) {
        m_pNormalSkeleton->stopAllActions();
        // A scale action stopped midway would leave the skeleton partly flipped, so the horizontal
        // scale goes back to the full flip value.
        m_pNormalSkeleton->setScale(float(m_nFlipValue), m_pNormalSkeleton->getScaleY());
    }
    const eng::Vec2 target = rect.origin;
    const float g = GameMath::getShareGameMath()->fnDistanceOfPointInPoint(getPosition(), target);
    // Must be read before m_RunArea is overwritten at the end, because it tells a fresh run from
    // one that redirects a run under way.
    const bool runInProgress = m_RunArea.size.width != 0.f || m_RunArea.size.height != 0.f;
    const bool treasure = m_eEMotion == eMOTION_LIST_TREASURE;
    const bool facingRight = m_nFlipValue > 0;
    const bool turning = lumareef::fish_rules::mustTurn(facingRight, getPositionX(), target.x);
    const lumareef::fish_rules::RunPlan plan =
        lumareef::fish_rules::planRun(fnMoveRecord(), g, runInProgress, treasure, turning, ease != 0, fish_actions::gameDraw());
    m_fBurstTimer = float(plan.burstTimer);
    m_nContinuousArrival = 0;
    // A redirected run keeps the state of the first one, and that state picks the branch in
    // fnCompleteFishAction.
    if (!runInProgress) m_eFishState = stateKind == 1 ? eFISH_STATE_RUN : eFISH_STATE_EAT;

    const float t = plan.time;
    if (plan.slowedDown) {
        eng::log("### run speed %f time = %f ###", double(plan.speedBeforeCap), double(g / plan.speedBeforeCap));
        eng::log("### downspeed run speed %f time = %f ###", double(t > 0.f ? g / t : 0.f), double(t));
    } else {
        eng::log("### run speed %f time = %f ###", double(plan.speedBeforeCap), double(t));
    }
    m_fAnimationSpeed = 10.f;
    if (turning)
        fnFlipX(t);
    else
        fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
    m_fLastMoveTime = t;
    m_nTurnCount = 3;
    m_nFastMoveCount = 1;
    m_fTrailTime = 0.4f * t;

    // Completion is a fraction of the move time. With t = 2 and f = 0.9, the callback fires 1.8
    // seconds after the start delay, while the move itself lasts 2 seconds.
    const float f = plan.completion;
    const int h = lumareef::fish_rules::heading(getPosition(), target, fish_actions::facesRightAfter(facingRight, turning));
    // On a treasure run the fish also returns to its record's scale and levels out just as the
    // callback fires. With t = 2 and f = 0.9, levelling starts at 1.2 seconds and takes 0.6,
    // ending at 1.8; the turn towards the heading was over at 0.6.
    if (treasure)
        runAction(eng::Sequence::create(
            eng::DelayTime::create(plan.startDelay),
            eng::Spawn::create(eng::ScaleTo::create(t, m_pFishData->fScale),
                               eng::Sequence::create(eng::DelayTime::create(f * t - 0.3f * t),
                                                     eng::RotateTo::create(0.3f * t, 0.f)))));
    eng::ActionInterval* move = eng::MoveTo::create(t, target);
    if (plan.easeRate > 0.f) move = eng::EaseIn::create(move, plan.easeRate);
    runAction(eng::Sequence::create(
        eng::DelayTime::create(plan.startDelay),
        eng::Spawn::create(eng::RotateTo::create(0.3f * t, float(h)), move,
                           eng::Sequence::create(eng::DelayTime::create(f * t),
                                                 eng::CallFunc::create([this] { fnCompleteFishAction(); })))));
    // The extra 50 keeps the stored size non-zero even for a rect of zero size, so the run still
    // counts as in progress.
    m_RunArea = eng::Rect(rect.origin.x, rect.origin.y, rect.size.width + 50.f, rect.size.height + 50.f);
}

// Unlike fnRunning, this accepts large and sleeping fish: whatever emotion is active is dropped
// together with its balloon before the swim starts.
void FishBase::fnFeeding(eng::Sprite* pellet, int ease, int stateKind) {
    if (pellet == nullptr || m_pFishData == nullptr) return;
    if (m_eEMotion != eMOTION_LIST_NONE) {
        fnBalloonRemoveNow();
        m_eEMotion = eMOTION_LIST_NONE;
    }
    // Kept until fnCompleteFishAction hides the pellet and clears the pointer.
    m_pFoodPellet = pellet;
    // The pellet's position is used unconverted beside the fish's own, so both must lie in the
    // same parent space.
    const eng::Vec2 target = pellet->getPosition();
    stopAllActions();
    if (m_pNormalSkeleton != nullptr) {
        m_pNormalSkeleton->stopAllActions();
        m_pNormalSkeleton->setScale(float(m_nFlipValue), m_pNormalSkeleton->getScaleY());
    }
    const float g = GameMath::getShareGameMath()->fnDistanceOfPointInPoint(getPosition(), target);
    const bool runInProgress = m_RunArea.size.width != 0.f || m_RunArea.size.height != 0.f;
    const bool facingRight = m_nFlipValue > 0;
    const bool turning = lumareef::fish_rules::mustTurn(facingRight, getPositionX(), target.x);
    const lumareef::fish_rules::RunPlan plan =
        lumareef::fish_rules::planFeeding(fnMoveRecord(), g, runInProgress, turning, fish_actions::gameDraw());
    m_fBurstTimer = float(plan.burstTimer);
    m_nContinuousArrival = 0;
    if (!runInProgress) m_eFishState = stateKind == 1 ? eFISH_STATE_RUN : eFISH_STATE_EAT;

    const float t = plan.time;
    if (turning)
        fnFlipX(t);
    else
        m_nTurnCount = 0;
    m_fLastMoveTime = t;
    const float s = std::min(t, 0.3f);
    const int h = lumareef::fish_rules::heading(getPosition(), target, fish_actions::facesRightAfter(facingRight, turning));
    eng::FiniteTimeAction* rotation = eng::RotateTo::create(0.6f * t, float(h));
    // While turning, the fish snaps to the heading halfway through the first phase, and the longer
    // rotation follows. With t = 1, s is 0.3, the snap comes at 0.15 and the rotation runs from
    // 0.3 to 0.9 seconds.
    if (turning)
        rotation = eng::Sequence::create(
            eng::Spawn::create(eng::DelayTime::create(s),
                               eng::Sequence::create(eng::DelayTime::create(0.5f * s), eng::RotateTo::create(0.f, float(h)))),
            rotation);
    // Large fish swim to the pellet at an even speed, whatever easing was asked for.
    const int easeKind = fnIsLargeFish() ? 0 : ease;
    runAction(eng::Sequence::create(
        eng::DelayTime::create(plan.startDelay),
        eng::Spawn::create(rotation, easedFeeding(eng::MoveTo::create(t, target), easeKind),
                           eng::Sequence::create(eng::DelayTime::create(plan.completion * t),
                                                 eng::CallFunc::create([this] { fnCompleteFishAction(); })))));
}

// Ends a run or feeding swim: the old state chooses the side effects, then everything is reset and
// fnMove picks what comes next.
void FishBase::fnCompleteFishAction() {
    eng::log("### fnCompleteFishAction ###");
    bool goFar = false;
    switch (m_eFishState) {
        case eFISH_STATE_RUN:
            if (m_eEMotion != eMOTION_LIST_TREASURE) m_bRunComplete = true;
            break;
        case eFISH_STATE_EAT:
            if (m_eEMotion == eMOTION_LIST_HUNGRY) fnBallonDestroyAction();
            goFar = true;
            break;
        case eFISH_STATE_ARRIVE:
            GamePopupMgr::getShareGamePopupMgr()->fnGamePopupLevelUpOpen();
            break;
        default:
            break;
    }
    // State, run area and pellet are cleared before fnMove, so that a run started from there
    // counts as fresh and sets its own state.
    m_eFishState = eFISH_STATE_IDLE;
    m_RunArea = eng::Rect();
    if (m_pFoodPellet != nullptr) {
        m_pFoodPellet->setOpacity(0);  // eaten
        m_pFoodPellet = nullptr;
    }
    if (goFar) {
        eng::log("### fnCompleteFishAction isGoFarCheck = true ###");
        // The flag works like an argument to fnMove: it is true only for the length of this call,
        // after an eating swim.
        m_bGoFarCheck = true;
        fnMove();
        m_bGoFarCheck = false;
    } else {
        eng::log("### fnCompleteFishAction  isGoFarCheck = false ###");
        m_bGoFarCheck = false;
        fnMove();
    }
}

// Relies on the step values being consecutive: adding one leads from turning to approaching and
// from waiting to crossing.
void FishBase::fnTreasureBoxConnectStepUpdate() { ++m_nTreasureBoxConnectStep; }

eng::ui::Button* FishBase::fnTreasureChest() const {
    Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    return aquarium != nullptr ? aquarium->getTreasureBox() : nullptr;
}

// Nothing is changed unless the rule accepts the claim; only then is the chest taken and the
// visit's first step set.
bool FishBase::fnTreasureClaim() {
    Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    eng::ui::Button* chest = fnTreasureChest();
    if (aquarium == nullptr || chest == nullptr || m_pFishData == nullptr) return false;
    // Converted to the fish's parent space, since the distance and the x comparison use the fish's
    // own position.
    const eng::Vec2 chestAt = inSpaceOf(getParent(), chest);
    lumareef::fish_rules::TreasureClaim claim;
    claim.chestWaiting = aquarium->getTreasureBoxConnectFish() == 2 && chest->isVisible();
    claim.moveType = m_pFishData->nMoveType;
    claim.distance = GameMath::getShareGameMath()->fnDistanceOfPointInPoint(getPosition(), chestAt);
    claim.continuousArrival = m_nContinuousArrival;
    claim.fishX = getPositionX();
    claim.chestX = chestAt.x;
    claim.skeletonScaleX = m_pNormalSkeleton != nullptr ? m_pNormalSkeleton->getScaleX() : float(m_nFlipValue);
    claim.emotionLock = GameBase::getShareGameBase()->getEMotionLockTimer();
    if (!lumareef::fish_rules::canClaimTreasure(claim)) return false;
    aquarium->setTreasureBoxConnectFish(0);  // no other fish can claim it now
    m_eEMotion = eMOTION_LIST_TREASURE;
    m_nTreasureBoxConnectStep = lumareef::fish_rules::kTreasureTurn;
    return true;
}

// Performs one step per call. Most steps end in a run or a timer whose callback calls fnMove.
void FishBase::fnTreasureBoxConnect(bool fast, bool longMove, float moveTime) {
    eng::ui::Button* chest = fnTreasureChest();
    // Emotion and step are reset before wandering, so the fish sets off with no visit pending.
    const auto endVisit = [&] {
        m_eEMotion = eMOTION_LIST_NONE;
        m_nTreasureBoxConnectStep = lumareef::fish_rules::kTreasureNone;
        fnWander(fast, longMove, moveTime);
    };
    // A chest that is missing, or hidden once the visit has begun, ends the visit at whatever step
    // it had reached.
    if (chest == nullptr || (m_nTreasureBoxConnectStep >= lumareef::fish_rules::kTreasureTurn && !chest->isVisible())) {
        endVisit();
        return;
    }
    const eng::Vec2 chestAt = inSpaceOf(getParent(), chest);
    const eng::Size parent = fnParentSize();
    const eng::Size runSize(parent.width * 1.2f, parent.height * 0.8f);
    switch (m_nTreasureBoxConnectStep) {
        case lumareef::fish_rules::kTreasureTurn: {
            // The approach step goes ahead only from this state.
            m_eFishState = eFISH_STATE_GLIDE;
            const int h = lumareef::fish_rules::heading(getPosition(), chestAt, m_nFlipValue == 1);
            runAction(eng::Sequence::create(eng::RotateTo::create(0.6f * m_fLastMoveTime, float(h)),
                                            eng::CallFunc::create([this] { fnMove(); })));
            fnTreasureBalloon("aquarium/ballon/2.png", 0.f, lumareef::fish_rules::kTreasureTurn, true);
            return;
        }
        case lumareef::fish_rules::kTreasureApproach: {
            if (m_eFishState != eFISH_STATE_GLIDE) return;
            const eng::Vec2 point = lumareef::fish_rules::treasureApproachPoint(chestAt, chest->getContentSize().width,
                                                                      chest->getScale(), getPositionX());
            fnRunning(eng::Rect(point, runSize), 1, 1);
            // Puts the fish in front of the chest, which makes the first crossing pass behind it.
            setLocalZOrder(chest->getLocalZOrder() + 1);
            m_nTreasureBoxConnectStep = lumareef::fish_rules::kTreasurePause;
            return;
        }
        case lumareef::fish_rules::kTreasurePause:
            runAction(eng::Sequence::create(eng::DelayTime::create(2.f), eng::CallFunc::create([this] { fnMove(); })));
            // The step is advanced at once, so the call made after the two seconds already finds
            // the next one.
            m_nTreasureBoxConnectStep = lumareef::fish_rules::kTreasureSurprise;
            return;
        case lumareef::fish_rules::kTreasureSurprise:
            // The balloon waits for the waiting step, which is set just below, well before its
            // one-second delay is over. It does not call fnMove itself; it only raises the step.
            fnTreasureBalloon("aquarium/ballon/3.png", 1.f, lumareef::fish_rules::kTreasureWaiting, false);
            m_vecPathPoint =
                lumareef::fish_rules::treasurePathPoints(chestAt, chest->getContentSize(), getPositionX(), m_nFlipValue);
            m_nTreasureBoxConnectStep = lumareef::fish_rules::kTreasureWaiting;
            return;
        case lumareef::fish_rules::kTreasureWaiting:
            return;  // until the exclamation mark raises the step
        case lumareef::fish_rules::kTreasureCrossing: {
            if (m_vecPathPoint.empty()) {
                m_nTreasureBoxConnectStep = lumareef::fish_rules::kTreasureEnd;
                return;
            }
            // Alternately behind and in front of the chest.
            const int chestZ = chest->getLocalZOrder();
            // With the chest at 5 and the fish at 6, the crossings run at 4, then 6, then 4.
            setLocalZOrder(getLocalZOrder() > chestZ ? chestZ - 1 : chestZ + 1);
            const eng::Vec2 point = m_vecPathPoint.front();
            m_vecPathPoint.erase(m_vecPathPoint.begin());
            fnRunning(eng::Rect(point, runSize), 1, 1);
            // The end step is set as the last run starts, so the call after that run closes the
            // visit.
            if (m_vecPathPoint.empty()) m_nTreasureBoxConnectStep = lumareef::fish_rules::kTreasureEnd;
            return;
        }
        default:
            // The last step, and a step no rule knows: the visit is over.
            endVisit();
            return;
    }
}

void FishBase::fnTreasureBalloon(const char* picture, float delay, int waitedStep, bool moveAfter) {
    eng::Sprite* balloon = fish_actions::picture(picture);
    // Without a picture there is no balloon and therefore no raise, so the step stays as it was.
    if (balloon == nullptr) return;
    balloon->setAnchorPoint({0.5f, 0.f});
    // Places the balloon at the top corner on the side the fish faces: for a width of 200, x is
    // 200 with a flip value of 1 and 0 with -1.
    balloon->setPosition({(float(m_nFlipValue) * 0.5f + 0.5f) * getContentSize().width, getContentSize().height});
    balloon->setScale(0.f);
    addChild(balloon);
    // Balloons outlive the fish's own actions: a late one must not raise a step it was not shown for.
    eng::CallFunc* raise = eng::CallFunc::create([this, waitedStep, moveAfter] {
        if (m_nTreasureBoxConnectStep != waitedStep) return;
        fnTreasureBoxConnectStepUpdate();
        if (moveAfter) fnMove();
    });
    // The raise must come before the balloon destroys itself, as its remaining actions end with
    // it.
    balloon->runAction(eng::Sequence::create(eng::DelayTime::create(delay), fish_actions::popInScales(),
                                             eng::DelayTime::create(0.5f), raise, fish_actions::destroySelf()));
}
