// Aquarium: the per-frame driver (creature depth and ticks, dimmer, frame-rate check, finger bubbles) and
// the camera step after a zoom target's arrival.
#include "aquarium/aquarium.h"

#include <algorithm>
#include <vector>

#include "aquarium/aquarium_bg_cell_data.h"
#include "aquarium/aquarium_depth_rules.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "core/game_common_action_mgr.h"
#include "base/game_math.h"
#include "core/game_ui_mgr.h"
#include "data/records/aquarium_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

namespace {

constexpr float kZoomPanelWait = 1.25f;  // seconds from the burst to the panel's return

bool popupOpen() { return !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); }

bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

bool standsOnFloor(const tagAQUARIUMDECODATA& data) { return data.FixedPos.x == 0.f && data.FixedPos.y == 0.f; }

// The first cell's transforms up to the scene, found once a frame. A creature in the cell carries its
// own origin up through them in the engine's order, so its world height is the one its own
// convertToWorldSpace gives, to the last bit, without every creature walking the same parents.
class CellToWorld {
public:
    explicit CellToWorld(const eng::Node* cell) : cell_(cell) {
        for (const eng::Node* node = cell; node != nullptr; node = node->getParent())
            upward_.push_back(node->getNodeToParentTransform());
    }

    float worldY(const eng::Node* creature) const {
        if (cell_ == nullptr || creature->getParent() != cell_)
            return creature->convertToWorldSpace(eng::Vec2(0.f, 0.f)).y;
        const eng::AffineTransform own = creature->getNodeToParentTransform();
        eng::Vec2 origin(own.tx, own.ty);
        for (const eng::AffineTransform& step : upward_) origin = step.apply(origin);
        return origin.y;
    }

private:
    const eng::Node* cell_;
    std::vector<eng::AffineTransform> upward_;
};

}  // namespace

void Aquarium::fnTick(float dt) {
    GameBase* hub = GameBase::getShareGameBase();
    const eGAME_STATE state = hub->getGameState();
    if (state == eGAME_STATE_TITLE) return;
    if (state != eGAME_STATE_AQUARIUM)
        for (FishBase* fish : m_vecFish) fish->fnBubbleInFishNomalAction();
    // Nothing moves until the opening greeting has been asked for, once no popup covers the aquarium.
    if (!hub->getAppStart()) {
        if (!popupOpen() && state == eGAME_STATE_AQUARIUM) {
            fnEMotionListSetting(eMOTION_LIST_GREETING);
            hub->setAppStart(true);
        }
        return;
    }
    fnEMotionSchedule(dt);
    fnZoomInCamera(dt);
    fnCreatureDepth();
    fnCreatureTick(dt);
    fnFeedingEnd();
    fnDimmer();
    fnFrameRateCheck(dt);
    fnBackGroundLightEffectAction();
    fnTreasureBoxCondition();
    fnFingerBubbles();
}

// Depth from the first cell's floor top. A selected creature's z-order 10000 is overwritten here too.
void Aquarium::fnCreatureDepth() {
    const float floorTop = fnFloorTop();
    for (DecoBase* deco : m_vecDeco) {
        const tagAQUARIUMDECODATA* data = deco->getDecoData();
        if (data == nullptr || deco->getNumberOfRunningActions() != 0 || !standsOnFloor(*data)) continue;
        const lumareef::tagAQUARIUMDEPTH& depth =
            deco->getDepthMemo().depth(deco->getPositionY(), floorTop, data->fScale, deco->getScale());
        deco->setLocalZOrder(depth.zOrder);
        // Mostly the scale it already has.
        if (!lumareef::fnSameFloat(deco->getScaleX(), depth.scale) ||
            !lumareef::fnSameFloat(deco->getScaleY(), depth.scale))
            deco->setScale(depth.scale);
    }
    const CellToWorld cellToWorld(fnFirstCellSprite());
    for (FishBase* fish : m_vecFish) {
        const tagAQUARIUMFISHDATA* data = fish->getFishData();
        if (data == nullptr || fish->getEMotion() == eMOTION_LIST_TREASURE) continue;
        // The world height counts only below the floor top.
        const float y = fish->getPositionY();
        const float worldY = y < floorTop ? cellToWorld.worldY(fish) : 0.f;
        fish->setLocalZOrder(lumareef::fnAquariumFishZOrder(y, worldY, floorTop, data->fScale, fish->getScale()));
    }
}

void Aquarium::fnCreatureTick(float dt) {
    for (FishBase* fish : m_vecFish) {
        const bool panelShown = fish->fnGetUIVisible();
        if (!panelShown && fish->getFishState() == eFISH_STATE_IDLE) {
            fish->fnMove();
        } else if (panelShown && fish->getFishState() != eFISH_STATE_IDLE && m_pSelectFish == nullptr) {
            fish->fnUIVIsible(false);
        }
        fish->fnTick(dt);
    }
    if (!tutorialFinished()) return;
    for (DecoBase* deco : m_vecDeco) deco->fnTick(dt);
    if (m_pSelectFish != nullptr) {
        if (popupOpen()) {
            if (m_pSelectFish->getFishState() == eFISH_STATE_SELECT) {
                m_pSelectFish->fnMove();
                m_pSelectFish->fnUIVIsible(false);
                m_pSelectFish = nullptr;
            }
        } else if (m_pSelectFish->getFishState() == eFISH_STATE_EAT) {
            m_pSelectFish->fnUIVIsible(false);
            m_pSelectFish = nullptr;
        }
    }
    if (m_pSelectDeco != nullptr && popupOpen()) {
        m_pSelectDeco->fnUIVIsible(false);
        m_pSelectDeco = nullptr;
    }
}

// Outside the aquarium and the curtain the grey dimmer covers the scene and no info panel shows.
void Aquarium::fnDimmer() {
    if (m_pThemeData != nullptr) {
        for (const auto& cell : m_pThemeData->vecAllDeco)
            if (eng::Sprite* sprite = cell->m_pSprite.get()) sprite->setVisible(true);
        for (const auto& cell : m_pThemeData->vecDecoPart)
            if (eng::Sprite* sprite = cell->m_pSprite.get()) sprite->setVisible(true);
    }
    const eGAME_STATE state = GameBase::getShareGameBase()->getGameState();
    const bool clear = state == eGAME_STATE_AQUARIUM || state == eGAME_STATE_VIEW_CHANGE;
    if (!clear) {
        // Hidden once: hiding also puts the creature back to z-order 0.
        for (FishBase* fish : m_vecFish)
            if (fish->fnGetUIVisible()) fish->fnUIVIsible(false);
        for (DecoBase* deco : m_vecDeco)
            if (deco->fnGetUIVisible()) deco->fnUIVIsible(false);
    }
    if (m_pDimmer != nullptr) m_pDimmer->setVisible(!clear);
}

void Aquarium::fnFrameRateCheck(float dt) {
    if (m_bEffectsMeasured || m_vecWaterEffect.empty()) return;
    const lumareef::AquariumFrameRateSampler::eVerdict verdict = m_FrameRate.fnFeed(dt);
    if (verdict == lumareef::AquariumFrameRateSampler::eVerdict::Pending) return;
    if (verdict == lumareef::AquariumFrameRateSampler::eVerdict::Drop) fnWaterEffectsRemove();
    m_bEffectsMeasured = true;
}

void Aquarium::fnFingerBubbles() {
    if (popupOpen()) {
        m_bFingerBubbles = false;
        return;
    }
    eng::Sprite* cell = fnFirstCellSprite();
    if (!m_bFingerBubbles || cell == nullptr) return;
    GameMath* math = GameMath::getShareGameMath();
    const int tenths = math->fnRandom(30, 50);
    const int direction = math->fnRandom(0, 1);
    GameCommonActionMgr::getShareGameCommonActionMgr()->fnFastUpBubble(cell, m_FingerPoint, float(tenths) * 0.1f,
                                                                       float(direction), 1.f, 0.f);
}

void Aquarium::fnZoomInCamera(float t) {
    if (t != 0.f || m_pZoomTargetFish == nullptr) return;
    switch (m_nZoominAction) {
        case 0: setAnchorPoint({0.5f, 0.5f}); break;
        case 1:
            runAction(eng::Sequence::create(eng::DelayTime::create(0.f),
                                            eng::CallFunc::create([this] { fnZoomInCameraNextStep(); })));
            break;
        case 2:
            runAction(eng::Sequence::create(eng::DelayTime::create(kZoomPanelWait),
                                            eng::CallFunc::create([this] { fnZoomInCameraNextStep(); })));
            break;
        case 3: fnZoomInCameraNextStep(); break;
        default: break;
    }
}

// Only the zoom target's burst runs the chain; without one a burst changes nothing.
void Aquarium::fnZoomInCameraNextStep() {
    if (m_pZoomTargetFish == nullptr) return;
    const int step = m_nZoominAction;
    m_nZoominAction = step + 1;
    if (step != 3) {
        fnZoomInCamera(0.f);
        return;
    }
    GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
    if (!tutorialFinished() && tutorial->getTutorialNum() == eTUTORIAL_NUM_FATHER_FISH)
        tutorial->fnNextTutorial(eTUTORIAL_NUM_ZOOM_TALK);
    setAnchorPoint({0.5f, 0.5f});
    m_nZoominAction = 0;
    m_pZoomTargetFish = nullptr;
    GameUIMgr::getShareGameUIMgr()->fnGameAquariumUIVIew(true);
}
