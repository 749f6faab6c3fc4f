// NumberLinkGamePlay: the NumberLink screen: join equal dots with lines that fill the board.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/event.h"
#include "play/game_play_base.h"

// Which hint of a stage is asked for.
enum eHINT_STATE : int32_t {
    eHINT_STATE_FIRST = 1,
    eHINT_STATE_SECOND = 2,
    eHINT_STATE_THIRD = 3,
};

class NumberLinkGamePlay : public GamePlayBase {
public:
    NumberLinkGamePlay() = default;
    ~NumberLinkGamePlay() override = default;

    // Builds the screen; the board comes with the puzzle's rules.
    void fnInit();
    // false: the next stage; true: the current stage again.
    void fnStageCreate(bool reset);
    // One hint for the price (0: free).
    void fnUseHint(eHINT_STATE state, int price);
    // Keeps the hinted lines so that a restart shows them again.
    void fnHintMapPosSave();
    // True while the tutorial stage is played.
    bool fnIsTutorial() const;
    void fnUndo();
    // Recolours the board for the colour-blind setting.
    void fnColorBlindnessChangeGame();
    // Removes the current stage's board; a stage build follows.
    void fnDestroy();
    // After 2 s stops the blinking markers of the unfilled cells.
    void fnNotAllFillActionStart();
    void fnNotAllFillActionStop();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event);
    void onTouchMoved(eng::Touch* touch, eng::Event* event);
    void onTouchEnded(eng::Touch* touch, eng::Event* event);

    const char* typeName() const override { return "NumberLinkGamePlay"; }

private:
    std::vector<eng::Node*> m_vecNotAllFillMarkers;  // blinking markers of the unfilled cells, owned by the tree
};
