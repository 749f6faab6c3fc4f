// ColorTile screen on a running hub: every sample stage won by taps, the clear's timeline, taps that do nothing,
// the penalty and repair on the board, the tutorial, the hint and its charge, colour-blind numbers, bad stage data.
#include "puzzles/color_tile/color_tile_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "game/data/stage_file_fixture.h"
#include "play/game_play_ui.h"
#include "puzzles/puzzle_kinds.h"
#include "support/puzzle_screen_fixture.h"

namespace {

using lumareef::Cell;

constexpr double kDt = testkit::kDefaultFrameDt;

eng::Vec2 tilePoint(ColorTileGamePlay& screen, Cell c) {
    return puzzletest::designCentreOf(*screen.tiles()[size_t(screen.board().indexOf(c))].m_pTile);
}

const puzzletest::ScreenKind kColorTile{lumareef::kColorTileKind,
                                        {{"data/ColorTile.csv", "stage,size_w,size_h,data"}},
                                        {"img/game/colortile", "img/ui", "fonts"}};

class ColorTileScreenTest : public puzzletest::PuzzleScreenFixture<ColorTileGamePlay> {
protected:
    ColorTileScreenTest() : PuzzleScreenFixture(kColorTile, &tilePoint) {}

    const tagCOLORTILETILEINFO& tile(Cell c) const { return screen->tiles()[size_t(screen->board().indexOf(c))]; }
    int shownTiles() const {
        return int(std::count_if(screen->tiles().begin(), screen->tiles().end(),
                                 [](const tagCOLORTILETILEINFO& t) { return t.m_pTile->isVisible(); }));
    }
    // Taps that do nothing leave the board, the sounds and the marks as they were.
    void expectIgnored(const std::function<void()>& tapIt) {
        const std::vector<int> before = screen->board().colours;
        const size_t sounds = world.audioCalls().size();
        tapIt();
        world.step(2);
        EXPECT_EQ(screen->board().colours, before);
        EXPECT_EQ(world.audioCalls().size(), sounds);
        EXPECT_FALSE(screen->crossMark()->isVisible());
        EXPECT_FALSE(screen->starMark()->isVisible());
    }
};

// Every sample stage with taps that win it, none of them leaving a board without a move (which would draw a
// random repair). Stage 1 is the tutorial, which takes its three cells alone, in order.
struct SampleWin {
    int stage;
    std::vector<Cell> taps;
    friend void PrintTo(const SampleWin& win, std::ostream* os) { *os << "stage " << win.stage; }
};

const SampleWin kSampleWins[] = {
    {1, {{1, 3}, {3, 1}, {2, 2}}},
    {2, {{1, 1}, {2, 1}}},
    {3, {{2, 2}, {1, 0}, {1, 3}, {2, 4}}},
    {4, {{2, 3}, {1, 0}, {0, 0}, {2, 0}, {2, 2}, {3, 2}, {1, 4}, {0, 3}}},
    {5, {{3, 4}, {4, 2}, {2, 2}, {6, 3}, {1, 6}, {3, 0}, {1, 2}, {3, 2}, {0, 3}, {3, 5}, {5, 5}, {5, 1}, {7, 5}, {5, 7}}},
    {6, {{10, 1}, {9, 0}, {10, 0}, {2, 1}, {1, 1}, {1, 1}, {4, 2}, {2, 2}, {10, 3}, {11, 3}, {9, 3}, {6, 6}, {6, 5},
         {3, 7}, {0, 8}, {9, 9}, {8, 7}, {10, 4}, {3, 10}}},
};

class ColorTileSampleStageTest : public ColorTileScreenTest, public ::testing::WithParamInterface<SampleWin> {};

TEST_P(ColorTileSampleStageTest, IsWonByTapsThroughTheTouchHandlers) {
    const SampleWin& win = GetParam();
    ASSERT_NE(enter(win.stage), nullptr);
    ASSERT_NE(screen->stageData(), nullptr);
    EXPECT_EQ(screen->stageData()->m_nStage, win.stage);
    EXPECT_EQ(screen->fnIsTutorial(), win.stage == 1);
    for (size_t i = 0; i < win.taps.size(); ++i) {
        SCOPED_TRACE(i);
        const int before = screen->board().tileCount();
        tap(win.taps[i]);
        EXPECT_LT(screen->board().tileCount(), before);
        EXPECT_FALSE(screen->isCleared());
        if (i + 1 < win.taps.size()) world.runFor(0.7);  // past the clear test, which finds tiles and a move
    }
    EXPECT_EQ(screen->board().tileCount(), 0);
    EXPECT_EQ(plays("sound/Laser"), int(win.taps.size()));
    EXPECT_EQ(plays("sound/Dont_Move"), 0);
    world.runFor(0.7);
    EXPECT_TRUE(screen->isCleared());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    runToHandOver(2.5);
    EXPECT_TRUE(handedOver());
    EXPECT_EQ(plays("sound/Win"), 1);
}

INSTANTIATE_TEST_SUITE_P(EverySampleStage, ColorTileSampleStageTest, ::testing::ValuesIn(kSampleWins),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

TEST_F(ColorTileScreenTest, TheSamplePackEndsWithATwelveByTwelveBoard) {
    ASSERT_NE(enter(6), nullptr);
    EXPECT_EQ(screen->board().size, (lumareef::BoardSize{12, 12}));
    EXPECT_EQ(screen->cellSize(), 52);
    EXPECT_EQ(GameData::getShareGameData()->fnGetColorTileDataAtStage(7), nullptr);
}

TEST_F(ColorTileScreenTest, TheClearRunsOnItsTimelineFromTheLastRemovingTap) {
    useStages({"1,4,4,1@0#3^2#3!2@3#0^3#2!3@2#1^1#2", "2,4,4,1@0#1^3#1"});
    ASSERT_NE(enter(2), nullptr);
    eng::Node* board = screen->playArea();
    EXPECT_EQ(screen->cellSize(), 157);  // at scale 1
    EXPECT_EQ(board->getContentSize(), eng::Size(628.f, 628.f));
    EXPECT_EQ(board->getPosition(), eng::Vec2(360.f, 692.f));
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*board);
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->getBackBtnEnable());

    tap({1, 1});  // down, a frame, up (the move), a frame
    double elapsed = kDt;  // since the move
    const auto until = [&](double seconds) {
        while (elapsed + kDt / 2 < seconds) {
            world.step();
            elapsed += kDt;
        }
    };
    EXPECT_EQ(screen->board().tileCount(), 0);
    until(0.58);
    EXPECT_FALSE(screen->isCleared());
    EXPECT_EQ(plays("sound/Win"), 0);
    until(0.62);
    EXPECT_TRUE(screen->isCleared());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
    EXPECT_EQ(shownTiles(), 16);  // the whole board fills, empty cells included
    for (eng::Sprite* line : screen->gridLines()) EXPECT_FALSE(line->isVisible());
    // The filled board holds still for 1.5 s, then moves into the result layout in 0.5 s: 2.0 s after the clear.
    until(2.08);
    EXPECT_EQ(board->getScale(), 1.f);
    EXPECT_EQ(board->getPositionY(), 692.f);
    until(2.58);
    EXPECT_TRUE(panel()->getBackBtnEnable());
    until(2.64);
    EXPECT_FLOAT_EQ(board->getScale(), target.scale);
    EXPECT_FLOAT_EQ(board->getPositionY(), target.centreY);
    EXPECT_FALSE(panel()->getBackBtnEnable());  // handed over to the result panel

    // The closing wave: each tile's tint swings to one colour and back every n × 0.1 + 0.7 s (n = 7).
    const eng::Color3B first = tile({0, 0}).m_pTile->getColor();
    std::vector<eng::Color3B> corner;
    for (int frame = 0; frame < 300; ++frame) {
        world.step();
        corner.push_back(tile({0, 0}).m_pTile->getColor());
    }
    const double period = 7 * 0.1 + 0.7;
    const size_t p = size_t(period / kDt + 0.5);
    // A period is not a whole number of frames: allow the tint a frame's worth of difference. The first period
    // starts from the pop's colour, the later ones from the wave's own.
    const auto near = [](eng::Color3B a, eng::Color3B b) {
        return std::abs(a.r - b.r) <= 4 && std::abs(a.g - b.g) <= 4 && std::abs(a.b - b.b) <= 4;
    };
    for (size_t f = p; f + p < corner.size(); ++f) EXPECT_TRUE(near(corner[f], corner[f + p])) << f;
    EXPECT_NE(std::find_if(corner.begin(), corner.end(), [&](eng::Color3B c) { return c != first; }), corner.end());
    // Next stage: the board is back at its design point, full size.
    screen->fnStateCreate(false);
    EXPECT_EQ(board->getPosition(), eng::Vec2(360.f, 692.f));
    EXPECT_EQ(board->getScale(), 1.f);
    EXPECT_FALSE(screen->isCleared());
}

TEST_F(ColorTileScreenTest, AWrongTapMarksTheCellAndAddsPenaltyTiles) {
    // Two colours on a 4 x 4 board: an even total of 4 tiles, one of each of R, B, G, Y.
    useStages({"1,1,1,1@0#0", "2,4,4,1@0#0!2@3#0!3@0#3!4@3#3"});
    ASSERT_NE(enter(2), nullptr);
    tap({1, 0});  // sees red on the left and blue on the right: nothing to remove
    EXPECT_EQ(plays("sound/Dont_Move"), 1);
    EXPECT_EQ(plays("sound/Laser"), 0);
    EXPECT_TRUE(screen->crossMark()->isVisible());
    EXPECT_EQ(screen->crossMark()->getPosition(), eng::Vec2(157.f * 1.5f, 157.f * 0.5f));
    EXPECT_EQ(screen->board().tileCount(), 6);  // even total: 2 new tiles
    EXPECT_EQ(shownTiles(), 6);
    world.runFor(0.35);
    EXPECT_FALSE(screen->crossMark()->isVisible());
}

TEST_F(ColorTileScreenTest, AWrongTapWithFourEmptyCellsAddsNothingAndRepairsAtOnce) {
    // R . B / . G . / B . R: four empty cells, each seeing three colours; the board is stuck.
    useStages({"1,1,1,1@0#0", "2,3,3,1@0#2^2#0!2@2#2^0#0!3@1#1"});
    ASSERT_NE(enter(2), nullptr);
    ASSERT_TRUE(screen->fnShuffleCheck());
    const std::vector<int> before = screen->board().colours;
    tap({1, 0});
    EXPECT_EQ(plays("sound/Dont_Move"), 1);
    EXPECT_EQ(screen->board().tileCount(), 5);  // no penalty tile
    // The clear test ran with the tap: the repair either exchanged two colours or found nothing to do.
    const std::vector<int> after = screen->board().colours;
    const long changed = std::inner_product(before.begin(), before.end(), after.begin(), 0L, std::plus<>(),
                                            [](int a, int b) { return a != b ? 1L : 0L; });
    EXPECT_TRUE(changed == 0 || changed == 2) << changed;
    EXPECT_EQ(screen->isShuffleLocked(), changed == 2);
}

TEST_F(ColorTileScreenTest, TapsThatCannotMoveDoNothing) {
    useStages({"1,1,1,1@0#0", "2,4,4,1@0#0^2#0!2@0#2^2#1"});
    ASSERT_NE(enter(2), nullptr);
    SCOPED_TRACE(::testing::Message() << "board");
    expectIgnored([&] { tap({0, 0}); });                        // a coloured tile
    expectIgnored([&] { world.tap(eng::Vec2(700.f, 100.f)); });   // off the board
    screen->fnShuffle();                                           // not stuck: nothing to repair
    // Cleared: after the winning tap, taps are ignored.
    tap({1, 0});
    EXPECT_EQ(screen->board().tileCount(), 2);
    tap({0, 1});
    world.runFor(0.7);
    ASSERT_TRUE(screen->isCleared());
    expectIgnored([&] { tap({2, 2}); });
}

TEST_F(ColorTileScreenTest, AnExchangeLocksTapsForItsSecond) {
    // A lone red: no partner fits on a 3 x 3 board, so the repair moves it, twice (the clear test repairs twice).
    useStages({"1,1,1,1@0#0", "2,3,3,1@1#1"});
    ASSERT_NE(enter(2), nullptr);
    ASSERT_TRUE(screen->fnShuffleCheck());
    screen->fnCompleteCheck();
    EXPECT_TRUE(screen->isShuffleLocked());
    EXPECT_EQ(screen->board().tileCount(), 1);
    world.runFor(0.9);
    const std::vector<Cell> empties = screen->board().emptyCells();
    expectIgnored([&] { tap(empties.front()); });
    world.runFor(0.2);
    EXPECT_FALSE(screen->isShuffleLocked());
    tap(empties.front());
    EXPECT_EQ(world.audioCalls().empty(), false);
    EXPECT_EQ(plays("sound/Dont_Move") + plays("sound/Laser"), 1);
}

TEST_F(ColorTileScreenTest, TheTutorialTakesItsThreeCellsInOrder) {
    useStages({"1,4,4,1@0#3^2#3!2@3#0^3#2!3@2#1^1#2", "2,4,4,1@0#1^3#1"});
    ASSERT_NE(enter(1), nullptr);
    ASSERT_TRUE(screen->fnIsTutorial());
    eng::Sprite* hand = screen->tutorialHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), tile({1, 3}).m_pTile->getPosition());
    expectIgnored([&] { tap({1, 1}); });  // a move, but not the hand's
    GameUserData::getShareGameUserData()->setCoinCount(500);
    hub->fnHint();
    screen->fnHint(100);  // refused on stage 1 even when asked directly
    EXPECT_EQ(GameUserData::getShareGameUserData()->getCoinCount(), 500);
    EXPECT_EQ(screen->board().tileCount(), 6);

    tap({1, 3});
    EXPECT_EQ(screen->tutorialStep(), 1);
    EXPECT_EQ(hand->getPosition(), tile({3, 1}).m_pTile->getPosition());
    world.runFor(0.7);
    tap({3, 1});
    EXPECT_EQ(hand->getPosition(), tile({2, 2}).m_pTile->getPosition());
    world.runFor(0.7);
    tap({2, 2});
    EXPECT_EQ(screen->tutorialStep(), 3);
    world.runFor(0.7);
    EXPECT_TRUE(screen->isCleared());
    EXPECT_EQ(screen->tutorialHand(), nullptr);
}

TEST_F(ColorTileScreenTest, AStageOneWithoutTheTutorialCellsHidesTheHandAndTakesNoTap) {
    useStages({"1,3,3,1@0#1^2#1"});
    ASSERT_NE(enter(1), nullptr);
    ASSERT_NE(screen->tutorialHand(), nullptr);
    EXPECT_FALSE(screen->tutorialHand()->isVisible());
    expectIgnored([&] { tap({1, 1}); });
    // A next stage that is missing leaves no hand behind on the empty board.
    GameUserData::getShareGameUserData()->fnGameClearCountUpdate(eGAME_NAME_COLOR_TILE);
    screen->fnStateCreate(false);
    EXPECT_EQ(screen->stageData(), nullptr);
    EXPECT_EQ(screen->tutorialHand(), nullptr);
    EXPECT_TRUE(screen->tiles().empty());
}

TEST_F(ColorTileScreenTest, AHintRemovesOneColourAndChargesOnlyWhenItCan) {
    useStages({"1,1,1,1@0#0", "2,4,4,1@0#1^3#1!2@1#0^1#3!3@2#0^2#2"});
    ASSERT_NE(enter(2), nullptr);
    GameUserData* user = GameUserData::getShareGameUserData();
    user->setCoinCount(99);
    screen->fnHint(100);
    EXPECT_EQ(screen->board().tileCount(), 6);
    EXPECT_EQ(user->getCoinCount(), 99);

    user->setCoinCount(250);
    const size_t sounds = world.audioCalls().size();
    screen->fnHint(100);
    EXPECT_EQ(screen->board().tileCount(), 4);
    EXPECT_EQ(screen->board().groups.size(), 2u);
    EXPECT_EQ(user->getCoinCount(), 150);
    EXPECT_EQ(world.audioCalls().size(), sounds);  // no laser, no sound
    for (eng::Sprite* laser : screen->lasers()) EXPECT_FALSE(laser->isVisible());
    screen->fnHint(0);  // a free hint
    screen->fnHint(100);
    EXPECT_EQ(screen->board().tileCount(), 0);
    EXPECT_EQ(user->getCoinCount(), 50);
    EXPECT_TRUE(screen->isCleared());  // the last group's hint clears at once
    EXPECT_EQ(plays("sound/Win"), 1);
    screen->fnHint(100);  // nothing left
    EXPECT_EQ(user->getCoinCount(), 50);

    // A restart builds the stage from its record: hinted tiles are back.
    screen->fnStateCreate(true);
    EXPECT_EQ(screen->board().tileCount(), 6);
    EXPECT_FALSE(screen->isCleared());
}

TEST_F(ColorTileScreenTest, ColourNumbersFollowTheColourBlindSetting) {
    useStages({"1,1,1,1@0#0", "2,4,4,1@0#1^3#1!12@1#0^1#3"});
    GameUserData::getShareGameUserData()->setColorBlindness(true);
    ASSERT_NE(enter(2), nullptr);
    EXPECT_TRUE(tile({1, 0}).m_pLabel->isVisible());
    EXPECT_EQ(tile({1, 0}).m_pLabel->getString(), "12");
    EXPECT_EQ(tile({0, 1}).m_pLabel->getString(), "1");
    EXPECT_EQ(tile({1, 0}).m_pTile->getColor(), GameData::getShareGameData()->fnTileColor_ColorValueAtIndex(12));
    GameUserData::getShareGameUserData()->setColorBlindness(false);
    screen->fnColorBlindnessChangeGame();
    EXPECT_FALSE(tile({1, 0}).m_pLabel->isVisible());
    screen->fnStateCreate(true);
    EXPECT_FALSE(tile({1, 0}).m_pLabel->isVisible());
    GameUserData::getShareGameUserData()->setColorBlindness(true);
    hub->fnColorBlindnessChangeGame();
    EXPECT_TRUE(tile({0, 1}).m_pLabel->isVisible());
}

struct BadStage {
    const char* name;
    friend void PrintTo(const BadStage& b, std::ostream* os) { *os << b.row; }
    const char* row;
    const char* line;  // the "###" line expected, or "" for none
    bool built;
    int tiles;
};

class ColorTileBadStageTest : public ColorTileScreenTest, public ::testing::WithParamInterface<BadStage> {};

TEST_P(ColorTileBadStageTest, IsSkippedOrRefusedWithALineAndNeverCrashes) {
    const BadStage& c = GetParam();
    useStages({"1,1,1,1@0#0", c.row});
    world.clearLog();
    ASSERT_NE(enter(2), nullptr);
    // Lines about this stage (the panel's missing pictures in this bare content root are not its business).
    const bool framed = std::any_of(world.logLines().begin(), world.logLines().end(), [](const std::string& line) {
        return line.find("color tile") != std::string::npos || line.find("ColorTile") != std::string::npos;
    });
    if (*c.line != '\0') {
        EXPECT_TRUE(world.logged(c.line)) << ::testing::PrintToString(world.logLines());
    } else {
        EXPECT_FALSE(framed) << ::testing::PrintToString(world.logLines());
    }
    EXPECT_EQ(screen->stageData() != nullptr, c.built);
    EXPECT_EQ(screen->board().tileCount(), c.tiles);
    if (c.built) {
        EXPECT_EQ(shownTiles(), c.tiles);
        return;
    }
    // Refused: an empty, inert board, and the hub leads back to the aquarium.
    EXPECT_TRUE(screen->tiles().empty());
    screen->fnHint(0);
    screen->fnCompleteCheck();
    world.tap(eng::Vec2(360.f, 692.f));
    EXPECT_FALSE(screen->isCleared());
    world.runFor(3.0);
    EXPECT_EQ(hub->getGameState(), eGAME_STATE_AQUARIUM);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColorTileBadStageTest,
    ::testing::Values(
        BadStage{"a missing stage", "3,4,4,1@0#0^1#0", "### no stage 2 of ColorTileGamePlay: back to the aquarium ###",
                 false, 0},
        BadStage{"w and h below 1", "2,0.5,0.5,1@0#0^1#0",
                 "### color tile stage 2 has a board size that cannot be laid out ###", false, 0},
        BadStage{"too large to lay out", "2,700,2,1@0#0^1#0",
                 "### color tile stage 2 has a board size that cannot be laid out ###", false, 0},
        BadStage{"off the board or given twice", "2,3,3,1@0#0^5#0^0#-1^2#0!2@0#0^1#1", "", true, 3},
        BadStage{"a colour numbered 0", "2,3,3,0@0#0^2#0!4@0#1^2#1",
                 "### color tile stage 2: 1 colour group(s) numbered 0 skipped ###", true, 2}),
    [](const ::testing::TestParamInfo<BadStage>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace
