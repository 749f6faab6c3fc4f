// The list of the eighteen puzzle kinds, in state order; each row lives in its kind's folder.
#include "puzzles/puzzle_kinds.h"

namespace lumareef {

namespace {

constexpr PuzzleKindList kKinds = {
    &kNumberLinkKind, &kHexaGlowKind,    &kOneLineKind,  &kSlideKind,   &kSquareKind,    &kFillOneLineKind,
    &kPipeKind,       &kUnblockKind,     &kMazeDashKind, &kHueKind,     &kUnCrossKind,   &kRollerSplatKind,
    &kTangramKind,    &kSudokuKind,      &kColorTileKind, &kFoldingKind, &kBridgeKind,   &kAllLightKind,
};

}  // namespace

const PuzzleKindList& puzzleKindTable() { return kKinds; }

}  // namespace lumareef
