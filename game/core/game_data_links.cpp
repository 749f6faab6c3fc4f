// The neighbouring services the content data calls, each reached in one place.
#include "data/game_data_links.h"

#include "base/aquarium_enums.h"
#include "core/game_base.h"
#include "core/game_common_action_mgr.h"
#include "core/game_image_mgr.h"
#include "core/game_jni_helper.h"
#include "core/game_label_mgr.h"
#include "data/placed_creatures.h"

namespace lumareef {

// Thin forwards from the content data to the managers and the hub; the hub functions read its
// static pointer as it is, without creating a hub, and the two restores do nothing while it is
// null.
std::string hostCountry() { return GameJniHelper::getShareGameJniHelper()->fnCurrentCountry(); }

void unlockHostAchievement(const std::string& id) { GameJniHelper::getShareGameJniHelper()->fnAchievementUnLock(id); }

void setLabelLanguage(const std::string& code) { GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(code); }

// Looks in the loaded sheets alone: null when no frame has this name.
eng::Sprite* cachedPictureSprite(const std::string& picture) {
    return GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash(picture, false);
}

// The bubble must already have a parent, or no rise starts.
void runRisingBubble(eng::Sprite* bubble) {
    GameCommonActionMgr::getShareGameCommonActionMgr()->fnCreateRepeatBubbleAction(bubble);
}

// Asking must not build a hub.
bool hubExists() { return GameBase::sm_pGameBase != nullptr; }

// A fish restored before the hub exists is dropped, not queued.
void restorePlacedFish(const PlacedFish& fish) {
    if (GameBase* hub = GameBase::sm_pGameBase)
        hub->fnFishLoading(fish.fish, fish.colour, fish.size, eWHERE_ADD_CREATURE_LOAD);
}

void restorePlacedDeco(const PlacedDeco& deco) {
    if (GameBase* hub = GameBase::sm_pGameBase)
        hub->fnDecoLoading(deco.deco, deco.colour, deco.position, eWHERE_ADD_CREATURE_LOAD);
}

}  // namespace lumareef
