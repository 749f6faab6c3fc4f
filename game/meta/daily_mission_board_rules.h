// The daily mission boards (the day's board and the preview before the puzzles are chosen) as plain values:
// where a step sits, what it shows, where the indicator stands, and what the start button looks like and does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "play/daily_mission_board_rules.h"

namespace lumareef::mission_board {

// The two boards share one build; these are the points where they part.
enum class BoardKind { Day, Start };

struct BoardTraits {
    int popupNumber = 0;
    // The current step is the table's first step; a board that was never made shows the table itself.
    bool currentFromTable = false;
    // The countdown runs only on the day the stored board was made; otherwise it counts to midnight regardless.
    bool countdownOnStoredDay = false;
    // The board is hidden while the new-event notice stands over it.
    bool hidesUnderNotice = false;
};
const BoardTraits& boardTraits(BoardKind kind);

// A step's place on the board picture, by its index in the board's list.
struct BoardPoint {
    float x = 0.f;
    float y = 0.f;
    bool operator==(const BoardPoint&) const = default;
};
BoardPoint boardItemPosition(int index);

struct StepFacts {
    int stage = 0;
    int rewardType = 0;
    int eventType = 0;
    int rewardCount = 0;
    int eventCount = 0;
    bool cleared = false;
    bool boxOpened = false;
};

struct EventFacts {
    bool runs = false;
    bool wordEvent = false;
    std::string folder;  // the event's skin folder
};

// Everything one step shows. The marker of a first or last step carries its number even under a chest.
struct ItemLook {
    MissionCellLayout cell;
    MissionBoxPictures box;     // meaningful when cell.box
    MissionBubbleLook balloon;  // meaningful when cell.box
};
ItemLook itemLook(const StepFacts& step, const EventFacts& event);

// The list index the indicator stands on, or -1 for none: the first step not cleared while one is current,
// else the last placed step.
int indicatorIndex(const std::vector<bool>& clearedInPathOrder, bool stepCurrent);

enum class StartLook { Play, Hidden, RefreshOffer };
StartLook startLook(bool stepCurrent, int allClearCount);

enum class StartAction { Play, RefreshOffer, ChoosePuzzles };
StartAction startAction(BoardKind kind, bool stepCurrent, bool stageChosen);

// The tag on a running multiplier.
std::string multiplierTag(int value);

// The caption's place: beside the multiplier tags while one runs, else centred and larger.
struct CaptionLook {
    float fontSize = 28.f;
    float x = 0.5f;  // of the frame's width
    bool leftAligned = false;
};
CaptionLook captionLook(bool eventRuns, bool multiplierRuns);

}  // namespace lumareef::mission_board

namespace lumareef::mission_board {

// The refresh offer's content on the start button: the VIP icon 40 wide and the caption beside it.
struct RefreshContentLayout {
    float iconScale = 1.f;
    float nodeWidth = 0.f;
    float nodeHeight = 0.f;
    float labelX = 0.f;  // the caption's middle-left, in the node
    float labelY = 0.f;
};
RefreshContentLayout refreshContentLayout(float iconWidth, float iconHeight, float labelWidth, float labelHeight);

}  // namespace lumareef::mission_board
