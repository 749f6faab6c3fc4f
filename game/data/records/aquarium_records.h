// Records of the aquarium tables: fish kinds, decoration kinds and themes, with the player's stock and placements.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "aquarium/aquarium_bg_cell_data.h"
#include "base/aquarium_enums.h"
#include "data/records/owned_list.h"
#include "engine/types.h"

// The puzzle kinds (0..17, 18 for none); the hub's header lists the enumerators.
enum eGAME_NAME : int32_t;

// One colour and size variant of a fish kind, with the copies the player owns.
struct tagAQUARIUMFISHCELL {
    eAQUARIUM_COLOR_KIND eColor = eAQUARIUM_COLOR_KIND_01;
    eAQUARIUM_FISH_SIZE_KIND eSize = eAQUARIUM_FISH_SIZE_KIND_S;
    int32_t nPriceType = 0;                     // 2: paid in word-event letters, listed by the word price
    std::vector<eAQUARIUM_THEME> vecAquariumIn;  // one entry per copy in an aquarium: the theme it stands in
    eng::Vec2 EyePos;
    int32_t nCount = 0;  // copies owned and not placed
    int32_t nPrice = 0;
    std::string strWordPrice;
};

// One fish kind. Its nine cells are size-major: size 1 colours 1, 2, 3, then size 2, then size 3.
struct tagAQUARIUMFISHDATA {
    tagAQUARIUMFISHDATA();

    // The cell text of the placement text (the part after "!").
    std::string fnSaveInfo() const;
    // Parses one cell text into the cells; null does nothing.
    void fnLoadInfo(char* text);
    // Takes one placed copy of the colour back into stock: the first of the theme at the position (each axis
    // within the single-precision epsilon) leaves the copies and the stock grows by 1. False when none matched.
    bool fnGoToInve(eAQUARIUM_COLOR_KIND colour, eAQUARIUM_THEME theme, eng::Vec2 position);
    // Places `count` copies of the variant in the theme; the stock is not touched. Nothing for no such cell.
    void fnAddFish(eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size, eAQUARIUM_THEME theme, int count);
    // Takes up to `count` placements of the variant in the theme off (the others keep their order) and adds
    // `count` to its stock (never past the cell's room, stockRoom).
    void fnFishToGoInven(eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size, eAQUARIUM_THEME theme, int count);

    eAQUARIUM_FISH_KIND eKind = eAQUARIUM_FISH_KIND(0);
    int32_t nMoveType = 0;
    eCREATURE_EVENT_TYPE eEventType = eCREATURE_EVENT_TYPE_NORMAL;
    int32_t nSortIndex = 0;  // order in the creature shop
    int32_t nNameIndex = 0;  // language text number of the name
    int32_t nStopPercent = 0;
    int32_t nMovePercent = 0;
    int32_t nNextActionTimeMin = 0;
    int32_t nNextActionTimeMax = 0;
    int32_t nDistanceMin = 0;
    int32_t nDistanceMax = 0;
    int32_t nExp = 0;    // experience per owned copy
    int32_t nDaily = 0;  // non-zero: does not open by clears; listed as open once owned
    float fScale = 0.f;
    eGAME_NAME eUnlockPuzzle = eGAME_NAME(18);  // 18 for the total rule; 999 is never opened by a count
    int32_t nUnlockCount = 0;                   // clears at which the kind opens
    int32_t nUnlockStartCount = 0;              // count from which the progress towards opening is measured
    bool bTotalRule = false;                    // opens by the total clears
    bool bPuzzleNext = false;
    std::array<tagAQUARIUMFISHCELL, 9> arrCell;
    std::string strFileName;  // folder part of the fish's assets
    std::vector<int32_t> vecAnimation;
};

// One placed decoration copy.
struct tagAQUARIUMDECOOBJECTINFO {
    eAQUARIUM_THEME eTheme = eAQUARIUM_THEME(0);
    eng::Vec2 Position;  // aquarium coordinates
};

// One colour variant of a decoration kind, with the copies the player owns.
struct tagAQUARIUMDECOCELL {
    eAQUARIUM_COLOR_KIND eColor = eAQUARIUM_COLOR_KIND_01;
    int32_t nCount = 0;  // copies owned and not placed
    int32_t nPrice = 0;
    lumareef::OwnedList<tagAQUARIUMDECOOBJECTINFO> vecObject;  // placed copies
};

// One decoration kind with its three colour cells.
struct tagAQUARIUMDECODATA {
    tagAQUARIUMDECODATA();

    // The cell text of the placement text (the part after "!").
    std::string fnSaveData() const;
    // Parses one cell text into the cells; null does nothing.
    void fnLoadInfo(char* text);
    // Takes one placed copy of the colour back into stock: the first of the theme at the position (each axis
    // within the single-precision epsilon) leaves the copies and the stock grows by 1. False when none matched.
    bool fnGoToInve(eAQUARIUM_COLOR_KIND colour, eAQUARIUM_THEME theme, eng::Vec2 position);

    int32_t nSortIndex = 0;
    int32_t nExp = 0;
    int32_t nNameIndex = 0;
    int32_t nLimitCount = 0;  // copies allowed
    int32_t nUnlockStartCount = 0;
    eGAME_NAME eUnlockPuzzle = eGAME_NAME(18);
    int32_t nUnlockCount = 0;
    bool bTotalRule = false;
    bool bPuzzleNext = false;
    float fScale = 0.f;
    eng::Vec2 FixedPos;
    int32_t nSpine = 0;
    eAQUARIUM_DECO_KIND eKind = eAQUARIUM_DECO_KIND(0);
    int32_t nDecoCondition = 0;
    int32_t nEventType = 0;  // event group
    std::array<tagAQUARIUMDECOCELL, 3> arrCell;
    std::vector<int32_t> vecAnimation;
    std::vector<eAQUARIUM_THEME> vecTheme;  // themes it belongs to; empty for an ordinary decoration
};

// One aquarium theme.
struct tagAQUARIUMBGDATA {
    eAQUARIUM_THEME eIndex = eAQUARIUM_THEME(0);
    int32_t nLimitLevel = 0;  // player level that opens the theme
    int32_t nTitle = 0;       // language text number
    int32_t nFishLimit = 0;
    int32_t nDecoLimit = 0;
    std::string strPopupImg;
    lumareef::OwnedList<tagAQUARIUMBGCELLDATA> vecCell;  // left empty by the reader
    lumareef::OwnedList<tagAQUARIUMBGCELLDATA> vecAllDeco;
    lumareef::OwnedList<tagAQUARIUMBGCELLDATA> vecDecoPart;
    eng::Vec2 DecoInitPos;
};
