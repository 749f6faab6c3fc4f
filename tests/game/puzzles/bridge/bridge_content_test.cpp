// Bridge sample stages: every stage of the built pack is won by drawing its stored solution lines in stage order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/game_enums.h"
#include "data/csv_reader.h"
#include "data/game_data.h"
#include "data/records/fold_bridge_stage_records.h"
#include "data/table_loader.h"
#include "engine/file_utils.h"
#include "game/puzzles/bridge/bridge_fixture.h"
#include "puzzles/bridge/bridge_route.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

using lumareef::bridge::Board;

// Turns each stage record of the built pack into a board and plays it on the rules game with the
// real path finder, line by line from the first cell to the last. The stage must stay open until
// the last line and be won after it. Across the stages it gathers their number, the largest side
// and whether one has no bridge, and the number must match the puzzle list.
TEST(BridgeContentTest, EverySampleStageClearsOnItsLastSolutionLine) {
    eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
    GameData* data = GameData::getShareGameData();
    int stages = 0;
    int largest = 0;
    bool withoutBridge = false;
    // Stages are read from 1 up to the first null record, so a gap in the numbering ends the loop
    // early and shows as a wrong count below.
    for (int stage = 1; const tagBRIDGEINFO* record = data->fnGetBridgeMapData(stage); ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        ++stages;
        const Board board = lumareef::bridge::boardOf(*record);
        largest = std::max(largest, board.side);
        bool bridges = false;
        // A stage without bridges still holds one entry, (-1, 0), so the test looks for a bridge
        // on the board and not for an empty list.
        for (lumareef::Cell b : board.bridges) bridges = bridges || lumareef::bridge::onBoard(board.side, b);
        withoutBridge = withoutBridge || !bridges;
        bridgetest::Play play(board, lumareef::bridge::aStarRouter(board.side));
        ASSERT_EQ(play.game.fault(), "");
        ASSERT_FALSE(board.lines.empty());
        // Colour 1 first, as the tutorial stage demands; lines meet only on bridges.
        for (const lumareef::bridge::Line& line : board.lines) {
            SCOPED_TRACE("colour " + std::to_string(line.number));
            ASSERT_EQ(play.game.clearState(), 0);
            ASSERT_TRUE(play.begin(line.cells.front()));
            // Starts at 1 because the press already took the first cell.
            for (size_t i = 1; i < line.cells.size(); ++i) play.to(line.cells[i]);
            play.end(line.cells.back());
            EXPECT_EQ(play.line(line.number), line.cells);
        }
        EXPECT_EQ(play.game.clearState(), 1);
    }
    EXPECT_GE(stages, 5);
    EXPECT_EQ(largest, 8);
    EXPECT_TRUE(withoutBridge);
    // The puzzle list counts the kind's stages from its row.
    int listed = -1;
    lumareef::loadTable("data/PuzzleGameInfo.csv", {}, [&](const CCSVReader& reader, int row) {
        if (int(reader.getDataVal(row, "index")) == eGAME_NAME_BRIDGE) listed = int(reader.getDataVal(row, "stagetotalcount"));
    });
    EXPECT_EQ(listed, stages);
    // The shared instance would outlive this test and hand the pack's tables to later ones in the
    // same process.
    GameData::fnClassDestroy();
}

}  // namespace
