// Folding rules: the stage record as a board.
#include "puzzles/folding/folding_rules.h"

#include "data/records/fold_bridge_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::folding {

namespace {

// A direction outside the four folds is left out.
bool foldOf(eFOLDING_DIRECT direction, Fold& fold) {
    switch (direction) {
        case eFOLDING_DIRECT_LEFT: fold = Fold::Left; return true;
        case eFOLDING_DIRECT_RIGHT: fold = Fold::Right; return true;
        case eFOLDING_DIRECT_DOWN: fold = Fold::Down; return true;
        case eFOLDING_DIRECT_UP: fold = Fold::Up; return true;
    }
    return false;
}

}  // namespace

Board boardOf(const tagFOLDINGMAPDATA& stage) {
    Board board{sizeOf(stage.m_Size), cellsOf(stage.m_vecMapPos), {}};
    for (const auto& object : stage.m_vecObject) {
        if (object == nullptr) continue;
        Block block{object->m_nColor, cellsOf(object->m_vecStartPos), cellsOf(object->m_vecSolutionPos), {}};
        for (eFOLDING_DIRECT direction : object->m_vecDirect) {
            Fold fold{};
            if (foldOf(direction, fold)) block.folds.push_back(fold);
        }
        board.blocks.push_back(block);
    }
    return board;
}

}  // namespace lumareef::folding
