// FishBase movement: the decision of each next action (wander, glide, quick move, sleep), the whale's crossings
// and the approach of a selected fish.
#include "aquarium/fish/fish_base.h"

#include <algorithm>
#include <cmath>

#include "aquarium/fish/fish_actions.h"
#include "base/game_math.h"
#include "data/records/aquarium_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/log.h"
#include "popup/game_popup_mgr.h"
#include "skeleton/skeleton_animation.h"

namespace {

constexpr int kQuickMoveType = 1;
// Also sets how long a fish drifts while falling asleep: after a move of 5 s both take 3 s.
constexpr float kGlideShare = 0.6f;      // of the last move's time
constexpr float kNextDecision = 0.9f;    // of a move's time: the next decision comes before it ends
constexpr float kSleepTime = 6.f;        // s
constexpr float kWhaleTurnTime = 0.3f;   // s

// An ease kind other than 1 or 2 leaves the move at an even speed.
eng::ActionInterval* eased(eng::ActionInterval* move, int ease) {
    switch (ease) {
        case 1: return eng::EaseSineOut::create(move);
        case 2: return eng::EaseSineInOut::create(move);
        default: return move;
    }
}

}  // namespace

// The hub of the movement: swims, glides and retries start here and call back here, and a sleep
// returns through fnExclamationMark. A path that returns without starting an action therefore
// leaves the fish waiting for an outside call, as the arrival bubble does.
void FishBase::fnMove() {
    if (m_pFishData == nullptr) return;
    // A fish on its way into the inventory is no longer the aquarium's: late callbacks (treasure balloons) must
    // not send it wandering again.
    if (m_eFishState == eFISH_STATE_INVEN) return;
    // The whale branches off before the checks on eating, running and the move lock; fnWhaleMove
    // tests the states itself.
    if (int(m_pFishData->eKind) == lumareef::fish_rules::kWhaleKind) {
        fnWhaleMove();
        return;
    }
    // Must come before stopAllActions, which would cancel the run or the approach to food together
    // with the callback that ends it.
    if (m_eFishState == eFISH_STATE_EAT || m_eFishState == eFISH_STATE_RUN) return;
    if (m_eEMotion == eMOTION_LIST_NONE && m_pFishBubble == nullptr) fnTreasureClaim();
    stopAllActions();
    // A locked fish stops but keeps asking, so it moves on by itself once the lock is off. None of
    // its move counters is used up while it waits.
    if (m_bMoveLock) {
        fnRetryMove();
        return;
    }

    bool fast = false;
    // For a placed fish with a count of 3, the next two decisions are fast (2 and 1 left); the
    // third reaches 0, is an ordinary one and clears m_nWhereAdded. For other fish this only takes
    // back the 1 set by fnQuickMove, after which fnTick stops the trail and lets emotions run
    // again.
    if (m_nFastMoveCount >= 1) {
        --m_nFastMoveCount;
        if (fnPlacedByPlayer()) {
            fast = m_nFastMoveCount > 0;
            if (m_nFastMoveCount == 0) m_nWhereAdded = 0;
        }
    }
    const bool longMove = fast || m_bGoFarCheck;

    // A burst of speed decays over the following moves.
    if (m_pNormalSkeleton != nullptr && m_pNormalSkeleton->getTimeScale() > 1.f) {
        // From the 6 of a quick move, a fish of the quick type goes to 1.2 and then to 1, since
        // 0.24 is raised to the minimum; the others go through 3 and 1.5 to 1.
        m_fAnimationSpeed = m_pFishData->nMoveType == kQuickMoveType ? m_fAnimationSpeed / 5.f : m_fAnimationSpeed * 0.5f;
        m_fAnimationSpeed = std::max(m_fAnimationSpeed, 1.f);
        fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
    }

    const lumareef::fish_rules::MoveStartDraws draws = lumareef::fish_rules::drawMoveStart(fnMoveRecord(), longMove, fish_actions::gameDraw());
    // Done before the emotion is looked at, so a fish that was selected neither sleeps nor goes to
    // the treasure now but swims off.
    if (m_eFishState == eFISH_STATE_SELECT) m_eEMotion = eMOTION_LIST_NONE;

    // The first decision after a run drops the emotion and skips the treasure and sleep branches,
    // going straight to the choice by state.
    if (m_bRunComplete) {
        m_bRunComplete = false;
        m_eEMotion = eMOTION_LIST_NONE;
    } else if (m_eEMotion == eMOTION_LIST_TREASURE) {
        fnTreasureBoxConnect(fast, longMove, draws.moveTime);
        return;
    } else if (m_eEMotion == eMOTION_LIST_SLEEP) {
        // Quick moves still in stock are swum before the fish may sleep. Then the state tells the
        // two visits apart: the first puts the fish to sleep, and the second, after waking, ends
        // the emotion and swims on.
        if (m_nContinuousArrival > 0) {
            fnWander(fast, longMove, draws.moveTime);
        } else if (m_eFishState != eFISH_STATE_SLEEP) {
            fnFallAsleep();
        } else {
            fnBallonDestroyAction();
            fnWander(fast, longMove, draws.moveTime);
        }
        return;
    }

    // These states always lead to a swim, so two stops never follow each other. Only a fish that
    // was swimming reaches the draw below, where a draw up to nMovePercent means moving on and a
    // higher one means a stop.
    switch (m_eFishState) {
        case eFISH_STATE_IDLE:
        case eFISH_STATE_GLIDE:
        case eFISH_STATE_SLEEP:
        case eFISH_STATE_SELECT:
            fnWander(fast, longMove, draws.moveTime);
            return;
        case eFISH_STATE_ARRIVE:
            fnArrivePopIn();
            return;
        default:
            break;
    }
    if (draws.stopOrMove <= m_pFishData->nMovePercent) {
        fnWander(fast, longMove, draws.moveTime);
        return;
    }
    m_eFishState = eFISH_STATE_GLIDE;
    if (m_nContinuousArrival > 0)
        fnWander(fast, longMove, draws.moveTime);
    else
        fnGlide();
}

// Used when the fish is locked or no target was found: it stays where it is, and the whole
// decision is made again with new draws.
void FishBase::fnRetryMove() {
    runAction(eng::Sequence::create(eng::DelayTime::create(lumareef::fish_rules::kRetryDelay),
                                    eng::CallFunc::create([this] { fnMove(); })));
}

// Drifts on to the overshoot point and slows: a stop.
void FishBase::fnGlide() {
    if (m_eEMotion == eMOTION_LIST_TREASURE) return;
    runAction(eng::Sequence::create(eng::MoveTo::create(kGlideShare * m_fLastMoveTime, fnGlidePoint()),
                                    eng::CallFunc::create([this] { fnMove(); })));
}

void FishBase::fnWander(bool fast, bool longMove, float moveTime) {
    // Set before a target is known, so a fish that finds none also counts as swimming at the next
    // decision and may then glide.
    m_eFishState = eFISH_STATE_SWIM;
    const int ease = lumareef::fish_rules::drawEase(m_pFishData->nMoveType, fish_actions::gameDraw());
    if (m_nContinuousArrival > 0) {
        fnQuickMove(ease);
        return;
    }
    const std::optional<lumareef::fish_rules::Target> target =
        lumareef::fish_rules::drawWanderTarget(fnMoveRecord(), fnParentSize(), fnSwimmer(), fast, longMove, fish_actions::gameDraw());
    if (!target) {
        // Out of its area with nothing in reach, a fish would stand still for good: it swims back in.
        if (const auto back = lumareef::fish_rules::returnIntoArea(fnMoveRecord(), fnParentSize(), fnSwimmer()))
            fnStartMove(*back, moveTime, ease);
        else
            fnRetryMove();
        return;
    }
    fnStartMove(*target, moveTime, ease);
}

void FishBase::fnQuickMove(int ease) {
    // Counted down before the draw, so a quick move without a target is used up as well and the
    // fish cannot be stuck retrying the same one.
    --m_nContinuousArrival;
    if (m_eEMotion == eMOTION_LIST_GREETING && !m_bGreetingHeartsShown) {
        fish_actions::addParticle(this, "Particles/inAquarium_heart.plist",
                                  {getContentSize().width * 0.5f, getContentSize().height * 0.5f}, 100);
        m_bGreetingHeartsShown = true;
    }
    const std::optional<lumareef::fish_rules::QuickMove> move =
        lumareef::fish_rules::drawQuickMove(fnMoveRecord(), fnParentSize(), fnSwimmer(), fish_actions::gameDraw());
    if (!move) {
        fnRetryMove();
        return;
    }
    // A move of 2 s gets 0.8 s of trail. It has to be set before fnStartMove, which hands it to
    // the plan and stores the plan's value.
    m_fTrailTime = 0.4f * move->moveTime;
    m_fAnimationSpeed = 6.f;
    // A count above zero is what makes fnTick run the trail. It also makes the next tick end a
    // greeting, which is why the hearts are started above.
    m_nFastMoveCount = 1;
    fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
    fnStartMove(move->target, move->moveTime, ease);
}

// Where a stop drifts to: on along the last move, or nowhere before the first (there is no line to follow).
eng::Vec2 FishBase::fnGlidePoint() const { return m_bOvershootSet ? m_OvershootPoint : getPosition(); }

// After a last move of 4 s the fish drifts and levels out for 2.4 s, sleeps for 6 s and is woken
// at 8.4 s. Before its first move the time is zero and the glide point is its own position, so it
// sleeps where it is.
void FishBase::fnFallAsleep() {
    m_eFishState = eFISH_STATE_SLEEP;
    const float t = kGlideShare * m_fLastMoveTime;
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::MoveTo::create(t, fnGlidePoint()), eng::RotateTo::create(t, 0.f)),
        eng::CallFunc::create([this] { fnSleepMotionEffect(); }), eng::DelayTime::create(kSleepTime),
        eng::CallFunc::create([this] { fnExclamationMark(); })));
}

void FishBase::fnStartMove(const lumareef::fish_rules::Target& target, float moveTime, int ease) {
    const bool fastArrival = fnPlacedByPlayer() && m_nFastMoveCount >= 1;
    const lumareef::fish_rules::MovePlan plan = lumareef::fish_rules::planMoveStart(fnMoveRecord(), fnSwimmer(), target, moveTime,
                                                                m_fTrailTime, fastArrival, fish_actions::gameDraw());
    if (plan.turn)
        fnFlipX(plan.moveTime);
    else
        m_nTurnCount = 0;
    // These values outlive the move: a later glide or sleep takes its time and end point from
    // them. The plan's time is kept, not the one asked for, since the plan may differ from it.
    m_fTrailTime = plan.trailTime;
    m_fLastMoveTime = plan.moveTime;
    m_OvershootPoint = target.overshoot;
    m_bOvershootSet = true;

    eng::FiniteTimeAction* tilt = nullptr;
    // A level move leaves m_ArrivePos at the target of the last tilted one.
    if (plan.flat) {
        tilt = eng::RotateTo::create(plan.tiltTime, 0.f);
    } else {
        m_ArrivePos = target.point;
        tilt = eng::RotateTo::create(plan.tiltTime, plan.tiltTo);
    }
    eng::ActionInterval* move = eased(eng::MoveTo::create(plan.moveTime, target.point), ease);
    const float duration = move->getDuration();
    // The next decision runs beside the move: for a move of 5 s it comes after 4.5 s, and fnMove
    // then stops the rest, so the fish goes into its next action without a halt.
    runAction(eng::Spawn::create(
        tilt, move,
        eng::Sequence::create(eng::DelayTime::create(kNextDecision * duration), eng::CallFunc::create([this] { fnMove(); }))));
}

// The bubble of a just-placed fish appears at the screen centre, invisible for 2.5 s, then pops in.
void FishBase::fnArrivePopIn() {
    // The position is set before the bob's base is read, because fnTick puts the height back to
    // that base on every frame.
    if (getParent() != nullptr) setPosition(getParent()->convertToNodeSpace(GamePopupMgr::fnGetFishPosition()));
    m_fBobBaseY = getPositionY();
    const float scale = m_pFishData->fScale;
    setScale(0.f);
    // No step here calls fnMove: the fish stays in the arrival state, bobbing, until something
    // else lets it out. The pop overshoots, so a fish with scale 0.5 grows to 0.7 and settles at
    // 0.5.
    runAction(eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { fnExpUpdate(); }),
                                    eng::ScaleTo::create(0.3f, 1.4f * scale), eng::ScaleTo::create(0.1f, scale)));
}

void FishBase::fnWhaleMove() {
    stopAllActions();
    if (m_eFishState == eFISH_STATE_ARRIVE) {
        fnArrivePopIn();
        return;
    }
    if (m_eFishState != eFISH_STATE_IDLE && m_eFishState != eFISH_STATE_SELECT && m_eFishState != eFISH_STATE_SWIM)
        return;
    if (m_eFishState == eFISH_STATE_SWIM) {
        // It has just left the screen: back the other way, without a turn animation.
        setRotation(0.f);
        // Mirrored through the skeleton's horizontal scale. The first crossing, from the idle or
        // selected state, keeps the direction the whale already has.
        m_nFlipValue = -m_nFlipValue;
        if (m_pNormalSkeleton != nullptr)
            m_pNormalSkeleton->setScale(float(m_nFlipValue), m_pNormalSkeleton->getScaleY());
    }
    m_eFishState = eFISH_STATE_SWIM;
    const lumareef::fish_rules::WhaleCrossing crossing = lumareef::fish_rules::whaleCrossing(
        fnParentSize(), getContentSize().width * getScale(), m_nFlipValue, fish_actions::gameDraw());
    const eng::Vec2 target(crossing.x, crossing.y);
    const float time = GameMath::getShareGameMath()->fnMoveTimeCalculator(getPosition(), target, lumareef::fish_rules::kWhaleSpeed);
    // The callback comes at the very end, not at nine tenths as for other fish: a call in the
    // swimming state is taken as a finished crossing, so an earlier one would turn the whale round
    // in mid-water.
    runAction(eng::Sequence::create(
        eng::Spawn::create(eng::RotateTo::create(kWhaleTurnTime, 0.f), eng::MoveTo::create(time, target)),
        eng::CallFunc::create([this] { fnMove(); })));
}

void FishBase::fnSpecificPoint(const eng::Rect& rect) {
    if (m_pFishData == nullptr) return;
    stopAllActions();
    // A turn may be under way on the skeleton. It is stopped here, and the scale is set further
    // down to a full 1 or -1, so the fish is not left half turned.
    if (m_pNormalSkeleton != nullptr) m_pNormalSkeleton->stopAllActions();
    const eng::Vec2 point = rect.origin;
    const float g = GameMath::getShareGameMath()->fnDistanceOfPointInPoint(getPosition(), point);
    const bool runInProgress = m_RunArea.size.width != 0.f || m_RunArea.size.height != 0.f;
    const lumareef::fish_rules::RunPlan plan = lumareef::fish_rules::planApproach(fnMoveRecord(), g, runInProgress, fish_actions::gameDraw());
    // A new burst timer and no quick moves, so a burst stocked up earlier does not break out once
    // the fish is let go.
    m_fBurstTimer = float(plan.burstTimer);
    m_nContinuousArrival = 0;
    if (m_pNormalSkeleton != nullptr) m_pNormalSkeleton->setScale(float(m_nFlipValue), m_pNormalSkeleton->getScaleY());

    // This time and the one below serve the log lines only; the movement runs on plan.time.
    const float capped = plan.time / 1.5f;
    const float before = plan.slowedDown ? g / plan.speedBeforeCap : capped;
    eng::log("### run speed %f time = %f ###", double(plan.speedBeforeCap), double(before));
    if (plan.slowedDown)
        eng::log("### downspeed run speed %f time = %f ###", double(capped > 0.f ? g / capped : 0.f), double(capped));
    const float t = plan.time;
    m_fAnimationSpeed = 1.f;

    const bool facingRight = m_nFlipValue > 0;
    const bool turning = lumareef::fish_rules::mustTurn(facingRight, getPositionX(), point.x);
    if (turning)
        fnFlipX(t);
    else
        fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
    // The heading is taken for the side the fish will face after the turn, since a mirrored fish
    // needs a different angle for the same direction.
    const int h = lumareef::fish_rules::heading(getPosition(), point, fish_actions::facesRightAfter(facingRight, turning));
    const lumareef::fish_rules::ApproachTilt tilt = lumareef::fish_rules::approachTilt(h, g);
    // The three shares add up to the whole of t, so the fish is level again just as it arrives:
    // for 2 s it tilts for 0.6, holds for 0.98 and levels out for 0.42.
    eng::FiniteTimeAction* rotation =
        tilt.level ? static_cast<eng::FiniteTimeAction*>(eng::RotateTo::create(t, 0.f))
                   : eng::Sequence::create(eng::RotateTo::create(0.3f * t, float(tilt.headingTo)),
                                           eng::DelayTime::create(0.49f * t), eng::RotateTo::create(0.21f * t, 0.f));
    runAction(eng::Sequence::create(
        eng::DelayTime::create(plan.startDelay),
        eng::Spawn::create(rotation, eng::EaseIn::create(eng::MoveTo::create(t, point), plan.easeRate)),
        eng::CallFunc::create([this] { fnSpecificPointEndAction(); })));
    // The added 50 keeps the size from being zero even for an empty rectangle; a second call reads
    // a non-zero size as a run in progress.
    m_RunArea = eng::Rect(rect.origin.x, rect.origin.y, rect.size.width + 50.f, rect.size.height + 50.f);
}

// Rises 5 units in 1 s and sinks back in 1.5 s, both to fixed points, so it does not drift. It
// repeats until the fish's actions are stopped, as fnMove does when the fish swims on.
void FishBase::fnSpecificPointEndAction() {
    const eng::Vec2 here = getPosition();
    runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::EaseSineIn::create(eng::MoveTo::create(1.f, here + eng::Vec2(0.f, 5.f))),
                              eng::EaseSineOut::create(eng::MoveTo::create(1.5f, here)))));
    if (m_pNameLabel != nullptr) m_pNameLabel->setVisible(true);
}
