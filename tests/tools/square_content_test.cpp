// The built Square stages: each is won by laying its pieces on their stored places and not before, and the set
// holds the stages the screen's cases need (the tutorial first, a full board, an extra piece over the board).
#include <gtest/gtest.h>

#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "data/records/placement_stage_records.h"
#include "engine/file_utils.h"
#include "placement_stages_check.h"
#include "puzzles/square/square_rules.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

TEST(BuiltSquareStages, EachIsWonByItsStoredPlacesAndTheSetHoldsTheScreensStages) {
    eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
    GameData* data = GameData::getShareGameData();
    std::vector<int> numbers;
    std::vector<lumareef::placement::Board> boards;
    for (int number = 1; const tagSQUAREMAPDATA* record = data->fnFindDataAtIndexForSquare(number); ++number) {
        numbers.push_back(record->m_nStage);
        boards.push_back(lumareef::square::boardOf(*record));
    }
    const tagPUZZLEGAMEINFO* info = data->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_SQUARE);
    ASSERT_NE(info, nullptr);
    placementcheck::expectTheSampleSet(lumareef::square::kKind, numbers, boards, info->nStageTotalCount);
}
