// The aquarium as the creature shop's rows see it: how full it is, and whether it takes a creature. The hub's
// aquarium answers unless a test puts its own in for a while.
#pragma once

#include "base/aquarium_enums.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

namespace lumareef::creature_shop {

class ShopAquarium {
public:
    virtual ~ShopAquarium() = default;
    // Fish out of their arrival bubble; 0 without an aquarium.
    virtual int settledFish() const = 0;
    virtual int decorations() const = 0;
    // Whether the aquarium took the creature; a refusal shows the aquarium's own notice.
    virtual bool takeFish(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                          eWHERE_ADD_CREATURE where) = 0;
    virtual bool takeDeco(tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour, eWHERE_ADD_CREATURE where) = 0;
};

ShopAquarium& shopAquarium();

// Puts another aquarium in place for its own lifetime, then the previous one again.
class ScopedShopAquarium {
public:
    explicit ScopedShopAquarium(ShopAquarium& replacement);
    ~ScopedShopAquarium();
    ScopedShopAquarium(const ScopedShopAquarium&) = delete;
    ScopedShopAquarium& operator=(const ScopedShopAquarium&) = delete;

private:
    ShopAquarium* previous_ = nullptr;
};

}  // namespace lumareef::creature_shop
