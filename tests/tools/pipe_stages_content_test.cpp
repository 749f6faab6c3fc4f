// The built pack's Pipe stages: each is unsolved at its start, solved at its solution and won by taps, a tile's
// two turning layers come right after the same number of taps, the tutorial stage holds only what the hand needs,
// and the puzzle list counts every stage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "built_pack.h"
#include "data/game_data.h"
#include "data/records/line_stage_records.h"
#include "data/table_loader.h"
#include "puzzles/pipe/pipe_rules.h"
#include "support/world.h"

namespace pipes = lumareef::pipe;

namespace {

// The fixture reads the Pipe table from the built content root before each test. The log is
// cleared last, so the lines a test finds in it were written after loading.
class BuiltPipeStages : public ::testing::Test {
protected:
    void SetUp() override {
        builtpack::useBuiltRoot();
        data = GameData::getShareGameData();
        data->fnPipeReadData();
        world.clearLog();
    }
    testkit::World world;
    GameData* data = nullptr;
};

// Sources, goals and empty layers do not turn, so their stored turns are left out of the tap
// count.
bool turning(int kind) { return kind == pipes::kStraight || kind == pipes::kCurve || kind == pipes::kCross; }

// Whether a layer turned `taps` times from its start is right: a lone or doubled straight only needs its axis.
bool rightAfter(const pipes::Tile& tile, int layer, int taps) {
    const pipes::Layer& l = tile.layers[size_t(layer)];
    // Turns wrap at four: a curve starting at 3 with its solution at 1 is right after two taps, as
    // (3 + 2) % 4 is 1.
    const int at = (l.startTurns + taps) % 4;
    // A straight that shares its tile with a cross falls outside this case and must reach its
    // exact turn.
    const bool straightsOnly = tile.layers[0].kind == pipes::kStraight &&
                               (tile.layers[1].kind == pipes::kEmpty || tile.layers[1].kind == pipes::kStraight);
    // A straight looks the same after half a turn, so start 1 with solution 3 already counts as
    // right at zero taps.
    if (l.kind == pipes::kStraight && straightsOnly) return at % 2 == l.solutionTurns % 2;
    return at == l.solutionTurns;
}

// The fewest taps that bring every turning layer of a tile right; -1 when no count does.
int tapsFor(const pipes::Tile& tile) {
    // Four taps make a full turn, so counts 0 to 3 cover every position. One tap turns both
    // layers: starts 0 and 2 with solutions 1 and 3 give 1, while two curves starting at 0 with
    // solutions 1 and 2 give -1.
    for (int taps = 0; taps < 4; ++taps) {
        bool right = true;
        for (int layer = 0; layer < 2; ++layer)
            if (turning(tile.layers[size_t(layer)].kind) && !rightAfter(tile, layer, taps)) right = false;
        if (right) return taps;
    }
    return -1;
}

}  // namespace

TEST_F(BuiltPipeStages, EveryStageIsWonByTapsAndOnlyByThem) {
    const auto& stages = data->fnGetPipeData();
    ASSERT_GE(stages.size(), 6u);
    bool junction = false, twoCurves = false, twoStraights = false, big = false;
    for (const auto& record : stages) {
        SCOPED_TRACE("stage " + std::to_string(record->m_nStage));
        std::string refusal;
        const pipes::Board board = pipes::boardOf(*record, &refusal);
        EXPECT_EQ(refusal, "");

        // A copy whose tiles start at their solutions lets the game judge the solved board without
        // a single tap.
        pipes::Board solved = board;
        for (pipes::Tile& tile : solved.tiles)
            for (pipes::Layer& layer : tile.layers) layer.startTurns = layer.solutionTurns;
        const pipes::Game atSolution(solved, {});
        EXPECT_TRUE(atSolution.builtWhole());
        EXPECT_TRUE(atSolution.builtSolved());

        pipes::Game game(board, {});
        EXPECT_TRUE(game.builtWhole());
        EXPECT_FALSE(game.builtSolved());
        // Keeps the result of the latest move. Tiles that need no taps leave it alone, so the
        // check after the loop reads the move that finished the board.
        pipes::CheckOutcome outcome;
        for (const pipes::Tile& tile : board.tiles) {
            if (!turning(tile.layers[0].kind) && !turning(tile.layers[1].kind)) continue;
            const int taps = tapsFor(tile);
            // A result of -1 is reported here and then gives the loop below no rounds, so the
            // remaining tiles are still played.
            EXPECT_GE(taps, 0) << "the layers at " << tile.cell.column << "," << tile.cell.row << " need different taps";
            for (int i = 0; i < taps; ++i) {
                // The board's cell is turned into the game's own tile index before tapping, and
                // each tap is closed by endMove, which yields the outcome.
                ASSERT_TRUE(game.tap(game.tileAt(tile.cell)).pressed);
                outcome = game.endMove();
            }
        }
        EXPECT_TRUE(outcome.solved);

        for (const pipes::Tile& tile : board.tiles) {
            const int a = tile.layers[0].kind, b = tile.layers[1].kind;
            // The flags gather over the whole table: each layer pairing has to turn up in some
            // stage, with the junction accepted in either layer order.
            junction |= (a == pipes::kStraight && b == pipes::kCross) || (a == pipes::kCross && b == pipes::kStraight);
            twoCurves |= a == pipes::kCurve && b == pipes::kCurve;
            twoStraights |= a == pipes::kStraight && b == pipes::kStraight;
        }
        // Board size and source count must be met by the same stage.
        big |= board.size == lumareef::BoardSize{8, 8} && pipes::sourceCount(board) >= 6;
    }
    EXPECT_TRUE(junction);
    EXPECT_TRUE(twoCurves);
    EXPECT_TRUE(twoStraights);
    EXPECT_TRUE(big);
    for (const std::string& line : world.logLines()) ADD_FAILURE() << line;
}

TEST_F(BuiltPipeStages, TheTutorialHandWalksStageOneInItsOrder) {
    const auto& stages = data->fnGetPipeData();
    ASSERT_FALSE(stages.empty());
    ASSERT_EQ(stages[0]->m_nStage, 1);
    const pipes::Board board = pipes::boardOf(*stages[0]);
    for (const pipes::Tile& tile : board.tiles) {
        const int kind = tile.layers[0].kind;
        EXPECT_TRUE(kind == pipes::kSource || kind == pipes::kGoal || turning(kind)) << kind;
    }
    pipes::Game game(board, {true, {}});
    pipes::CheckOutcome outcome;
    // The limit of 64 moves ends a tutorial that keeps pointing at tiles; the check for -1 below
    // then fails instead of the test hanging.
    for (int moves = 0; game.tutorialTile() >= 0 && moves < 64; ++moves) {
        const int indicated = game.tutorialTile();
        ASSERT_TRUE(game.tap(indicated).pressed);
        outcome = game.endMove();
    }
    EXPECT_EQ(game.tutorialTile(), -1);
    EXPECT_TRUE(outcome.solved);
}

TEST_F(BuiltPipeStages, ThePuzzleListCountsEveryStage) {
    int counted = 0;
    lumareef::loadTable("data/PuzzleGameInfo.csv", {}, [&](const CCSVReader& reader, int row) {
        // The count stays 0 if no row has index 7, which fails the comparison as long as the Pipe
        // table has stages.
        if (int(reader.getDataVal(row, "index")) == 7) counted = int(reader.getDataVal(row, "stagetotalcount"));
    });
    EXPECT_EQ(counted, int(data->fnGetPipeData().size()));
}
