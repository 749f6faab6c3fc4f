// SquareGamePlay: the placement screen on the Square row and stage table.
#include "puzzles/square/square_screen.h"

#include "data/game_data.h"
#include "data/records/placement_stage_records.h"
#include "puzzles/square/square_rules.h"

namespace {

std::optional<lumareef::placement::Board> stageOf(int stage) {
    const tagSQUAREMAPDATA* record = GameData::getShareGameData()->fnFindDataAtIndexForSquare(stage);
    if (record == nullptr) return std::nullopt;
    return lumareef::square::boardOf(*record);
}

}  // namespace

SquareGamePlay::SquareGamePlay() : PlacementScreen(lumareef::square::kKind, eGAME_NAME_SQUARE, &stageOf) {}
