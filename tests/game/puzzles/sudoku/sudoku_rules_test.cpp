// Sudoku rules: the stage record as a board, entries, marks, records, undo, the win check, the hint and the
// tutorial script.
#include "puzzles/sudoku/sudoku_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/records/tile_stage_records.h"

namespace {

namespace sd = lumareef::sudoku;
using lumareef::Cell;
using sd::Change;

// A filling written top row first, and which of its cells are the player's ('p'; '.' is given).
constexpr const char* kFilling4 =
    "4321"
    "2143"
    "3412"
    "1234";
// Player cells (0,0), (1,0), (0,2), (1,2): the filling also admits 2 1 on row 0 and 1 2 on row 2.
constexpr const char* kTwoWays4 =
    "...."
    "pp.."
    "...."
    "pp..";
// With every cell the player's, the board starts empty, yet each cell still knows its answer from
// the filling. The mark and hint tests need this blank start.
constexpr const char* kAllPlayers4 =
    "pppp"
    "pppp"
    "pppp"
    "pppp";

// Appends one entry exactly as given, with no range check, so a test can also pass entries that
// boardOf has to skip. The order of calls is the order of entries, which decides which one holds
// when two name the same cell.
void addEntry(tagSUDOKUMAPDATA& stage, int kind, int column, int row, int number) {
    auto cell = std::make_unique<tagSUDOKUMAPDATACELL>();
    cell->m_nKind = kind;
    cell->m_MapPos = {float(column), float(row)};
    cell->m_nNumber = number;
    stage.m_vecCell.push_back(std::move(cell));
}

// Both strings need n to the fourth characters, 16 for n = 2, and the filling holds single digits,
// so n can be at most 3.
tagSUDOKUMAPDATA stageOf(int n, const std::string& filling, const std::string& players) {
    tagSUDOKUMAPDATA stage;
    stage.m_nMapSize = n;
    const int side = n * n;
    for (int line = 0; line < side; ++line)
        for (int column = 0; column < side; ++column) {
            const size_t at = size_t(line * side + column);
            addEntry(stage, players[at] == 'p' ? 1 : 0, column, side - 1 - line, filling[at] - '0');
        }
    return stage;
}

// Makes a 4 x 4 board and drops the count of skipped entries, since stageOf writes one valid entry
// for each cell as long as the filling uses digits 1 to 4.
sd::Board boardOf(const std::string& players, const std::string& filling = kFilling4) {
    return sd::boardOf(stageOf(2, filling, players)).board;
}

int at(const sd::Board& board, int column, int row) { return board.indexOf({column, row}); }

// The board as text, top row first: digits, '.' for empty, a trailing '!' on a cell in error.
std::string dump(const sd::Board& board) {
    std::ostringstream out;
    // Rows are printed from the highest down so that the text matches the layout of the filling
    // strings above.
    for (int row = board.side - 1; row >= 0; --row) {
        for (int column = 0; column < board.side; ++column) {
            const sd::CellState& cell = board.cells[size_t(at(board, column, row))];
            const int value = sd::valueOf(cell);
            // The cast keeps both branches of the conditional a char. Without it they would become
            // int and an empty cell would print as 46. Each cell takes two characters, so columns
            // stay aligned with or without an error.
            out << (value == 0 ? '.' : char('0' + value)) << (cell.error ? "!" : " ");
        }
        out << '\n';
    }
    return out.str();
}

// Of the seven entries three are accepted: a player cell and two given ones. The other four cover
// each reason to skip: a column outside 0 to 3, a number above 4, a number below 1, and a cell
// that is already taken.
TEST(SudokuRulesTest, TheRecordBecomesTheFullGridWithKindOneAsPlayerCellsAndBadEntriesSkipped) {
    tagSUDOKUMAPDATA stage;
    stage.m_nMapSize = 2;
    addEntry(stage, 1, 1, 3, 2);   // player
    addEntry(stage, 0, 0, 0, 1);   // given
    addEntry(stage, 2, 3, 3, 4);   // any other kind is given too
    addEntry(stage, 0, 4, 0, 1);   // off the grid
    addEntry(stage, 0, 2, 2, 5);   // no such number on a 4 x 4 board
    addEntry(stage, 0, 2, 2, 0);
    addEntry(stage, 1, 0, 0, 3);   // the cell's first entry holds

    const sd::BuiltBoard built = sd::boardOf(stage);
    const sd::Board& board = built.board;
    EXPECT_EQ(built.skippedEntries, 4);
    EXPECT_EQ(board.side, 4);
    // The grid is full size although only three entries were usable; cells without one exist but
    // are not present.
    ASSERT_EQ(board.cells.size(), 16u);
    const sd::CellState& player = board.cells[size_t(at(board, 1, 3))];
    EXPECT_TRUE(player.present);
    EXPECT_EQ(player.kind, sd::Kind::Player);
    EXPECT_EQ(player.answer, 2);
    // The stored number of a player cell is only its answer. Its shown value starts at 0, meaning
    // empty.
    EXPECT_EQ(sd::valueOf(player), 0);
    EXPECT_EQ(board.cells[size_t(at(board, 0, 0))].kind, sd::Kind::Given);
    EXPECT_EQ(board.cells[size_t(at(board, 0, 0))].answer, 1);
    EXPECT_EQ(board.cells[size_t(at(board, 3, 3))].kind, sd::Kind::Given);
    // Both entries for (2, 2) had bad numbers, so neither claims the cell.
    EXPECT_FALSE(board.cells[size_t(at(board, 2, 2))].present);
    // Given cells are in their numbers' records; the player cell is in none.
    EXPECT_EQ(board.records[0], std::vector<int>{at(board, 0, 0)});
    // Records are indexed by number minus one, so the given 4 at (3, 3) is in records[3].
    EXPECT_EQ(board.records[3], std::vector<int>{at(board, 3, 3)});
    EXPECT_TRUE(board.records[1].empty());
}

// A cell has n * n - 1 peers in its box, then n * n - n more in its row and as many in its column.
// That is 3 + 2 + 2 = 7 for n = 2 and 8 + 6 + 6 = 20 for n = 3; counting a shared box cell twice
// would give more.
TEST(SudokuRulesTest, PeersAreTheBoxThenTheRestOfTheRowAndColumnEachOnce) {
    struct Case {
        int n;
        size_t peers;
    };
    for (const Case c : {Case{2, 7u}, Case{3, 20u}}) {
        SCOPED_TRACE(c.n);
        tagSUDOKUMAPDATA stage;
        stage.m_nMapSize = c.n;
        const sd::Board board = sd::boardOf(stage).board;
        for (const std::vector<int>& peers : board.peers) ASSERT_EQ(peers.size(), c.peers);
        // The centre cell of a 9 x 9 board: its box comes first.
        if (c.n == 3) {
            const std::vector<int>& centre = board.peers[size_t(board.indexOf({4, 4}))];
            EXPECT_EQ(centre.front(), board.indexOf({3, 3}));
            // The eight box peers take positions 0 to 7, so position 8 is the first peer from
            // outside box 4.
            EXPECT_EQ(board.boxOf(centre[7]), 4);
            EXPECT_NE(board.boxOf(centre[8]), 4);
        }
    }
}

// A press reports its own conflict at once, but the error flags are read only after recheckErrors,
// which goes over the board again. That is how an entry made earlier can gain or lose its error
// when another cell changes.
TEST(SudokuRulesTest, AConflictMarksBothPlayerEntriesButNeverAGivenAndErasingOneFreesTheOther) {
    sd::Board board = boardOf(kTwoWays4);
    const int a = at(board, 0, 0), b = at(board, 1, 0);
    // 3 repeats the given 3 of row 0.
    Change change = sd::press(board, a, 3, false, false);
    EXPECT_TRUE(change.conflict);
    sd::recheckErrors(board);
    EXPECT_TRUE(board.cells[size_t(a)].error) << dump(board);
    EXPECT_FALSE(board.cells[size_t(at(board, 2, 0))].error);

    // This replaces the 3 by a 2, which is free in row 0, column 0 and the box. The 2 pressed next
    // at (1, 0) is then the only cause of the conflict, and both cells belong to the player.
    sd::press(board, a, 2, false, false);
    sd::press(board, b, 2, false, false);
    sd::recheckErrors(board);
    EXPECT_TRUE(board.cells[size_t(a)].error) << dump(board);
    EXPECT_TRUE(board.cells[size_t(b)].error) << dump(board);

    change = sd::press(board, b, sd::kEraserKey, false, false);
    EXPECT_EQ(change.what, Change::What::Erase);
    sd::recheckErrors(board);
    EXPECT_FALSE(board.cells[size_t(a)].error) << dump(board);
    EXPECT_EQ(sd::valueOf(board.cells[size_t(b)]), 0);
}

// Follows two cells that compete for the number 1. Joining a record is decided at the press and
// again at a recheck, while a later conflict does not remove a cell that has already joined.
TEST(SudokuRulesTest, AnEntryJoinsItsRecordOnlyWhenFreeOrOnceARecheckFindsItFree) {
    sd::Board board = boardOf(kTwoWays4);
    const int a = at(board, 0, 0), b = at(board, 1, 0);
    // 1 at (0, 0) and 1 at (1, 0) conflict: the first joined while it was free, the second did not.
    Change first = sd::press(board, a, 1, false, false);
    EXPECT_FALSE(first.conflict);
    EXPECT_EQ(first.joinedRecord.size(), 2u);  // the two given 1s
    EXPECT_TRUE(sd::inRecord(board, 1, a));
    Change second = sd::press(board, b, 1, false, false);
    EXPECT_TRUE(second.conflict);
    EXPECT_TRUE(second.joinedRecord.empty());
    sd::recheckErrors(board);
    EXPECT_FALSE(sd::inRecord(board, 1, b));
    EXPECT_TRUE(sd::inRecord(board, 1, a));  // it stays though it is in conflict now

    // Moving the first away: the record's others come back, and the second is free at the next check.
    Change moved = sd::press(board, a, 2, false, false);
    EXPECT_FALSE(sd::inRecord(board, 1, a));
    EXPECT_EQ(moved.leftRecord.size(), 2u);
    EXPECT_FALSE(sd::inRecord(board, 1, b));
    sd::recheckErrors(board);
    EXPECT_TRUE(sd::inRecord(board, 1, b));
}

// Each row starts from a fresh board, plays its earlier presses and then checks one press on (0,
// 0). Numbers 1 and 2 are both free there at first, because its row, column and box show only 3
// and 4.
TEST(SudokuRulesTest, PressCasesOnTheFourByFourBoard) {
    struct Press {
        Cell cell;
        int key;
        bool memo;
    };
    // The press under test is on (0, 0); (1, 0), in its row, is the player's too.
    struct Case {
        const char* name;
        std::vector<Press> before;
        int key;
        bool memo;
        Change::What what;
        int value;  // the cell's value afterwards
        // Counts the records of the earlier presses too. Entering 2 and then 1 leaves 2, while
        // setting or removing a mark adds none.
        size_t undoRecords;
        // Number k has bit k - 1, so a mark of 2 reads 0b10. The error bits use the same
        // positions.
        uint32_t marks;       // its pencil marks afterwards
        uint32_t markErrors;  // those of them in the error colour
    };
    const Cell cell = {0, 0}, peer = {1, 0};
    const Case cases[] = {
        {"a number into an empty cell", {}, 2, false, Change::What::Enter, 2, 1, 0, 0},
        {"its own number again makes no record", {{cell, 2, false}}, 2, false, Change::What::Same, 2, 1, 0, 0},
        {"another number", {{cell, 2, false}}, 1, false, Change::What::Enter, 1, 2, 0, 0},
        {"erasing a number", {{cell, 2, false}}, sd::kEraserKey, false, Change::What::Erase, 0, 2, 0, 0},
        {"erasing an empty cell still records it", {}, sd::kEraserKey, false, Change::What::Erase, 0, 1, 0, 0},
        {"a mark on an empty cell", {}, 2, true, Change::What::Mark, 0, 0, 0b10, 0},
        {"a mark on a filled cell does nothing", {{cell, 2, false}}, 1, true, Change::What::None, 2, 1, 0, 0},
        {"the eraser in memo mode matches no mark", {}, sd::kEraserKey, true, Change::What::Mark, 0, 0, 0, 0},
        {"a number beyond N", {}, 5, false, Change::What::None, 0, 0, 0, 0},
        {"a mark of a number a peer shows is in error", {{peer, 2, false}}, 2, true, Change::What::Mark, 0, 1, 0b10,
         0b10},
        {"a mark in error taken off after the peer's number went keeps no error",
         {{peer, 2, false}, {cell, 2, true}, {peer, sd::kEraserKey, false}}, 2, true, Change::What::Mark, 0, 2, 0, 0},
        {"a mark set again with no peer showing its number is not in error",
         {{peer, 2, false}, {cell, 2, true}, {peer, sd::kEraserKey, false}, {cell, 2, true}}, 2, true,
         Change::What::Mark, 0, 2, 0b10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sd::Board board = boardOf(kTwoWays4);
        for (const Press& press : c.before)
            sd::press(board, at(board, press.cell.column, press.cell.row), press.key, press.memo, false);
        const int index = at(board, cell.column, cell.row);
        // The earlier presses ran without a recheck, so what is checked here comes from the
        // presses alone.
        const Change change = sd::press(board, index, c.key, c.memo, false);
        EXPECT_EQ(change.what, c.what);
        EXPECT_EQ(sd::valueOf(board.cells[size_t(index)]), c.value);
        EXPECT_EQ(board.undo.size(), c.undoRecords);
        EXPECT_EQ(board.cells[size_t(index)].marks, c.marks);
        EXPECT_EQ(board.cells[size_t(index)].markErrors, c.markErrors);
    }
    // Given cells and cells without an entry take nothing.
    sd::Board board = boardOf(kTwoWays4);
    EXPECT_EQ(sd::press(board, at(board, 3, 3), 2, false, false).what, Change::What::None);
    EXPECT_EQ(sd::press(board, -1, 2, false, false).what, Change::What::None);
    EXPECT_TRUE(board.undo.empty());
}

// The marked cells are chosen to separate the kinds of peer: (3, 0) shares only the row with (0,
// 0), (0, 3) only the column, (1, 1) only the box, and (2, 2) shares nothing.
TEST(SudokuRulesTest, MarksToggleWithTheirConflictAndAnEntryHidesItsNumbersMarksAround) {
    sd::Board board = boardOf(kAllPlayers4);
    const int a = at(board, 0, 0), rowPeer = at(board, 3, 0), columnPeer = at(board, 0, 3), boxPeer = at(board, 1, 1),
              away = at(board, 2, 2);
    for (int cell : {rowPeer, columnPeer, boxPeer, away}) sd::press(board, cell, 2, true, false);
    sd::press(board, a, 3, true, false);
    sd::press(board, a, 4, true, false);
    sd::press(board, a, 4, true, false);  // off again
    // Only the mark of 3 is left, on bit 2, because the second press of 4 took that mark off.
    EXPECT_EQ(board.cells[size_t(a)].marks, 0b100u);

    const Change entry = sd::press(board, a, 2, false, false);
    EXPECT_EQ(board.cells[size_t(a)].marks, 0u);
    for (int cell : {rowPeer, columnPeer, boxPeer}) EXPECT_EQ(board.cells[size_t(cell)].marks, 0u) << cell;
    EXPECT_EQ(board.cells[size_t(away)].marks, 0b10u);
    // The three hidden marks are the peers' 2s. The entered cell's own mark of 3 is cleared too
    // but is not counted here.
    EXPECT_EQ(entry.marksHidden.size(), 3u);

    // A mark of a number a peer shows is set in the error colour.
    const Change mark = sd::press(board, rowPeer, 2, true, false);
    EXPECT_TRUE(mark.conflict);
    EXPECT_EQ(board.cells[size_t(rowPeer)].markErrors, 0b10u);
}

// A 4 x 4 board needs four copies of each number. The presses at (0, 0) and (1, 2) meet no other 1
// in their row, column or box, so they raise the count from two to three and then four.
TEST(SudokuRulesTest, TheNthFreeCopyUsesTheKeyUp) {
    sd::Board board = boardOf(kTwoWays4);
    EXPECT_FALSE(sd::keyUsedUp(board, 1));  // the given 1s are two of four
    sd::press(board, at(board, 0, 0), 1, false, false);
    EXPECT_FALSE(sd::keyUsedUp(board, 1));
    sd::press(board, at(board, 1, 2), 1, false, false);
    EXPECT_TRUE(sd::keyUsedUp(board, 1));
    EXPECT_FALSE(sd::keyUsedUp(board, 2));
}

// An undo puts back the value before the last press and makes no record of its own, so two presses
// allow exactly two undos and the third returns nothing.
TEST(SudokuRulesTest, UndoGoesBackOneRecordAtATime) {
    sd::Board board = boardOf(kTwoWays4);
    const int cell = at(board, 0, 0);
    sd::press(board, cell, 2, false, false);
    sd::press(board, cell, 1, false, false);
    std::optional<sd::Undone> undone = sd::undoLast(board);
    ASSERT_TRUE(undone);
    EXPECT_EQ(undone->cell, cell);
    EXPECT_EQ(sd::valueOf(board.cells[size_t(cell)]), 2);
    undone = sd::undoLast(board);
    ASSERT_TRUE(undone);
    // The first press went into an empty cell, so going back past it is reported as an erase.
    EXPECT_EQ(undone->change.what, Change::What::Erase);
    EXPECT_EQ(sd::valueOf(board.cells[size_t(cell)]), 0);
    EXPECT_FALSE(sd::undoLast(board));
    // Undoing an erase of an empty cell leaves it empty.
    sd::press(board, cell, sd::kEraserKey, false, false);
    ASSERT_TRUE(sd::undoLast(board));
    EXPECT_EQ(sd::valueOf(board.cells[size_t(cell)]), 0);
    EXPECT_TRUE(board.undo.empty());
}

// Winning depends on the rules of the grid and not on the stored answers: 2 1 on row 0 with 1 2 on
// row 2 repeats nothing, though all four entries differ from the answers.
TEST(SudokuRulesTest, AnyValidFillingWinsAndNothingElseDoes) {
    struct Case {
        const char* name;
        // A 0 means that the cell is not pressed at all, so in that case the third entry is the
        // last change.
        std::vector<int> entries;  // (0,0), (1,0), (0,2), (1,2)
        bool solved;
    };
    const Case cases[] = {
        {"the stored filling", {1, 2, 2, 1}, true},
        {"the other filling", {2, 1, 1, 2}, true},
        {"one cell empty", {2, 1, 1, 0}, false},
        {"a repeat in a column", {1, 2, 1, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sd::Board board = boardOf(kTwoWays4);
        const Cell cells[] = {{0, 0}, {1, 0}, {0, 2}, {1, 2}};
        Change last;
        for (size_t i = 0; i < 4; ++i)
            if (c.entries[i] != 0) last = sd::press(board, board.indexOf(cells[i]), c.entries[i], false, false);
        EXPECT_EQ(sd::solved(board), c.solved) << dump(board);
        // The last press has to report the same result as a separate check of the whole board,
        // with no recheckErrors in between.
        EXPECT_EQ(last.solved, c.solved);
    }
    // A board with no cells has nothing empty and nothing repeated, and still must not count as
    // won.
    EXPECT_FALSE(sd::solved(sd::Board{}));
}

// Walks one board through the three tiers of hintCandidates, where a later tier is offered only
// once the earlier ones are used up. Boxes are numbered from the bottom left, so 2 and 3 are the
// top pair.
TEST(SudokuRulesTest, TheHintFillsUntouchedBoxesFirstThenConfirmsAFinishedOneThenRepairsAnOpenOne) {
    sd::Board board = boardOf(kAllPlayers4);
    // Box 0 (bottom-left) holds one correct entry, box 1 one wrong: both are started.
    sd::press(board, at(board, 0, 0), 1, false, false);
    // The answer at (2, 0) is 3, so this 4 leaves box 1 both incomplete and wrong, and it stays
    // the last choice.
    sd::press(board, at(board, 2, 0), 4, false, false);
    EXPECT_EQ(sd::hintCandidates(board), (std::vector<int>{2, 3}));

    sd::HintFill fill = sd::applyHint(board, 2);
    EXPECT_EQ(fill.cells.size(), 4u);
    // The two presses above had left undo records. A hint empties the list, so undo cannot go back
    // past it.
    EXPECT_TRUE(board.undo.empty());
    for (int index : fill.cells) {
        EXPECT_EQ(board.cells[size_t(index)].kind, sd::Kind::Hint);
        EXPECT_EQ(sd::valueOf(board.cells[size_t(index)]), board.cells[size_t(index)].answer);
    }
    EXPECT_EQ(board.hintCells.size(), 4u);
    sd::applyHint(board, 3);
    // Box 0 is open (three cells empty); fill it by hand but for nothing wrong: it becomes finished.
    sd::press(board, at(board, 1, 0), 2, false, false);
    sd::press(board, at(board, 0, 1), 3, false, false);
    sd::press(board, at(board, 1, 1), 4, false, false);
    // Box 0 now holds 1 2 3 4, each equal to its answer. Box 1 is still open and is held back
    // until this one is confirmed.
    EXPECT_EQ(sd::hintCandidates(board), std::vector<int>{0});
    fill = sd::applyHint(board, 0);
    EXPECT_EQ(fill.cells.size(), 4u);  // confirmed: marked, no number changed
    EXPECT_TRUE(fill.leftRecord.empty());
    // Only box 1 is left, open over its wrong 4; the hint replaces it.
    EXPECT_EQ(sd::hintCandidates(board), std::vector<int>{1});
    fill = sd::applyHint(board, 1);
    // Replacing the wrong entry has to move the cell between records, out of that of 4 and into
    // that of 3, or the count of used numbers would be off.
    EXPECT_FALSE(sd::inRecord(board, 4, at(board, 2, 0)));
    EXPECT_TRUE(sd::inRecord(board, 3, at(board, 2, 0)));
    EXPECT_TRUE(fill.solved) << dump(board);
    EXPECT_TRUE(sd::hintCandidates(board).empty());
}

// A box made up of given cells is complete and correct, yet there is nothing in it to confirm, so
// it must not be offered like a box the player finished.
TEST(SudokuRulesTest, ABoardWithoutPlayerCellsOffersTheHintNothing) {
    EXPECT_TRUE(sd::hintCandidates(boardOf("................")).empty());
    EXPECT_TRUE(sd::hintCandidates(sd::Board{}).empty());
}

// Only (0, 0) can be turned into a hint cell; it receives its answer 1 and joins that record. The
// given cell and the one off the grid are passed over without stopping the restore.
TEST(SudokuRulesTest, ARestartMakesTheSavedHintCellsHintCellsAgain) {
    sd::Board board = boardOf(kTwoWays4);
    const std::vector<Cell> saved = {{0, 0}, {3, 3}, {9, 9}};  // a player cell, a given cell, off the grid
    const std::vector<int> restored = sd::restoreHints(board, saved);
    EXPECT_EQ(restored, std::vector<int>{at(board, 0, 0)});
    EXPECT_EQ(board.cells[size_t(at(board, 0, 0))].kind, sd::Kind::Hint);
    EXPECT_TRUE(sd::inRecord(board, 1, at(board, 0, 0)));
    // The saved list is kept whole, including the two positions that restored nothing.
    EXPECT_EQ(board.hintCells, saved);
}

// A step with neither a cell nor a key, such as 0, 3 or 4, accepts no input. The others come in
// pairs, a cell and then its number: (4, 4) takes 7, (5, 4) takes 8 and (5, 3) takes 6.
TEST(SudokuRulesTest, TheTutorialAcceptsOneCellOrOneKeyPerStep) {
    struct Row {
        int step;
        std::optional<Cell> cell;
        int key;
    };
    const Row rows[] = {
        {0, std::nullopt, 0}, {1, Cell{4, 4}, 0}, {2, std::nullopt, 7}, {3, std::nullopt, 0}, {4, std::nullopt, 0},
        {5, Cell{5, 4}, 0},   {6, std::nullopt, 8}, {7, Cell{5, 3}, 0}, {8, std::nullopt, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step);
        const sd::TutorialStep& step = sd::tutorialStep(row.step);
        EXPECT_EQ(step.acceptsCell, row.cell);
        EXPECT_EQ(step.acceptsKey, row.key);
    }
    EXPECT_EQ(sd::tutorialStep(2).hand, sd::HandMove::HideAndHelp);
    EXPECT_EQ(sd::tutorialStep(3).hand, sd::HandMove::Wait);
    EXPECT_EQ(sd::tutorialStep(8).hand, sd::HandMove::Remove);
}

}  // namespace
