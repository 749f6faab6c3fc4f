// The daily mission boards as plain values.
#include "meta/daily_mission_board_rules.h"

#include "base/text_format.h"

namespace lumareef::mission_board {

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 5;
// The board picture's rows sit lower than the result panel's; the columns are the same path.
constexpr float kRowY[kRows] = {472.f, 375.f, 279.f, 186.f, 87.f};

// The day's board comes first and the preview second, the order boardTraits relies on.
constexpr BoardTraits kTraits[] = {
    {49, false, true, false},
    {50, true, false, true},
};

}  // namespace

const BoardTraits& boardTraits(BoardKind kind) { return kTraits[kind == BoardKind::Day ? 0 : 1]; }

BoardPoint boardItemPosition(int index) {
    // A list longer than a board (a damaged table) keeps its extra steps on the last row.
    const int placed = index < 0 ? 0 : index;
    // Index 6 gives row 1, column 2 and step 7, at height 375. Index 22 would be row 5, so it is
    // held at row 4 and lands on step 19's place, at height 87.
    const int row = placed / kColumns < kRows ? placed / kColumns : kRows - 1;
    const int column = placed % kColumns;
    const int step = row * kColumns + column + 1;
    return {missionCellLayoutOf(step, 0, false).x, kRowY[row]};
}

ItemLook itemLook(const StepFacts& step, const EventFacts& event) {
    ItemLook look;
    look.cell = missionCellLayoutOf(step.stage, step.rewardType, step.cleared);
    // Overrides the layout's own choice: a chest hides the number except on an end tile.
    look.cell.numberShown = look.cell.endTile || !look.cell.box;
    // Without a chest, box and balloon keep their defaults.
    if (!look.cell.box) return look;
    // The chest shows as opened only when the step is cleared and its box was opened too.
    look.box = missionBoxPicturesOf(step.cleared && step.boxOpened, event.runs && event.wordEvent);
    const MissionRewardFacts facts{event.runs,     event.runs && event.wordEvent, step.rewardType, step.eventType,
                                   step.rewardCount, step.eventCount};
    look.balloon = missionBubbleOf(facts, look.cell.endTile ? MissionBubbleRow::EndTileAtBuild
                                                            : MissionBubbleRow::OtherAtBuild,
                                   event.folder);
    // On the board the lift depends on the coin picture alone, for every step.
    look.balloon.lift = step.rewardType == 1 ? 7.f : 5.f;
    return look;
}

// For true, true, false, false the answer is 2 while a step is current and 3 otherwise. If a step
// is current but all are cleared, it also falls to the last.
int indicatorIndex(const std::vector<bool>& clearedInPathOrder, bool stepCurrent) {
    if (clearedInPathOrder.empty()) return -1;
    if (stepCurrent)
        for (size_t i = 0; i < clearedInPathOrder.size(); ++i)
            if (!clearedInPathOrder[i]) return int(i);
    return int(clearedInPathOrder.size()) - 1;
}

// A current step wins whatever the count. Without one, the refresh is offered only while the
// all-clear count is 0.
StartLook startLook(bool stepCurrent, int allClearCount) {
    if (stepCurrent) return StartLook::Play;
    return allClearCount != 0 ? StartLook::Hidden : StartLook::RefreshOffer;
}

StartAction startAction(BoardKind kind, bool stepCurrent, bool stageChosen) {
    // The preview leads to the puzzle list whatever the other two arguments say.
    if (boardTraits(kind).currentFromTable) return StartAction::ChoosePuzzles;
    return stepCurrent && stageChosen ? StartAction::Play : StartAction::RefreshOffer;
}

std::string multiplierTag(int value) { return formatText("x%d", {value}); }

CaptionLook captionLook(bool eventRuns, bool multiplierRuns) {
    if (eventRuns && multiplierRuns) return {22.f, 0.125f, true};
    return {};
}

}  // namespace lumareef::mission_board

namespace lumareef::mission_board {

// An 80 by 60 icon with a 200 by 36 caption gives scale 0.5, a drawn icon of 40 by 30, the caption
// at 60, 15 and a node of 280 by 36. The width includes a second gap after the caption.
RefreshContentLayout refreshContentLayout(float iconWidth, float iconHeight, float labelWidth, float labelHeight) {
    constexpr float kIconWidth = 40.f;
    constexpr float kGap = 20.f;
    RefreshContentLayout layout;
    // The test avoids dividing by zero when there is no icon; the caption then starts at 20.
    layout.iconScale = iconWidth > 0.f ? kIconWidth / iconWidth : 1.f;
    const float width = iconWidth * layout.iconScale;
    const float height = iconHeight * layout.iconScale;
    layout.labelX = width + kGap;
    layout.labelY = height / 2.f;
    layout.nodeWidth = width + kGap + labelWidth + kGap;
    layout.nodeHeight = height > labelHeight ? height : labelHeight;
    return layout;
}

}  // namespace lumareef::mission_board
