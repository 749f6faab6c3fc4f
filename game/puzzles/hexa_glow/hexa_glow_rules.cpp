// HexaGlow rules: the stage record as a board.
#include "puzzles/hexa_glow/hexa_glow_rules.h"

#include "data/records/placement_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::hexa_glow {

Board boardOf(const tagHGMAPDATA& stage) { return placementBoardOf(stage); }

}  // namespace lumareef::hexa_glow
