// Records of the attendance gifts and the theme-fixed decorations.
#pragma once

#include <cstdint>
#include <string>

#include "data/records/held_sprite.h"
#include "engine/types.h"

struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;

// One theme-fixed decoration: an ornament drawn over a theme picture, hidden until obtained.
struct tagTHEMEFIXINGDECO {
    int32_t nThemeIndex = 0;
    int32_t nIndex = 0;  // identifier, also named by attendance gifts
    // The last sprite made for it. Its parent owns it; the link stays safe should the parent go first.
    lumareef::HeldSprite Sprite;
    eng::Vec2 Anchor;
    eng::Vec2 Position;  // fractions of the parent's width and height
    std::string strParentFileName;
    std::string strFileName;
    std::string strIcoFileName;
    bool bOpen = false;  // obtained (stored)
    bool bDPI = false;   // lowered by the device's bottom reserve
};

// One day's attendance gift; the item pointers refer to records of the other tables.
struct tagATTENDANCEDATA {
    int32_t nDay = 0;  // calendar day, counted from 0
    int32_t nCoin = 0;
    tagAQUARIUMFISHDATA* pFish = nullptr;
    tagAQUARIUMDECODATA* pDeco = nullptr;
    tagTHEMEFIXINGDECO* pThemeFixingDeco = nullptr;
    int32_t nColor = 0;
    int32_t nSize = 0;
    int32_t nRewardKind = 0;  // 2 fish, 3 decoration, 4 theme-fixed decoration
};
