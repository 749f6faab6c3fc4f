// Sudoku rules: entries, pencil marks, records, undo, the win check, the hint and the tutorial script.
#include "puzzles/sudoku/sudoku_rules.h"

#include <algorithm>
#include <array>

#include "data/records/tile_stage_records.h"
#include "puzzles/record_values.h"

namespace lumareef::sudoku {

namespace {

// Runs a sudoku board held as plain data. boardOf lays out the cells, peer lists and number
// records; press changes one cell and reports the effects in a Change. Conflicts are judged by the
// numbers peers show, not by the stored answer, and a conflicting entry stays out of its record.
// Since press sets the error flag of the pressed cell only, recheckErrors must follow it to
// refresh the others. undoLast sends the old number back through press, while applyHint locks a
// box's cells and empties the undo list.
constexpr int kPlayerEntry = 1;  // a record's cell kind: starts empty, its number is the answer

// Value 1 gives bit 0 and 9 gives 256. The value must be at least 1, since 0 would shift by a
// negative count.
uint32_t bitOf(int value) { return uint32_t(1) << (value - 1); }

bool inRange(const Board& board, int value) { return value >= 1 && value <= board.side; }

// Dividing before multiplying rounds down to the box's first column or row. With boxSide 3, index
// 40 is column 4, row 4, so its box starts at (3, 3) and it gets 8 box, 6 row and 6 column peers,
// 20 in all.
std::vector<std::vector<int>> peersOf(int boxSide, int side) {
    std::vector<std::vector<int>> peers(size_t(side) * size_t(side));
    for (int index = 0; index < side * side; ++index) {
        const int column = index % side, row = index / side;
        const int boxColumn = column / boxSide * boxSide, boxRow = row / boxSide * boxSide;
        std::vector<int>& list = peers[size_t(index)];
        for (int r = boxRow; r < boxRow + boxSide; ++r)
            for (int c = boxColumn; c < boxColumn + boxSide; ++c)
                if (r * side + c != index) list.push_back(r * side + c);
        // Columns inside the box are skipped because the box pass already listed them; the column
        // pass below does the same with rows.
        for (int c = 0; c < side; ++c)
            if (c / boxSide * boxSide != boxColumn) list.push_back(row * side + c);
        for (int r = 0; r < side; ++r)
            if (r / boxSide * boxSide != boxRow) list.push_back(r * side + column);
    }
    return peers;
}

// The value must be 1 to N, as it is used as an index unchecked. Joining twice changes nothing, so
// callers may repeat it; `others` is filled before the push and so leaves out the joining cell.
void joinRecord(Board& board, int value, int index, std::vector<int>* others) {
    std::vector<int>& record = board.records[size_t(value - 1)];
    if (std::find(record.begin(), record.end(), index) != record.end()) return;
    if (others != nullptr)
        for (int other : record) others->push_back(other);
    record.push_back(index);
}

// The cell's number leaves its record; the record's other cells come back in `others`.
void leaveRecord(Board& board, int value, int index, std::vector<int>& others) {
    // An empty cell's 0 stops here, so callers need not test for it.
    if (!inRange(board, value)) return;
    std::vector<int>& record = board.records[size_t(value - 1)];
    const auto at = std::find(record.begin(), record.end(), index);
    // A conflicting entry never joined a record, so there is nothing to take out or report.
    if (at == record.end()) return;
    record.erase(at);
    others.insert(others.end(), record.begin(), record.end());
}

// An entered number hides the cell's own marks and that number's marks around it.
void hideMarksFor(Board& board, int index, int value, std::vector<int>& hidden) {
    board.cells[size_t(index)].marks = 0;
    for (int peer : board.peers[size_t(index)]) {
        CellState& cell = board.cells[size_t(peer)];
        if ((cell.marks & bitOf(value)) == 0) continue;
        cell.marks &= ~bitOf(value);
        hidden.push_back(peer);
    }
}

}  // namespace

// With boxSide 3, index 33 is row 3, column 6: 3 / 3 * 3 + 6 / 3 = box 5.
int Board::boxOf(int index) const {
    const Cell cell = cellAt(index);
    return cell.row / boxSide * boxSide + cell.column / boxSide;
}

BuiltBoard boardOf(const tagSUDOKUMAPDATA& stage) {
    BuiltBoard built;
    Board& board = built.board;
    board.boxSide = stage.m_nMapSize;
    board.side = board.boxSide * board.boxSide;
    board.cells.resize(size_t(board.side) * size_t(board.side));
    board.peers = peersOf(board.boxSide, board.side);
    board.records.resize(size_t(board.side));
    for (const auto& entry : stage.m_vecCell) {
        if (entry == nullptr) continue;
        const Cell cell = cellOf(entry->m_MapPos);
        // The first entry of a cell holds; numbers outside 1 to N cannot be placed.
        if (!board.onBoard(cell) || !inRange(board, entry->m_nNumber) || board.cells[size_t(board.indexOf(cell))].present) {
            ++built.skippedEntries;
            continue;
        }
        CellState& state = board.cells[size_t(board.indexOf(cell))];
        state.present = true;
        state.kind = entry->m_nKind == kPlayerEntry ? Kind::Player : Kind::Given;
        state.answer = entry->m_nNumber;
    }
    // Givens join once all cells are set, so each record starts in board order whatever the order
    // of the stage's entries.
    for (size_t index = 0; index < board.cells.size(); ++index)
        if (board.cells[index].present && board.cells[index].kind == Kind::Given)
            joinRecord(board, board.cells[index].answer, int(index), nullptr);
    return built;
}

int valueOf(const CellState& cell) { return cell.kind == Kind::Player ? cell.entered : cell.answer; }

// Reads the cells rather than the records, because conflicting entries are missing from the
// records but still have to count.
bool peerShows(const Board& board, int index, int value) {
    for (int peer : board.peers[size_t(index)])
        if (valueOf(board.cells[size_t(peer)]) == value) return true;
    return false;
}

// Entries in conflict do not count towards N, as they are kept out of the record.
bool keyUsedUp(const Board& board, int value) {
    return inRange(board, value) && int(board.records[size_t(value - 1)].size()) >= board.side;
}

bool inRecord(const Board& board, int value, int index) {
    if (!inRange(board, value)) return false;
    const std::vector<int>& record = board.records[size_t(value - 1)];
    return std::find(record.begin(), record.end(), index) != record.end();
}

Change press(Board& board, int index, int key, bool memo, bool fromUndo) {
    Change change;
    if (index < 0 || size_t(index) >= board.cells.size()) return change;
    CellState& cell = board.cells[size_t(index)];
    if (!cell.present || cell.kind != Kind::Player) return change;
    const bool number = inRange(board, key);
    if (key != kEraserKey && !number) return change;

    if (memo) {
        if (cell.entered != 0) return change;
        change.what = Change::What::Mark;
        if (!number) return change;  // the eraser matches no mark
        change.conflict = peerShows(board, index, key);
        // A second press of the same number takes the mark away again. Marks leave no undo record.
        cell.marks ^= bitOf(key);
        if (change.conflict)
            cell.markErrors |= bitOf(key);
        else
            cell.markErrors &= ~bitOf(key);
        return change;
    }

    if (key == kEraserKey) {
        change.what = Change::What::Erase;
        leaveRecord(board, cell.entered, index, change.leftRecord);
        if (!fromUndo) board.undo.push_back({index, cell.entered == 0 ? kWasEmpty : cell.entered});
        cell.entered = 0;
        cell.error = false;
        return change;
    }
    // Returning here keeps a repeated press from adding an undo record that would change nothing.
    if (key == cell.entered) {
        change.what = Change::What::Same;
        return change;
    }

    change.what = Change::What::Enter;
    const int before = cell.entered;
    leaveRecord(board, before, index, change.leftRecord);
    change.conflict = peerShows(board, index, key);
    cell.error = change.conflict;
    // On a conflict the number is still written below, but it joins its record only when
    // recheckErrors finds the conflict gone.
    if (!change.conflict) joinRecord(board, key, index, &change.joinedRecord);
    if (!fromUndo) board.undo.push_back({index, before == 0 ? kWasEmpty : before});
    cell.entered = key;
    hideMarksFor(board, index, key, change.marksHidden);
    // Has to come after the write, since the win check reads the entered numbers.
    change.solved = solved(board);
    return change;
}

void recheckErrors(Board& board) {
    for (size_t index = 0; index < board.cells.size(); ++index) {
        CellState& cell = board.cells[index];
        if (!cell.present || cell.kind != Kind::Player || cell.entered == 0) continue;
        // If a row holds two 5s and the first is erased, the second loses its error here and joins
        // the record of 5.
        cell.error = peerShows(board, int(index), cell.entered);
        if (!cell.error) joinRecord(board, cell.entered, int(index), nullptr);
    }
}

std::optional<Undone> undoLast(Board& board) {
    if (board.undo.empty()) return std::nullopt;
    // A copy, because pop_back ends the life of the stored record.
    const UndoRecord record = board.undo.back();
    board.undo.pop_back();
    // fromUndo keeps press from recording the undo itself; otherwise repeated undos would swap
    // between the same two states.
    return Undone{record.cell, press(board, record.cell, record.before == kWasEmpty ? kEraserKey : record.before, false, true)};
}

// Compares no answers, so any complete filling without repeats wins.
bool solved(const Board& board) {
    if (board.cells.empty()) return false;
    for (const CellState& cell : board.cells)
        if (cell.present && cell.kind == Kind::Player && cell.entered == 0) return false;
    // Each pair of a unit is met through the peer lists. Cells without an entry count as 0s, so a board missing
    // two cells of a unit is never won.
    for (size_t index = 0; index < board.cells.size(); ++index)
        if (peerShows(board, int(index), valueOf(board.cells[index]))) return false;
    return true;
}

std::vector<int> hintCandidates(const Board& board) {
    const int boxes = board.boxSide * board.boxSide;
    std::vector<int> untouched, finished, open;
    for (int box = 0; box < boxes; ++box) {
        int players = 0, filled = 0, differing = 0;
        for (size_t index = 0; index < board.cells.size(); ++index) {
            const CellState& cell = board.cells[index];
            // Hint cells are no longer player cells, so a box filled by a hint ends with players
            // at 0 and drops out.
            if (!cell.present || cell.kind != Kind::Player || board.boxOf(int(index)) != box) continue;
            ++players;
            if (cell.entered != 0) ++filled;
            if (cell.entered != cell.answer) ++differing;
        }
        if (players == 0) continue;
        if (filled == 0) untouched.push_back(box);
        if (filled > 0 && differing == 0) finished.push_back(box);
        if (differing > 0) open.push_back(box);
    }
    if (!untouched.empty()) return untouched;
    if (!finished.empty()) return finished;
    return open;
}

HintFill applyHint(Board& board, int box) {
    HintFill fill;
    for (size_t index = 0; index < board.cells.size(); ++index) {
        CellState& cell = board.cells[index];
        if (!cell.present || cell.kind != Kind::Player || board.boxOf(int(index)) != box) continue;
        // Must run before the entry is overwritten, as it needs the old number to find the record.
        if (cell.entered != cell.answer) leaveRecord(board, cell.entered, int(index), fill.leftRecord);
        cell.kind = Kind::Hint;
        cell.entered = cell.answer;
        cell.error = false;
        cell.markErrors = 0;
        board.hintCells.push_back(board.cellAt(int(index)));
        joinRecord(board, cell.answer, int(index), nullptr);
        hideMarksFor(board, int(index), cell.answer, fill.marksHidden);
        fill.cells.push_back(int(index));
    }
    // Old records could point at cells that are now hints, which press refuses to change.
    board.undo.clear();
    fill.solved = solved(board);
    return fill;
}

// `hintCells` must not be the board's own list, since it grows inside the loop. Marks and error
// flags are left alone, which suits a board fresh from boardOf.
std::vector<int> restoreHints(Board& board, const std::vector<Cell>& hintCells) {
    std::vector<int> restored;
    for (Cell saved : hintCells) {
        // Kept even when the cell cannot be restored, so the saved list carries over whole.
        board.hintCells.push_back(saved);
        if (!board.onBoard(saved)) continue;
        const int index = board.indexOf(saved);
        CellState& cell = board.cells[size_t(index)];
        if (!cell.present || cell.kind != Kind::Player) continue;
        cell.kind = Kind::Hint;
        cell.entered = cell.answer;
        joinRecord(board, cell.answer, index, nullptr);
        restored.push_back(index);
    }
    return restored;
}

// What a step accepts is the input that leads into it: step 0 points at (4, 4), step 1 accepts
// that cell and moves the hand to its key, and step 2 accepts 7.
const TutorialStep& tutorialStep(int step) {
    // The first stage holds 7 at (4, 4), 8 at (5, 4) and 6 at (5, 3) as player cells.
    static const std::array<TutorialStep, kTutorialSteps> kSteps = {{
        {HandMove::AtCell, {4, 4}, std::nullopt, 0},
        {HandMove::AtKey, {4, 4}, Cell{4, 4}, 0},
        {HandMove::HideAndHelp, {}, std::nullopt, 7},
        {HandMove::Wait, {}, std::nullopt, 0},
        {HandMove::AtCell, {5, 4}, std::nullopt, 0},
        {HandMove::AtKey, {5, 4}, Cell{5, 4}, 0},
        {HandMove::AtCell, {5, 3}, std::nullopt, 8},
        {HandMove::AtKey, {5, 3}, Cell{5, 3}, 0},
        {HandMove::Remove, {}, std::nullopt, 6},
    }};
    // Counters out of range are clamped, so 9 gives the last step. The table is static, so the
    // reference stays valid.
    return kSteps[size_t(std::clamp(step, 0, kTutorialSteps - 1))];
}

}  // namespace lumareef::sudoku
