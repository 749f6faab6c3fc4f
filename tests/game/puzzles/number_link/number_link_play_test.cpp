// NumberLink played through the screen's touches: every sample stage won, the clear's timeline, the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/game_ui_mgr.h"
#include "number_link_fixture.h"

namespace {

using lumareef::Cell;
using nltest::NumberLinkTest;
using puzzletest::RisingNote;

// The content test loops over stages 1 to this number, expects no record for the next one, and
// expects the puzzle table to hold the same count. Adding a sample stage means raising it and
// adding a row to the table below.
constexpr int kSampleStages = 7;

// Every sample stage with the lines that win it, colour by colour, as the stage file writes them: row-major cell
// numbers joined by '#', one line after another joined by '^'.
struct SampleWin {
    int stage;
    int columns;
    // Only digits, '#' and '^' belong here, since the reader takes any other character for the end
    // of a number.
    const char* lines;
    // GoogleTest finds this friend by argument-dependent lookup and prints the stage number for a
    // failing case instead of the struct's raw bytes.
    friend void PrintTo(const SampleWin& win, std::ostream* os) { *os << "stage " << win.stage; }
};

// The lines of a row must stand in the order of the board's pairs, because the test compares them
// index by index.
const SampleWin kSampleWins[] = {
    {1, 4, "0#1#2#3#7#11^4#5#6#10#9#8^12#13#14#15"},
    {2, 5, "0#5#10#15#20#21#22^1#2#3#4#9^6#7#8#13#12#11#16#17^14#19#24#23#18"},
    {3, 5, "0#1#2#3#4#9#14^5#6#7#8#13^10#11#12^15#16#17#18#19#24^20#21#22#23"},
    {4, 3, "0#1#2#5#8^3#4#7#10#11^6#9#12#13#14"},
    {5, 6, "0#1#2#3#9#15^4#5#11#17#23#29#35^10#16#22#21^13#19#20^14#8#7#6#12#18^24#25#26#27^28#34#33^30#31#32"},
    {6, 9,
     "0#1#2#3#12#21#22^4#5#6#7#8#17#26#35^13#14#15#16#25#34^18#9#10#11#20#29^19#28#27#36#45^23#24#33#42^"
     "30#31#32#41#50#59#60#69#78^37#38#39#40#49#58#67#68#77^43#44#53#62#71^46#47#48#57#66#65#64^51#52#61#70#79#80^"
     "56#55#54#63#72#73#74#75#76"},
    {7, 7, "0#1#2#9#10^3#4#5#6#13#20^7#14#21#22^8#15#16#23^11#12#19#26#27^17#18#25#32#33#34^24#31#30#29#28"},
};

// Turns a row's text into cells: with 5 columns, number 22 becomes column 22 % 5 = 2, row 22 / 5 =
// 4.
std::vector<std::vector<Cell>> linesOf(const SampleWin& win) {
    std::vector<std::vector<Cell>> lines(1);
    int number = 0;
    // The loop has no end condition because the closing zero byte also ends a number; stopping on
    // it earlier would lose the last cell.
    for (const char* at = win.lines;; ++at) {
        if (*at >= '0' && *at <= '9') {
            number = number * 10 + (*at - '0');
            continue;
        }
        // The cell is stored before the separator is looked at, so the number in front of a '^'
        // still goes to the line it closes.
        lines.back().push_back({number % win.columns, number / win.columns});
        number = 0;
        if (*at == '\0') break;
        if (*at == '^') lines.emplace_back();
    }
    return lines;
}

class NumberLinkWinningPlay : public NumberLinkTest, public ::testing::WithParamInterface<SampleWin> {};

TEST_P(NumberLinkWinningPlay, EachColourDrawnAlongItsSolvedLineClearsTheStage) {
    const SampleWin& win = GetParam();
    ASSERT_NE(enter(win.stage), nullptr);
    ASSERT_NE(screen->game(), nullptr) << "stage " << win.stage << " was not built";
    EXPECT_EQ(screen->stageInfo()->m_nStage, win.stage);
    EXPECT_EQ(screen->fnIsTutorial(), win.stage == 1);

    const auto& pairs = game().board().pairs;
    const std::vector<std::vector<Cell>> lines = linesOf(win);
    // Stops the test on a mismatch, as lines[i] below would otherwise run past the end.
    ASSERT_EQ(lines.size(), pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        SCOPED_TRACE("colour " + std::to_string(pairs[i].colour));
        EXPECT_EQ(lines[i], pairs[i].line);  // the stored solution
        draw(lines[i]);
        EXPECT_EQ(lineCells(pairs[i].colour), lines[i]);
        // The sample lines share no cell, so drawing one never cuts an earlier one, and the screen
        // may report completion only after the final pair.
        const bool last = i + 1 == pairs.size();
        EXPECT_EQ(screen->complete(), last);
        // Every join but the last rings the rising note, pitched by the complete lines; the last only wins.
        const std::vector<RisingNote> played = risingNotes();
        // The notes add up over the stage: with three pairs the counts after each join are 1, 2
        // and 2. Asserting the size also makes back() and played[i] valid below.
        ASSERT_EQ(played.size(), last ? i : i + 1);
        if (!last) {
            // The note of n complete lines: the higher sample from the eighth on, each note above the one before.
            EXPECT_EQ(played.back().file, i + 1 >= 8 ? "sound/foward2.ogg" : "sound/foward.ogg");
            // Pitch values compare only within one sample, so the step from the seventh note to
            // the eighth is left out.
            if (i > 0 && played[i - 1].file == played[i].file) {
                EXPECT_GT(played[i].value(), played[i - 1].value());
            }
        }
        EXPECT_EQ(plays("sound/Win"), last ? 1 : 0);
    }
    ASSERT_TRUE(game().solved());
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());

    // The hand-over at 0.3 s (the result panel follows 0.5 s later), the shrink from 1.0 s to 1.5 s.
    world.runFor(0.25);
    // About 0.25 s after the clear, just short of the hand-over.
    EXPECT_FALSE(screen->resultProduction());
    EXPECT_FALSE(world.logged("### fnGameResultUIView 3 ###"));
    world.runFor(0.6);
    // About 0.85 s: the panel is due at 0.3 + 0.5 = 0.8 s, while the board keeps its full size
    // until 1.0 s.
    EXPECT_TRUE(world.logged("### fnGameResultUIView 3 ###"));  // the result panel opened
    EXPECT_FALSE(screen->resultProduction());
    EXPECT_EQ(screen->boardNode()->getScale(), 1.f);
    world.runFor(0.2);
    // About 1.05 s, shortly after the shrink has begun; the next run ends near 1.6 s, past its end
    // at 1.5 s.
    EXPECT_TRUE(screen->resultProduction());
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*screen->boardNode());
    world.runFor(0.55);
    EXPECT_FLOAT_EQ(screen->boardNode()->getScale(), target.scale);
    EXPECT_FLOAT_EQ(screen->boardNode()->getPositionY(), target.centreY);
    EXPECT_EQ(screen->backdrop()->getOpacity(), 0);
    EXPECT_FALSE(screen->backdrop()->isVisible());
    for (const tagTILEINFO& t : screen->tiles()) {
        // Tiles without a centre dot hold null here.
        if (t.m_pCenterDot != nullptr) {
            EXPECT_FALSE(t.m_pCenterDot->isVisible());
        }
    }

    // Touches are ignored from the clear on.
    tap(pairs.front().start);
    // During play a tap on a bulb restarts its complete line, so an unchanged line shows that the
    // tap had no effect.
    EXPECT_EQ(lineCells(pairs.front().colour), pairs.front().line);
    EXPECT_EQ(plays("sound/Win"), 1);
}

// The stage number makes each case name unique, for example Stage6.
INSTANTIATE_TEST_SUITE_P(SampleStages, NumberLinkWinningPlay, ::testing::ValuesIn(kSampleWins),
                         [](const auto& info) { return "Stage" + std::to_string(info.param.stage); });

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
                // insert reports false in second when the cell is already in the set, whether from
                // this pair's line or an earlier one.
                EXPECT_TRUE(covered.insert({pair.line[i].column, pair.line[i].row}).second) << "a cell twice";
                if (i > 0) {
                    EXPECT_TRUE(lumareef::number_link::adjacent(pair.line[i - 1], pair.line[i]));
                }
            }
        }
        // With no cell twice and none off the board, a count equal to the area means that no cell
        // is left empty: stage 4 has three lines of 5 cells for its 3 x 5 board.
        EXPECT_EQ(covered.size(), static_cast<size_t>(board.size.columns * board.size.rows));
        if (board.size.columns != board.size.rows) ++notSquare;
        if (board.size.columns == 9 && board.size.rows == 9 && board.pairs.size() == 12) ++nineByNineWithTwelve;
    }
    // On square boards alone, swapped width and height would go unnoticed.
    EXPECT_GE(notSquare, 1);
    EXPECT_EQ(nineByNineWithTwelve, 1);
    // The puzzle table counts the stages the file holds.
    EXPECT_EQ(GameData::getShareGameData()->fnGetCurrentBagicData(kSampleStages + 1), nullptr);
    EXPECT_EQ(GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_NUMBER_LINK)->nStageTotalCount,
              kSampleStages);
}

}  // namespace
