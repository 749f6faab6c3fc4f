// OneLine rules: the records a stage builds, the passes a stroke draws and undoes, the hint's numbers, the hit
// tests and the stroke check the sample stages go through.
#include "puzzles/one_line/one_line_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/line_stage_records.h"
#include "one_line_points.h"

namespace {

using lumareef::Cell;
using lumareef::PlanePoint;
using namespace lumareef::one_line;

// Lets the tests write a touch as a cell's centre plus an offset in board units.
PlanePoint operator+(PlanePoint a, PlanePoint b) { return {a.x + b.x, a.y + b.y}; }

using namespace oltest::points;

// The number defaults to 2 because stage 1 is the tutorial, where starts and steps are limited to
// what the hand shows. A test that wants those limits passes 1.
Stage stage(std::vector<Cell> bulbs, std::vector<Entry> entries, int number = 2) {
    return {number, std::move(bulbs), std::move(entries)};
}

// bulbAt answers -1 for a cell without a bulb, and that must not reach the index, where the cast
// would turn it into a huge number. Such a cell simply has no numbers.
std::vector<int> numbersAt(const Game& game, Cell cell) {
    const int bulb = game.bulbAt(cell);
    return bulb < 0 ? std::vector<int>{} : game.bulbs()[size_t(bulb)].strokeNumbers;
}

// The result follows the order in which the bulbs were built, not the order they were visited, so
// expected lists have to be written in bulb order.
std::vector<Cell> litBulbs(const Game& game) {
    std::vector<Cell> lit;
    for (const Bulb& bulb : game.bulbs())
        if (bulb.lit) lit.push_back(bulb.pos);
    return lit;
}

// Starts on `first` and steps through `rest`, each step expected to draw.
void stroke(Game& game, Cell first, const std::vector<Cell>& rest) {
    // An ASSERT here leaves only this helper, not the test that called it, so the caller still
    // runs on after a failed stroke.
    ASSERT_TRUE(game.startStroke(first));
    for (Cell to : rest) {
        ASSERT_TRUE(game.stepTo(to)) << to.column << "," << to.row;
        // Moves the hand on after each step; on a tutorial stage the next step would be refused
        // until this is done.
        game.advanceTutorial();
    }
}

// A number is row x 33 + column, so 1385 = 41 x 33 + 32 is the last point of the 42 rows. 1386
// still turns into a cell, (0,42), but that row lies past the grid and gets index -1.
TEST(OneLineRulesTest, CellNumbersArePointsOfTheThirtyThreeColumnGrid) {
    struct Case {
        int number;
        Cell cell;
        int index;
    };
    const Case cases[] = {{0, {0, 0}, 0}, {1385, {32, 41}, 1385}, {34, {1, 1}, 34}, {1386, {0, 42}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(cellOfNumber(c.number), c.cell);
        EXPECT_EQ(gridIndex(c.cell), c.index);
    }
    // Without a range check these would pass for other points: column 33 of row 0 works out to 33,
    // which is (0,1), and column -1 of row 3 to 98, which is (32,2).
    EXPECT_EQ(gridIndex({33, 0}), -1);
    EXPECT_EQ(gridIndex({-1, 3}), -1);
}

// The record's line is written from B to A with direction 2, so the ends that are stored and the
// ends that are travelled differ and cannot be mixed up unnoticed.
TEST(OneLineRulesTest, TheRecordOfAStageIsReadAsItsEntries) {
    tagONELINEMAPINFO record;
    record.m_nStage = 4;
    record.m_vecBulb = {{5.f, 10.f}, {15.f, 10.f}};
    auto line = std::make_unique<tagONELINELINEINFO>();
    line->m_FirstPos = {15.f, 10.f};
    line->m_SecondPos = {5.f, 10.f};
    line->m_nDirection = 2;
    // The record owns its lines through unique pointers, so the line is moved in and must not be
    // used afterwards.
    record.m_vecLine.push_back(std::move(line));
    const Stage read = stageOf(record);
    EXPECT_EQ(read.number, 4);
    EXPECT_EQ(read.bulbs, (std::vector<Cell>{A, B}));
    ASSERT_EQ(read.entries.size(), 1u);
    // The entry keeps its ends as they were written. Only startingEnd and arrivingEnd swap them
    // for kind 2, so B stays first although the stroke starts at A.
    EXPECT_EQ(read.entries[0].first, B);
    EXPECT_EQ(read.entries[0].kind, kSecondToFirst);
    EXPECT_EQ(startingEnd(read.entries[0]), A);
    EXPECT_EQ(arrivingEnd(read.entries[0]), B);
}

// On a whole stage the first entry's starting bulb gets 1 and each entry's arriving bulb the next
// number. For A-B, B-C, C-B that gives A 1, B 2, C 3 and B again 4, so B holds two numbers.
TEST(OneLineRulesTest, TheBuildNumbersTheStrokeAndLeavesOutWhatItCannotPlace) {
    struct Case {
        const char* name;
        Stage built;
        std::vector<std::vector<int>> numbers;  // per bulb, in the order of the bulbs built
        size_t records;
    };
    // Row 42 is one past the last row, so this bulb is not built at all, and a line to it has
    // nowhere to end.
    const Cell offGrid{14, 42};
    // This point lies on the grid but no bulb is placed there, which is a different reason for a
    // line to be left out.
    const Cell noBulb{25, 30};
    const Case cases[] = {
        {"A-B, B-C", stage({A, B, C}, {{A, B, 0}, {B, C, 0}}), {{1}, {2}, {3}}, 2},
        {"A-B, C-B of kind 2", stage({A, B, C}, {{A, B, 0}, {C, B, kSecondToFirst}}), {{1}, {2}, {3}}, 2},
        {"a double line B-C, C-B", stage({A, B, C}, {{A, B, 0}, {B, C, 0}, {C, B, 0}}), {{1}, {2, 4}, {3}}, 3},
        {"a bulb off the grid", stage({A, offGrid, B}, {{A, B, 0}, {B, offGrid, 0}}), {{1}, {2}}, 1},
        {"a line to a missing bulb", stage({A, B}, {{A, B, 0}, {B, noBulb, 0}, {noBulb, A, 0}}), {{1}, {2}}, 1},
        {"a kind-2 first entry numbers its second end first", stage({A, B}, {{A, B, kSecondToFirst}}), {{2}, {1}}, 1},
        // Only the file's first entry numbers where the stroke starts; left out, nobody holds number 1.
        {"a first line to a missing bulb", stage({A, B}, {{noBulb, A, 0}, {A, B, 0}}), {{}, {1}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Game game(c.built);
        // Stops here if the count is wrong, because the loop below indexes the bulbs by the
        // expected list.
        ASSERT_EQ(game.bulbs().size(), c.numbers.size());
        for (size_t i = 0; i < c.numbers.size(); ++i) {
            // Indices count from 1 over the bulbs that were built, without gaps. With A, an
            // off-grid bulb and B, the bulb B gets 2, not 3.
            EXPECT_EQ(game.bulbs()[i].index, int(i) + 1);
            EXPECT_EQ(game.bulbs()[i].strokeNumbers, c.numbers[i]) << "bulb " << i + 1;
        }
        EXPECT_EQ(game.lines().size(), c.records);
    }
}

// B-C and C-B lie on the same stretch, so the two records share the pictures between them: the
// later one brings the grey picture and the earlier one has none. Before anything is drawn the
// stretch therefore shows one grey picture, not two on top of each other.
TEST(OneLineRulesTest, TheSecondEntryOfADoubleLineTakesTheGreyDottedPicture) {
    const Game game(stage({A, B, C}, {{A, B, 0}, {B, C, 0}, {C, B, 0}}));
    ASSERT_EQ(game.lines().size(), 3u);
    struct Want {
        int pass;
        bool hasBase;
        bool baseDotted;
        bool colourDotted;
    };
    const Want want[] = {{1, true, false, false}, {1, false, false, true}, {2, true, true, false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const LineRecord& line = game.lines()[i];
        EXPECT_EQ(line.pass, want[i].pass);
        EXPECT_EQ(line.hasBase, want[i].hasBase);
        EXPECT_EQ(line.baseShown, want[i].hasBase);  // undrawn: the grey picture shows where there is one
        EXPECT_FALSE(line.colourShown);
        EXPECT_EQ(line.baseDotted, want[i].baseDotted);
        EXPECT_EQ(line.colourDotted, want[i].colourDotted);
    }
    EXPECT_FALSE(game.lines()[0].hasArrow);
}

TEST(OneLineRulesTest, ARecordAcceptsTheStepsItsKindAllows) {
    struct Case {
        int kind;
        bool forward;   // A to B
        bool backward;  // B to A
    };
    // Kind 0 goes both ways, 1 only from start to end, and 2 only from end to start. Any other
    // kind, negative ones included, refuses both ways and does not fall back to kind 0.
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LineRecord record;
        record.type = c.kind;
        record.start = A;
        record.end = B;
        EXPECT_EQ(acceptsStep(record, A, B), c.forward);
        EXPECT_EQ(acceptsStep(record, B, A), c.backward);
        // Both ends of the step have to match the record. Sharing one end is not enough, and a
        // step that stays on its own bulb is never a step along the line.
        EXPECT_FALSE(acceptsStep(record, A, C));
        EXPECT_FALSE(acceptsStep(record, A, A));
    }
}

// The line is kept and counted although no step can draw it, so a stage that contains one can be
// started but never finished.
TEST(OneLineRulesTest, AnUnknownKindIsBuiltButNeverDrawn) {
    Game game(stage({A, B}, {{A, B, 3}}));
    ASSERT_EQ(game.lines().size(), 1u);
    EXPECT_EQ(game.lines()[0].type, 3);
    ASSERT_TRUE(game.startStroke(A));
    EXPECT_FALSE(game.stepTo(B));
    EXPECT_FALSE(game.allLinesDrawn());
}

// The stroke fixture: bulbs A, B, C in one row joined A-B, B-C; a shield line D-E may run up across B.
class OneLineBandTest : public ::testing::Test {
protected:
    // Both points are in B's column, six rows below and above it, so the line between them runs
    // straight through B.
    static constexpr Cell kBelow{15, 4};
    static constexpr Cell kAbove{15, 16};
    Geometry geometry{1.f, {60.f, 60.f}, {1.f, 1.f}};
    PlanePoint at(Cell c) const { return cellPosition(c, geometry.scale); }
    // Returns a game whose stroke already stands on A. The two extra bulbs are there with or
    // without the shield, so the bulb numbers stay the same (A 0, B 1, C 2) and only the line
    // makes the difference.
    Game game(bool shield) {
        std::vector<Entry> entries = {{A, B, 0}, {B, C, 0}};
        if (shield) entries.push_back({kBelow, kAbove, 0});
        Game built(stage({A, B, C, kBelow, kAbove}, entries));
        built.startStroke(A);
        return built;
    }
};

TEST_F(OneLineBandTest, AMoveAcrossABulbStepsToItUnlessALineShieldsItFromTheBand) {
    struct Case {
        const char* name;
        bool shield;
        PlanePoint touch;
        int expected;  // the bulb behind the band, -1 none
    };
    // This point is halfway between B and C, so the finger has passed B but is on no bulb itself.
    const PlanePoint past = at({20, 10});
    const Case cases[] = {
        {"through B's middle", false, past, 1},
        {"through B's middle, shielded: its cells are crossed", true, past, 1},
        {"across B's box above its cells", false, past + PlanePoint{0.f, 40.f}, 1},
        {"across B's box above its cells, shielded", true, past + PlanePoint{0.f, 40.f}, -1},
        {"short of B", false, at({10, 10}), -1},
        {"over B's box", false, at({15, 14}), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game played = game(c.shield);
        // Confirms first that the finger touches no bulb, so whatever is found next comes from the
        // band stretched between A and the finger.
        EXPECT_EQ(played.bulbUnderTouch(c.touch, geometry), -1);
        const int behind = played.bulbBehindBand(at(A), c.touch, geometry);
        EXPECT_EQ(behind, c.expected);
        if (behind >= 0) {
            // The bulb found has to be one the stroke can really go to, so the index is turned
            // back into its cell and stepped to, which makes one pass.
            EXPECT_TRUE(played.stepTo(played.bulbs()[size_t(behind)].pos));
            EXPECT_EQ(played.strokeEnd(), B);
            EXPECT_EQ(played.history().size(), 1u);
        }
    }
}

// Once the stroke stands on B, the band begins inside B's own box and always crosses it, so B has
// to be left out of the search or the stroke would find itself.
TEST_F(OneLineBandTest, TheStrokeEndIsNeverTheBulbBehindTheBand) {
    Game played = game(false);
    ASSERT_TRUE(played.stepTo(B));
    // From B back across B's own box towards A: A is the bulb crossed, not B.
    EXPECT_EQ(played.bulbBehindBand(at(B), at({3, 10}), geometry), 0);
    // The finger is one cell to the right of B, and the short band meets nothing but B, so the
    // answer is none.
    EXPECT_EQ(played.bulbBehindBand(at(B), at({16, 10}), geometry), -1);
}

// Cells are 18 units apart at scale 1, so a box three cells wide reaches 27 units from the bulb's
// centre: 27 still hits and 27.5 misses.
TEST_F(OneLineBandTest, TheTouchBoxIsThreeCellsWideAndTheGridHasOneCellUnderEachPoint) {
    Game played = game(false);
    struct Case {
        PlanePoint point;
        int bulb;
        int cell;
    };
    // The offset (27,-27) is one and a half cells right and down, where columns 16 and 17 meet
    // rows 8 and 9; the first of the four is (16,8). The last point is far beyond the range of an
    // int, so it has to be turned away rather than converted to a cell number.
    const Case cases[] = {
        {at(B), 1, gridIndex(B)},
        // The touch box's corner, edges included; on the cells' shared corner the first cell in row order.
        {at(B) + PlanePoint{27.f, -27.f}, 1, gridIndex({16, 8})},
        {at(B) + PlanePoint{27.5f, 0.f}, -1, gridIndex({17, 10})},
        {at({0, 0}), -1, 0},
        {at({32, 41}), -1, 1385},
        {at({32, 41}) + PlanePoint{18.f, 0.f}, -1, -1},
        {{-1000.f, 1e30f}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(played.bulbUnderTouch(c.point, geometry), c.bulb);
        EXPECT_EQ(played.cellUnderTouch(c.point, geometry), c.cell);
    }
    // A point on the border between two cells is the first cell's.
    EXPECT_EQ(played.cellUnderTouch(at({3, 2}) + PlanePoint{9.f, 0.f}, geometry), gridIndex({3, 2}));
}

// Each case is one stroke with some steps meant to be refused. After every step the whole state is
// compared, so a refused step that changed something would show up as well.
TEST(OneLineRulesTest, PassesDrawTheRecordsTheirStepsMeet) {
    struct Step {
        Cell to;
        bool drawn;
        std::vector<bool> shown;  // coloured picture per record
        bool finished;
    };
    struct Case {
        const char* name;
        Stage built;
        Cell start;
        std::vector<Step> steps;
    };
    // In the double line, B to C shows record 1. Going back from C to B shows record 2 and hides
    // record 1 again, so only one coloured picture lies on the stretch although both passes are
    // counted as drawn.
    const Case cases[] = {
        {"a double line: dotted, then plain, a third pass refused",
         stage({A, B, C}, {{A, B, 0}, {B, C, 0}, {C, B, 0}}),
         A,
         {{B, true, {true, false, false}, false},
          {C, true, {true, true, false}, false},
          {B, true, {true, false, true}, true},
          {C, false, {true, false, true}, true}}},
        {"a one-way line refuses the other way",
         stage({A, B, C}, {{A, B, kFirstToSecond}, {B, C, 0}}),
         B,
         {{A, false, {false, false}, false}, {C, true, {false, true}, false}, {B, false, {false, true}, false}}},
        {"kind 2 runs from its second end", stage({A, B}, {{A, B, kSecondToFirst}}), A,
         {{B, false, {false}, false}}},
        {"a step to a bulb no line joins", stage({A, B, C}, {{A, B, 0}, {B, C, 0}}), A,
         {{C, false, {false, false}, false}, {B, true, {true, false}, false}, {A, false, {true, false}, false},
          {C, true, {true, true}, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(c.built);
        ASSERT_TRUE(game.startStroke(c.start));
        EXPECT_EQ(litBulbs(game), std::vector<Cell>{c.start});
        size_t passes = 0;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(testing::Message() << "to " << step.to.column << "," << step.to.row);
            // Kept because a refused step must leave the stroke where it was, and the next step is
            // then tried from that same bulb.
            const Cell before = game.strokeEnd();
            EXPECT_EQ(game.stepTo(step.to), step.drawn);
            // Adds one for a step that should draw and nothing for a refused one, so the history
            // is also checked after refusals.
            passes += step.drawn;
            // The connection sound's index: the passes so far, a double line counting twice.
            EXPECT_EQ(game.history().size(), passes);
            EXPECT_EQ(game.strokeEnd(), step.drawn ? step.to : before);
            for (size_t i = 0; i < step.shown.size(); ++i) EXPECT_EQ(game.lines()[i].colourShown, step.shown[i]) << i;
            EXPECT_EQ(game.allLinesDrawn(), step.finished);
        }
    }
}

TEST(OneLineRulesTest, AStrokeThatDrewNothingIsDroppedAndAStartedOneWaitsForTheNextTouch) {
    Game game(stage({A, B, C}, {{A, B, 0}, {B, C, 0}}));
    EXPECT_FALSE(game.startStroke(D));  // no bulb there
    ASSERT_TRUE(game.startStroke(A));
    EXPECT_FALSE(game.startStroke(B));  // one stroke at a time
    // Dropping an empty stroke puts out the starting bulb and frees the board, so A can be started
    // again just below.
    EXPECT_TRUE(game.dropEmptyStroke());
    EXPECT_FALSE(game.stroking());
    EXPECT_TRUE(litBulbs(game).empty());
    ASSERT_TRUE(game.startStroke(A));
    ASSERT_TRUE(game.stepTo(B));
    // With a pass drawn the stroke is kept. Its end stays on B, which is where the next touch has
    // to take it up.
    EXPECT_FALSE(game.dropEmptyStroke());
    EXPECT_EQ(game.strokeEnd(), B);
    EXPECT_EQ(litBulbs(game), (std::vector<Cell>{A, B}));
}

// Draws a stroke, takes one pass back and compares pictures, stroke end and lit bulbs with the
// state before that pass.
TEST(OneLineRulesTest, UndoTakesBackTheLastPass) {
    struct Case {
        const char* name;
        Stage built;
        std::vector<Cell> drawn;  // the stroke: its start, then each pass's arrival
        std::vector<bool> colour;
        std::vector<bool> base;
        Cell strokeEnd;
        std::vector<Cell> lit;
        std::optional<int> sound;
    };
    // The sound is the number of passes left, so three passes undone to two give 2, and there is
    // none when nothing is left. Then the stroke is over as well: its end is no point and no bulb
    // is lit. Taking back the second pass of a double line brings back the first pass's coloured
    // picture, not the grey one.
    const Case cases[] = {
        {"the only pass", stage({A, B}, {{A, B, 0}}), {A, B}, {false}, {true}, Game::kNoPoint, {}, std::nullopt},
        {"the second pass of a double line: the dotted picture again",
         stage({A, B, C}, {{A, B, 0}, {B, C, 0}, {C, B, 0}}),
         {A, B, C, B},
         {true, true, false},
         {false, false, false},
         C,
         {A, B, C},
         2},
        {"the first pass of a double line: the grey dotted picture again",
         stage({A, B, C}, {{A, B, 0}, {B, C, 0}, {C, B, 0}}),
         {A, B, C},
         {true, false, false},
         {false, false, true},
         B,
         {A, B},
         1},
        {"the first pass of a double line as the only pass", stage({B, C}, {{B, C, 0}, {C, B, 0}}), {B, C},
         {false, false}, {false, true}, Game::kNoPoint, {}, std::nullopt},
        {"a kind-2 line: the stroke end goes back where the pass started",
         stage({A, B, C}, {{A, B, 0}, {C, B, kSecondToFirst}}),
         {A, B, C},
         {true, false},
         {false, true},
         B,
         {A, B},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(c.built);
        // The list begins with the starting bulb, so its first cell starts the stroke and the rest
        // are the steps.
        stroke(game, c.drawn.front(), {c.drawn.begin() + 1, c.drawn.end()});
        const size_t passes = game.history().size();
        const Game::UndoResult result = game.undo();
        EXPECT_EQ(game.history().size(), passes - 1);
        EXPECT_EQ(result.sound, c.sound);
        EXPECT_EQ(result.buttonOn, passes > 1);
        for (size_t i = 0; i < c.colour.size(); ++i) {
            EXPECT_EQ(game.lines()[i].colourShown, c.colour[i]) << "colour " << i;
            EXPECT_EQ(game.lines()[i].baseShown, c.base[i]) << "grey " << i;
        }
        EXPECT_EQ(game.strokeEnd(), c.strokeEnd);
        EXPECT_EQ(litBulbs(game), c.lit);
        // The pass taken back can be drawn again.
        if (game.stroking()) {
            // Only reached when a pass is left. It shows that undo cleared the record's drawn
            // state and not just its picture, since a line already drawn would refuse the step.
            EXPECT_TRUE(game.stepTo(c.drawn.back()));
        }
    }
}

// A stroke that is started but has no pass is not dropped by undo: it still stands on A and can go
// on from there.
TEST(OneLineRulesTest, UndoWithNothingDrawnOnlyTurnsTheButtonOff) {
    Game game(stage({A, B}, {{A, B, 0}}));
    game.startStroke(A);
    const Game::UndoResult result = game.undo();
    EXPECT_FALSE(result.buttonOn);
    EXPECT_FALSE(result.sound.has_value());
    EXPECT_EQ(game.strokeEnd(), A);
}

TEST(OneLineRulesTest, TheTutorialStrokeGoesOnlyWhereTheHandShows) {
    Game game(stage({A, B, C}, {{A, B, 0}, {B, C, 0}}, 1));
    ASSERT_TRUE(game.tutorial());
    // B has a bulb and a line, so on another stage this start would be fine; it is refused only
    // because the hand shows A.
    EXPECT_FALSE(game.startStroke(B));
    ASSERT_TRUE(game.startStroke(A));
    EXPECT_TRUE(game.stepTo(B));
    // The hand still shows A-B: the next step waits for it.
    EXPECT_FALSE(game.stepTo(C));
    game.advanceTutorial();
    EXPECT_EQ(game.tutorialStep(), 1);
    game.undo();
    EXPECT_EQ(game.tutorialStep(), 1);  // undo leaves the hand where it is
    // The pass taken back was the only one, so the stroke is gone, while the hand's step stays at
    // 1. The two are kept apart.
    EXPECT_FALSE(game.stroking());
    // Without the hand nothing is shown any more, so even A, which was accepted above, can no
    // longer be started from.
    game.removeHand();
    EXPECT_FALSE(game.tutorialAllowsStart(A));
    // A later stage has no hand and no such limits.
    Game later(stage({A, B, C}, {{A, B, 0}, {B, C, 0}}, 2));
    EXPECT_FALSE(later.tutorial());
    EXPECT_TRUE(later.startStroke(B));
    EXPECT_TRUE(later.stepTo(C));
}

// Five lines, numbers 1 to 6: a five-pointed star drawn from its top and back.
Stage star() {
    // The stroke goes top, low right, left, right, low left and back to the top, which gives the
    // top 1 and 6 and the others 2 to 5. The bulbs are listed round the star instead, so bulb
    // order and number order differ and cannot be confused.
    const Cell top{16, 33}, right{26, 24}, lowRight{22, 12}, lowLeft{10, 12}, left{6, 24};
    return stage({top, right, lowRight, lowLeft, left},
                 {{top, lowRight, 0}, {lowRight, left, 0}, {left, right, 0}, {right, lowLeft, 0}, {lowLeft, top, 0}});
}

// Every case is a run of calls on one game, because what a hint opens depends on the hints before
// it and on whether the last reveal has ended.
TEST(OneLineRulesTest, HintsRevealTheNumbersThreeAtATime) {
    using Outcome = HintResult::Outcome;
    struct Reveals {
        std::vector<int> numbers;
        std::vector<float> delays;
    };
    // A call without pay is a free hint, for which coins do not matter. The count is the number of
    // hints applied so far, not of numbers opened, and it does not move when a call is ignored,
    // refused or finds nothing left.
    struct Call {
        bool pay;
        bool coins;
        bool endBefore;  // the previous reveal has ended
        Outcome outcome;
        Reveals reveals;
        bool charged;
        int count;
    };
    struct Case {
        const char* name;
        Stage built;
        std::vector<Call> calls;
    };
    // Numbers open one after another, 0.46 s apart: 0 x 0.46, 1 x 0.46 and 2 x 0.46.
    const std::vector<float> three = {0.f, 0.46f, 0.92f};
    const Case cases[] = {
        {"paid: 1 2 3, then 4 5 6 in full, then the message",
         star(),
         {{true, true, true, Outcome::Revealed, {{1, 2, 3}, three}, true, 1},
          {true, true, true, Outcome::Revealed, {{4, 5, 6}, three}, true, 2},
          {true, true, true, Outcome::NothingLeft, {}, false, 2}}},
        {"a paid hint while a reveal runs is ignored; a free one is applied",
         star(),
         {{true, true, true, Outcome::Revealed, {{1, 2, 3}, three}, true, 1},
          {true, true, false, Outcome::Ignored, {}, false, 1},
          {false, false, false, Outcome::Revealed, {{4, 5, 6}, three}, false, 2}}},
        {"coins short: nothing opens",
         star(),
         {{true, false, true, Outcome::Refused, {}, false, 0},
          {true, true, true, Outcome::Revealed, {{1, 2, 3}, three}, true, 1}}},
        {"fewer than three left still costs the full price",
         stage({A, B, C, D}, {{A, B, 0}, {B, C, 0}, {C, D, 0}, {D, A, 0}}),
         {{true, true, true, Outcome::Revealed, {{1, 2, 3}, three}, true, 1},
          {true, true, true, Outcome::Revealed, {{4, 5}, {0.f, 0.46f}}, true, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game game(c.built);
        for (size_t k = 0; k < c.calls.size(); ++k) {
            SCOPED_TRACE(k);
            const Call& call = c.calls[k];
            // The first call has no reveal before it, so the end is reported only when one is
            // running. Calls with endBefore false leave the reveal running on purpose.
            if (call.endBefore && game.hintRunning()) game.hintEnded();
            const HintResult result = game.hint(call.pay, call.coins);
            EXPECT_EQ(result.outcome, call.outcome);
            EXPECT_EQ(result.charged, call.charged);
            EXPECT_EQ(game.hintCount(), call.count);
            std::vector<int> numbers;
            std::vector<float> delays;
            for (const Reveal& reveal : result.reveals) {
                numbers.push_back(reveal.number);
                delays.push_back(reveal.delay);
                // Checks that the reveal names a bulb that really holds the number. The star's 6
                // must come with the top, for example, or it would open on the wrong bulb.
                EXPECT_NE(std::find(game.bulbs()[size_t(reveal.bulb)].strokeNumbers.begin(),
                                    game.bulbs()[size_t(reveal.bulb)].strokeNumbers.end(), reveal.number),
                          game.bulbs()[size_t(reveal.bulb)].strokeNumbers.end());
            }
            EXPECT_EQ(numbers, call.reveals.numbers);
            // Delays are compared one by one as floats, so the sizes must agree before the
            // expected list is indexed.
            ASSERT_EQ(delays.size(), call.reveals.delays.size());
            for (size_t i = 0; i < delays.size(); ++i) EXPECT_FLOAT_EQ(delays[i], call.reveals.delays[i]);
            if (!result.reveals.empty()) {
                // The reveal ends one interval after its last number starts: 3 x 0.46 = 1.38 s for
                // three numbers and 0.92 s for two. The cycling of numbers is off for that time.
                EXPECT_FLOAT_EQ(result.endDelay, 0.46f * float(result.reveals.size()));
                EXPECT_TRUE(game.hintRunning());
                EXPECT_FALSE(game.numberCycle());
            }
        }
    }
}

// Only the hint count is carried over to the new game. Replaying that many hints is enough,
// because hints open numbers in a fixed order.
TEST(OneLineRulesTest, ARestartRevealsTheSameNumbersFreeOfCharge) {
    Game played(star());
    played.hint(true, true);
    played.hintEnded();
    played.hint(true, true);
    const int given = played.hintCount();
    Game again(star());
    for (int k = 0; k < given; ++k) {
        // No reveal is ended between these calls. A free hint is applied even while one runs, so
        // all of them can be given in a row.
        const HintResult result = again.hint(false, false);
        EXPECT_FALSE(result.charged);
    }
    EXPECT_EQ(again.hintCount(), 2);
    for (size_t i = 0; i < again.bulbs().size(); ++i)
        EXPECT_EQ(again.bulbs()[i].openNumberCount, played.bulbs()[i].openNumberCount) << i;
    // The star's top is the start and the end: 1 and 6.
    EXPECT_EQ(again.bulbs()[0].strokeNumbers, (std::vector<int>{1, 6}));
    // The first hint opened the top's 1 and the second its 6, so both of its numbers are open.
    EXPECT_EQ(again.bulbs()[0].openNumberCount, 2);
}

// B needs two open numbers for a cycle to be seen, so the stroke passes it twice and two hints are
// given, which open 1 to 6.
TEST(OneLineRulesTest, TheNumberCycleShowsEachRevealedNumberOfABulbInTurn) {
    // A-B, B-C, C-D, D-E, E-B, B-F: B is visited second and sixth.
    Game game(stage({A, B, C, D, E, F}, {{A, B, 0}, {B, C, 0}, {C, D, 0}, {D, E, 0}, {E, B, 0}, {B, F, 0}}));
    EXPECT_EQ(numbersAt(game, B), (std::vector<int>{2, 6}));
    EXPECT_EQ(numbersAt(game, F), (std::vector<int>{7}));
    const int b = game.bulbAt(B);
    // A tick returns only the bulbs whose number changes in that tick. Numbers start at 1, so 0
    // can stand for nothing new on B.
    const auto shownOnB = [&](float dt) {
        for (const Shown& shown : game.tick(dt))
            if (shown.bulb == b) return shown.number;
        return 0;
    };
    game.hint(false, true);
    EXPECT_EQ(shownOnB(5.f), 0);  // nothing cycles while the reveal runs
    game.hint(false, true);       // a free hint goes on with 4, 5, 6
    game.hintEnded();
    // The first tick after the reveal has ended shows B's lowest number at once, without waiting
    // for a full second.
    std::vector<int> got = {shownOnB(0.016f)};
    for (int second = 0; second < 2; ++second) {
        // Half a second is not enough for a change and the second half completes it, so the number
        // changes once a second: 2, then 6, then round to 2 again.
        EXPECT_EQ(shownOnB(0.5f), 0);
        got.push_back(shownOnB(0.5f));
    }
    EXPECT_EQ(got, (std::vector<int>{2, 6, 2}));
    game.stopNumberCycle();
    // Two seconds would have brought two changes if the cycle were still going.
    EXPECT_TRUE(game.tick(2.f).empty());
}

TEST(OneLineRulesTest, TheBoardCentresOnTheBoxAroundItsBulbs) {
    // The middle of the box differs from the average here: rows 3 and 30 give 16.5, while the mean
    // of 3, 30 and 12 is 15. The last bulb lies in between, so it must not shift the centre.
    const Game column(stage({{7, 3}, {7, 30}, {7, 12}}, {}));
    const auto centre = column.bulbsCentre(1.f);
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, cellPosition({7, 0}, 1.f).x);
    EXPECT_FLOAT_EQ(centre->y, (cellPosition({7, 3}, 1.f).y + cellPosition({7, 30}, 1.f).y) / 2.f);
    // Without bulbs there is no box, so the answer is empty and not a point at zero.
    EXPECT_FALSE(Game(stage({}, {})).bulbsCentre(1.f).has_value());
    // Column 0 and row 0 lie at 42 and 11, each further cell adds 18, and the scale applies to the
    // sum: (2,3) at scale 0.5 is (39, 32.5).
    EXPECT_EQ(cellPosition({2, 3}, 0.5f), (PlanePoint{0.5f * (42.f + 36.f), 0.5f * (11.f + 54.f)}));
}

// An empty string means the entries can be stroked in order to the end. Otherwise the text names
// the bulb or line at fault, counted from 1 as in the stage.
TEST(OneLineRulesTest, AStageIsWonByStrokingItsEntriesInOrderOrItsFaultIsNamed) {
    struct Case {
        const char* name;
        Stage checked;
        std::string fault;
    };
    // Bulbs are checked before lines: with A and a bulb in column 33, the line A-B also has no
    // bulb at B, yet the bulb is what gets named. C-B is accepted as kind 2, which starts at B
    // where the stroke stands, and refused as kind 1, which would start at C.
    const Case cases[] = {
        {"a double line", stage({A, B, C}, {{A, B, 0}, {B, C, 0}, {C, B, 0}}), ""},
        {"one-way lines", stage({A, B, C}, {{A, B, kFirstToSecond}, {C, B, kSecondToFirst}}), ""},
        {"the star", star(), ""},
        {"a kind 3", stage({A, B, C}, {{A, B, 0}, {B, C, 3}}), "line 2 has kind 3"},
        {"a broken stroke", stage({A, B, C, D}, {{A, B, 0}, {C, D, 0}}), "line 2 does not go on from the last"},
        {"a one-way line written against its stroke", stage({A, B, C}, {{A, B, 0}, {C, B, kFirstToSecond}}),
         "line 2 does not go on from the last"},
        {"a bulb off the grid", stage({A, {33, 1}}, {{A, B, 0}}), "bulb 2 is off the grid"},
        {"an end on no bulb", stage({A, B}, {{A, C, 0}}), "line 1 ends on no bulb"},
        {"the same line three times", stage({A, B}, {{A, B, 0}, {B, A, 0}, {A, B, 0}}), "line 1 is refused"},
        {"one-way on the tutorial stage", stage({A, B}, {{A, B, kFirstToSecond}}, 1),
         "line 1 of the first stage runs one way"},
        {"no lines", stage({A}, {}), "no lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(strokeFault(c.checked), c.fault);
    }
}

}  // namespace
