// Pipe played through the screen's taps: every sample stage won, the clear's timeline and hand-over, the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/game_ui_mgr.h"
#include "engine/progress_timer.h"
#include "pipe_fixture.h"

namespace {

using lumareef::Cell;
using pipetest::PipeTest;
namespace pipe = lumareef::pipe;

// Stages are numbered from 1 up to this count. The content test also holds it equal to the stage
// total in the game info, so a sample stage added to the data needs this raised with it.
constexpr int kSampleStages = 6;

class PipeWinningPlay : public PipeTest, public ::testing::WithParamInterface<int> {};

// From the solving tap on, the waits share one clock: each starts where the one before ended, so
// changing one runFor shifts every later check. The ASSERTs stop the test where going on would use
// a missing screen or game, or the back of an empty list.
TEST_P(PipeWinningPlay, EachTurnableTileTurnedToItsSolutionClearsTheStage) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_NE(screen->game(), nullptr) << "stage " << stage << " was not built";
    EXPECT_EQ(screen->getCurrentStage(), stage);
    EXPECT_FALSE(screen->complete());
    EXPECT_FALSE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    std::vector<Cell> taps;
    if (stage == 1) {
        // The hand's order, from the last turnable stage tile back: each tapped until it is right, at least once.
        std::vector<Cell> turnable;
        // The first layer decides: kinds from the straight upward can turn, while empty tiles,
        // sources and goals number lower and are skipped.
        for (const pipe::Tile& t : game().board().tiles)
            if (t.layers[0].kind >= pipe::kStraight) turnable.push_back(t.cell);
        ASSERT_EQ(game().tutorialStep(), int(turnable.size()) - 1);
        for (auto at = turnable.rbegin(); at != turnable.rend(); ++at) {
            const pipe::BoardTile& t = rules(*at);
            int n = pipetest::tapsToSolve(t);
            // A tile that starts right counts 0 taps, but the hand moves on only after a tap has
            // left the tile right. A lone straight is right again after half a turn, 2 taps; the
            // rest get the full turn of 4.
            if (n == 0) n = t.layers[0].kind == pipe::kStraight && t.layers[1].kind == pipe::kEmpty ? 2 : 4;
            taps.insert(taps.end(), size_t(n), *at);
        }
    } else {
        taps = solvingTaps();
    }
    ASSERT_FALSE(taps.empty());
    for (size_t i = 0; i + 1 < taps.size(); ++i) {
        turn(taps[i]);
        ASSERT_FALSE(screen->complete()) << "solved before the last tap";
        // A tile needing several taps has its cell repeated in the list, so the hand must stay
        // there until the last of them and then step to the next cell.
        if (stage == 1) {
            EXPECT_EQ(game().tiles()[size_t(game().tutorialTile())].cell, taps[i + 1]) << "the hand shows the next tile";
        }
    }
    // The last tap, frame by frame to the check that solves the stage: the clear's time 0.
    solvingTap(taps.back());
    ASSERT_TRUE(screen->complete());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    // The solving check rang no goal note.
    const size_t notes = risingNotes().size();

    // The bursts and fades take 0.87 s before the cascade.
    EXPECT_TRUE(screen->fillTimes().empty());
    // 0.85 s falls just short of the 0.87 s and the further 0.04 s goes just past it, so the two
    // checks hold the cascade's start inside that narrow window.
    world.runFor(0.85);
    EXPECT_TRUE(screen->fillTimes().empty());
    world.runFor(0.04);
    ASSERT_FALSE(screen->fillTimes().empty()) << "every sample stage has a goal";
    const std::vector<float>& arrivals = screen->fillTimes();
    // The times run from latest to earliest, so front() is the last arrival. Equal neighbours
    // pass, since two goals may fill at the same moment.
    EXPECT_TRUE(std::is_sorted(arrivals.begin(), arrivals.end(), [](float a, float b) { return a > b; }));
    const float last = arrivals.front();
    // Arrivals come a whole number of 0.085 s steps from the cascade's start.
    for (float a : arrivals) EXPECT_NEAR(a / 0.085f, std::round(a / 0.085f), 1e-3f);
    int fills = 0;
    for (const tagPIPEGAMETILEINFO& t : screen->tiles())
        for (const eng::ProgressTimer* fill : t.m_pFill) fills += fill != nullptr ? 1 : 0;
    EXPECT_GT(fills, 0);

    // The hand-over comes 0.7 s after the result step, which waits for the last arrival less 0.5 s.
    const double expected = std::max(0.0, double(last) - 0.5) + 0.7;
    const double took = runToHandOver();
    // The cascade started about 0.02 s before this wait (0.85 + 0.04 - 0.87), which is why that
    // much is taken off. A last arrival at 0.935 s gives 0.435 + 0.7 = 1.135 s, of which about
    // 1.115 s is left to measure.
    EXPECT_NEAR(took, expected - 0.02, 0.03);
    for (const tagPIPEGAMETILEINFO& t : screen->tiles())
        if (t.m_pTile != nullptr) {
            EXPECT_FALSE(t.m_pTile->isVisible());
        }
    // The goals pulse.
    for (size_t i = 0; i < screen->tiles().size(); ++i)
        if (game().tiles()[i].layers[0].kind == pipe::kGoal && screen->tiles()[i].m_pGlowA != nullptr) {
            EXPECT_TRUE(screen->tiles()[i].m_pGlowA->isVisible());
            EXPECT_GT(screen->tiles()[i].m_pGlowA->getNumberOfRunningActions(), 0u);
        }
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    // The board has to rest on its target 0.55 s after the hand-over; the result is looked for 0.6
    // s later, at 1.15 s.
    world.runFor(0.55);
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);
    world.runFor(0.6);
    EXPECT_TRUE(resultShown());
    EXPECT_EQ(plays("sound/Win"), 1) << "the clear runs once";
    EXPECT_EQ(risingNotes().size(), notes);
}

// Range leaves out its end, hence the + 1: stages 1 to 6, named Stage1 to Stage6.
INSTANTIATE_TEST_SUITE_P(SampleStages, PipeWinningPlay, ::testing::Range(1, kSampleStages + 1),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

// Works on the rules without entering a stage, so it has to load the pipe data itself.
TEST_F(PipeTest, EverySampleStageIsSolvedAtItsSolutionAndNotAtItsStart) {
    GameData* data = GameData::getShareGameData();
    data->fnPipeReadData();
    int largest = 0, sixSources = 0, junctions = 0, twinCurves = 0, twinStraights = 0;
    for (int stage = 1; stage <= kSampleStages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const tagPIPESTAGEINFO* record = nullptr;
        for (const auto& s : data->fnGetPipeData())
            if (s->m_nStage == stage) record = s.get();
        ASSERT_NE(record, nullptr);
        const pipe::Board board = pipe::boardOf(*record);
        ASSERT_FALSE(board.refused);
        const pipe::Game start(board, {});
        EXPECT_TRUE(start.builtWhole());
        EXPECT_FALSE(start.builtSolved());
        pipe::Board solved = board;
        for (pipe::Tile& tile : solved.tiles) {
            // Starting every layer at its solution makes the build's own check decide, so a stage
            // is proved solvable without a single tap.
            for (pipe::Layer& layer : tile.layers) layer.startTurns = layer.solutionTurns;
            const auto& l = tile.layers;
            if (l[0].kind == pipe::kStraight && l[1].kind == pipe::kCross) ++junctions;
            if (l[0].kind == pipe::kCurve && l[1].kind == pipe::kCurve) ++twinCurves;
            if (l[0].kind == pipe::kStraight && l[1].kind == pipe::kStraight) ++twinStraights;
        }
        EXPECT_TRUE(pipe::Game(solved, {}).builtSolved());
        // A double tile's layers come right after the same number of taps.
        for (const pipe::BoardTile& tile : start.tiles()) EXPECT_GE(pipetest::tapsToSolve(tile), 0);
        if (stage == 1) {
            for (const pipe::Tile& tile : board.tiles) EXPECT_NE(tile.layers[0].kind, pipe::kEmpty);
        }
        largest = std::max(largest, board.size.columns * board.size.rows);
        if (pipe::sourceCount(board) == 6) ++sixSources;
    }
    // These totals keep the sample data varied: losing the 64-tile board, the six-source stage or
    // a kind of double tile fails here, even if every remaining stage can be won.
    EXPECT_EQ(largest, 64);
    EXPECT_GE(sixSources, 1);
    EXPECT_GE(junctions, 1);
    EXPECT_GE(twinCurves, 1);
    EXPECT_GE(twinStraights, 1);
    EXPECT_EQ(GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_PIPE)->nStageTotalCount, kSampleStages);
}

}  // namespace
