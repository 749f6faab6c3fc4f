// Aquarium: construction and destruction, the creature loaders, the inventory and name requests.
#include "aquarium/aquarium.h"

#include <algorithm>

#include "aquarium/aquarium_bg_cell_data.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "base/game_math.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/director.h"
#include "engine/log.h"
#include "popup/game_popup_mgr.h"

namespace {

constexpr float kFishBandBottom = 310.f;     // design units: where the fish's band starts
constexpr float kFishBandShare = 0.758f;     // of the scene's height
constexpr float kDecoBandShare = 0.24199998f;  // 1 - 0.758 in single precision: the bands meet
constexpr int kMoveTypeQuick = 1;            // fish with quick-move bursts; the camera follows the last one placed
constexpr const char* kTheme2Sheet = "img/aquarium/theme/02_theme/02_theme.plist";

// Only these two sources are held to the theme's limits and can move the camera target. A creature
// from any other source is placed without the limit check.
bool placedByPlayer(eWHERE_ADD_CREATURE where) {
    return where == eWHERE_ADD_CREATURE_BUY || where == eWHERE_ADD_CREATURE_INVEN;
}

// A creature whose build failed may already hang on its parent: it goes with nothing left behind.
void dropCreature(eng::Node* creature) {
    // Without a parent there is nothing to detach, and the creature is left to the autorelease
    // pool its constructor put it in.
    if (creature->getParent() != nullptr) creature->removeFromParentAndCleanup(true);
}

}  // namespace

// Sets up the bare scene only. The theme, the stored creatures and the dimmer come with fnInit.
Aquarium::Aquarium() {
    init();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    setAnchorPoint({0.5f, 0.5f});
    setPosition({visible.width * 0.5f, visible.height * 0.5f});
    setContentSize(visible);
    m_EmotionTimers.wish = float(GameMath::getShareGameMath()->fnRandom(lumareef::emotion_rules::kWishMin, lumareef::emotion_rules::kWishMax));
    // From here the pool holds the scene's first reference, so the creator must attach or retain
    // it before the pool drains, and must not delete it.
    autorelease();
    // The fish's thought balloons draw from these.
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    images->fnCreateBatchNode("aquarium/ballon/b3.png", this);
    images->fnCreateBatchNode("aquarium/ballon/b2.png", this);
    images->fnCreateBatchNode("aquarium/ballon/b1.png", this);
}

Aquarium::~Aquarium() {
    fnEventSkinDecoDestroy();
    fnRemoveTreasureBox();  // its actions call back into the scene
    // A cloud reload may have dropped the data before the scene goes; its ornaments went with it then.
    if (GameData::sm_pGameData != nullptr) GameData::sm_pGameData->fnThemeFixingDecoImgDestroy();
    // The nodes are detached while the lists still name them; the lists are emptied only
    // afterwards.
    for (FishBase* fish : m_vecFish) fish->removeFromParentAndCleanup(true);
    for (eng::Sprite* food : m_vecFood) food->removeFromParentAndCleanup(true);
    m_vecFish.clear();
    m_vecDeco.clear();
    m_vecFood.clear();
    if (m_pEffectContainer != nullptr) m_pEffectContainer->removeFromParentAndCleanup(true);
    m_pEffectContainer = nullptr;
    m_pWaveGrid = nullptr;
    // Taken by reference to the pointer, so that the null is written into the array's own slot and
    // not into a copy.
    for (eng::Sprite*& bubble : m_arrBubble) {
        if (bubble != nullptr) bubble->removeFromParentAndCleanup(true);
        bubble = nullptr;
    }
    // The theme number comes from the build: the theme record may be gone by now.
    if (m_eBuiltTheme == eAQUARIUM_THEME_02) GameImageMgr::getShareGameImageMgr()->fnImageFileDestroyPlist(kTheme2Sheet);
}

// The theme has to be loaded before the creatures, because both creature loaders refuse to work
// without a theme cell. The dimmer comes last and starts hidden; if its image is missing, the rest
// of the scene is already in place and m_pDimmer stays null.
void Aquarium::fnInit() {
    fnLoadingBackGroundInfo(GameUserData::getShareGameUserData()->getAquariumTheme());
    fnRestoreCreatures();

    m_pDimmer = GameImageMgr::getShareGameImageMgr()->fnCreateImg("common/bg_color.png", false, false, false, false);
    if (m_pDimmer == nullptr) return;
    m_pDimmer->setAnchorPoint({0.5f, 0.5f});
    m_pDimmer->setPosition(GameMath::getShareGameMath()->fnDisPlaySizeToPos(getContentSize(), {360.f, 640.f}));
    m_pDimmer->setColor(eng::Color3B(51, 51, 51));
    m_pDimmer->setOpacity(25);
    m_pDimmer->setContentSize(getContentSize());
    m_pDimmer->setVisible(false);
    addChild(m_pDimmer, kDimmerZOrder);
}

// Restores the stored creatures at most once per scene. In a state other than title or aquarium it
// returns with the flag still unset, so a later call can do the work; once the flag is set,
// further calls cannot place the creatures twice.
void Aquarium::fnRestoreCreatures() {
    if (m_bCreaturesRestored) return;
    const eGAME_STATE state = GameBase::getShareGameBase()->getGameState();
    if (state != eGAME_STATE_TITLE && state != eGAME_STATE_AQUARIUM) return;
    GameData* data = GameData::getShareGameData();
    data->fnAquariumInFish();
    data->fnAquariumDeco();
    m_bCreaturesRestored = true;
}

// Doubles as the loaders' check for a theme: a non-null result means m_pThemeData is set, which is
// why they read its limits without testing it again.
eng::Sprite* Aquarium::fnFirstCellSprite() const {
    if (m_pThemeData == nullptr || m_pThemeData->vecAllDeco.empty()) return nullptr;
    return m_pThemeData->vecAllDeco.front()->m_pSprite.get();
}

float Aquarium::fnFloorTop() const {
    if (m_pThemeData == nullptr || m_pThemeData->vecAllDeco.empty()) return 0.f;
    return m_pThemeData->vecAllDeco.front()->m_BoundsMax.y;
}

// Returns false with the fish unlisted in three cases: no theme cell, a full aquarium, or a failed
// build. Only a fish that passes all of them gets its area and ID and joins m_vecFish.
bool Aquarium::fnFishLoading(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                             eWHERE_ADD_CREATURE where) {
    eng::Sprite* cell = fnFirstCellSprite();
    if (cell == nullptr) {
        eng::log("### aquarium fish loading without a theme cell ###");
        return false;
    }
    auto* created = new FishBase();  // autoreleased by its constructor
    if (placedByPlayer(where)) {
        for (FishBase* other : m_vecFish) other->fnBubbleInFishNomalAction();
        // Tested before the new fish is listed: with a limit of 18, the 18th fish finds 17 and is
        // accepted, the next finds 18 and gets the popup.
        if (int(m_vecFish.size()) >= m_pThemeData->nFishLimit) {
            GamePopupMgr::getShareGamePopupMgr()->fnGamePopupAquariumOverLimit();
            return false;
        }
    }
    if (!created->fnInit(cell, fish, colour, size, where, fnFloorTop())) {
        dropCreature(created);
        return false;
    }
    if (placedByPlayer(where) && fish->nMoveType == kMoveTypeQuick) m_pZoomTargetFish = created;
    const float s = getScale();
    // At scale 1 and a height of 1280 the band starts at 310 and is 1280 * 0.758 = 970.24 high, so
    // it ends at about the scene's top.
    created->fnSetRect(eng::Rect(0.f, kFishBandBottom, getContentSize().width * s,
                                 getContentSize().height * s * kFishBandShare));
    // The counter rises only for fish that are accepted, and it is not lowered when one leaves, so
    // a listed fish can be found by its ID.
    created->setID(int32_t(++m_nFishID));
    m_vecFish.push_back(created);
    return true;
}

// Follows the same steps as fnFishLoading, with the theme's decoration limit. The position passed
// in counts only for creatures the player did not just place.
bool Aquarium::fnDecoLoading(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eng::Vec2 position,
                             eWHERE_ADD_CREATURE where) {
    if (fnFirstCellSprite() == nullptr) {
        eng::log("### aquarium deco loading without a theme cell ###");
        return false;
    }
    auto* created = new DecoBase();  // autoreleased by its constructor
    if (placedByPlayer(where)) {
        if (int(m_vecDeco.size()) >= m_pThemeData->nDecoLimit) {
            GamePopupMgr::getShareGamePopupMgr()->fnGamePopupAquariumOverLimit();
            return false;
        }
        // A bought or unpacked decoration starts at the theme's own spot, whatever the caller
        // passed.
        position = m_pThemeData->DecoInitPos;
    }
    if (!created->fnInit(m_pThemeData, deco, position, colour, where)) {
        dropCreature(created);
        return false;
    }
    const float s = getScale();
    // For a height of 1280 at scale 1 this band is about 309.76 high, just under the 310 where the
    // fish's band starts.
    created->fnSetRect(eng::Rect(0.f, 0.f, getContentSize().width * s, getContentSize().height * s * kDecoBandShare));
    created->setID(int32_t(++m_nDecoID));
    // Keyed by ID, so the ID must be set first.
    m_mapDecoLanding[created->getID()] = position;  // a falling copy's place to store
    m_vecDeco.push_back(created);
    return true;
}

// Compares the kind inside the record, not the record's address, together with colour and size.
// Among identical fish the one listed first is returned; null means no match.
FishBase* Aquarium::fnFindFish(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour,
                               eAQUARIUM_FISH_SIZE_KIND size) const {
    if (fish == nullptr) return nullptr;
    for (FishBase* candidate : m_vecFish) {
        const tagAQUARIUMFISHDATA* data = candidate->getFishData();
        if (data != nullptr && data->eKind == fish->eKind && candidate->getColorKind() == colour &&
            candidate->getSizeKind() == size)
            return candidate;
    }
    return nullptr;
}

DecoBase* Aquarium::fnGuideDeco() const { return m_vecDeco.empty() ? nullptr : m_vecDeco.front(); }

// Looks the fish up by ID, and a fish no longer listed is ignored, so a repeated request does
// nothing. It leaves the list before fnGotoInven runs, so by then it no longer counts towards the
// limit.
void Aquarium::fnFishGotoInvenAction(FishBase* fish) {
    if (fish == nullptr) return;
    const int32_t id = fish->getID();
    const auto entry = std::find_if(m_vecFish.begin(), m_vecFish.end(), [id](FishBase* f) { return f->getID() == id; });
    if (entry == m_vecFish.end()) return;
    FishBase* listed = *entry;
    m_vecFish.erase(entry);
    // The camera must not keep following a fish that has left the list.
    if (m_pZoomTargetFish == listed) m_pZoomTargetFish = nullptr;
    m_pSelectFish = nullptr;
    listed->fnGotoInven(eWHERE_ADD_CREATURE_AQUARIUM);
}

// Works as fnFishGotoInvenAction does: the pointer is copied out before the erase, which
// invalidates the iterator, and the decoration is unlisted before it is sent off.
void Aquarium::fnDecoGotoInven(DecoBase* deco) {
    if (deco == nullptr) return;
    const int32_t id = deco->getID();
    const auto entry = std::find_if(m_vecDeco.begin(), m_vecDeco.end(), [id](DecoBase* d) { return d->getID() == id; });
    if (entry == m_vecDeco.end()) return;
    DecoBase* listed = *entry;
    m_vecDeco.erase(entry);
    m_pSelectDeco = nullptr;
    listed->fnGotoInven(eWHERE_ADD_CREATURE_AQUARIUM);
}

// Fish still in the arrive state are passed over; decorations are renamed whatever their state.
void Aquarium::fnCreatureNameChange() {
    for (FishBase* fish : m_vecFish)
        if (fish->getFishState() != eFISH_STATE_ARRIVE) fish->fnNameChange();
    for (DecoBase* deco : m_vecDeco) deco->fnNameChange();
}

