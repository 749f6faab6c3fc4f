// Aquarium: the home screen's node with the theme, its water effects and event skin, the fish and
// decorations, and the per-frame driver of everything in it; it lies under every screen.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "aquarium/aquarium_emotion_rules.h"
#include "base/aquarium_enums.h"
#include "aquarium/aquarium_feeding_rules.h"
#include "aquarium/aquarium_frame_rate_rules.h"
#include "aquarium/aquarium_touch_rules.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/sprite.h"
#include "engine/types.h"
#include "engine/ui/widget.h"
#include "skeleton/skeleton_animation.h"

namespace eng::ui {
class Button;
}
class FishBase;
class DecoBase;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMBGDATA;

// The moving decoration of an event skin and its sprites (the bats of skin 1); owned by the scene.
struct tagEVENTSKINDECO {
    eng::Node* pMovingNode = nullptr;     // child of the first cell picture; null for a skin without one
    std::vector<eng::Sprite*> vecSprite;  // children of the moving node
    int32_t nSkin = 0;
};

class Aquarium : public eng::Node {
public:
    static constexpr int kBubbleCount = 20;
    static constexpr int kEffectZOrder = 10000;
    static constexpr int kDimmerZOrder = 1000000;

    // Anchored at its middle at half the visible size, as large as the visible area; autoreleased, the
    // hub's child link keeps it alive. Makes the three balloon batches.
    Aquarium();
    ~Aquarium() override;

    // Builds the stored theme, restores the theme's creatures and makes the dimmer.
    void fnInit();
    // Puts the creatures placed in the theme into the scene, once. The hub takes them only in the title and
    // aquarium states: a scene built for the congratulation panel gets them when the aquarium is entered.
    void fnRestoreCreatures();
    // Adds one fish; false when none is added (theme full, or it cannot be built).
    bool fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                       eWHERE_ADD_CREATURE where);
    // Adds one decoration at the position (where 1 and 2: at the theme's first place); false when none is added.
    bool fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 position,
                       eWHERE_ADD_CREATURE where);
    // First fish, in list order, of that kind, colour and size; null for none.
    FishBase* fnFindFish(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size) const;
    // The first decoration of the list (a guide's target); null for none.
    DecoBase* fnGuideDeco() const;
    // Sends a listed creature to the inventory and forgets it; nothing for null or one not listed.
    void fnFishGotoInvenAction(FishBase* fish);
    void fnDecoGotoInven(DecoBase* deco);
    // Rebuilds the creatures' name labels after a language change.
    void fnCreatureNameChange();
    void fnFishFeeding(eng::ui::Button* button);
    void fnEMotionListSetting(eMOTION_LIST emotion);
    // Feeding: one pour of pellets (the can pours twice), a pellet that has landed, the end and its coins.
    void fnFishFoodImgCreate();
    void fnFishFoodMove(eng::Sprite* pellet);
    void fnFishFoodComplete();
    // The fish or decoration under a finger; null for none.
    FishBase* fnFindFishAtTouch(eng::Touch* touch);
    DecoBase* fnFindDecoAtTouch(eng::Touch* touch);
    const std::vector<eng::Sprite*>& getFoodList() const { return m_vecFood; }
    bool getFoodFinished() const { return m_bFoodFinished; }
    const lumareef::emotion_rules::ScheduleTimers& getEMotionTimers() const { return m_EmotionTimers; }
    eng::Vec2 getFingerPoint() const { return m_FingerPoint; }

    // The treasure chest (aquarium_chest.cpp): shown, hidden or made each frame; the waiting look once
    // landed; the tap; the opening with its coin flight and dust; the decline; the removal.
    void fnTreasureBoxCondition();
    void fnTreasureBoxEffectRemove();
    void CBTreasureBoxTouch(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void fnTreasureBoxOpenActionStart();
    void fnTreasureBoxOpenActionEnd();
    void fnTreasureBoxDustPaticle();
    void fnTreasureBoxNotOpenAction();
    void fnRemoveTreasureBox();
    // The treasure chest while one is in play (a fish visits it once it has landed); null otherwise.
    eng::ui::Button* getTreasureBox() const { return m_pTreasureBox; }
    // Takes a chest already in the first cell as the scene's own (a landed chest at a chosen point).
    void setTreasureBox(eng::ui::Button* chest) { m_pTreasureBox = chest; }
    eng::ParticleSystem* getTreasureBoxParticle() const { return m_pTreasureBoxParticle; }
    skel::SkeletonAnimation* getTreasureBoxSpine() const { return m_pTreasureBoxSpine; }

    // Every frame while the aquarium exists, in every state.
    void fnTick(float dt);
    // Camera step: acts for t = 0 only, by the step in ZoominAction, while a zoom target exists.
    void fnZoomInCamera(float t);
    // A zoom target's arrival bubble burst: the next step; the last one shows the aquarium panel again.
    void fnZoomInCameraNextStep();

    // The theme: sheets, backdrop with light stripes, water effects, theme 1's bubbles, cells, event skin.
    void fnLoadingBackGroundInfo(eAQUARIUM_THEME theme);
    // Removes the water effects (the reduced-effects mode for weak devices) or builds them and re-arms the frame-rate check.
    void fnBackGroundEffect(eAQUARIUM_THEME theme);
    // The seven rays and the glow.
    void fnBackGroundLightEffectInit(eAQUARIUM_THEME theme);
    // Restarts every ray whose animation has ended.
    void fnBackGroundLightEffectAction();
    // (Re)starts the flight of the event skin's moving node.
    void fnEventSkinMovingDeco();
    // Scatters the bats of skin 1 in their node, none overlapping another.
    void fnEventSkinMovingDecoReposition();
    // One cycle of a New Year firework, after which it starts the next.
    void fnNewYearEventFireRepeatAction(eng::Sprite* sprite);

    virtual bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    virtual void onTouchMoved(eng::Touch* touch, eng::Event* event);
    virtual void onTouchEnded(eng::Touch* touch, eng::Event* event);
    virtual int getZoominAction() const { return m_nZoominAction; }
    virtual void setZoominAction(int step) { m_nZoominAction = step; }
    virtual int getTreasureBoxConnectFish() const { return m_nTreasureBoxConnectFish; }
    virtual void setTreasureBoxConnectFish(int state) { m_nTreasureBoxConnectFish = state; }

    const std::vector<FishBase*>& getFishList() const { return m_vecFish; }
    const std::vector<DecoBase*>& getDecoList() const { return m_vecDeco; }
    tagAQUARIUMBGDATA* getThemeData() const { return m_pThemeData; }
    // The theme number the scene was built with; it outlives the theme records.
    eAQUARIUM_THEME getBuiltTheme() const { return m_eBuiltTheme; }
    FishBase* getSelectFish() const { return m_pSelectFish; }
    void setSelectFish(FishBase* fish) { m_pSelectFish = fish; }
    DecoBase* getSelectDeco() const { return m_pSelectDeco; }
    void setSelectDeco(DecoBase* deco) { m_pSelectDeco = deco; }
    FishBase* getZoomTargetFish() const { return m_pZoomTargetFish; }
    // The first cell picture, in which every creature stands; null without one.
    eng::Sprite* fnFirstCellSprite() const;
    // The highest floor y of the first cell; 0 without one.
    float fnFloorTop() const;
    eng::Sprite* getDimmer() const { return m_pDimmer; }
    eng::Sprite* getEffectContainer() const { return m_pEffectContainer; }
    eng::Node* getWaveGrid() const { return m_pWaveGrid; }
    const std::vector<eng::Node*>& getWaterEffects() const { return m_vecWaterEffect; }
    const std::vector<eng::Sprite*>& getRaysA() const { return m_vecRayA; }
    const std::vector<eng::Sprite*>& getRaysB() const { return m_vecRayB; }
    const std::array<eng::Sprite*, kBubbleCount>& getBubbles() const { return m_arrBubble; }
    const tagEVENTSKINDECO* getEventSkinDeco() const { return m_pEventSkinDeco.get(); }
    bool getEffectsMeasured() const { return m_bEffectsMeasured; }
    const lumareef::AquariumFrameRateSampler& getFrameRateSampler() const { return m_FrameRate; }
    void setFingerBubbles(bool on, eng::Vec2 point) {
        m_bFingerBubbles = on;
        m_FingerPoint = point;
    }
    bool getFingerBubbles() const { return m_bFingerBubbles; }

    const char* typeName() const override { return "Aquarium"; }

private:
    // Tick steps.
    void fnCreatureDepth();
    void fnCreatureTick(float dt);
    void fnDimmer();
    void fnFrameRateCheck(float dt);
    void fnFingerBubbles();
    // Water effects.
    void fnWaterEffectsRemove();
    void fnWaveGridCreate(eAQUARIUM_THEME theme);
    void fnLightRayRestart(eng::Sprite* ray, bool listA, int index, float& divisor);
    // Theme build.
    void fnLightStripes(eng::Sprite* backdrop);
    void fnThemeBubbles();
    void fnEventSkinCreate(eAQUARIUM_THEME theme);
    void fnEventSkinMovingNode(int skin, const char* folder);
    void fnEventSkinDecoDestroy();
    // Feeding, touches and the emotion schedule.
    void fnFeedingEnd();
    void fnEMotionSchedule(float dt);
    bool loveMayChange() const;  // the love request could assign or quiet someone
    void fnKnock(eng::Touch* touch);
    void fnDecoWriteBack();
    eng::Vec2 fnTouchInFirstCell(eng::Touch* touch) const;
    std::vector<lumareef::touch_rules::FishSpot> fnFishSpots() const;
    void fnTreasureBoxCreate();

    std::vector<FishBase*> m_vecFish;  // their parent owns them
    std::vector<DecoBase*> m_vecDeco;
    tagAQUARIUMBGDATA* m_pThemeData = nullptr;  // owned by GameData
    eAQUARIUM_THEME m_eBuiltTheme = eAQUARIUM_THEME(0);
    FishBase* m_pSelectFish = nullptr;
    FishBase* m_pZoomTargetFish = nullptr;
    DecoBase* m_pSelectDeco = nullptr;
    std::array<eng::Sprite*, kBubbleCount> m_arrBubble{};
    eng::Sprite* m_pDimmer = nullptr;
    std::vector<eng::Sprite*> m_vecFood;  // pellets of a running feeding
    std::vector<eng::Node*> m_vecWaterEffect;  // children of the scene
    std::vector<eng::Sprite*> m_vecRayA;
    std::vector<eng::Sprite*> m_vecRayB;
    eng::Sprite* m_pEffectContainer = nullptr;  // the backdrop
    eng::Node* m_pWaveGrid = nullptr;           // child of the backdrop
    std::unique_ptr<tagEVENTSKINDECO> m_pEventSkinDeco;
    uint32_t m_nFishID = 0;
    uint32_t m_nDecoID = 0;
    lumareef::AquariumFrameRateSampler m_FrameRate;
    lumareef::emotion_rules::ScheduleTimers m_EmotionTimers;  // the wish wait is drawn when the scene is made
    // The love request's quick test, asked every frame: kept, it sorts out the kinds only when they change.
    mutable lumareef::emotion_rules::LoveQuickTest m_LoveQuickTest;
    bool m_bFoodFinished = false;                   // the end of this feeding has begun
    lumareef::feeding_rules::FeedingPayment m_FeedingPayment;
    eng::Vec2 m_DecoTouchStart;   // where the selected decoration stood when the touch began
    bool m_bFishUIClose = false;  // this touch closed a fish's panel or met an eating fish: it knocks nothing
    bool m_bDecoMoved = false;    // the selected decoration was dragged: it opens no panel
    std::unordered_map<int32_t, eng::Vec2> m_mapDecoLanding;  // by ID: where each decoration was put down
    int m_nZoominAction = 0;
    bool m_bFingerBubbles = false;
    eng::Vec2 m_FingerPoint;  // in the first cell's space
    int m_nTreasureBoxConnectFish = 0;
    eng::ui::Button* m_pTreasureBox = nullptr;  // child of the first cell picture
    eng::ParticleSystem* m_pTreasureBoxParticle = nullptr;  // child of the chest
    skel::SkeletonAnimation* m_pTreasureBoxSpine = nullptr;  // child of the chest
    bool m_bEffectsMeasured = false;
    bool m_bCreaturesRestored = false;
};
