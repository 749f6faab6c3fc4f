// Lookups over the puzzle-kind table: by state, by kind and in the curtain's removal order.
#include "base/puzzle_kind_table.h"

#include <algorithm>
#include <cstddef>

namespace lumareef {

const PuzzleKindList& puzzleKindsInRemovalOrder() {
    static const PuzzleKindList kOrder = [] {
        PuzzleKindList order = puzzleKindTable();
        std::stable_sort(order.begin(), order.end(), [](const PuzzleKindEntry* a, const PuzzleKindEntry* b) {
            return a->removalOrder < b->removalOrder;
        });
        return order;
    }();
    return kOrder;
}

const PuzzleKindEntry* puzzleKindEntry(int state) {
    if (!isPuzzleState(state)) return nullptr;
    return puzzleKindTable()[static_cast<std::size_t>(state - kFirstPuzzleState)];
}

const PuzzleKindEntry* puzzleKindEntryOfKind(int kind) {
    static const PuzzleKindList kByKind = [] {
        PuzzleKindList byKind{};
        for (const PuzzleKindEntry* entry : puzzleKindTable())
            if (entry->kind >= 0 && entry->kind < eGAME_NAME_NONE) byKind[static_cast<std::size_t>(entry->kind)] = entry;
        return byKind;
    }();
    if (kind < 0 || kind >= static_cast<int>(kPuzzleKindCount)) return nullptr;
    return kByKind[static_cast<std::size_t>(kind)];
}

eGAME_NAME kindOfState(int state) {
    const PuzzleKindEntry* entry = puzzleKindEntry(state);
    return entry != nullptr ? entry->kind : eGAME_NAME_NONE;
}

eGAME_STATE stateOfKind(int kind) {
    const PuzzleKindEntry* entry = puzzleKindEntryOfKind(kind);
    return entry != nullptr ? entry->state : eGAME_STATE_START;
}

// A screen kept alive after its state (the light puzzle's manager) holds nothing back in other states.
bool puzzlePanelTouchesHeld(int state) {
    const PuzzleKindEntry* entry = puzzleKindEntry(state);
    return entry != nullptr && entry->holdsPanelTouches != nullptr && entry->holdsPanelTouches();
}

}  // namespace lumareef
