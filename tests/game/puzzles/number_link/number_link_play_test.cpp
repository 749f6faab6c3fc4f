// NumberLink played through the screen's touches: every sample stage won, the clear's timeline, the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/game_ui_mgr.h"
#include "number_link_fixture.h"

namespace {

using lumareef::Cell;
using nltest::NumberLinkTest;
using Note = NumberLinkTest::Note;

constexpr int kSampleStages = 7;

class NumberLinkWinningPlay : public NumberLinkTest, public ::testing::WithParamInterface<int> {};

TEST_P(NumberLinkWinningPlay, EachColourDrawnAlongItsSolvedLineClearsTheStage) {
    const int stage = GetParam();
    ASSERT_NE(enter(stage), nullptr);
    ASSERT_NE(screen->game(), nullptr) << "stage " << stage << " was not built";
    EXPECT_EQ(screen->stageInfo()->m_nStage, stage);
    EXPECT_EQ(screen->fnIsTutorial(), stage == 1);

    const auto& pairs = game().board().pairs;
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE("colour " + std::to_string(pairs[i].colour));
        draw(pairs[i].line);
        EXPECT_EQ(lineCells(pairs[i].colour), pairs[i].line);
        const bool last = i + 1 == pairs.size();
        EXPECT_EQ(screen->complete(), last);
        // Every join but the last rings the rising note, pitched by the complete lines; the last only wins.
        const std::vector<Note> played = notes();
        ASSERT_EQ(played.size(), last ? i : i + 1);
        if (!last) {
            // The note of n complete lines: the higher sample from the eighth on, each note above the one before.
            EXPECT_EQ(played.back().file, i + 1 >= 8 ? "sound/foward2.ogg" : "sound/foward.ogg");
            if (i > 0 && played[i - 1].file == played[i].file) {
                EXPECT_GT(played[i].pitch, played[i - 1].pitch);
            }
        }
        EXPECT_EQ(plays("sound/Win.ogg"), last ? 1 : 0);
    }
    ASSERT_TRUE(game().solved());
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());

    // The hand-over at 0.3 s (the result panel follows 0.5 s later), the shrink from 1.0 s to 1.5 s.
    world.runFor(0.25);
    EXPECT_FALSE(screen->resultProduction());
    EXPECT_FALSE(world.logged("### fnGameResultUIView 3 ###"));
    world.runFor(0.6);
    EXPECT_TRUE(world.logged("### fnGameResultUIView 3 ###"));  // the result panel opened
    EXPECT_FALSE(screen->resultProduction());
    EXPECT_EQ(screen->boardNode()->getScale(), 1.f);
    world.runFor(0.2);
    EXPECT_TRUE(screen->resultProduction());
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    world.runFor(0.55);
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);
    EXPECT_EQ(screen->backdrop()->getOpacity(), 0);
    EXPECT_FALSE(screen->backdrop()->isVisible());
    for (const tagTILEINFO& t : screen->tiles()) {
        if (t.m_pCenterDot != nullptr) {
            EXPECT_FALSE(t.m_pCenterDot->isVisible());
        }
    }

    // Touches are ignored from the clear on.
    tapCell(pairs.front().start);
    EXPECT_EQ(lineCells(pairs.front().colour), pairs.front().line);
    EXPECT_EQ(plays("sound/Win.ogg"), 1);
}

INSTANTIATE_TEST_SUITE_P(SampleStages, NumberLinkWinningPlay, ::testing::Range(1, kSampleStages + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Stage" + std::to_string(info.param); });

TEST_F(NumberLinkTest, EverySampleStageIsChainsOfAdjacentCellsCoveringTheBoardOnce) {
    int nineByNineWithTwelve = 0;
    int notSquare = 0;
    for (int stage = 1; stage <= kSampleStages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const tagNUMBERLINK_STAGE_DATA* record = GameData::getShareGameData()->fnGetCurrentBagicData(stage);
        ASSERT_NE(record, nullptr);
        const lumareef::number_link::Board board = lumareef::number_link::boardOf(*record);
        EXPECT_EQ(lumareef::number_link::boardFault(board), "");
        std::set<std::pair<int, int>> covered;
        for (const auto& pair : board.pairs) {
            EXPECT_EQ(pair.line.front(), pair.start);
            EXPECT_EQ(pair.line.back(), pair.end);
            for (size_t i = 0; i < pair.line.size(); ++i) {
                EXPECT_TRUE(covered.insert({pair.line[i].column, pair.line[i].row}).second) << "a cell twice";
                if (i > 0) {
                    EXPECT_TRUE(lumareef::number_link::adjacent(pair.line[i - 1], pair.line[i]));
                }
            }
        }
        EXPECT_EQ(covered.size(), static_cast<size_t>(board.size.columns * board.size.rows));
        if (board.size.columns != board.size.rows) ++notSquare;
        if (board.size.columns == 9 && board.size.rows == 9 && board.pairs.size() == 12) ++nineByNineWithTwelve;
    }
    EXPECT_GE(notSquare, 1);
    EXPECT_EQ(nineByNineWithTwelve, 1);
    // The puzzle table counts the stages the file holds.
    EXPECT_EQ(GameData::getShareGameData()->fnGetCurrentBagicData(kSampleStages + 1), nullptr);
    EXPECT_EQ(GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_NUMBER_LINK)->nStageTotalCount,
              kSampleStages);
}

}  // namespace
