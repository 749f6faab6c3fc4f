// The Sudoku screen on a running hub: every sample stage won by play, the pad, selection, entries and undo, the
// hint and its charge, the tutorial of stage 1, the clear's timeline and bad stage data.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/tile_stage_records.h"
#include "game/data/stage_file_fixture.h"
#include "play/game_play_ui.h"
#include "play/game_result.h"
#include "popup/game_popup_mgr.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/sudoku/sudoku_screen.h"
#include "support/puzzle_screen_fixture.h"

namespace {

namespace sd = lumareef::sudoku;
using lumareef::Cell;
using S = SudokuGamePlay;

constexpr double kLanded = 1.1;     // every number has landed 0.5 to 1.0 s after the build
constexpr double kWaveDone = 0.75;  // the slowest selection tint on a 9 x 9 board ends by 0.7 s
constexpr int kSampleStages = 5;

// Backtracking over the given cells: how many fillings they admit, up to `limit`; the first one found.
int countFillings(std::vector<int>& grid, int n, int limit, std::vector<int>* first) {
    const int side = n * n;
    int cell = -1;
    for (int i = 0; i < side * side && cell < 0; ++i)
        if (grid[size_t(i)] == 0) cell = i;
    if (cell < 0) {
        if (first != nullptr && first->empty()) *first = grid;
        return 1;
    }
    const int column = cell % side, row = cell / side;
    int found = 0;
    for (int v = 1; v <= side && found < limit; ++v) {
        bool free = true;
        for (int k = 0; k < side && free; ++k)
            free = grid[size_t(row * side + k)] != v && grid[size_t(k * side + column)] != v &&
                   grid[size_t((row / n * n + k / n) * side + column / n * n + k % n)] != v;
        if (!free) continue;
        grid[size_t(cell)] = v;
        found += countFillings(grid, n, limit - found, first);
        grid[size_t(cell)] = 0;
    }
    return found;
}

eng::Vec2 cellPoint(S& screen, Cell cell) {
    const tagSUDOKUTILEINFO* tile = screen.fnFindTIleInfoAtMapPos(cell);
    EXPECT_TRUE(tile != nullptr && tile->image != nullptr) << cell.column << ", " << cell.row;
    return tile != nullptr && tile->image != nullptr ? puzzletest::designCentreOf(*tile->image) : eng::Vec2();
}

const puzzletest::ScreenKind kSudoku{lumareef::kSudokuKind, {{"data/SudokuMapData.csv", "stage,MapSize,Data"}},
                                     {"img/game/sudoku", "fonts"}};

class SudokuScreenTest : public puzzletest::PuzzleScreenFixture<S> {
protected:
    SudokuScreenTest() : PuzzleScreenFixture(kSudoku, &cellPoint) {}

    // Enters the screen on stage `stage` and waits until the numbers have landed.
    S* enter(int stage, double wait = kLanded) {
        PuzzleScreenFixture::enter(stage);
        world.runFor(wait);
        return screen;
    }
    // A tap on the cell, then the selection's tint wave.
    void tapCell(Cell cell) {
        tap(cell);
        world.runFor(kWaveDone);
    }
    void pressKey(int key) {
        eng::ui::Button* button = screen->getPadKey(key);
        ASSERT_NE(button, nullptr);
        world.tap(button);
        world.step();
    }
    void enterAt(Cell cell, int key) {
        tapCell(cell);
        pressKey(key);
    }
    // The tutorial of stage 1 as a player goes through it, the help popup closed on the way.
    void playTutorial() {
        enterAt({4, 4}, 7);
        ASSERT_TRUE(flowtest::popupOpen());
        world.backKey();
        world.runFor(2.5);
        enterAt({5, 4}, 8);
        enterAt({5, 3}, 6);
    }
    const sd::CellState& cellState(Cell cell) const {
        return screen->getBoard().cells[size_t(screen->getBoard().indexOf(cell))];
    }
    eng::Label* numberAt(Cell cell) const { return screen->fnFindTIleInfoAtMapPos(cell)->number; }
};

// A stage row from a filling written top row first and a mask of player cells ('p').
std::string stageRow(int stage, int n, const std::string& filling, const std::string& players) {
    const int side = n * n;
    std::string data;
    for (int line = 0; line < side; ++line)
        for (int column = 0; column < side; ++column) {
            const size_t at = size_t(line * side + column);
            if (!data.empty()) data += "!";
            data += std::string(players[at] == 'p' ? "1" : "0") + "#" + std::to_string(column) + "#" +
                    std::to_string(side - 1 - line) + "#" + filling[at];
        }
    return std::to_string(stage) + "," + std::to_string(n) + "," + data;
}

constexpr const char* kFilling4 = "4321" "2143" "3412" "1234";
// Player cells (0,0), (1,0), (0,2), (1,2); the filling 2 1 on row 0 and 1 2 on row 2 also holds.
constexpr const char* kTwoWays4 = "...." "pp.." "...." "pp..";
constexpr const char* kAllPlayers4 = "pppp" "pppp" "pppp" "pppp";
// Stage 1 of the sample pack is the tutorial; fixtures start at stage 2.
std::vector<std::string> fixtureStages(const std::string& players, const std::string& filling = kFilling4) {
    return {stageRow(2, 2, filling, players)};
}

TEST_F(SudokuScreenTest, EverySampleStageHasExactlyTheStoredFillingAndTheLargestIsNineByNine) {
    int largest = 0;
    for (int stage = 1; stage <= kSampleStages; ++stage) {
        SCOPED_TRACE(stage);
        const tagSUDOKUMAPDATA* record = GameData::getShareGameData()->fnGetSudokuMapData(stage);
        ASSERT_NE(record, nullptr);
        const sd::BuiltBoard built = sd::boardOf(*record);
        EXPECT_EQ(built.skippedEntries, 0);
        std::vector<int> givens, answers;
        for (const sd::CellState& cell : built.board.cells) {
            ASSERT_TRUE(cell.present);
            givens.push_back(cell.kind == sd::Kind::Given ? cell.answer : 0);
            answers.push_back(cell.answer);
        }
        std::vector<int> first;
        EXPECT_EQ(countFillings(givens, record->m_nMapSize, 2, &first), 1);
        EXPECT_EQ(first, answers);
        largest = std::max(largest, built.board.side);
    }
    EXPECT_EQ(largest, 9);
    const tagSUDOKUMAPDATA* tutorial = GameData::getShareGameData()->fnGetSudokuMapData(1);
    EXPECT_EQ(tutorial->m_nMapSize, 3);
}

// Every sample stage with its filling, written top row first: play enters it into every player cell. Stage 1 is
// the tutorial, whose three entries come first.
struct SampleWin {
    int stage;
    const char* filling;
    friend void PrintTo(const SampleWin& win, std::ostream* os) { *os << "stage " << win.stage; }
};

const SampleWin kSampleWins[] = {
    {1, "738614295" "416592738" "295837416" "649325871" "523178649" "871946523" "357481962" "184269357" "962753184"},
    {2, "2341" "1432" "3124" "4213"},
    {3, "4231" "3142" "2314" "1423"},
    {4, "457139268" "931268754" "862754139" "674915823" "519823476" "328476915" "183642597" "795381642" "246597381"},
    {5, "916275843" "275348619" "348916572" "463159287" "159782364" "782463951" "694521738" "521837496" "837694125"},
};

class SudokuSampleStageTest : public SudokuScreenTest, public ::testing::WithParamInterface<SampleWin> {};

TEST_P(SudokuSampleStageTest, IsWonByPlayThroughTheTouchHandlers) {
    const SampleWin& win = GetParam();
    enter(win.stage);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getStageNumber(), win.stage);
    ASSERT_FALSE(screen->getInputLock());
    if (win.stage == 1) playTutorial();
    EXPECT_FALSE(screen->fnisTutorial());
    const sd::Board& board = screen->getBoard();
    const int side = board.side;
    ASSERT_EQ(std::string(win.filling).size(), size_t(side * side));
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const sd::CellState& cell = cellState({column, row});
            const int value = win.filling[size_t((side - 1 - row) * side + column)] - '0';
            if (cell.kind == sd::Kind::Player && cell.entered != value) enterAt({column, row}, value);
        }
    EXPECT_TRUE(screen->getCleared());
    EXPECT_EQ(plays("sound/sudoku/Win"), 1);
    EXPECT_EQ(plays("sound/Win"), 0);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    // The wave from the last entry, 16 steps at most from its far corner, then the hand-over; the result panel
    // follows it by half a second, 2.5 s at most after the entry.
    runToHandOver(2.0);
    EXPECT_TRUE(handedOver());
    world.runFor(0.5);
    EXPECT_TRUE(resultShown());
}

INSTANTIATE_TEST_SUITE_P(EverySampleStage, SudokuSampleStageTest, ::testing::ValuesIn(kSampleWins),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(SudokuScreenTest, TheFourByFourFixtureIsWonByTheFillingThatIsNotStored) {
    useStages(fixtureStages(kTwoWays4));
    enter(2);
    ASSERT_NE(screen, nullptr);
    enterAt({0, 0}, 2);
    enterAt({1, 0}, 1);
    enterAt({0, 2}, 1);
    EXPECT_FALSE(screen->getCleared());
    enterAt({1, 2}, 2);
    EXPECT_TRUE(screen->getCleared());
    EXPECT_EQ(plays("sound/sudoku/Win"), 1);
}

TEST_F(SudokuScreenTest, ThePadHasOneRowForFourNumbersAndTwoForNine) {
    struct Case {
        int stage;
        int side;
        float padHeight;
        std::vector<int> lastRow;  // the keys of the last pad row, by column
    };
    const Case cases[] = {
        {2, 4, 104.f, {1, 2, 3, 4, sd::kEraserKey, sd::kMemoKey}},
        {4, 9, 208.f, {7, 8, 9, 0, sd::kEraserKey, sd::kMemoKey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        enter(c.stage);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getBoard().side, c.side);
        EXPECT_EQ(screen->getPad()->getContentSize().height, c.padHeight);
        EXPECT_EQ(screen->getPad()->getContentSize().width, 546.f);
        const float lastTop = c.padHeight - 16.f - float(c.lastRow.size() == 6 && c.side == 9 ? 94 : 0);
        for (size_t column = 0; column < c.lastRow.size(); ++column) {
            if (c.lastRow[column] == 0) continue;
            eng::ui::Button* key = screen->getPadKey(c.lastRow[column]);
            ASSERT_NE(key, nullptr) << column;
            EXPECT_EQ(key->getPosition(), eng::Vec2(10.f + float(column) * 88.f, lastTop)) << column;
        }
        if (c.side == 9) {
            EXPECT_EQ(screen->getPadKey(6)->getPosition(), eng::Vec2(10.f + 5.f * 88.f, c.padHeight - 16.f));
        }
        // Memo mark v sits at column (v - 1) mod n, row (v - 1) div n of its cell.
        const sd::Board& board = screen->getBoard();
        int player = 0;
        while (board.cells[size_t(player)].kind != sd::Kind::Player) ++player;
        const tagSUDOKUTILEINFO* tile = screen->fnFindTIleInfoAtMapPos(board.cellAt(player));
        ASSERT_EQ(tile->memo.size(), size_t(c.side));
        const int n = board.boxSide;
        const eng::Size size = tile->image->getContentSize();
        for (int v = 1; v <= c.side; ++v) {
            const eng::Vec2 want((float((v - 1) % n) + 0.5f) * size.width / float(n), (float((v - 1) / n) + 0.5f) * size.height / float(n));
            EXPECT_EQ(tile->memo[size_t(v - 1)]->getPosition(), want) << v;
            EXPECT_EQ(tile->memo[size_t(v - 1)]->getString(), std::to_string(v));
        }
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        world.step(2);
    }
}

TEST_F(SudokuScreenTest, ConflictsColourPlayerEntriesOnlyAndARecheckRepaints) {
    // Every cell the player's but the given 1 at (3,3).
    useStages(fixtureStages("ppp." "pppp" "pppp" "pppp"));
    enter(2);
    const eng::Color4B error = S::fnGetNumberColor(S::eSUDOKU_FONT_COLOR_ERROR);
    const eng::Color4B input = S::fnGetNumberColor(S::eSUDOKU_FONT_COLOR_INPUT);
    const eng::Color4B given = S::fnGetNumberColor(S::eSUDOKU_FONT_COLOR_GIVEN);
    enterAt({0, 0}, 2);
    EXPECT_EQ(numberAt({0, 0})->getTextColor(), input);
    enterAt({1, 0}, 2);
    EXPECT_EQ(numberAt({0, 0})->getTextColor(), error);
    EXPECT_EQ(numberAt({1, 0})->getTextColor(), error);
    EXPECT_EQ(numberAt({1, 0})->getString(), "2");
    // Erasing one of the two 2s repaints the other.
    enterAt({1, 0}, sd::kEraserKey);
    EXPECT_EQ(numberAt({1, 0})->getString(), "");
    EXPECT_EQ(numberAt({1, 0})->getTextColor(), given);
    EXPECT_EQ(numberAt({0, 0})->getTextColor(), input);
    // A number repeating a given one: the given keeps its colour.
    enterAt({0, 3}, 1);
    EXPECT_EQ(numberAt({0, 3})->getTextColor(), error);
    EXPECT_EQ(numberAt({3, 3})->getTextColor(), given);
    EXPECT_EQ(plays("sound/sudoku/Eraser"), 1);
}

TEST_F(SudokuScreenTest, EntriesRecordsKeysAndMarks) {
    useStages(fixtureStages(kTwoWays4));
    enter(2);
    const sd::Board& board = screen->getBoard();
    // The cell's own number again makes no undo record.
    enterAt({0, 0}, 1);
    EXPECT_EQ(board.undo.size(), 1u);
    pressKey(1);
    EXPECT_EQ(board.undo.size(), 1u);
    // The fourth free 1 uses the key up; a pressed used-up key changes nothing.
    EXPECT_TRUE(screen->getPadKey(1)->isVisible());
    enterAt({1, 2}, 1);
    EXPECT_FALSE(screen->getPadKey(1)->isVisible());
    EXPECT_TRUE(screen->getPadKey(2)->isVisible());
    // Memo mode turns the keys pink; the used-up key stays hidden.
    pressKey(sd::kMemoKey);
    EXPECT_TRUE(screen->getMemoMode());
    EXPECT_TRUE(screen->getMemoOnIcon()->isVisible());
    EXPECT_FALSE(screen->getMemoOffIcon()->isVisible());
    EXPECT_EQ(screen->getPadKey(2)->getRendererNormal()->getColor(), S::fnGetTileColor(S::eSUDOKU_TILE_COLOR_MEMO));
    EXPECT_FALSE(screen->getPadKey(1)->isVisible());
    // Marks of 2 in (1,0) and (0,2).
    enterAt({1, 0}, 2);
    enterAt({0, 2}, 2);
    EXPECT_TRUE(screen->fnFindTIleInfoAtMapPos({1, 0})->memo[1]->isVisible());
    EXPECT_TRUE(screen->fnFindTIleInfoAtMapPos({0, 2})->memo[1]->isVisible());
    EXPECT_EQ(board.undo.size(), 2u);  // marks are not undone
    pressKey(sd::kMemoKey);
    EXPECT_FALSE(screen->getMemoMode());
    enterAt({1, 2}, sd::kEraserKey);
    // A 2 at (1,2) hides the 2s marked in its row and box, (0,2), and in its column, (1,0).
    enterAt({1, 2}, 2);
    EXPECT_FALSE(screen->fnFindTIleInfoAtMapPos({0, 2})->memo[1]->isVisible());
    EXPECT_FALSE(screen->fnFindTIleInfoAtMapPos({1, 0})->memo[1]->isVisible());
}

TEST_F(SudokuScreenTest, UndoThroughTheHubGoesBackEntryByEntryAndEndsMemoMode) {
    enter(4);
    const sd::Board& board = screen->getBoard();
    int player = 0;
    while (board.cells[size_t(player)].kind != sd::Kind::Player) ++player;
    const Cell cell = board.cellAt(player);
    enterAt(cell, 5);
    pressKey(7);
    EXPECT_EQ(numberAt(cell)->getString(), "7");
    pressKey(sd::kMemoKey);
    hub->fnUndo();
    EXPECT_EQ(numberAt(cell)->getString(), "5");
    EXPECT_FALSE(screen->getMemoMode());
    EXPECT_EQ(screen->getSelectedIndex(), -1);
    EXPECT_FALSE(screen->getSelectFrame()->isVisible());
    hub->fnUndo();
    EXPECT_EQ(numberAt(cell)->getString(), "");
    hub->fnUndo();  // nothing left
    EXPECT_EQ(numberAt(cell)->getString(), "");
    // Undoing the erase of an empty cell leaves it empty.
    enterAt(cell, sd::kEraserKey);
    EXPECT_EQ(board.undo.size(), 1u);
    hub->fnUndo();
    EXPECT_EQ(numberAt(cell)->getString(), "");
    EXPECT_TRUE(board.undo.empty());
}

TEST_F(SudokuScreenTest, InputOpensAsTheFirstNumberLandsAndTheSelectionWaveLocksTaps) {
    useStages(fixtureStages(kTwoWays4));
    enter(2, 0.0);
    world.step();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getInputLock());
    world.tap(screen->fnFindTIleInfoAtMapPos({0, 0})->image);
    EXPECT_EQ(screen->getSelectedIndex(), -1);
    int frames = 0;
    while (screen->getInputLock() && frames < 100) {
        world.step();
        ++frames;
    }
    ASSERT_FALSE(screen->getInputLock());
    // Between 0.5 and 1.0 s; the first label is fully in by then.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 66);
    bool oneLanded = false;
    for (int index = 0; index < 16; ++index) {
        const eng::Label* label = screen->fnFindTIleInfoAtMapPos(screen->getBoard().cellAt(index))->number;
        if (label->getOpacity() == 255 && label->getScale() == 1.f && label->getNumberOfRunningActions() == 0) oneLanded = true;
    }
    EXPECT_TRUE(oneLanded);

    // The wave from (0,0): (3,3) is not a peer; (3,0) is a row peer three steps away, (0,3) a column peer.
    world.runFor(0.6);
    world.tap(screen->fnFindTIleInfoAtMapPos({0, 0})->image);
    EXPECT_EQ(screen->getSelectedIndex(), screen->getBoard().indexOf({0, 0}));
    EXPECT_TRUE(screen->getHighlightLock());
    // The slowest tint: the row's and the column's far ends, 3 steps away (an empty cell has no same-value
    // cells): 0.075 + 0.3 s.
    world.runFor(0.3);
    world.tap(screen->fnFindTIleInfoAtMapPos({1, 0})->image);
    EXPECT_EQ(screen->getSelectedIndex(), screen->getBoard().indexOf({0, 0}));
    world.runFor(0.1);
    EXPECT_FALSE(screen->getHighlightLock());
    EXPECT_EQ(screen->fnFindTIleInfoAtMapPos({3, 0})->image->getColor(), S::fnGetTileColor(S::eSUDOKU_TILE_COLOR_LINE));
    EXPECT_EQ(screen->fnFindTIleInfoAtMapPos({0, 0})->image->getColor(), S::fnGetTileColor(S::eSUDOKU_TILE_COLOR_SELECT));
    EXPECT_EQ(screen->fnFindTIleInfoAtMapPos({3, 3})->image->getColor(), S::fnGetTileColor(S::eSUDOKU_TILE_COLOR_NORMAL));
    world.tap(screen->fnFindTIleInfoAtMapPos({1, 0})->image);
    EXPECT_EQ(screen->getSelectedIndex(), screen->getBoard().indexOf({1, 0}));
}

TEST_F(SudokuScreenTest, TheHintRatesBoxesChargesOnlyWhenItFillsAndIsRefusedWhenItMayNot) {
    useStages({stageRow(2, 2, kFilling4, kAllPlayers4), stageRow(3, 2, kFilling4, "................")});
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(150);
    enter(2);
    const sd::Board& board = screen->getBoard();
    enterAt({0, 0}, 1);  // box 0 started with a correct entry
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getGamePlayUI() != nullptr);
    screen->fnHint(100);
    EXPECT_EQ(user->getCoinCount(), 50);
    EXPECT_TRUE(board.undo.empty());
    int hinted = 0;
    for (size_t index = 0; index < board.cells.size(); ++index)
        if (board.cells[index].kind == sd::Kind::Hint) {
            ++hinted;
            EXPECT_NE(board.boxOf(int(index)), 0);
            EXPECT_EQ(numberAt(board.cellAt(int(index)))->getTextColor(), S::fnGetNumberColor(S::eSUDOKU_FONT_COLOR_HINT));
        }
    EXPECT_EQ(hinted, 4);
    EXPECT_EQ(plays("sound/sudoku/Bulb"), 3);  // the selection, the entry and the hint
    // Too few coins: refused, nothing changes.
    screen->fnHint(100);
    EXPECT_EQ(user->getCoinCount(), 50);
    EXPECT_EQ(board.hintCells.size(), 4u);
    // A free hint works without coins; the hint cells ignore the pad.
    screen->fnHint(0);
    EXPECT_EQ(board.hintCells.size(), 8u);
    const Cell hintCell = board.hintCells.front();
    enterAt(hintCell, sd::kEraserKey);
    EXPECT_EQ(sd::valueOf(board.cells[size_t(board.indexOf(hintCell))]), board.cells[size_t(board.indexOf(hintCell))].answer);
    // The hints solve the board; after the clear nothing more is given.
    screen->fnHint(0);
    screen->fnHint(0);
    EXPECT_TRUE(screen->getCleared());
    const size_t hints = board.hintCells.size();
    screen->fnHint(0);
    EXPECT_EQ(board.hintCells.size(), hints);

    // A board without player cells: nothing to fill, nothing taken, no clear.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    world.step(2);
    user->fnGameClearCountUpdate(eGAME_NAME_SUDOKU);
    enter(3);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getStageNumber(), 3);
    user->setCoinCount(150);
    screen->fnHint(100);
    EXPECT_EQ(user->getCoinCount(), 150);
    EXPECT_FALSE(screen->getCleared());
}

TEST_F(SudokuScreenTest, ARestartKeepsTheHintCellsFilled) {
    useStages({stageRow(2, 2, kFilling4, kAllPlayers4)});
    enter(2);
    screen->fnHint(0);
    const std::vector<Cell> hinted = screen->getBoard().hintCells;
    ASSERT_EQ(hinted.size(), 4u);
    enterAt({0, 0}, 1);
    screen->fnStageCreate(true);
    world.runFor(kLanded);
    EXPECT_EQ(screen->getBoard().hintCells, hinted);
    for (Cell cell : hinted) {
        EXPECT_EQ(cellState(cell).kind, sd::Kind::Hint);
        EXPECT_EQ(numberAt(cell)->getString(), std::to_string(cellState(cell).answer));
    }
    if (std::find(hinted.begin(), hinted.end(), Cell{0, 0}) == hinted.end()) {
        EXPECT_EQ(numberAt({0, 0})->getString(), "");
    }
}

TEST_F(SudokuScreenTest, TheTutorialWalksThroughThreeEntriesAcceptingOnlyItsCellOrKey) {
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(500);
    enter(1);
    ASSERT_EQ(screen->getStageNumber(), 1);
    EXPECT_TRUE(screen->fnisTutorial());
    EXPECT_EQ(screen->getTutorialStep(), 1);
    eng::Sprite* hand = screen->getTutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    const eng::Rect centreCell = screen->fnFindTIleInfoAtMapPos({4, 4})->image->getBoundingBox();
    EXPECT_EQ(hand->getPosition(), eng::Vec2(centreCell.getMidX(), centreCell.getMidY()));
    // Other cells, keys, the memo key and the eraser do nothing; neither does a hint.
    tapCell({5, 4});
    EXPECT_EQ(screen->getSelectedIndex(), -1);
    hub->fnHint();
    EXPECT_EQ(user->getCoinCount(), 500);
    tapCell({4, 4});
    EXPECT_EQ(screen->getTutorialStep(), 2);
    // The hand on the centre of key 7, the answer of (4, 4).
    eng::ui::Button* seven = screen->getPadKey(7);
    const eng::Vec2 keyCentre = screen->getBoardNode()->convertToNodeSpace(
        seven->getParent()->convertToWorldSpace(seven->getPosition() + eng::Vec2(41.f, -41.f)));
    EXPECT_EQ(hand->getPosition(), keyCentre);
    EXPECT_TRUE(hand->isVisible());
    for (int key : {8, sd::kMemoKey, sd::kEraserKey}) pressKey(key);
    EXPECT_FALSE(screen->getMemoMode());
    EXPECT_EQ(cellState({4, 4}).entered, 0);
    EXPECT_EQ(screen->getTutorialStep(), 2);
    pressKey(7);
    EXPECT_EQ(cellState({4, 4}).entered, 7);
    EXPECT_EQ(screen->getTutorialStep(), 3);
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(GamePopupMgr::getShareGamePopupMgr()->fnGetTopPopupNumber(), ePOPUP_NUMBER_HELP);
    // Steps 3 and 4 a second apart, the help open meanwhile.
    world.runFor(0.95);
    EXPECT_EQ(screen->getTutorialStep(), 3);
    world.runFor(0.1);
    EXPECT_EQ(screen->getTutorialStep(), 4);
    world.runFor(1.0);
    EXPECT_EQ(screen->getTutorialStep(), 5);
    EXPECT_TRUE(hand->isVisible());
    world.backKey();
    world.runFor(1.0);
    EXPECT_FALSE(flowtest::popupOpen());
    enterAt({5, 4}, 8);
    EXPECT_EQ(screen->getTutorialStep(), 7);
    tapCell({5, 3});
    EXPECT_EQ(screen->getTutorialStep(), 8);
    EXPECT_TRUE(screen->fnisTutorial());
    pressKey(6);
    EXPECT_EQ(screen->getTutorialStep(), 9);
    EXPECT_EQ(screen->getTutorialHand(), nullptr);
    EXPECT_FALSE(screen->fnisTutorial());
    hub->fnHint();
    EXPECT_EQ(user->getCoinCount(), 400);

    // Leaving and entering again starts over at step 0.
    hub->fnChangeState(eGAME_STATE_AQUARIUM);
    world.step(2);
    enter(1);
    EXPECT_EQ(screen->getTutorialStep(), 1);
    EXPECT_NE(screen->getTutorialHand(), nullptr);
}

TEST_F(SudokuScreenTest, ABoardSolvedByAHintWavesFromTheCentreOnTheClearTimeline) {
    // Only the centre box (columns and rows 3 to 5) is the player's.
    std::string players(81, '.');
    for (int line = 3; line <= 5; ++line)
        for (int column = 3; column <= 5; ++column) players[size_t(line * 9 + column)] = 'p';
    const tagSUDOKUMAPDATA* sample = GameData::getShareGameData()->fnGetSudokuMapData(4);
    ASSERT_NE(sample, nullptr);
    const sd::Board solution = sd::boardOf(*sample).board;
    std::string filling;
    for (int row = 8; row >= 0; --row)
        for (int column = 0; column < 9; ++column) filling += char('0' + solution.cells[size_t(solution.indexOf({column, row}))].answer);
    useStages({stageRow(2, 3, filling, players)});
    enter(2);
    ASSERT_EQ(screen->getBoard().side, 9);

    screen->fnHint(0);
    ASSERT_TRUE(screen->getCleared());
    EXPECT_EQ(plays("sound/sudoku/Win"), 1);
    EXPECT_EQ(plays("sound/Win"), 0);
    eng::Label* corner = numberAt({0, 0});
    eng::Label* centre = numberAt({4, 4});
    eng::Node* pad = screen->getPad();
    eng::Node* board = screen->getBoardNode();
    const float startY = board->getPositionY();
    double now = 0;
    auto until = [&](double t) {
        world.runFor(t - now);
        now = t;
    };
    // Times from the hint, each checked a frame or two either side.
    until(0.03);
    EXPECT_GT(centre->getScale(), 1.f);
    until(0.42);
    EXPECT_EQ(pad->getOpacity(), 255);
    until(0.47);
    EXPECT_LT(pad->getOpacity(), 255);
    until(0.78);
    EXPECT_EQ(corner->getScale(), 1.f);  // the corners pop last, from 0.8 s
    until(0.83);
    EXPECT_GT(corner->getScale(), 1.f);
    EXPECT_FALSE(handedOver());
    until(0.86);
    EXPECT_EQ(board->getPositionY(), startY);
    until(0.9);
    EXPECT_EQ(pad->getOpacity(), 0);
    EXPECT_TRUE(handedOver());
    EXPECT_NE(board->getPositionY(), startY);
    EXPECT_TRUE(screen->getClearRunning());
    until(1.36);
    EXPECT_TRUE(screen->getClearRunning());
    EXPECT_EQ(centre->getScale(), 1.f);
    until(1.41);
    EXPECT_FALSE(screen->getClearRunning());
    EXPECT_GT(centre->getScale(), 1.f);  // the first repetition from the centre
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*board);
    EXPECT_FLOAT_EQ(board->getScale(), target.scale);
    EXPECT_FLOAT_EQ(board->getPositionY(), target.centreY);
    until(3.6);
    EXPECT_EQ(centre->getScale(), 1.f);
    until(3.66);
    EXPECT_GT(centre->getScale(), 1.f);  // 2.25 s after the one before
}

TEST_F(SudokuScreenTest, ABoardSolvedByAnEntryWavesFromThatCell) {
    useStages(fixtureStages(kTwoWays4));
    enter(2);
    enterAt({0, 0}, 1);
    enterAt({1, 0}, 2);
    enterAt({0, 2}, 2);
    tapCell({1, 2});
    world.tap(screen->getPadKey(1));
    ASSERT_TRUE(screen->getCleared());
    EXPECT_FALSE(screen->getSelectFrame()->isVisible());
    world.runFor(0.05);
    EXPECT_GT(numberAt({1, 2})->getScale(), 1.f);
    EXPECT_EQ(numberAt({3, 0})->getScale(), 1.f);  // four steps away: from 0.4 s
    // A cleared board takes no more keys, taps or undo.
    world.runFor(0.2);
    screen->fnUndo();
    EXPECT_EQ(cellState({1, 2}).entered, 1);
    world.tap(screen->getPadKey(sd::kEraserKey));
    EXPECT_EQ(cellState({1, 2}).entered, 1);
}

TEST_F(SudokuScreenTest, BadStageDataLeavesAnEmptyOrPartialBoardAndNoCrash) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* line;  // logged
        size_t images;
        bool leaves;  // the hub leads back to the aquarium
    };
    const Case cases[] = {
        {"no record", {}, "### no stage 2 of SudokuGamePlay", 0, true},
        {"a box side of 1", {"2,1,0#0#0#1"}, "### sudoku stage 2: box side 1 cannot be laid out ###", 0, true},
        {"a box side of 4", {"2,4,0#0#0#1"}, "### sudoku stage 2: box side 4 cannot be laid out ###", 0, true},
        {"cells without entries", {"2,2,1#0#0#1!0#1#0#2!0#9#9#1!0#2#0#7"}, "### sudoku stage 2: 2 cell entries skipped ###",
         2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useStages(c.rows);
        world.clearLog();
        enter(2, 0.5);  // the way back to the aquarium starts with a curtain of 1.3 s
        ASSERT_NE(screen, nullptr);
        bool logged = false;
        for (const std::string& line : world.logLines()) logged = logged || line.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged);
        size_t images = 0;
        for (eng::Node* child : screen->getBoardNode()->getChildren())
            if (child->getLocalZOrder() == -1 && child->getName() != "line") ++images;
        EXPECT_EQ(images, c.images);
        world.tap(eng::Vec2(360.f, 810.f));
        screen->fnHint(0);
        screen->fnUndo();
        EXPECT_FALSE(screen->getCleared());
        EXPECT_FALSE(screen->fnisTutorial());
        world.runFor(2.0);
        EXPECT_EQ(hub->getGameState(), c.leaves ? eGAME_STATE_AQUARIUM : eGAME_STATE_SUDOKU);
        hub->fnChangeState(eGAME_STATE_AQUARIUM);
        world.step(2);
    }
}

}  // namespace
