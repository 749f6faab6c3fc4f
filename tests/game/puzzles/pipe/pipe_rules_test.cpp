// Pipe rules: the colour draw, the board build, the flow check, moves, hints, the tutorial hand and the cascade,
// on boards written as pipedata rows.
#include "puzzles/pipe/pipe_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/records/line_stage_records.h"
#include "support/text_split.h"

namespace {

using lumareef::Cell;
using namespace lumareef::pipe;

// A stage record from a row's size and data: tiles "!"-separated, each "x#y^kinds^solutions^starts^colours".
tagPIPESTAGEINFO recordOf(float w, float h, const std::string& data) {
    tagPIPESTAGEINFO stage;
    stage.m_nStage = 2;
    stage.m_Size = {w, h};
    for (const std::string& text : testkit::splitText(data, '!')) {
        // For "1#1^3#5^1#0^0#3^0#0" the tile sits at column 1, row 1, with a straight and a cross,
        // solutions 1 and 0, starts 0 and 3, and no colour on either layer.
        auto tile = std::make_unique<tagPIPETILEINFO>();
        const std::vector<std::string> parts = testkit::splitText(text, '^');
        const std::vector<std::string> at = testkit::splitText(parts.at(0), '#');
        tile->m_MapPos = {std::stof(at.at(0)), std::stof(at.at(1))};
        // The order of these pointers is the order of the parts in a row: part 1 fills the kinds,
        // part 4 the colours. Swapping two would silently exchange, say, solutions and starts on
        // every board below.
        int32_t* fields[] = {tile->m_nKind, tile->m_nSolutionRotate, tile->m_nStartRotate, tile->m_nColor};
        // Parts past the fifth and values past the second are ignored, so the writes stay inside
        // the record's two-layer arrays. Parts or values left out keep what the new record holds.
        for (size_t part = 1; part < parts.size() && part < 5; ++part) {
            const std::vector<std::string> values = testkit::splitText(parts[part], '#');
            for (size_t layer = 0; layer < values.size() && layer < 2; ++layer) fields[part - 1][layer] = std::stoi(values[layer]);
        }
        stage.m_vecTile.push_back(std::move(tile));
    }
    return stage;
}

Board boardOfRow(float w, float h, const std::string& data) { return boardOf(recordOf(w, h, data)); }

// Taps a tile and lets its turn end; the end's check.
CheckOutcome tapAndWait(Game& game, Cell cell) {
    // The turn must be ended before the next tap, because a tap during a turn is ignored. A tap
    // that isn't accepted is reported here, but the helper still goes on to end the move.
    const TapOutcome tap = game.tap(game.tileAt(cell));
    EXPECT_TRUE(tap.pressed);
    return game.endMove();
}

const Piece& layerAt(const Game& game, Cell cell, int layer) {
    // A negative tile index becomes a huge size_t, so at() throws for a cell that has no tile. The
    // layer index has no such check and must be 0 or 1.
    return game.tiles().at(size_t(game.tileAt(cell))).layers[size_t(layer)];
}

// The junction: a source below a straight-and-cross tile, goals above and to the right.
const std::string kJunction = "1#0^1#0^3#0^3#0^1#0!1#1^3#5^1#0^0#3^0#0!1#2^2#0^1#0^1#0^1#0!2#1^2#0^2#0^2#0^1#0";
// A source, two straights and a goal facing left, one row.
const std::string kStraights = "0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^1#0^0#0!2#0^3#0^2#0^3#0^0#0!3#0^2#0^2#0^2#0^1#0";
// A source facing up, two curves and a goal facing up, on 2 x 2.
const std::string kCurves = "0#0^1#0^3#0^3#0^1#0!0#1^4#0^1#0^0#0^0#0!1#1^4#0^2#0^3#0^0#0!1#0^2#0^3#0^3#0^1#0";
// A source below a tile of two curves one turn apart, closed into a ring by three curves; no goal.
const std::string kRing = "0#0^1#0^3#0^3#0^1#0!0#1^4#4^0#1^0#1^0#0!1#1^4#0^3#0^3#0^0#0!1#2^4#0^2#0^2#0^0#0!0#2^4#0^1#0^1#0^0#0";

// --- the colour draw ---

// Hands out scripted orders: `first` for the first `times` calls, then `then`.
struct ScriptedOrders {
    std::vector<int> first;
    int times = 0;
    std::vector<int> then;
    int calls = 0;
    Permutation permutation() {
        // The lambda holds a pointer to this struct, so the struct has to outlive the draw that
        // uses it. The counter moves on every call, including those past the scripted ones, which
        // lets a test compare it with the number of orders the draw reports.
        return [this](int min, int max) {
            EXPECT_EQ(min, 1);
            EXPECT_EQ(max, 10);
            return calls++ < times ? first : then;
        };
    }
};

// The last order is the reverse of the plain one, so the colours that come out show which order
// was used. With six sources, the plain order is handed out for all kFilteredAttempts attempts and
// never leaves enough colours; one more order is then taken as it comes, giving 10 down to 1.
TEST(PipeColourDrawTest, AttemptsFilterUntilMoreColoursThanSources) {
    const std::vector<int> plain = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> last = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    struct Case {
        const char* name;
        int sources;
        std::vector<int> first;
        int times;
        int orders;
        std::vector<int> colours;
    } cases[] = {
        {"three sources: the first attempt always leaves four", 3, plain, 1, 1, {1, 4, 5, 6, 7}},
        {"a later colour removes an earlier one", 2, {1, 5, 2, 3, 4, 6, 7, 8, 9, 10}, 1, 1, {5, 3, 4, 6, 7, 9, 10}},
        {"six sources that always filter down to four: all ten unfiltered", 6, plain, kFilteredAttempts,
         kFilteredAttempts + 1, last},
        {"one source, nothing to remove but its pair", 1, {3, 1, 2, 4, 5, 6, 7, 8, 9, 10}, 1, 1, {3, 1, 2, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new script for each case starts the call count at 0 again, so one case's orders cannot
        // leak into the next.
        ScriptedOrders script{c.first, c.times, last};
        const ColourDraw draw = drawColours(c.sources, script.permutation());
        EXPECT_EQ(draw.orders, c.orders);
        EXPECT_EQ(script.calls, c.orders);
        EXPECT_EQ(draw.colours, c.colours);
    }
}

TEST(PipeColourDrawTest, PictureNumbersOutsideTheSetAreZero) {
    // Colours count from 1 into this list: colour 1 gives the first entry, 7, and colour 3 the
    // last, 9. Colour 0, a negative one and 4, one past the end, all give 0.
    const std::vector<int> colours = {7, 3, 9};
    const int expected[][2] = {{1, 7}, {3, 9}, {0, 0}, {4, 0}, {-1, 0}};
    for (const auto& c : expected) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(pictureNumber(colours, c[0]), c[1]);
    }
}

// --- the board and its build ---

TEST(PipeBoardTest, GarbledSizesAreRefusedWithOneLineAndAnEmptyBoard) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The pairs sit on both sides of the limit: 51 columns are refused, while 50 x 50 passes with
    // 2500 tiles. A width of 0 is accepted and makes no tiles; 2.5 x 2 makes 6, so the half column
    // counts as a whole one.
    struct Case {
        float w, h;
        bool refused;
        int tiles;
    } cases[] = {
        {1e9f, 3.f, true, 0}, {inf, 3.f, true, 0}, {3.f, nan, true, 0}, {3.f, -inf, true, 0},
        {51.f, 1.f, true, 0}, {50.f, 50.f, false, 2500}, {0.f, 3.f, false, 0}, {2.5f, 2.f, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        std::string refusal;
        const Board board = boardOf(recordOf(c.w, c.h, "0#0^3#0^0#0^1#0^0#0"), &refusal);
        EXPECT_EQ(!refusal.empty(), c.refused);
        if (c.refused) {
            // Searching backwards from position 0 can match nowhere but at the front, so this
            // tests for a prefix; the next line tests the ending.
            EXPECT_EQ(refusal.rfind("### ", 0), 0u) << refusal;
            EXPECT_EQ(refusal.substr(refusal.size() - 4), " ###") << refusal;
            EXPECT_TRUE(board.tiles.empty());
        }
        // A game is constructed on refused boards too, so the rules must cope with an empty board.
        const Game game(board, {});
        EXPECT_EQ(int(game.tiles().size()), c.tiles);
        // Nothing is built on a refused board: no check, so no clear of an empty board. The one sourceless tile
        // is off a grid without columns, and solves the others.
        EXPECT_EQ(game.builtWhole(), c.tiles > 0);
        EXPECT_EQ(game.builtSolved(), c.tiles > 0);
    }
}

// Quarter turns run clockwise: 0 faces right, 1 down, 2 left and 3 up, with row 0 at the bottom.
// The source at the left end therefore stands at 0 and the goal at the right end at 2.
TEST(PipeBoardTest, SourcesAndGoalsFaceTheirSolutionInQuarterTurns) {
    const Game game(boardOfRow(4, 1, kStraights), {});
    EXPECT_EQ(layerAt(game, {0, 0}, 0).rotate, 0);
    EXPECT_EQ(layerAt(game, {3, 0}, 0).rotate, 2);
    EXPECT_EQ(layerAt(game, {1, 0}, 0).rotate, 1);  // pipes start at their start
    EXPECT_EQ(layerAt(game, {2, 0}, 0).rotate, 3);
}

// The build runs the flow check itself, so a board can be solved before any tap. A board with no
// source has no flow to bring home and counts as solved. On four columns, 0 to 3, a tile at column
// 4 is off the grid; it stops the build before the check.
TEST(PipeBoardTest, BuildCases) {
    struct Case {
        const char* name;
        float w, h;
        std::string data;
        bool whole;
        bool solved;
    } cases[] = {
        {"tiles at their solution: solved by the build", 4, 1,
         "0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^2#0^0#0!2#0^3#0^2#0^2#0^0#0!3#0^2#0^2#0^2#0^1#0", true, true},
        {"no source: solved", 2, 1, "0#0^3#0^0#0^1#0^0#0", true, true},
        {"started off", 4, 1, kStraights, true, false},
        {"an off-grid tile ends the build", 4, 1,
         "0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^0#0^0#0!4#0^3#0^0#0^0#0^0#0!2#0^3#0^0#0^0#0^0#0!3#0^2#0^2#0^2#0^1#0", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Game game(boardOfRow(c.w, c.h, c.data), {});
        EXPECT_EQ(game.builtWhole(), c.whole);
        EXPECT_EQ(game.builtSolved(), c.solved);
    }
    // What came after the off-grid tile was never placed, and no check coloured what came before.
    const Game cut(boardOfRow(4, 1, cases[3].data), {});
    EXPECT_EQ(layerAt(cut, {1, 0}, 0).kind, kStraight);
    EXPECT_EQ(layerAt(cut, {1, 0}, 0).colour, 0);
    EXPECT_EQ(layerAt(cut, {2, 0}, 0).kind, kEmpty);
    EXPECT_EQ(layerAt(cut, {3, 0}, 0).kind, kEmpty);
}

TEST(PipeBoardTest, ARestartKeepsHintedTilesLockedAtTheirSolutionAndNothingElse) {
    const Board board = boardOfRow(4, 1, kStraights);
    Game first(board, {});
    // This turns the first straight from 1 to 2, which is right for a solution of 0, since a
    // straight looks the same after half a turn. The second straight is then the one hint
    // candidate left.
    tapAndWait(first, {1, 0});
    const HintOutcome hint = first.hint(true, [](int, int max) { return max; });
    ASSERT_EQ(hint.kind, HintKind::Hinted);
    first.hintDone();
    ASSERT_EQ(first.hintedCells(), (std::vector<Cell>{Cell{2, 0}}));

    // The first option is the tutorial flag, the second the cells to lock. The hinted straight
    // comes back at its solution, 2, instead of its start, 3, while the tapped one loses its turn
    // and its undo entry.
    const Game again(board, {false, first.hintedCells()});
    EXPECT_TRUE(again.tiles()[size_t(again.tileAt({2, 0}))].hint);
    EXPECT_EQ(layerAt(again, {2, 0}, 0).rotate, 2);
    EXPECT_EQ(layerAt(again, {1, 0}, 0).rotate, 1);  // back at its start
    EXPECT_TRUE(again.undoEntries().empty());
    EXPECT_EQ(again.hintedCells(), first.hintedCells());

    // Without the hinted cells the same board builds unlocked and at its starts, which shows that
    // the hints live in the options and not in the board.
    const Game next(board, {});
    EXPECT_FALSE(next.tiles()[size_t(next.tileAt({2, 0}))].hint);
    EXPECT_EQ(layerAt(next, {2, 0}, 0).rotate, 3);
}

// --- the flow check ---

TEST(PipeFlowTest, Fixtures) {
    // Each case starts unsolved and replays its taps, so a solved outcome is earned by the last
    // check. In the curves case the first needs one tap, 0 to 1, and the second three, 3 to 0, 1
    // and 2; stopping after two leaves it at 1 and the pipe broken.
    struct Case {
        const char* name;
        float w, h;
        std::string data;
        std::vector<Cell> taps;
        bool solved;
    } cases[] = {
        {"junction: one tap sends the flow both ways", 3, 3, kJunction, {{1, 1}}, true},
        {"junction without its right goal", 3, 3, "1#0^1#0^3#0^3#0^1#0!1#1^3#5^1#0^0#3^0#0!1#2^2#0^1#0^1#0^1#0", {{1, 1}}, false},
        {"junction whose cross faces the source runs back", 3, 3,
         "1#0^1#0^3#0^3#0^1#0!1#1^3#5^1#1^0#0^0#0!1#2^2#0^1#0^1#0^1#0!2#1^2#0^2#0^2#0^1#0", {{1, 1}}, false},
        {"straights into a goal facing left", 4, 1, kStraights, {{1, 0}, {2, 0}}, true},
        {"straights, one still across", 4, 1, kStraights, {{1, 0}}, false},
        {"curves up, right and down into a goal facing up", 2, 2, kCurves, {{0, 1}, {1, 1}, {1, 1}, {1, 1}}, true},
        {"curves, the second one turn short", 2, 2, kCurves, {{0, 1}, {1, 1}, {1, 1}}, false},
        {"a goal of another colour", 3, 1, "0#0^1#0^0#0^0#0^1#0!1#0^3#0^0#0^0#0^0#0!2#0^2#0^2#0^2#0^2#0", {}, false},
        {"a source facing off the board", 2, 1, "0#0^1#0^2#0^2#0^1#0!1#0^2#0^2#0^2#0^1#0", {}, false},
        {"the ring behind a two-curve tile ends unconnected", 2, 3, kRing, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardOfRow(c.w, c.h, c.data), {});
        EXPECT_FALSE(game.builtSolved());
        // Cases without taps take their outcome from this explicit check. For the ring it also
        // proves that the walk comes to an end when the pipe leads back into a tile it has already
        // passed.
        CheckOutcome outcome = game.check();
        for (Cell tap : c.taps) outcome = tapAndWait(game, tap);
        EXPECT_EQ(outcome.solved, c.solved);
    }
}

TEST(PipeFlowTest, FacingSourcesShareThePipeBetweenThem) {
    struct Case {
        // Two facing sources split the tiles evenly, and an odd middle tile goes to the second:
        // five pipes give 1, 1, 2, 2, 2.
        int pipes;
        std::vector<int> colours;
    } cases[] = {{4, {1, 1, 2, 2}}, {5, {1, 1, 2, 2, 2}}, {2, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pipes);
        std::string data = "0#0^1#0^0#0^0#0^1#0";
        for (int x = 1; x <= c.pipes; ++x) data += "!" + std::to_string(x) + "#0^3#0^0#0^0#0^0#0";
        data += "!" + std::to_string(c.pipes + 1) + "#0^1#0^2#0^2#0^2#0";
        // Two extra columns make room for the source at either end of the pipes.
        Game game(boardOfRow(float(c.pipes + 2), 1, data), {});
        EXPECT_FALSE(game.check().solved);
        std::vector<int> shown;
        for (int x = 1; x <= c.pipes; ++x) shown.push_back(layerAt(game, {x, 0}, 0).colour);
        EXPECT_EQ(shown, c.colours);
    }
}

TEST(PipeFlowTest, AMeetingRepaintsOnlyTheLayerOfATwinTileThatFacesAlongThePipe) {
    // Sources 1 and 2 face each other along row 1 through crossing straights; a second source 2 runs up through
    // the crossing's other layer into its goal and must keep that layer.
    Game game(boardOfRow(6, 3,
                         "0#1^1#0^0#0^0#0^1#0!1#1^3#0^0#0^0#0^0#0!2#1^3#3^0#1^0#1^0#0!3#1^3#0^0#0^0#0^0#0!"
                         "4#1^3#0^0#0^0#0^0#0!5#1^1#0^2#0^2#0^2#0!2#0^1#0^3#0^3#0^2#0!2#2^2#0^1#0^1#0^2#0"),
              {});
    EXPECT_FALSE(game.check().solved);
    // The four tiles of the row split two and two, as in a plain row. The crossing at column 2
    // ends up with both colours: 1 on the layer along the row and 2 on the layer running up to the
    // goal.
    EXPECT_EQ(layerAt(game, {1, 1}, 0).colour, 1);
    EXPECT_EQ(layerAt(game, {2, 1}, 0).colour, 1);
    EXPECT_EQ(layerAt(game, {2, 1}, 1).colour, 2);
    EXPECT_EQ(layerAt(game, {3, 1}, 0).colour, 2);
    EXPECT_EQ(layerAt(game, {4, 1}, 0).colour, 2);
    EXPECT_TRUE(game.tiles()[size_t(game.tileAt({2, 2}))].goalReached);
}

TEST(PipeFlowTest, ACutOffGoalKeepsItsStubWhileThePipeAfterTheCutTurnsGrey) {
    // The second straight starts at 3, and its taps take it to 0, which solves the row, and then
    // to 1, which cuts it. The goal's reached mark outlives the cut, so it must not be read as
    // meaning connected now; the colours of the pipes do follow the latest check.
    Game game(boardOfRow(4, 1, kStraights), {});
    tapAndWait(game, {1, 0});
    EXPECT_TRUE(tapAndWait(game, {2, 0}).solved);
    EXPECT_FALSE(tapAndWait(game, {2, 0}).solved);
    EXPECT_TRUE(game.tiles()[size_t(game.tileAt({3, 0}))].goalReached);
    EXPECT_EQ(layerAt(game, {1, 0}, 0).colour, 1);
    EXPECT_EQ(layerAt(game, {2, 0}, 0).colour, 0);
}

TEST(PipeFlowTest, TheGoalSoundCountsChecksThatFirstReachAGoal) {
    // Five rows of source, straight, goal; row 4 starts connected, so the build reaches its goal in silence.
    std::string rows;
    for (int y = 0; y < 5; ++y) {
        // Each row has a colour of its own, its number plus one, so the five flows stay apart and
        // one tap changes the state of one goal.
        const std::string r = std::to_string(y), c = std::to_string(y + 1);
        rows += (y ? "!" : "") + std::string("0#") + r + "^1#0^0#0^0#0^" + c + "#0!1#" + r + "^3#0^0#0^" +
                (y == 4 ? "0" : "1") + "#0^0#0!2#" + r + "^2#0^2#0^2#0^" + c + "#0";
    }
    // The sound is the running count of checks that reached a new goal, or 0 when there is none.
    // Row 1 is connected, cut and connected again, yet counts once, so row 2 then gives 3 and not
    // 4.
    struct Step {
        Cell tap;
        int sound;
        bool solved;
    } steps[] = {
        {{1, 0}, 1, false}, {{1, 1}, 2, false}, {{1, 1}, 0, false},  // cut again: nothing new reached
        {{1, 1}, 0, false},                                           // reached before on this build
        {{1, 2}, 3, false}, {{1, 3}, 0, true},                        // the solving check is silent
    };
    Game game(boardOfRow(3, 5, rows), {});
    EXPECT_EQ(game.goalSoundCount(), 0);
    EXPECT_TRUE(game.tiles()[size_t(game.tileAt({2, 4}))].goalReached);
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.tap.row));
        const CheckOutcome outcome = tapAndWait(game, s.tap);
        EXPECT_EQ(outcome.goalSound, s.sound);
        EXPECT_EQ(outcome.solved, s.solved);
    }

    // Two goals first reached by one check: one sound.
    Game junction(boardOfRow(3, 3, kJunction + "!0#2^1#0^0#0^0#0^2#0"), {});
    // The extra source of colour 2 has no goal, so the board stays unsolved although the tap fills
    // both of the junction's goals. Without it this check would solve the board and be silent.
    const CheckOutcome both = tapAndWait(junction, {1, 1});
    EXPECT_FALSE(both.solved);
    EXPECT_EQ(both.goalSound, 1);
    EXPECT_EQ(junction.goalSoundCount(), 1);
}

// --- moves ---

// One row: a curve at 3, two curves at 1 and 2, a straight and a cross, a source.
const std::string kMoves = "0#0^4#0^0#0^3#0^0#0!1#0^4#4^0#0^1#2^0#0!2#0^3#5^0#0^1#3^0#0!3#0^1#0^0#0^0#0^1#0";

// Every turn adds one modulo 4: the lone curve goes from 3 to 0, the twin curves from 1 and 2 to 2
// and 3. One tap makes one undo entry however many layers turned.
TEST(PipeMoveTest, ATapTurnsEveryTurnableLayerAQuarterTurn) {
    struct Case {
        Cell tap;
        std::array<int, 2> after;
        std::array<bool, 2> turned;
        size_t undo;
    } cases[] = {
        {{0, 0}, {0, 0}, {true, false}, 1},  // 3 wraps to 0; an empty layer stays
        {{1, 0}, {2, 3}, {true, true}, 1},   // both layers, one undo entry
        {{2, 0}, {2, 0}, {true, true}, 1},
        {{3, 0}, {0, 0}, {false, false}, 0},  // a source: the sound, no turn, no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tap.column));
        Game game(boardOfRow(4, 1, kMoves), {});
        const TapOutcome tap = game.tap(game.tileAt(c.tap));
        EXPECT_TRUE(tap.pressed);
        EXPECT_EQ(tap.turned, c.turned);
        // A tap on a source leaves no turn running, so the next tap would not have to wait for
        // endMove.
        EXPECT_EQ(game.turning(), c.turned[0] || c.turned[1]);
        EXPECT_EQ(layerAt(game, c.tap, 0).rotate, c.after[0]);
        EXPECT_EQ(layerAt(game, c.tap, 1).rotate, c.after[1]);
        EXPECT_EQ(game.undoEntries().size(), c.undo);
    }
}

TEST(PipeMoveTest, TapsDuringATurnAreIgnoredAndUndoTurnsBothLayersBack) {
    Game game(boardOfRow(4, 1, kMoves), {});
    // This turn is deliberately left running, so that the tap and the undo after it meet a board
    // in motion.
    ASSERT_TRUE(game.tap(game.tileAt({1, 0})).pressed);
    EXPECT_FALSE(game.tap(game.tileAt({0, 0})).pressed);  // mid-turn: not even the sound
    EXPECT_EQ(game.undo().tile, -1);                       // undo waits for the turn too
    EXPECT_EQ(layerAt(game, {0, 0}, 0).rotate, 3);
    game.endMove();
    EXPECT_FALSE(game.tap(-1).pressed);

    const UndoOutcome undo = game.undo();
    EXPECT_EQ(undo.tile, game.tileAt({1, 0}));
    EXPECT_FALSE(undo.entriesLeft);
    // An undo is a turn of its own and must be ended before the board takes another move. It
    // brings the layers from 2 and 3 back to 1 and 2 and uses up the entry.
    EXPECT_TRUE(game.turning());
    EXPECT_EQ(layerAt(game, {1, 0}, 0).rotate, 1);
    EXPECT_EQ(layerAt(game, {1, 0}, 1).rotate, 2);
    game.endMove();
    EXPECT_EQ(game.undo().tile, -1);  // nothing left

    // startClear succeeds once and refuses a second call, so the clear cannot start twice. From
    // then on taps are ignored, even with no turn running.
    ASSERT_TRUE(game.startClear());
    EXPECT_FALSE(game.startClear());
    EXPECT_FALSE(game.tap(game.tileAt({0, 0})).pressed);
}

// --- hints ---

TEST(PipeHintTest, CandidatesFollowTheTilesLayers) {
    struct Case {
        const char* name;
        std::string layers;  // "kinds^solutions^starts"
        bool candidate;
    } cases[] = {
        {"curve off its solution", "4#0^1#0^2#0", true},
        {"curve at its solution", "4#0^1#0^1#0", false},
        {"straight across its solution", "3#0^0#0^1#0", true},
        {"straight turned half round", "3#0^0#0^2#0", false},
        {"two straights: never", "3#3^0#1^1#0", false},
        {"straight right, cross wrong: crosses are not examined", "3#5^0#0^0#3^0#0", false},
        {"cross, straight across", "5#3^0#0^0#1^0#0", true},
        {"curve right, second curve wrong", "4#4^1#2^1#3", true},
        {"two curves right", "4#4^1#2^1#2", false},
        {"curve, straight across under it", "4#3^1#0^1#1", true},
        {"a source", "1#0^0#0^0#0", false},
    };
    std::string data;
    std::vector<int> expected;
    int x = 0;
    // Every case becomes one tile in a single row, so its tile index equals its column and its
    // place in the table. The expected list is filled in that order, so the candidates must come
    // out in tile order too.
    for (const Case& c : cases) {
        data += (x ? "!" : "") + std::to_string(x) + "#0^" + c.layers + "^0#0";
        if (c.candidate) expected.push_back(x);
        ++x;
    }
    const Game game(boardOfRow(float(x), 1, data), {});
    EXPECT_EQ(game.hintCandidates(), expected);
    // Asking again for each case adds its name to a failure, which the comparison of whole lists
    // cannot give.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::vector<int> got = game.hintCandidates();
        EXPECT_EQ(std::find(got.begin(), got.end(), int(i)) != got.end(), cases[i].candidate);
    }
}

TEST(PipeHintTest, AHintTurnsAndLocksOneTileAndErasesItsUndoEntries) {
    Game game(boardOfRow(4, 1, kStraights), {});
    tapAndWait(game, {2, 0});  // to 0: right now
    tapAndWait(game, {2, 0});  // to 1: across again
    ASSERT_EQ(game.undoEntries().size(), 2u);
    const auto first = [](int min, int) { return min; };

    // With false as the first argument the hint is refused before anything changes: no tile is
    // locked and both undo entries remain.
    EXPECT_EQ(game.hint(false, first).kind, HintKind::Refused);
    EXPECT_TRUE(game.hintedCells().empty());
    EXPECT_EQ(game.undoEntries().size(), 2u);

    // Both straights are candidates now, and taking the maximum picks the second. Both undo
    // entries belong to it and go, because an undo of a locked tile would turn it off its
    // solution.
    const HintOutcome hint = game.hint(true, [](int, int max) { return max; });
    ASSERT_EQ(hint.kind, HintKind::Hinted);
    EXPECT_EQ(hint.tile, game.tileAt({2, 0}));
    EXPECT_FALSE(hint.undoLeft);
    EXPECT_TRUE(game.undoEntries().empty());
    EXPECT_EQ(layerAt(game, {2, 0}, 0).rotate, 2);
    EXPECT_TRUE(game.hintRunning());
    EXPECT_EQ(game.hint(true, first).kind, HintKind::Blocked);
    EXPECT_FALSE(game.tap(game.tileAt({1, 0})).pressed);
    // Ending the hint runs the flow check, as ending a turn does. The first straight still stands
    // across, so the board is not solved yet.
    EXPECT_FALSE(game.hintDone().solved);
    EXPECT_EQ(layerAt(game, {2, 0}, 0).colour, 0);  // the flow still stops before it

    EXPECT_FALSE(game.tap(game.tileAt({2, 0})).pressed);  // locked
    // One candidate is left, so the lowest pick is the first straight; locking it completes the
    // pipe. After that there is nothing to hint, but once the clear has started the answer is
    // Blocked, so that test comes before the search for candidates.
    EXPECT_EQ(game.hint(true, first).kind, HintKind::Hinted);
    EXPECT_TRUE(game.hintDone().solved);
    EXPECT_EQ(game.hint(true, first).kind, HintKind::Nothing);
    ASSERT_TRUE(game.startClear());
    EXPECT_EQ(game.hint(true, first).kind, HintKind::Blocked);
}

TEST(PipeHintTest, AHintDuringATurnIsAllowedAndOtherTilesKeepTheirEntries) {
    Game game(boardOfRow(4, 1, kStraights), {});
    tapAndWait(game, {1, 0});
    // Two taps take the first straight from 1 to 3, so it is across and a candidate again; picking
    // the maximum sends the hint to the other straight. That tile has no entries, so both of the
    // first one's stay.
    ASSERT_TRUE(game.tap(game.tileAt({1, 0})).pressed);  // across again, still turning
    const HintOutcome hint = game.hint(true, [](int, int max) { return max; });
    ASSERT_EQ(hint.kind, HintKind::Hinted);
    EXPECT_EQ(hint.tile, game.tileAt({2, 0}));
    EXPECT_TRUE(hint.undoLeft);
    ASSERT_EQ(game.undoEntries().size(), 2u);
    EXPECT_EQ(game.undoEntries()[0].tile, game.tileAt({1, 0}));
    EXPECT_EQ(game.undoEntries()[1].tile, game.tileAt({1, 0}));
}

// --- the tutorial ---

TEST(PipeTutorialTest, TheIndicatedTileNeedsTapsUntilItIsRight) {
    // A tap comes before the test for being right, so a tile that starts right still needs taps.
    // The straight starting at 2 with solution 0 passes through 3, which is across, and is right
    // at 0 after two.
    struct Case {
        const char* name;
        std::string tile;  // at (1, 0)
        int taps;
    } cases[] = {
        {"a curve that starts right goes all the way round", "1#0^4#0^1#0^1#0^0#0", 4},
        {"a curve one short", "1#0^4#0^1#0^0#0^0#0", 1},
        {"a straight that starts right", "1#0^3#0^0#0^0#0^0#0", 2},
        {"a straight turned half round is right after two", "1#0^3#0^0#0^2#0^0#0", 2},
        {"a straight across", "1#0^3#0^0#0^1#0^0#0", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardOfRow(3, 1, "0#0^1#0^0#0^0#0^1#0!" + c.tile + "!2#0^2#0^2#0^2#0^1#0"), {true, {}});
        ASSERT_EQ(game.tutorialTile(), game.tileAt({1, 0}));
        int taps = 0;
        bool moved = false;
        // The limit of 8, two full turns, keeps a hand that never moves on from hanging the test.
        while (!moved && taps < 8) {
            ASSERT_TRUE(game.tap(game.tileAt({1, 0})).pressed);
            game.endMove(&moved);
            ++taps;
        }
        EXPECT_EQ(taps, c.taps);
        // The tile is the board's one turnable tile, so once it is right the hand has nowhere to
        // go and its tile becomes -1.
        EXPECT_EQ(game.tutorialTile(), -1);
    }
}

TEST(PipeTutorialTest, TheHandStepsBackThroughTheTurnableTiles) {
    // Source, straight, curve, goal: the hand starts on the curve, then the straight, then lets every tile turn.
    const std::string stage = "0#1^1#0^0#0^0#0^1#0!1#1^3#0^0#0^1#0^0#0!2#1^4#0^2#0^1#0^0#0!2#0^2#0^3#0^3#0^1#0";
    Game game(boardOfRow(3, 2, stage), {true, {}});
    EXPECT_EQ(game.tutorialTile(), game.tileAt({2, 1}));
    EXPECT_FALSE(game.tap(game.tileAt({1, 1})).pressed);  // not the indicated tile
    bool moved = false;
    game.tap(game.tileAt({2, 1}));
    // The flag reports that this move made the hand step on. The curve went from 1 to its
    // solution, 2, so the hand goes to the straight and the curve takes no more taps.
    game.endMove(&moved);
    EXPECT_TRUE(moved);
    EXPECT_EQ(game.tutorialTile(), game.tileAt({1, 1}));
    EXPECT_FALSE(game.tap(game.tileAt({2, 1})).pressed);
    game.tap(game.tileAt({1, 1}));
    EXPECT_TRUE(game.endMove(&moved).solved);
    EXPECT_TRUE(moved);
    EXPECT_EQ(game.tutorialTile(), -1);
    // With the hand gone the curve can be tapped again, even on a solved board: solving alone
    // doesn't stop taps, startClear does.
    EXPECT_TRUE(game.tap(game.tileAt({2, 1})).pressed);

    // Off the tutorial stage nothing is indicated and every tile turns.
    Game later(boardOfRow(3, 2, stage), {});
    EXPECT_EQ(later.tutorialTile(), -1);
    EXPECT_TRUE(later.tap(later.tileAt({1, 1})).pressed);
}

// --- the clear's cascade ---

TEST(PipeCascadeTest, ArrivalsComeAStepPerTile) {
    // A source starts at 0 and every further tile adds a step: two straights put the goal at 3
    // steps. The junction's branches run side by side, so its goals both arrive after 2. These
    // last arrivals come before the half-second lead is up, so the result need not wait.
    struct Case {
        const char* name;
        float w, h;
        std::string data;
        std::vector<Cell> taps;
        std::vector<float> arrivals;
        float result;
    } cases[] = {
        {"two straights", 4, 1, kStraights, {{1, 0}, {2, 0}}, {3 * kFillStepSeconds}, 0.f},
        {"curves", 2, 2, kCurves, {{0, 1}, {1, 1}, {1, 1}, {1, 1}}, {3 * kFillStepSeconds}, 0.f},
        {"the junction fills both goals at once", 3, 3, kJunction, {{1, 1}}, {2 * kFillStepSeconds, 2 * kFillStepSeconds}, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(boardOfRow(c.w, c.h, c.data), {});
        for (Cell tap : c.taps) tapAndWait(game, tap);
        ASSERT_TRUE(game.check().solved);
        const Cascade cascade = game.cascade();
        ASSERT_EQ(cascade.arrivals.size(), c.arrivals.size());
        for (size_t i = 0; i < c.arrivals.size(); ++i) EXPECT_NEAR(cascade.arrivals[i], c.arrivals[i], 1e-5);
        EXPECT_NEAR(resultDelay(cascade.arrivals), c.result, 1e-5);
    }

    // A long pipe: the hand-over waits for all but the last half second.
    std::string data = "0#0^1#0^0#0^0#0^1#0";
    for (int x = 1; x <= 10; ++x) data += "!" + std::to_string(x) + "#0^3#0^0#0^0#0^0#0";
    data += "!11#0^2#0^2#0^2#0^1#0";
    Game pipe(boardOfRow(12, 1, data), {});
    ASSERT_TRUE(pipe.builtSolved());
    // Ten straights and the goal make 11 steps; at 0.085 s each that is 0.935 s, which leaves a
    // delay of 0.435 s. With no arrivals at all the delay is 0.
    const Cascade cascade = pipe.cascade();
    ASSERT_EQ(cascade.arrivals.size(), 1u);
    EXPECT_NEAR(cascade.arrivals[0], 11 * kFillStepSeconds, 1e-5);
    EXPECT_NEAR(resultDelay(cascade.arrivals), 11 * kFillStepSeconds - kResultLead, 1e-5);
    EXPECT_EQ(resultDelay({}), 0.f);
}

TEST(PipeCascadeTest, CurvesFillTowardTheirExit) {
    Game game(boardOfRow(2, 2, kCurves), {});
    for (Cell tap : std::vector<Cell>{{0, 1}, {1, 1}, {1, 1}, {1, 1}}) tapAndWait(game, tap);
    ASSERT_TRUE(game.check().solved);
    const Cascade cascade = game.cascade();
    // Sources and goals fill from 0 to 100, while a curve covers a quarter of the sweep, 50 to 75.
    // The fills are listed in the order of the flow, not of the tiles in the data.
    struct Expected {
        Cell cell;
        float delay, from, to;
    } expected[] = {{{0, 0}, 0.f, 0.f, 100.f}, {{0, 1}, kFillStepSeconds, 50.f, 75.f},
                    {{1, 1}, 2 * kFillStepSeconds, 50.f, 75.f}, {{1, 0}, 3 * kFillStepSeconds, 0.f, 100.f}};
    // The count has to match before the loop, which indexes the expected table by the fill's
    // position.
    ASSERT_EQ(cascade.fills.size(), std::size(expected));
    for (size_t i = 0; i < cascade.fills.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cascade.fills[i].tile, game.tileAt(expected[i].cell));
        EXPECT_NEAR(cascade.fills[i].delay, expected[i].delay, 1e-5);
        EXPECT_EQ(cascade.fills[i].from, expected[i].from);
        EXPECT_EQ(cascade.fills[i].to, expected[i].to);
    }

    // Entered by the other opening, a curve fills back from its end.
    Game back(boardOfRow(2, 2, "0#0^1#0^0#0^0#0^1#0!1#0^4#0^3#0^3#0^0#0!1#1^2#0^1#0^1#0^1#0"), {});
    ASSERT_TRUE(back.builtSolved());
    // A curve at rotation r opens toward r and r - 1. The curves above are entered at r and leave
    // by r - 1; this one, at 3, is entered from the left, 2, and leaves upward, so it covers 25 to
    // 50.
    const Cascade reverse = back.cascade();
    ASSERT_EQ(reverse.fills.size(), 3u);
    EXPECT_TRUE(reverse.fills[1].radial);
    EXPECT_EQ(reverse.fills[1].from, 25.f);
    EXPECT_EQ(reverse.fills[1].to, 50.f);
}

}  // namespace
