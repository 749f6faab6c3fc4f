// GamePopupLevelUp: the level-up reward; for now a frame whose close button lifts the level-up lock.
#pragma once

#include "popup/game_popup_base.h"

struct tagPUZZLEGAMEINFO;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMBGDATA;

// Built by its constructor alone; fnUpdate builds and fills it before it is shown.
class GamePopupLevelUp : public GamePopupBase {
public:
    void fnUpdate(int level, tagPUZZLEGAMEINFO* puzzle, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                  tagAQUARIUMBGDATA* theme);
    int getLevel() const { return m_nValue; }

    const char* typeName() const override { return "GamePopupLevelUp"; }
};
