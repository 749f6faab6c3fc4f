// The lock and end-of-trial messages of a puzzle kind.
#include "play/puzzle_list_message.h"

#include "base/text_format.h"
#include "data/game_data.h"
#include "data/game_user_data.h"

namespace lumareef {

// Gathers a kind's record and the player's saved counts into one plain PuzzleKindFacts, and uses
// it to fill lock messages. The facts are copied values, so a snapshot kept across a new clear or
// a coin opening is out of date and has to be taken again.
PuzzleKindFacts puzzleKindFacts(const tagPUZZLEGAMEINFO& kind) {
    GameUserData* user = GameUserData::getShareGameUserData();
    PuzzleKindFacts facts;
    facts.limitLevel = kind.nLimitLevel;
    facts.prerequisiteClears = user->fnGetGameClearAddCount(kind.vecLimitPuzzle);
    facts.allClears = user->fnGetGameClearAllCount();
    facts.clears = user->fnGetGameClearCount(kind.eIndex);
    facts.stageTotal = kind.nStageTotalCount;
    facts.trialClears = user->fnGetGameClearADSCount(kind.eIndex);
    facts.openedWithCoins = user->fnPuzzleGameOpenAtCoin(kind.eIndex);
    facts.enteredOnTrial = user->fnPuzzleGameOpenAtADS(kind.eIndex);
    // With an empty prerequisite list both flags keep their false defaults, and front() is not
    // reached.
    if (!kind.vecLimitPuzzle.empty()) {
        const int first = kind.vecLimitPuzzle.front();
        facts.anyKindCounts = first == 999;
        facts.prerequisiteHasRecord =
            !facts.anyKindCounts && GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(first)) != nullptr;
    }
    return facts;
}

std::string puzzleLockMessage(int textNumber, const tagPUZZLEGAMEINFO& kind) {
    const PuzzleKindFacts facts = puzzleKindFacts(kind);
    // A kind that opens at 20 clears, with 13 counted so far, puts 7 into the text.
    return formatText(GameData::getShareGameData()->fnFindLanguageByIndex(textNumber),
                      {facts.limitLevel - facts.prerequisiteClears});
}

}  // namespace lumareef
