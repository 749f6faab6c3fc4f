// FillOneLine rules: the stage record as a board.
#include "puzzles/fill_one_line/fill_one_line_rules.h"

#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::fill_one_line {

Board boardOf(const tagFILLBASICDATA& stage) { return {sizeOf(stage.m_Size), cellsOf(stage.m_vecMapPos)}; }

}  // namespace lumareef::fill_one_line
