// DecoBase: building the picture, placing in the aquarium, display copies and previews, the name label,
// the info panel's buttons and the per-frame guide and tint.
#include "aquarium/deco/deco_base.h"

#include <cstdio>
#include <memory>
#include <string>

#include "aquarium/aquarium_bg_cell_data.h"
#include "aquarium/aquarium_depth_rules.h"
#include "aquarium/deco/deco_tint_rules.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/action_ease.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"

namespace {

// Turns a decoration record into a node. fnBuildPicture makes a still picture or a skeleton, and
// three init functions wrap it for the aquarium, for a display parent and for a bare preview. The
// aquarium one also records, saves and, when a set becomes full, announces a newly added
// decoration. Such a decoration falls to the floor or hangs at its fixed place, after which
// fnAddActionComplete arms the guide and fnTick works it off, besides tinting by depth and running
// a boost. The colour has to be stored before building, because the asset names depend on it.
constexpr int kSpineStill = 1;
constexpr int kSpineAnimated = 2;
constexpr int kKindLoopingWhenFixed[] = {28, 30, 51, 56};  // fixed kinds whose animation loops
constexpr int kKindShowFirstAnimation = 27;                 // display copies play its own animation
// An exponent below 1 makes the fall quick at first and slow at the end: at half the time it has
// covered 0.5 to the power 0.55, about 68 % of the way.
constexpr float kFallEaseRate = 0.55f;

// A fixed position of (0, 0) means none, so no decoration can be fixed exactly at the origin.
bool standsOnFloor(const tagAQUARIUMDECODATA& data) { return data.FixedPos == eng::Vec2(); }

bool loopsWhenFixed(int kind) {
    for (int k : kKindLoopingWhenFixed)
        if (k == kind) return true;
    return false;
}

// "aquarium/deco/%02d_deco/deco_%s/deco_%s" + ext, with the colour's file-name part in both places.
std::string assetName(const tagAQUARIUMDECODATA& data, eAQUARIUM_COLOR_KIND colour, const char* ext) {
    const std::string part = GameData::getShareGameData()->fnGetAquariumColorName(colour);
    char name[128];
    // The kind is padded to two digits, so kind 7 looks in 07_deco. A name longer than 127
    // characters would be cut to fit the buffer.
    std::snprintf(name, sizeof name, "aquarium/deco/%02d_deco/deco_%s/deco_%s%s", int(data.eKind), part.c_str(),
                  part.c_str(), ext);
    return name;
}

// An empty result can mean an empty list or an animation without a name, which is why
// fnBuildPicture checks the list separately.
std::string firstAnimation(const tagAQUARIUMDECODATA& data) {
    return data.vecAnimation.empty() ? std::string()
                                     : GameData::getShareGameData()->fnGetAquariumFishAnimationName(data.vecAnimation[0]);
}

// A popup is open when the stack's top is a real popup.
bool popupOpen() {
    const auto& stack = GamePopupMgr::getShareGamePopupMgr()->getPopupStack();
    return !stack.empty() && stack.back() != ePOPUP_NUMBER(0);
}

// The info panel's buttons act on touch-ended only, with no popup, the tutorial done and no level-up lock;
// a refused touch-ended gets no pressed look either.
bool infoButtonActs(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    const bool ended = event == eng::ui::Widget::TouchEventType::ENDED;
    // Stricter than popupOpen: here any entry on the stack blocks the button, even an
    // ePOPUP_NUMBER(0) on top.
    const bool allowed = popups->getPopupStack().empty() &&
                         GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false) &&
                         !popups->getLevelUpLock();
    if (ended && !allowed) return false;
    // Other touch events get this far even when the button may not act, but the result stays false
    // for them, so a handler acts once per tap.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, false,
                                                            nullptr);
    return ended;
}

}  // namespace

// The node belongs to the autorelease pool from the start, so it has to be created with new and
// added to a parent in the same frame to live on.
DecoBase::DecoBase() {
    m_nCreatureKind = kCreatureKindDeco;
    autorelease();
}

DecoBase::~DecoBase() {
    stopAllActions();
    fnForgetPicture();
}

// Leaves both pointers null, so a decoration can be built again with another picture and the
// destructor can call this at any stage.
void DecoBase::fnForgetPicture() {
    if (m_pSprite != nullptr) m_pSprite->removeFromParentAndCleanup(true);
    if (m_pSkeleton != nullptr) {
        m_pSkeleton->clearTracks();
        m_pSkeleton->removeFromParentAndCleanup(true);
    }
    m_pSprite = nullptr;
    m_pSkeleton = nullptr;
}

// False means that the record can't be shown: nSpine is 0, or a skeleton has no usable animation.
// A picture that fails to load still gives true, with both pointers null, so callers must not take
// true as proof of a picture. The data must not be null.
bool DecoBase::fnBuildPicture(tagAQUARIUMDECODATA* data, eBUILDER builder) {
    fnForgetPicture();
    m_pDecoData = data;
    setAnchorPoint({0.5f, 0.f});
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    if (data->nSpine == 0) return false;
    if (data->nSpine == kSpineStill) {
        m_pSprite = images->fnCreateImg(assetName(*data, m_eColor, ".png"), false, false, false, false);
        if (m_pSprite == nullptr) return true;
        const eng::Size size = m_pSprite->getContentSize();
        setContentSize(size);
        // Both branches cover the same rectangle; they differ in the pivot, which is the foot of
        // the picture in the aquarium and its centre elsewhere.
        if (builder == eBUILDER::Aquarium) {
            m_pSprite->setAnchorPoint({0.5f, 0.f});
            m_pSprite->setPosition({size.width * 0.5f, 0.f});
        } else {
            m_pSprite->setAnchorPoint({0.5f, 0.5f});
            m_pSprite->setPosition({size.width * 0.5f, size.height * 0.5f});
        }
        addChild(m_pSprite, 1);
        return true;
    }
    if (data->nSpine != kSpineAnimated) return true;
    m_pSkeleton = images->fnCreateSpine(assetName(*data, m_eColor, ".json"), assetName(*data, m_eColor, ".atlas"), 1.f);
    if (m_pSkeleton == nullptr) return true;
    const std::string first = firstAnimation(*data);
    // An empty list is refused everywhere, a nameless first animation only outside the aquarium.
    if (data->vecAnimation.empty() || (builder != eBUILDER::Aquarium && first.empty())) {
        m_pSkeleton = nullptr;  // autoreleased and never added: it goes at the frame's end
        return false;
    }
    const eng::Rect box = images->fnSpineSize(m_pSkeleton);
    setContentSize(box.size);
    m_pSkeleton->setAnchorPoint({0.5f, 0.f});
    // Moves the lower left corner of the skeleton's box onto the node's origin: a box starting at
    // (-80, -5) puts the skeleton at (80, 5).
    m_pSkeleton->setPosition({-box.origin.x, -box.origin.y});
    const int kind = int(data->eKind);
    std::string animation = first;
    bool loop = true;
    // In the aquarium the first listed animation plays, and it loops for floor decorations and the
    // listed fixed kinds; other fixed ones play it once. Elsewhere the loop is constant and the
    // animation is normal2, except for kind 27.
    if (builder == eBUILDER::Aquarium) {
        loop = standsOnFloor(*data) || loopsWhenFixed(kind);
    } else if (kind != kKindShowFirstAnimation) {
        animation = "normal2";
    }
    m_pSkeleton->setAnimation(0, animation, loop);
    addChild(m_pSkeleton);
    return true;
}

bool DecoBase::fnInit(tagAQUARIUMBGDATA* theme, tagAQUARIUMDECODATA* data, eng::Vec2 position,
                      eAQUARIUM_COLOR_KIND colour, eWHERE_ADD_CREATURE where) {
    if (theme == nullptr || data == nullptr) return false;
    m_eWhere = where;
    m_eColor = colour;  // the asset names need it
    fnForgetPicture();
    m_pDecoData = data;
    // The check protects the call to front() below; the first cell becomes the parent and its
    // bounds feed the depth rule.
    if (theme->vecAllDeco.empty()) return false;
    tagAQUARIUMBGCELLDATA& first = *theme->vecAllDeco.front();
    eng::Sprite* cell = first.m_pSprite.get();
    if (cell == nullptr) return false;
    // Floor decorations get their order from the depth rule further down, so the random one
    // matters for those at a fixed place.
    cell->addChild(this, GameMath::getShareGameMath()->fnRandom(10, 100));
    if (!fnBuildPicture(data, eBUILDER::Aquarium)) return false;

    const bool floor = standsOnFloor(*data);
    const auto depthAt = [&](float y) {
        const lumareef::tagAQUARIUMDEPTH depth =
            lumareef::fnAquariumDecoDepth(y, first.m_BoundsMax.y, data->fScale, data->fScale);
        setScale(depth.scale);
        setLocalZOrder(depth.zOrder);
    };
    if (where == eWHERE_ADD_CREATURE_BUY || where == eWHERE_ADD_CREATURE_INVEN) {
        // Counted before the new copy is recorded, because the popup below is meant for the moment
        // the set becomes full. With two colours owned, adding the third finds 2 here and opens
        // it; another copy later finds 3 and doesn't.
        const int ownedBefore = int(lumareef::isOwned(data->arrCell[0])) + int(lumareef::isOwned(data->arrCell[1])) +
                                int(lumareef::isOwned(data->arrCell[2]));
        if (floor) {
            setPosition({position.x, eng::Director::getInstance()->getVisibleSize().height});
            runAction(eng::Sequence::create(eng::EaseIn::create(eng::MoveTo::create(kFallTime, position), kFallEaseRate),
                                            eng::CallFunc::create([this] { fnAddActionComplete(); })));
            // Uses the landing height and not the current one, so the decoration falls with its
            // final size and drawing order.
            depthAt(position.y);
            m_bFalling = true;
        } else {
            fnHangAtFixedPoint(cell);
            // Nothing falls here, so the step that otherwise ends the fall is taken at once.
            fnAddActionComplete();
        }
        GameUserData* user = GameUserData::getShareGameUserData();
        for (tagAQUARIUMDECOCELL& colourCell : data->arrCell) {
            if (colourCell.eColor != colour) continue;
            auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
            copy->eTheme = user->getAquariumTheme();
            // This is the place that was asked for, not the current one, since a floor decoration
            // is still at the top when the save below runs.
            copy->Position = position;
            colourCell.vecObject.push_back(std::move(copy));
            lumareef::noteOwnershipChange();
            break;
        }
        user->fnAquariumDecoSave();
        if (lumareef::isOwned(data->arrCell[0]) && lumareef::isOwned(data->arrCell[1]) &&
            lumareef::isOwned(data->arrCell[2]) && ownedBefore != 3)
            GamePopupMgr::getShareGamePopupMgr()->fnGamePopupCreatureComplete(nullptr, data);
        GameBase::getShareGameBase()->setEMotionLockTimer(kEmotionLock);
    } else if (floor) {
        // Any other origin is put in place directly: no fall, no new copy, no save and no guide.
        setPosition(position);
        depthAt(position.y);
    } else {
        fnHangAtFixedPoint(cell);
    }
    // Comes after building, since the label's place is worked out from the content size set there.
    fnInfoPanelCreate();
    fnAddEffect();
    return true;
}

// The parent gets the node only after building and placing have succeeded, so a false result
// leaves the parent unchanged. No depth rule applies, so a floor decoration keeps the scale set in
// the constructor.
bool DecoBase::fnInit(eng::Node* parent, tagAQUARIUMDECODATA* data, eng::Vec2 position, eAQUARIUM_COLOR_KIND colour,
                      eWHERE_ADD_CREATURE where) {
    if (parent == nullptr || data == nullptr) return false;
    m_eWhere = where;
    m_eColor = colour;
    if (!fnBuildPicture(data, eBUILDER::Display)) return false;
    if (standsOnFloor(*data)) {
        setPosition(position);
    } else {
        // The parent is passed in because the node isn't attached yet and getParent would give
        // nothing.
        fnHangAtFixedPoint(parent);
    }
    // Without this call the decoration has no panel, buttons or name label, and fnUIVIsible then
    // has nothing to show.
    if (where != eWHERE_ADD_CREATURE_SHOW && int(where) != 5) fnInfoPanelCreate();
    parent->addChild(this);
    fnAddEffect();
    return true;
}

// Sets neither parent, position nor panel; the caller has to attach the node.
bool DecoBase::fnInitMinimization(tagAQUARIUMDECODATA* data, eAQUARIUM_COLOR_KIND colour) {
    if (data == nullptr) return false;
    m_eColor = colour;
    if (!fnBuildPicture(data, eBUILDER::Preview)) return false;
    fnAddEffect();
    return true;
}

// The y of the world's top edge in the parent: the decoration hangs from the top of the design screen.
void DecoBase::fnHangAtFixedPoint(eng::Node* parent) {
    setScale(m_pDecoData->fScale);
    // Replaces the bottom anchor that fnBuildPicture sets, so this has to run after building. Of
    // FixedPos only x is used.
    setAnchorPoint({0.5f, 1.f});
    const float x =
        GameMath::getShareGameMath()->fnDisPlaySizeToPos(parent->getContentSize(), m_pDecoData->FixedPos).x;
    // For an unscaled parent whose origin lies 100 above the bottom of the world, the top edge
    // comes out at 1180.
    const float y = parent->convertToNodeSpace(eng::Vec2(0.f, 1280.f)).y;
    setPosition({x, y});
}

void DecoBase::fnInfoPanelCreate() {
    fnUICreate("popup/creature_info/deco_inven.png",
               GameData::getShareGameData()->fnFindLanguageByIndex(m_pDecoData->nNameIndex));
    // Overrides the place the base class gave the label, which would otherwise ignore the shares
    // for each kind.
    fnCretureNameRePosition();
    if (m_pInvenBtn != nullptr)
        m_pInvenBtn->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBGotoInvenBtn(sender, event); });
    if (m_pInfoBtn != nullptr)
        m_pInfoBtn->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType event) { CBCreatureInfoBtn(sender, event); });
}

// Only arms the guide; fnTick opens it later, so that popups and the level-up can go first.
void DecoBase::fnAddActionComplete() {
    m_bFalling = false;
    m_bGuidePending = true;
    m_nGuideCountdown = kGuideTicks;
}

void DecoBase::fnNameChange() {
    if (m_pDecoData == nullptr) return;
    // The text is looked up again on each call, and as the new label starts at the base class's
    // place it has to be moved afterwards.
    fnUICreatureNameChange(GameData::getShareGameData()->fnFindLanguageByIndex(m_pDecoData->nNameIndex));
    fnCretureNameRePosition();
}

void DecoBase::fnCretureNameRePosition() {
    if (m_pNameLabel == nullptr || m_pDecoData == nullptr) return;
    const float width = getContentSize().width;
    const float height = m_pNameLabel->getContentSize().height;
    const int kind = int(m_pDecoData->eKind);
    if (kind == 13) {
        m_pNameLabel->setPosition({width * 0.35f, -height});
        return;
    }
    // Share of the width at which the label is centred. Kind 7 with a width of 200 and a label 30
    // high gives (130, -50), while kind 13 above gives (70, -30) without the extra 20.
    float share = 0.5f;
    if (kind == 7) share = 0.65f;
    if (kind == 10) share = 0.53f;
    if (kind == 19 || kind == 20 || kind == 28) share = 0.35f;
    m_pNameLabel->setPosition({width * share, -(height + 20.f)});
}

void DecoBase::fnTick(float dt) {
    if (m_bGuidePending) {
        GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
        // Holds the countdown and also skips the tint and the boost for this frame. This happens
        // only while a guide is pending.
        if (popups->getLevelUpLock() || popupOpen()) return;
        if (--m_nGuideCountdown <= 0) {
            // Keeps the count at 1, so each following tick tries again until
            // fnGamePopupLevelUpOpen returns false and the guide can open.
            m_nGuideCountdown = 1;
            if (!popups->fnGamePopupLevelUpOpen()) {
                GameGuideMgr::getShareGameGuideMgr()->fnGuideSetting(eGUIDE_KIND_DECO);
                m_bGuidePending = false;
            }
        }
    }
    if (m_pDecoData != nullptr && lumareef::fnDecoThemeTinted(int(GameUserData::getShareGameUserData()->getAquariumTheme()))) {
        // The depth rule has already set the node's scale, so comparing it with the record's own
        // scale is enough to tell the depth.
        const eng::Color3B& tint = m_DepthTint.tint(getScale(), m_pDecoData->fScale);
        if (m_pSkeleton != nullptr) m_pSkeleton->setColor(tint);
        if (m_pSprite != nullptr) m_pSprite->setColor(tint);
    }
    if (m_fEffectSpeed != kNoBoost) fnBoostTick(dt);  // a boost is rare: no call for the others
}

void DecoBase::CBGotoInvenBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (!infoButtonActs(sender, event)) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    GamePopupMgr::getShareGamePopupMgr()->fnGoToInvenPopupView(nullptr, this);
}

void DecoBase::CBCreatureInfoBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType event) {
    if (!infoButtonActs(sender, event)) return;
    // The panel is closed before the popup opens, so the creature isn't left selected beneath it.
    fnUIVIsible(false);
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupAquariumDecoInven(m_pDecoData, false);
}
