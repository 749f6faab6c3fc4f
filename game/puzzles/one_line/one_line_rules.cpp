// OneLine rules: the stage record as a board.
#include "puzzles/one_line/one_line_rules.h"

#include "data/records/line_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::one_line {

namespace {

constexpr int kSecondToFirst = 2;  // a line's direction value: the stroke runs from its second end to its first

}  // namespace

Board boardOf(const tagONELINEMAPINFO& stage) {
    Board board{cellsOf(stage.m_vecBulb), {}};
    for (const auto& line : stage.m_vecLine) {
        if (line == nullptr) continue;
        const Cell first = cellOf(line->m_FirstPos);
        const Cell second = cellOf(line->m_SecondPos);
        board.stroke.push_back(line->m_nDirection == kSecondToFirst ? Line{second, first} : Line{first, second});
    }
    return board;
}

}  // namespace lumareef::one_line
