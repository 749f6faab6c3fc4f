// FishBase: one fish of the aquarium, or a display copy of one in a popup or panel. The decisions sit in
// fish_rules; this class builds the nodes and actions from them.
#pragma once

#include <string>
#include <vector>

#include "base/aquarium_enums.h"
#include "aquarium/creature_base.h"
#include "aquarium/fish/fish_rules.h"
#include "engine/sprite.h"
#include "engine/types.h"
#include "engine/ui/button.h"

struct tagAQUARIUMFISHDATA;
namespace skel {
class SkeletonAnimation;
}

class FishBase final : public CreatureBase {
public:
    // The child tag of the sleep particles.
    static constexpr int kSleepParticleTag = 101010;

    // Autoreleased; its parent owns it. The burst timer is drawn here.
    FishBase();
    ~FishBase() override;

    // --- building and animation (fish_base.cpp) ---
    // Adds the fish to the parent and builds it; false (nothing added, or added and to be taken off again)
    // when it cannot be built. `floorTop` is the height from which depth is measured.
    bool fnInit(eng::Node* parent, tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND colour,
                eAQUARIUM_FISH_SIZE_KIND size, eWHERE_ADD_CREATURE where, float floorTop);
    // A still copy for popups and panels: skeleton and eyes only, no parent, no panel, no movement.
    bool fnInitMinimization(tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size);
    void fnFishTurnCreate();
    void fnFishEyeCreate();
    // Switches the shown animation; `t` is the turn's time in seconds.
    void fnChangeAnimation(eFISH_ANIMATION animation, float t);
    // Turns about in a fifth of `t` (two fifths for a large fish).
    void fnFlipX(float t);
    void fnTurnEndAnimation();
    void fnLargeFishChangeAnimation();
    void CBCreatureInfoBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void CBGotoInvenBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    // Rebuilds the name label in the current language; nothing without a record.
    void fnNameChange();

    // --- movement (fish_move.cpp) ---
    // Decides and starts the next action; schedules its own next call inside it.
    void fnMove();
    void fnWhaleMove();
    // Brings a selected fish to the rectangle's origin and bobs it there.
    void fnSpecificPoint(const eng::Rect& rect);
    void fnSpecificPointEndAction();

    // --- runs, feeding and the treasure visit (fish_run.cpp) ---
    // State kind 1 runs (`eFISH_STATE_RUN`), any other eats; ease kind 0 is not eased.
    void fnRunning(const eng::Rect& rect, int ease, int stateKind);
    void fnFeeding(eng::Sprite* pellet, int ease, int stateKind);
    // Ends a run, an approach to food or the arrival bubble, then decides the next move.
    void fnCompleteFishAction();
    // The treasure visit's next step (an action callback).
    void fnTreasureBoxConnectStepUpdate();

    // --- emotions, balloons and the tick (fish_emotion.cpp) ---
    void fnTick(float dt);
    // The thought balloon with the item picture; hidden when the picture is missing.
    void fnCreateBallon(const std::string& picture);
    void fnBallonUpDownAction();
    // Fades the balloon out, or without one ends the emotion (a treasure visit excepted).
    void fnBallonDestroyAction();
    // Removes the balloon at once and ends the emotion.
    void fnBollonDestroy();
    void fnSleepMotionEffect();
    // Wakes the fish; it moves on 2 s later.
    void fnExclamationMark();

    // --- arrival and the inventory (fish_arrival.cpp) ---
    void fnCreateFishBubble();
    void fnExpUpdate();
    void CBBurstBubble(eng::Ref* sender, eng::ui::Widget::TouchEventType type);
    void fnCreateHeartParticle();
    // Lets a fish still in its arrival bubble out without a burst.
    void fnBubbleInFishNomalAction();
    // Flies the fish into the aquarium panel's list button and removes it.
    void fnGotoInven(eWHERE_ADD_CREATURE where);
    void fnSplashFirstSound();
    void fnSplashSecondSound();
    void fnGoToInvenActionComplete();
    void fnBtnPaticle();

    // --- accessors ---
    virtual eng::ui::Button* getFishBubble() const { return m_pFishBubble; }
    virtual void setFishBubble(eng::ui::Button* bubble) { m_pFishBubble = bubble; }
    virtual int getFlipValue() const { return m_nFlipValue; }
    virtual void setFlipValue(int flip) { m_nFlipValue = flip; }
    virtual eng::Vec2 getArrivePos() const { return m_ArrivePos; }
    virtual void setArrivePos(eng::Vec2 pos) { m_ArrivePos = pos; }
    virtual int getContinuousArrival() const { return m_nContinuousArrival; }
    virtual void setContinuousArrival(int moves) { m_nContinuousArrival = moves; }
    virtual eFISH_ANIMATION getFishAnimation() const { return m_eFishAnimation; }
    virtual void setFishAnimation(eFISH_ANIMATION animation) { m_eFishAnimation = animation; }
    virtual int getTreasureBoxConnectStep() const { return m_nTreasureBoxConnectStep; }
    virtual void setTreasureBoxConnectStep(int step) { m_nTreasureBoxConnectStep = step; }
    virtual float getMotionHeartInitTime() const { return m_fMotionHeartInitTime; }
    virtual void setMotionHeartInitTime(float seconds) { m_fMotionHeartInitTime = seconds; }
    virtual bool getMoveLock() const { return m_bMoveLock; }
    virtual void setMoveLock(bool lock) { m_bMoveLock = lock; }

    tagAQUARIUMFISHDATA* getFishData() const { return m_pFishData; }
    eAQUARIUM_COLOR_KIND getColorKind() const { return m_eColor; }
    eAQUARIUM_FISH_SIZE_KIND getSizeKind() const { return m_eSize; }
    eFISH_STATE getFishState() const { return m_eFishState; }
    void setFishState(eFISH_STATE state) { m_eFishState = state; }
    eMOTION_LIST getEMotion() const { return m_eEMotion; }
    void setEMotion(eMOTION_LIST emotion) { m_eEMotion = emotion; }
    float getFloorTop() const { return m_fFloorTop; }
    skel::SkeletonAnimation* getNormalSkeleton() const { return m_pNormalSkeleton; }
    skel::SkeletonAnimation* getTurnSkeleton() const { return m_pTurnSkeleton; }
    eng::Sprite* getEyeSprite() const { return m_pEyeSprite; }
    eng::Node* getBallon() const { return m_pBallon; }
    eng::Sprite* getFoodPellet() const { return m_pFoodPellet; }
    // Forgets the pellet the fish heads for (the feeding removes or fades its pellets).
    void setFoodPellet(eng::Sprite* pellet) { m_pFoodPellet = pellet; }
    int getFastMoveCount() const { return m_nFastMoveCount; }
    int getWhereAdded() const { return m_nWhereAdded; }
    int getTurnCount() const { return m_nTurnCount; }
    float getLastMoveTime() const { return m_fLastMoveTime; }
    float getTrailTime() const { return m_fTrailTime; }
    float getAnimationSpeed() const { return m_fAnimationSpeed; }
    float getBurstTimer() const { return m_fBurstTimer; }
    const eng::Rect& getRunArea() const { return m_RunArea; }
    bool getGoFarCheck() const { return m_bGoFarCheck; }
    const std::vector<eng::Vec2>& getPathPoints() const { return m_vecPathPoint; }
    eng::Vec2 getOvershootPoint() const { return m_OvershootPoint; }

    const char* typeName() const override { return "FishBase"; }

private:
    // The rarer parts of fnTick, out of its way.
    void fnTrailTick(float dt);
    void fnEmotionTick(float dt);
    // Builds the normal skeleton and sizes the fish by it; false (nothing added) when it cannot be built.
    bool fnNormalSkeletonBuild();
    // The record's movement values for the rules.
    lumareef::fish_rules::MoveRecord fnMoveRecord() const;
    // Where the fish is and faces, for the rules.
    lumareef::fish_rules::Swimmer fnSwimmer() const;
    bool fnFacingRight() const;
    bool fnIsLargeFish() const;
    bool fnPlacedByPlayer() const;
    // The parent's content size: the wander area is measured on it.
    eng::Size fnParentSize() const;
    // Steps of fnMove.
    bool fnTreasureClaim();
    void fnTreasureBoxConnect(bool fast, bool longMove, float moveTime);
    void fnWander(bool fast, bool longMove, float moveTime);
    void fnQuickMove(int ease);
    void fnFallAsleep();
    void fnGlide();
    eng::Vec2 fnGlidePoint() const;
    void fnStartMove(const lumareef::fish_rules::Target& target, float moveTime, int ease);
    void fnArrivePopIn();
    void fnRetryMove();
    // The treasure visit's balloons: `picture` shown after `delay`, raising the step from `waitedStep` only.
    void fnTreasureBalloon(const char* picture, float delay, int waitedStep, bool moveAfter);
    void fnBalloonRemoveNow();
    void fnEyeBlink();
    // The scene's treasure chest button, when the aquarium has one.
    eng::ui::Button* fnTreasureChest() const;

    skel::SkeletonAnimation* m_pNormalSkeleton = nullptr;  // child of the fish
    skel::SkeletonAnimation* m_pTurnSkeleton = nullptr;    // child of the fish
    eng::Sprite* m_pEyeSprite = nullptr;                   // child of the normal skeleton
    eng::ui::Button* m_pFishBubble = nullptr;              // child of the fish
    float m_fLargeTurnTime = 0.f;
    int m_nWhereAdded = 0;  // 1 or 2 until a placed fish's fast arrival moves are over
    int m_nFastMoveCount = 0;
    float m_fTrailInterval = 0.f;
    float m_fTrailTime = 0.f;
    int m_nBobAngle = 0;  // degrees
    float m_fBobBaseY = 0.f;
    tagAQUARIUMFISHDATA* m_pFishData = nullptr;  // owned by GameData
    eng::Sprite* m_pFoodPellet = nullptr;        // owned by the feeding
    eng::Node* m_pBallon = nullptr;              // child of the fish
    eFISH_STATE m_eFishState = eFISH_STATE_IDLE;
    eAQUARIUM_COLOR_KIND m_eColor = eAQUARIUM_COLOR_KIND(0);
    eAQUARIUM_FISH_SIZE_KIND m_eSize = eAQUARIUM_FISH_SIZE_KIND(0);
    int m_nTurnCount = 0;
    eng::Vec2 m_OvershootPoint;
    bool m_bOvershootSet = false;  // a move has set the overshoot point
    float m_fLastMoveTime = 0.f;
    int m_nFlipValue = 1;  // 1 faces right, -1 left
    eng::Rect m_SkeletonBounds;
    eng::Rect m_RunArea;  // non-zero while a run or an approach is in progress
    bool m_bGoFarCheck = false;
    eng::Vec2 m_ArrivePos;
    float m_fAnimationSpeed = 1.f;
    int m_nContinuousArrival = 0;
    float m_fBurstTimer = 0.f;  // s
    eFISH_ANIMATION m_eFishAnimation = eFISH_ANIMATION_NONE;
    eMOTION_LIST m_eEMotion = eMOTION_LIST_NONE;
    int m_nTreasureBoxConnectStep = 0;
    float m_fHeartInterval = 0.5f;  // s: the first heart comes on the first frame
    float m_fMotionHeartInitTime = 0.f;
    float m_fFloorTop = 0.f;
    bool m_bHeartSide = false;
    bool m_bGreetingHeartsShown = false;
    bool m_bMoveLock = false;
    bool m_bRunComplete = false;
    std::vector<eng::Vec2> m_vecPathPoint;
};
