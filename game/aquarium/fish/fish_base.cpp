// FishBase: building a fish for each way it enters, display copies, its skeletons and their animations, turning
// about, the info panel's buttons and the record bookkeeping.
#include "aquarium/fish/fish_base.h"

#include <cstdio>

#include "aquarium/fish/fish_actions.h"
#include "core/game_base.h"
#include "core/game_button_mgr.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "core/game_sound.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/action_instant.h"
#include "engine/action_interval.h"
#include "engine/director.h"
#include "engine/log.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "skeleton/skeleton_animation.h"

namespace {

using fish_actions::draw;

// Kind, colour and size must all match for a placed fish to become the tutorial's first fish in
// fnInit.
constexpr int kTutorialFishKind = 4;
constexpr eAQUARIUM_COLOR_KIND kTutorialFishColour = eAQUARIUM_COLOR_KIND(3);
constexpr eAQUARIUM_FISH_SIZE_KIND kTutorialFishSize = eAQUARIUM_FISH_SIZE_KIND(3);
constexpr float kEmotionLock = 5.f;  // s without emotions after a fish is placed

// Kinds whose swim is drawn for one speed only.
bool swimsAtOneSpeed(int kind) { return kind == 17 || kind == 27 || kind == 29 || kind == 205 || kind == 320; }

// "aquarium/fish/%02d_%s/%s_%s_%s/<part>" for the fish's colour and size.
std::string fishFolder(const tagAQUARIUMFISHDATA& data, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size) {
    // With kind 4, file name "abc", colour name "red" and size name "big" this gives
    // "aquarium/fish/04_abc/abc_red_big/". The kind is padded to two digits, and 16 characters
    // hold the longest int with its underscore.
    GameData* content = GameData::getShareGameData();
    const std::string& f = data.strFileName;
    const std::string c = content->fnGetAquariumColorName(colour);
    const std::string s = content->fnGetFishSizeName(size);
    char kind[16];
    std::snprintf(kind, sizeof kind, "%02d_", int(data.eKind));
    return "aquarium/fish/" + std::string(kind) + f + "/" + f + "_" + c + "_" + s + "/";
}

// Has no extension, because createSkeleton adds ".json" and ".atlas" to the same base. Continuing
// the example above, the part "turn" gives ".../abc_red_big/turn/abc_red_big".
std::string skeletonBase(const tagAQUARIUMFISHDATA& data, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                         const char* part) {
    GameData* content = GameData::getShareGameData();
    return fishFolder(data, colour, size) + part + "/" + data.strFileName + "_" +
           content->fnGetAquariumColorName(colour) + "_" + content->fnGetFishSizeName(size);
}

skel::SkeletonAnimation* createSkeleton(const tagAQUARIUMFISHDATA& data, eAQUARIUM_COLOR_KIND colour,
                                        eAQUARIUM_FISH_SIZE_KIND size, const char* part) {
    const std::string base = skeletonBase(data, colour, size, part);
    return GameImageMgr::getShareGameImageMgr()->fnCreateSpine(base + ".json", base + ".atlas", 1.f);
}

// A condition for building the body: the record must list an animation, and the first one must
// have a name.
bool namesFirstAnimation(const tagAQUARIUMFISHDATA& data) {
    return !data.vecAnimation.empty() &&
           !GameData::getShareGameData()->fnGetAquariumFishAnimationName(data.vecAnimation.front()).empty();
}

// Counts kinds of fish held, not fish: a cell with three in stock counts once, and so does one
// whose fish are all in an aquarium.
int ownedCells(const tagAQUARIUMFISHDATA& data) {
    int owned = 0;
    for (const tagAQUARIUMFISHCELL& cell : data.arrCell)
        if (cell.nCount > 0 || !cell.vecAquariumIn.empty()) ++owned;
    return owned;
}

// The result points into the record's own array, so it is good only as long as the record; null
// when no cell has this colour and size.
const tagAQUARIUMFISHCELL* findCell(const tagAQUARIUMFISHDATA& data, eAQUARIUM_COLOR_KIND colour,
                                    eAQUARIUM_FISH_SIZE_KIND size) {
    for (const tagAQUARIUMFISHCELL& cell : data.arrCell)
        if (cell.eColor == colour && cell.eSize == size) return &cell;
    return nullptr;
}

bool tutorialFinished() { return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false); }

// The info panel's buttons act only for a finished tutorial, with no popup and no level-up waiting.
bool panelButtonsBlocked() {
    GamePopupMgr* popups = GamePopupMgr::getShareGamePopupMgr();
    return popups->fnGetTopPopupNumber() != ePOPUP_NUMBER_NONE || !tutorialFinished() || popups->getLevelUpLock();
}

}  // namespace

// The burst timer is drawn for each fish, from 30 to 60. The fish is autoreleased, so it has to be
// added to a parent, or retained, before the pool is next emptied.
FishBase::FishBase() {
    m_nCreatureKind = kCreatureKindFish;
    m_fBurstTimer = float(draw(30, 60));
    autorelease();
}

FishBase::~FishBase() {
    // The tutorial keeps a plain pointer to its first fish.
    if (GameTutorialMgr::sm_pGameTutorialMgr != nullptr && GameTutorialMgr::sm_pGameTutorialMgr->getFatherFish() == this)
        GameTutorialMgr::sm_pGameTutorialMgr->setFatherFish(nullptr);
    // Queued actions capture the fish as a plain pointer, so they are stopped before its members
    // are taken down.
    stopAllActions();
    if (m_pNormalSkeleton != nullptr) {
        m_pNormalSkeleton->clearTracks();
        m_pNormalSkeleton->removeFromParentAndCleanup(true);
        m_pNormalSkeleton = nullptr;
    }
    m_pFishData = nullptr;
    m_eFishState = eFISH_STATE_IDLE;
    m_nTurnCount = 0;
    m_fLastMoveTime = 0.f;
}

// Builds body, turn skeleton and eye, then splits by the way of entry: a bought or inventory fish
// waits in its bubble and is booked into the record, a loaded one is put on a random grid point
// and swims, a display copy only shows. Where AQUARIUM is refused, as is a null parent or record.
bool FishBase::fnInit(eng::Node* parent, tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND colour,
                      eAQUARIUM_FISH_SIZE_KIND size, eWHERE_ADD_CREATURE where, float floorTop) {
    if (parent == nullptr || data == nullptr || where == eWHERE_ADD_CREATURE_AQUARIUM) return false;
    m_fFloorTop = floorTop;
    const eng::Size parentSize = parent->getContentSize();
    const bool large = data->nMoveType == lumareef::fish_rules::kLargeFishMoveType;
    // Only the grid placement below uses this area: the parent's size for a large fish, 1.2 times
    // its width and 0.8 times its height for the others.
    const eng::Size area(parentSize.width * (large ? 1.f : 1.2f), parentSize.height * (large ? 1.f : 0.8f));
    const eng::Vec2 centre = GameMath::getShareGameMath()->fnDisPlaySizeToPos(
        eng::Director::getInstance()->getVisibleSize(), {360.f, 640.f});

    m_pFishData = data;
    m_eColor = colour;
    m_eSize = size;
    // From here a false result leaves the fish on the parent, and the caller has to take it off.
    parent->addChild(this);

    if (!fnNormalSkeletonBuild()) return false;

    // After the body, since the turn skeleton is placed by the body's bounds and the eye hangs on
    // the body.
    fnFishTurnCreate();
    fnFishEyeCreate();

    const bool placed = where == eWHERE_ADD_CREATURE_BUY || where == eWHERE_ADD_CREATURE_INVEN;
    if (placed) {
        // Set before the bubble is created; fnBubbleInFishNomalAction acts in this state alone.
        m_eFishState = eFISH_STATE_ARRIVE;
        GameTutorialMgr* tutorial = GameTutorialMgr::getShareGameTutorialMgr();
        if (!tutorialFinished() && int(data->eKind) == kTutorialFishKind && colour == kTutorialFishColour &&
            size == kTutorialFishSize) {
            // The tutorial keeps the pointer without owning it, and the destructor clears it. The
            // step moves on only from FISH_BUY, so a matching fish placed at another step is noted
            // but advances nothing.
            tutorial->setFatherFish(this);
            if (tutorial->getTutorialNum() == eTUTORIAL_NUM_FISH_BUY) tutorial->fnNextTutorial(eTUTORIAL_NUM_FATHER_FISH);
        }
        // Recorded for these two ways of entry alone; fnPlacedByPlayer and the fast first moves
        // depend on it.
        m_nWhereAdded = int(where);
        fnCreateFishBubble();
    } else {
        // One of the 9 by 9 grid points of the placement area around the screen centre.
        const int a = draw(1, 9);
        const int b = draw(1, 9);
        // The draws run from 1 to 9, so the fish stays a tenth of the area off its edges. With a
        // parent 720 wide a small fish has an area of 864: a = 1 puts it 345.6 left of the centre,
        // a = 5 on it and a = 9 345.6 right of it.
        setPosition({centre.x - area.width * 0.5f + area.width * float(a) / 10.f,
                     centre.y - area.height * 0.5f + area.height * float(b) / 10.f});
    }

    // Also hides the turn skeleton, which was added above and would otherwise show together with
    // the body. It comes before fnMove so that the fish starts from the swimming state.
    fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);

    if (where != eWHERE_ADD_CREATURE_SHOW) {
        // Restored behind the title, a fish waits for the opening greeting; a scene rebuilt after the opening
        // (a cloud reload) would get no greeting to free it.
        GameBase* hub = GameBase::getShareGameBase();
        if (where == eWHERE_ADD_CREATURE_LOAD && !large && hub->getFromTItle() && !hub->getAppStart())
            m_bMoveLock = true;
        // A display copy is left out and stays where the grid put it.
        fnMove();
    }

    // Added after the turn skeleton, so the body comes later in the child order; the eye is
    // already its child and comes along.
    addChild(m_pNormalSkeleton);

    if (where != eWHERE_ADD_CREATURE_SHOW)
        fnUICreate("popup/creature_info/fish_inven.png",
                   GameData::getShareGameData()->fnFindLanguageByIndex(data->nNameIndex));

    if (placed) {
        // Counted on both sides of fnAddFish, so the popup opens only for the fish that fills the
        // last empty cell. With 9 cells, going from 8 to 9 opens it; another fish in a full
        // collection leaves 9 and 9 and does not.
        const int ownedBefore = ownedCells(*data);
        GameUserData* user = GameUserData::getShareGameUserData();
        data->fnAddFish(colour, size, user->getAquariumTheme(), 1);
        user->fnAquariumFishSave();
        const int ownedAfter = ownedCells(*data);
        if (ownedAfter == int(data->arrCell.size()) && ownedBefore < ownedAfter)
            GamePopupMgr::getShareGamePopupMgr()->fnGamePopupCreatureComplete(data, nullptr);
        GameBase::getShareGameBase()->setEMotionLockTimer(kEmotionLock);
    }

    // The null checks cover a display copy, for which fnUICreate was not called.
    if (m_pInvenBtn != nullptr)
        m_pInvenBtn->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { CBGotoInvenBtn(sender, type); });
    if (m_pInfoBtn != nullptr)
        m_pInfoBtn->addTouchEventListener(
            [this](eng::Ref* sender, eng::ui::Widget::TouchEventType type) { CBCreatureInfoBtn(sender, type); });
    return true;
}

// A still smaller build: body and eye with the swimming animation, but no turn skeleton, panel,
// booking or movement. It sets no position and adds itself nowhere, which is left to the caller.
bool FishBase::fnInitMinimization(tagAQUARIUMFISHDATA* data, eAQUARIUM_COLOR_KIND colour,
                                  eAQUARIUM_FISH_SIZE_KIND size) {
    if (data == nullptr) return false;
    m_pFishData = data;
    m_eColor = colour;
    m_eSize = size;
    if (!fnNormalSkeletonBuild()) return false;
    fnFishEyeCreate();
    fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
    addChild(m_pNormalSkeleton);
    return true;
}

// The fish's body: its normal skeleton, which sizes the fish around the skeleton's bounds.
bool FishBase::fnNormalSkeletonBuild() {
    // Leaves the skeleton unattached: fnInit and fnInitMinimization add it once the other parts
    // are ready. Both must have set record, colour and size before, as the record is read without
    // a check.
    m_pNormalSkeleton = createSkeleton(*m_pFishData, m_eColor, m_eSize, "normal");
    if (m_pNormalSkeleton == nullptr) return false;
    if (!namesFirstAnimation(*m_pFishData)) {
        m_pNormalSkeleton = nullptr;  // autoreleased, never added
        return false;
    }
    // Kept in a member because fnFishTurnCreate lines the turn skeleton up with the same bounds.
    m_SkeletonBounds = GameImageMgr::getShareGameImageMgr()->fnSpineSize(m_pNormalSkeleton);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(m_SkeletonBounds.size);
    setScale(m_pFishData->fScale);
    m_pNormalSkeleton->setAnchorPoint({0.5f, 0.5f});
    // Moves the lower left corner of the bounds onto the fish's own origin: bounds starting at
    // (-50, -20) put the skeleton at (50, 20), so the drawing fills the content size.
    m_pNormalSkeleton->setPosition({-m_SkeletonBounds.origin.x, -m_SkeletonBounds.origin.y});
    return true;
}

// A missing turn skeleton does not fail the build; m_pTurnSkeleton stays null and its users test
// for that.
void FishBase::fnFishTurnCreate() {
    if (m_pFishData == nullptr) return;
    m_pTurnSkeleton = createSkeleton(*m_pFishData, m_eColor, m_eSize, "turn");
    if (m_pTurnSkeleton == nullptr) return;
    m_pTurnSkeleton->setAnchorPoint({0.5f, 0.5f});
    m_pTurnSkeleton->setPosition({-m_SkeletonBounds.origin.x, -m_SkeletonBounds.origin.y});
    addChild(m_pTurnSkeleton);
}

void FishBase::fnFishEyeCreate() {
    if (m_pNormalSkeleton == nullptr || m_pFishData == nullptr) return;
    // Lets the eye be built again without leaving the earlier one on the body.
    if (m_pEyeSprite != nullptr) m_pEyeSprite->removeFromParentAndCleanup(true);
    m_pEyeSprite = fish_actions::picture(fishFolder(*m_pFishData, m_eColor, m_eSize) + "normal/eye.png");
    if (m_pEyeSprite == nullptr) return;
    m_pEyeSprite->setScale(1.f);
    m_pEyeSprite->setAnchorPoint({0.5f, 0.5f});
    // Needs the sprite, which it uses without a check, so it comes after the null test.
    fnEyeBlink();
    if (const tagAQUARIUMFISHCELL* cell = findCell(*m_pFishData, m_eColor, m_eSize))
        m_pEyeSprite->setPosition(cell->EyePos);
    // As a child of the body the eye mirrors with it and disappears while the turn skeleton is
    // shown.
    m_pNormalSkeleton->addChild(m_pEyeSprite);
}

// A blink every 3.6 to 5.6 s, its pause drawn once.
void FishBase::fnEyeBlink() {
    const int r = draw(0, 200);
    // Only the height closes to 0. The last step returns both axes to 1, the scale set in
    // fnFishEyeCreate, so the loop starts each round from the same size.
    m_pEyeSprite->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::DelayTime::create(3.f + float(r) * 0.01f), eng::ScaleTo::create(0.3f, 1.f, 0.f),
                              eng::ScaleTo::create(0.3f, 1.f))));
}

// Chooses the state first, then shows the skeleton for it. A small fish goes straight to what is
// asked. A large one answers TURN with NORMAL_END, the end of its swim, and
// fnLargeFishChangeAnimation brings the real turn afterwards. For a turn, t is its length in
// seconds.
void FishBase::fnChangeAnimation(eFISH_ANIMATION animation, float t) {
    const bool large = fnIsLargeFish();
    if (large) {
        if (animation == eFISH_ANIMATION_TURN) {
            // A large fish already ending its swim or turning ignores the request, so a running
            // turn is not started over.
            if (m_eFishAnimation != eFISH_ANIMATION_NORMAL) return;
            m_eFishAnimation = eFISH_ANIMATION_NORMAL_END;
        } else if (animation == eFISH_ANIMATION_NORMAL) {
            m_eFishAnimation = eFISH_ANIMATION_NORMAL;
        } else {
            return;
        }
    } else {
        // Raised at each change of animation as long as fast moves remain; NORMAL below applies it
        // as the skeleton's time scale.
        if (m_pFishData != nullptr && fnPlacedByPlayer() && m_nFastMoveCount > 0) m_fAnimationSpeed = 6.f;
        m_eFishAnimation = animation;
    }

    switch (m_eFishAnimation) {
        case eFISH_ANIMATION_NORMAL: {
            if (m_pNormalSkeleton != nullptr) {
                m_pNormalSkeleton->setAnimation(0, "normal", true);
                float scale = m_fAnimationSpeed;
                // Overrides the fast speed too, and resets the member: kind 17 arriving here with
                // 6 goes on with 1.
                if (m_pFishData != nullptr && swimsAtOneSpeed(int(m_pFishData->eKind))) {
                    m_fAnimationSpeed = 1.f;
                    scale = 1.f;
                }
                m_pNormalSkeleton->setTimeScale(scale);
                m_pNormalSkeleton->setVisible(true);
            }
            if (m_pTurnSkeleton != nullptr) m_pTurnSkeleton->setVisible(false);
            break;
        }
        case eFISH_ANIMATION_TURN: {
            if (m_pNormalSkeleton == nullptr) break;
            if (m_pTurnSkeleton != nullptr) {
                // Fits the animation into t: a "turn" of 1 s with t = 0.2 plays at 5 times its
                // speed. A t of 0 or below keeps the natural speed.
                if (skel::TrackEntry* entry = m_pTurnSkeleton->setAnimation(0, "turn", false); entry != nullptr && t > 0.f)
                    entry->setTimeScale(entry->getDuration() / t);
                // Copies the body's sign as well, so the turn starts from the old side; the body
                // is mirrored only when the turn ends.
                m_pTurnSkeleton->setScale(m_pNormalSkeleton->getScaleX(), m_pNormalSkeleton->getScaleY());
                m_pTurnSkeleton->setVisible(true);
            }
            m_pNormalSkeleton->setVisible(false);
            break;
        }
        case eFISH_ANIMATION_NORMAL_END: {
            if (m_pNormalSkeleton == nullptr || m_pTurnSkeleton == nullptr) break;
            m_pNormalSkeleton->addAnimation(0, "normal_end", false);
            const float duration = m_pNormalSkeleton->findAnimation("normal_end").value_or(0.f);
            // The end of the swim gets a fifth of t. With t = 0.4 that is 0.08 s, so an animation
            // of 1 s gives 12.5; the check on t avoids a division by zero.
            const float timeScale = t > 0.f ? duration / (0.2f * t) : 1.f;
            if (skel::TrackEntry* current = m_pNormalSkeleton->getCurrent(0)) current->setTimeScale(timeScale);
            eng::log("### from swimming to turn info timescale = %f, animation duration = %f, animation time %f ###",
                     double(timeScale), double(duration), double(t));
            runAction(eng::Sequence::create(eng::DelayTime::create(0.2f * t),
                                            eng::CallFunc::create([this] { fnLargeFishChangeAnimation(); })));
            m_pNormalSkeleton->setVisible(true);
            m_pTurnSkeleton->setVisible(false);
            // The remaining four fifths, 0.32 s for t = 0.4. Stored for
            // fnLargeFishChangeAnimation, which runs after the delay and has no parameter to
            // receive it.
            m_fLargeTurnTime = 0.8f * t;
            break;
        }
        default:
            break;
    }
}

// Second half of a large fish's turn. It sets the state itself, because fnChangeAnimation would
// refuse TURN while the state is NORMAL_END.
void FishBase::fnLargeFishChangeAnimation() {
    m_eFishAnimation = eFISH_ANIMATION_TURN;
    if (m_pNormalSkeleton == nullptr) return;
    if (m_pTurnSkeleton != nullptr) {
        if (skel::TrackEntry* entry = m_pTurnSkeleton->setAnimation(0, "turn", false);
            entry != nullptr && m_fLargeTurnTime > 0.f)
            entry->setTimeScale(entry->getDuration() / m_fLargeTurnTime);
        m_pTurnSkeleton->setScale(m_pNormalSkeleton->getScaleX(), m_pNormalSkeleton->getScaleY());
        m_pTurnSkeleton->setVisible(true);
    }
    m_pNormalSkeleton->setVisible(false);
}

// Here t is the length of the whole movement, of which the turn takes a fifth, or two fifths for a
// large fish: t = 1 gives 0.2 s or 0.4 s.
void FishBase::fnFlipX(float t) {
    if (m_pNormalSkeleton == nullptr || m_pFishData == nullptr) return;
    // The new side counts from now, while the body keeps its old scale until fnTurnEndAnimation;
    // in between, this value and fnFacingRight differ.
    m_nFlipValue = -m_nFlipValue;
    const float turnTime = fnIsLargeFish() ? t / 5.f * 2.f : t / 5.f;
    fnChangeAnimation(eFISH_ANIMATION_TURN, turnTime);
    // Runs on the skeleton, not on the fish, so stopAllActions on the fish does not cancel the end
    // of the turn.
    m_pNormalSkeleton->runAction(eng::Sequence::create(eng::DelayTime::create(turnTime),
                                                       eng::CallFunc::create([this] { fnTurnEndAnimation(); })));
    ++m_nTurnCount;
}

// Mirrors the body before NORMAL makes it visible again, so it reappears already facing the new
// side. The height scale is left as it was.
void FishBase::fnTurnEndAnimation() {
    if (m_pNormalSkeleton == nullptr) return;
    m_pNormalSkeleton->setScale(float(m_nFlipValue), m_pNormalSkeleton->getScaleY());
    fnChangeAnimation(eFISH_ANIMATION_NORMAL, 1.f);
}

void FishBase::CBCreatureInfoBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (panelButtonsBlocked()) return;
    // Gets each kind of touch event, so the button can react to the press; the action below waits
    // for the release. A blocked panel returns earlier and shows no reaction either.
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                            nullptr);
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    // The panel is hidden before the popup opens over the aquarium.
    fnUIVIsible(false);
    GamePopupMgr::getShareGamePopupMgr()->fnGamePopupAquariumFishInven(m_pFishData, false);
}

void FishBase::CBGotoInvenBtn(eng::Ref* sender, eng::ui::Widget::TouchEventType type) {
    if (panelButtonsBlocked()) return;
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), type, false,
                                                            nullptr);
    if (type != eng::ui::Widget::TouchEventType::ENDED) return;
    GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0);
    // Hands the fish to the popup; this handler itself neither removes nor books anything.
    GamePopupMgr::getShareGamePopupMgr()->fnGoToInvenPopupView(this, nullptr);
}

void FishBase::fnNameChange() {
    if (m_pFishData == nullptr) return;
    fnUICreatureNameChange(GameData::getShareGameData()->fnFindLanguageByIndex(m_pFishData->nNameIndex));
}

// Copies what the movement rules need out of the record, so they work without the fish or its data
// classes. Without a record the defaults are returned.
lumareef::fish_rules::MoveRecord FishBase::fnMoveRecord() const {
    lumareef::fish_rules::MoveRecord record;
    if (m_pFishData == nullptr) return record;
    record.kind = int(m_pFishData->eKind);
    record.moveType = m_pFishData->nMoveType;
    record.stopPercent = m_pFishData->nStopPercent;
    record.movePercent = m_pFishData->nMovePercent;
    record.timeMin = m_pFishData->nNextActionTimeMin;
    record.timeMax = m_pFishData->nNextActionTimeMax;
    record.distanceMin = m_pFishData->nDistanceMin;
    record.distanceMax = m_pFishData->nDistanceMax;
    record.scale = m_pFishData->fScale;
    return record;
}

// A snapshot of this moment: position, scale and side change as the fish swims, so take a new one
// for each decision.
lumareef::fish_rules::Swimmer FishBase::fnSwimmer() const {
    lumareef::fish_rules::Swimmer swimmer;
    swimmer.position = getPosition();
    swimmer.currentScale = getScale();
    swimmer.facingRight = fnFacingRight();
    swimmer.turnCount = m_nTurnCount;
    swimmer.floorTop = m_fFloorTop;
    return swimmer;
}

// The normal skeleton shows the side the fish faces; without one, the facing value does.
bool FishBase::fnFacingRight() const {
    // During a turn this is still the side before it, since the body's x scale changes only in
    // fnTurnEndAnimation. A scale of exactly 0 counts as right.
    return m_pNormalSkeleton != nullptr ? m_pNormalSkeleton->getScaleX() >= 0.f : m_nFlipValue > 0;
}

bool FishBase::fnIsLargeFish() const {
    return m_pFishData != nullptr && m_pFishData->nMoveType == lumareef::fish_rules::kLargeFishMoveType;
}

// False for loaded fish and display copies, as fnInit records the way of entry only for these two.
bool FishBase::fnPlacedByPlayer() const {
    return m_nWhereAdded == eWHERE_ADD_CREATURE_BUY || m_nWhereAdded == eWHERE_ADD_CREATURE_INVEN;
}

// Before the fish is added, or after it is removed, this is a default Size instead of a null
// access.
eng::Size FishBase::fnParentSize() const {
    return getParent() != nullptr ? getParent()->getContentSize() : eng::Size();
}
