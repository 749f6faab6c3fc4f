// The hub's aquarium behind the creature shop's rows.
#include "aquarium/popups/creature_shop_aquarium.h"

#include <algorithm>

#include "aquarium/aquarium.h"
#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"

namespace lumareef::creature_shop {

namespace {

// Answers the shop's questions about the aquarium through a replaceable object. HubAquarium keeps
// no state and asks GameBase anew on each call, so it follows the hub when the aquarium comes or
// goes. Callers reach it through shopAquarium(), which follows the g_current pointer that
// ScopedShopAquarium swaps.
class HubAquarium final : public ShopAquarium {
public:
    int settledFish() const override {
        const Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
        if (aquarium == nullptr) return 0;
        const auto& fish = aquarium->getFishList();
        // Fish still in the ARRIVE state are left out, so this can be lower than the size of the
        // fish list.
        return int(std::count_if(fish.begin(), fish.end(),
                                 [](const FishBase* f) { return f->getFishState() != eFISH_STATE_ARRIVE; }));
    }
    int decorations() const override {
        const Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
        return aquarium == nullptr ? 0 : int(aquarium->getDecoList().size());
    }
    bool takeFish(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                  eWHERE_ADD_CREATURE where) override {
        return GameBase::getShareGameBase()->fnFishLoading(fish, colour, size, where);
    }
    bool takeDeco(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eWHERE_ADD_CREATURE where) override {
        return GameBase::getShareGameBase()->fnDecoLoading(deco, colour, eng::Vec2(0.f, 0.f), where);
    }
};

HubAquarium g_hub;
ShopAquarium* g_current = &g_hub;

}  // namespace

ShopAquarium& shopAquarium() { return *g_current; }

// Keeps only the address, so the replacement must outlive this object.
ScopedShopAquarium::ScopedShopAquarium(ShopAquarium& replacement) : previous_(g_current) { g_current = &replacement; }

// Restores what was current at construction, so nested scopes must end in reverse order; otherwise
// an outer replacement could be put back after its scope has ended.
ScopedShopAquarium::~ScopedShopAquarium() { g_current = previous_; }

}  // namespace lumareef::creature_shop
