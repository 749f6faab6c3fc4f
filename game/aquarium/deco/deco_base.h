// DecoBase: one decoration of the aquarium, or a display copy of one in a popup or panel.
#pragma once

#include <cstdint>

#include "base/aquarium_enums.h"
#include "aquarium/aquarium_depth_rules.h"
#include "aquarium/creature_base.h"
#include "aquarium/deco/deco_floor_rules.h"
#include "aquarium/deco/deco_tint_rules.h"
#include "engine/ui/widget.h"
#include "skeleton/skeleton_animation.h"

struct tagAQUARIUMBGDATA;
struct tagAQUARIUMBGCELLDATA;
namespace eng {
class Touch;
}
struct tagAQUARIUMDECODATA;

class DecoBase final : public CreatureBase {
public:
    static constexpr int kGuideTicks = 10;        // ticks from settling to the decoration guide
    static constexpr float kFallTime = 3.f;       // seconds a placed floor decoration falls
    static constexpr float kEmotionLock = 5.f;    // seconds the fish show no emotion after a placing
    static constexpr int kFlightZOrder = 10000;   // global z-order of a picture flying to the inventory

    // Autoreleased; its parent owns it.
    DecoBase();
    ~DecoBase() override;

    // Adds the decoration to the theme's first cell picture at the position and builds it; false when it
    // cannot be built (it may then hang on the picture: the caller takes it off).
    bool fnInit(tagAQUARIUMBGDATA* theme, tagAQUARIUMDECODATA* data, eng::Vec2 position, eAQUARIUM_COLOR_KIND colour,
                eWHERE_ADD_CREATURE where);
    // A display copy added to the parent; without info panel for where 4 and 5.
    bool fnInit(eng::Node* parent, tagAQUARIUMDECODATA* data, eng::Vec2 position, eAQUARIUM_COLOR_KIND colour,
                eWHERE_ADD_CREATURE where);
    // A shop preview: built, neither placed nor added.
    bool fnInitMinimization(tagAQUARIUMDECODATA* data, eAQUARIUM_COLOR_KIND colour);
    // The decoration guide's countdown, the depth tint, then the tap boost.
    void fnTick(float dt);
    // Rebuilds the name label in the current language; nothing without a record.
    void fnNameChange();
    // The name label at the place the kind gives it.
    void fnCretureNameRePosition();
    // Leaves the aquarium for the inventory: splash, flight to the aquarium-list button, removal 2.1 s later.
    void fnGotoInven(eWHERE_ADD_CREATURE where);

    // A drag starts: the touch, in the parent's coordinates, is what the next step is measured from.
    void fnSetBeforeTouchPos(eng::Touch* touch);
    // One drag step: moves by the touch's offset when the base then stands on the theme's floor.
    void fnMove(eng::Touch* touch, tagAQUARIUMBGDATA* theme);
    // Sets the flags of the probes that stand on the cell's floor after the offset; never clears one.
    void fnDecoAreaCheck(tagAQUARIUMBGCELLDATA* cell, eng::Vec2 offset, lumareef::DecoProbeFlags& flags);

    // The kind's ambient effect, built or restarted.
    void fnAddEffect();
    // The kind's reaction to a tap; none without the picture it plays on (the sprite or the skeleton).
    void fnTouchObjectAction();

    void CBGotoInvenBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);
    void CBCreatureInfoBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event);

    // Action callbacks.
    void fnAddActionComplete();
    void fnSplashFirstSound();
    void fnSplashSecondSound();
    void fnGoToInvenActionComplete();
    // Static: it runs on the button, which may outlive the decoration.
    static void fnBtnPaticle(eng::Node* button);

    tagAQUARIUMDECODATA* getDecoData() const { return m_pDecoData; }
    eAQUARIUM_COLOR_KIND getColorKind() const { return m_eColor; }
    eWHERE_ADD_CREATURE getWhere() const { return m_eWhere; }
    const lumareef::DecoProbeMemory& getProbeMemory() const { return m_ProbeMemory; }
    eng::Sprite* getSprite() const { return m_pSprite; }
    skel::SkeletonAnimation* getSkeleton() const { return m_pSkeleton; }
    bool getFalling() const { return m_bFalling; }
    bool getGuidePending() const { return m_bGuidePending; }
    int32_t getGuideCountdown() const { return m_nGuideCountdown; }
    float getEffectSpeed() const { return m_fEffectSpeed; }
    float getEffectTime() const { return m_fEffectTime; }
    // The aquarium's depth rule for this decoration, kept between frames.
    lumareef::DecoDepthMemo& getDepthMemo() { return m_Depth; }

    const char* typeName() const override { return "DecoBase"; }

private:
    struct tagDECOKIND;
    // The effect, reaction and boost bubbles of a kind (deco_effects.cpp).
    static const tagDECOKIND& fnKind(int kind);
    // The kind table's entries (deco_effects.cpp).
    void fnEffectGlow();
    void fnEffectLamp();
    void fnEffectTurningLight();
    void fnEffectBubbleColumn();
    void fnReactAnimated();
    void fnReactFast();
    void fnReactGlow();
    void fnReactLamp();
    void fnReactTurningLight();
    void fnReactOnce();
    void fnReactBlink();
    void fnBoostBubblesAlongBase();
    void fnBoostBubblesAtLamp();


    enum class eBUILDER { Aquarium, Display, Preview };

    // Drops the old picture, stores the record and builds the picture the builder's rows give; false when
    // the record cannot be built.
    bool fnBuildPicture(tagAQUARIUMDECODATA* data, eBUILDER builder);
    void fnForgetPicture();
    // Hangs the decoration from the design screen's top edge at the record's fixed x, in the parent.
    void fnHangAtFixedPoint(eng::Node* parent);
    void fnInfoPanelCreate();
    // The tap boost running down, with the kind's bubbles.
    void fnBoostTick(float dt);
    static constexpr float kNoBoost = 1.f;  // the effect speed without a tap boost
    void fnStartBoost(float speed, float seconds);

    tagAQUARIUMDECODATA* m_pDecoData = nullptr;     // owned by GameData
    eng::Sprite* m_pSprite = nullptr;               // child of the decoration
    skel::SkeletonAnimation* m_pSkeleton = nullptr;  // child of the decoration
    eng::Vec2 m_BeforeTouchPos;  // last accepted touch point, in the parent's coordinates
    lumareef::DecoProbeMemory m_ProbeMemory{};
    eAQUARIUM_COLOR_KIND m_eColor = eAQUARIUM_COLOR_KIND(0);
    eWHERE_ADD_CREATURE m_eWhere = eWHERE_ADD_CREATURE_AQUARIUM;
    bool m_bFalling = false;
    bool m_bGuidePending = false;
    int32_t m_nGuideCountdown = 0;
    float m_fEffectSpeed = 1.f;  // 1: no tap boost
    float m_fEffectTime = 1.f;   // seconds the boost still lasts
    lumareef::DecoTintMemo m_DepthTint;
    lumareef::DecoDepthMemo m_Depth;
};
