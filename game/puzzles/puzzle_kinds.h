// The table rows of the eighteen puzzle kinds, each defined in its kind's folder (<kind>_entry.cpp).
#pragma once

#include "base/puzzle_kind_table.h"

namespace lumareef {

// Declares the kind rows with external linkage, so one table can hold a pointer to each while the
// definitions stay apart. A const object at namespace scope is otherwise private to its source
// file, so a source defining a row must see its declaration here first.
extern const PuzzleKindEntry kNumberLinkKind;
extern const PuzzleKindEntry kHexaGlowKind;
extern const PuzzleKindEntry kOneLineKind;
extern const PuzzleKindEntry kSlideKind;
extern const PuzzleKindEntry kSquareKind;
extern const PuzzleKindEntry kFillOneLineKind;
extern const PuzzleKindEntry kPipeKind;
extern const PuzzleKindEntry kUnblockKind;
extern const PuzzleKindEntry kMazeDashKind;
extern const PuzzleKindEntry kHueKind;
extern const PuzzleKindEntry kUnCrossKind;
extern const PuzzleKindEntry kRollerSplatKind;
extern const PuzzleKindEntry kTangramKind;
extern const PuzzleKindEntry kSudokuKind;
extern const PuzzleKindEntry kColorTileKind;
extern const PuzzleKindEntry kFoldingKind;
extern const PuzzleKindEntry kBridgeKind;
extern const PuzzleKindEntry kAllLightKind;

}  // namespace lumareef
