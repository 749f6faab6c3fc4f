// The built RollerSplat stages: each is won by swiping its stored rolls and none is solved at its start; the set
// opens with the tutorial's up, right, down loop, holds a 12-wide and a 20 x 20 stage, and the puzzle list counts
// them all. The board's sheet holds every picture the board can name, beside its paint frames, particles and sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "engine/file_utils.h"
#include "puzzles/roller_splat/roller_splat_rules.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

namespace rules = lumareef::roller_splat;

constexpr float kFrame = 1.f / 60.f;

class BuiltRollerSplatStages : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        GameData* data = GameData::getShareGameData();
        if (data->fnGetRollerSplatLines().empty()) data->File_Load_Data_RollerSplat();
        lines = data->fnGetRollerSplatLines();
    }
    std::vector<std::string> lines;
};

// Drags 80 units from the ball in the move's direction and steps frames until the ball stands still; how many
// clears the roll set off.
int playMove(rules::Game& game, const rules::Move& move) {
    const rules::DirectionRow* row = rules::directionRow(move.code + 1);
    const lumareef::PlanePoint from = game.ball();
    EXPECT_TRUE(game.touchBegan(from));
    const rules::Events start =
        game.touchMoved({from.x + 80.f * float(row->step.column), from.y + 80.f * float(row->step.row)});
    EXPECT_EQ(start.rollStarted, move.code + 1);
    int clears = start.clearTriggered ? 1 : 0;
    for (int i = 0; i < 2000 && game.rolling(); ++i) clears += game.tick(kFrame).clearTriggered ? 1 : 0;
    EXPECT_FALSE(game.rolling());
    game.touchEnded();
    return clears;
}

}  // namespace

TEST_F(BuiltRollerSplatStages, EveryStageIsWonByItsStoredRolls) {
    ASSERT_GE(lines.size(), 5u);
    for (int stage = 1; stage <= int(lines.size()); ++stage) {
        SCOPED_TRACE("RollerSplat " + std::to_string(stage));
        const rules::StageBuild build = rules::buildStage(lines, stage);
        ASSERT_TRUE(build.board.has_value()) << build.fault;
        rules::Game game(*build.board, stage);
        ASSERT_FALSE(build.board->moves().empty());
        EXPECT_FALSE(game.complete());
        EXPECT_FALSE(game.opening().clearTriggered);
        int clears = 0;
        const std::vector<rules::Move>& moves = build.board->moves();
        for (size_t i = 0; i < moves.size(); ++i) {
            SCOPED_TRACE("move " + std::to_string(i + 1));
            // A stage cleared before its last roll stores rolls it does not need.
            ASSERT_FALSE(game.clear());
            ASSERT_EQ(game.ball(), game.centre(moves[i].start));
            clears += playMove(game, moves[i]);
        }
        // The last roll clears by its paint, or the idle check does half a second later.
        for (int i = 0; i < 120 && !game.clear(); ++i) clears += game.tick(kFrame).clearTriggered ? 1 : 0;
        EXPECT_TRUE(game.complete());
        EXPECT_EQ(clears, 1);
    }
}

TEST_F(BuiltRollerSplatStages, TheFirstStageRollsTheWayItsHandsShow) {
    const rules::StageBuild build = rules::buildStage(lines, 1);
    ASSERT_TRUE(build.board.has_value()) << build.fault;
    rules::Game game(*build.board, 1);
    const std::vector<rules::Move>& moves = build.board->moves();
    ASSERT_GE(moves.size(), 3u);
    // The hands show up, right, then down; each roll must reach the cell that moves them on.
    const int codes[] = {0, 3, 1};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        ASSERT_TRUE(game.handsShown());
        EXPECT_EQ(game.tutorialStep(), step);
        EXPECT_EQ(moves[size_t(step)].code, codes[step]);
        playMove(game, moves[size_t(step)]);
        EXPECT_EQ(game.tutorialStep(), step + 1);
    }
    EXPECT_FALSE(game.handsShown());
}

TEST_F(BuiltRollerSplatStages, TheSetHoldsA12WideAndALargestStageAndTheListCountsThemAll) {
    std::vector<lumareef::BoardSize> sizes;
    for (int stage = 1; stage <= int(lines.size()); ++stage) {
        const rules::StageBuild build = rules::buildStage(lines, stage);
        if (build.board) sizes.push_back(build.board->size());
    }
    const auto has = [&](lumareef::BoardSize size) { return std::find(sizes.begin(), sizes.end(), size) != sizes.end(); };
    EXPECT_TRUE(std::any_of(sizes.begin(), sizes.end(), [](lumareef::BoardSize s) { return s.columns == 12; }));
    EXPECT_TRUE(has({rules::kMaxSide, rules::kMaxSide}));
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.front(), (lumareef::BoardSize{5, 5}));

    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_ROLLER_SPLAT);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nStageTotalCount, int(lines.size()));
}

namespace {

std::string builtFile(const std::string& path) {
    std::ifstream in(std::string(LUMAREEF_CONTENT_ROOT) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every picture the edge rules can choose: each neighbour set with either diagonal, and the ring of maps that
// try each of its map-dependent rules.
std::set<std::string> edgePictures() {
    std::set<std::string> names;
    for (int walls = 0; walls < 32; ++walls) {
        const auto c = [&](int bit) { return (walls & bit) ? '0' : '1'; };
        // Rows of a 3 x 3 map from the bottom, the wall in the middle.
        const std::string map = std::string("0") + '1' + c(1) + c(16) + "00000" + c(8) + '0' + c(2) + "00000" + '1' + c(4) + '1';
        const lumareef::roller_splat::Board board(lumareef::roller_splat::parseStageLine("1,3,3,0,0,0," + map + ","));
        if (auto name = lumareef::roller_splat::innerEdgePicture(board, {1, 1})) names.insert(*name);
    }
    for (const char* map : {"0101000000101", "0010000000010", "0202000000020", "0000000000000"}) {
        const lumareef::roller_splat::Board board(lumareef::roller_splat::parseStageLine(std::string("1,3,2,0,0,0,") + map + ","));
        for (const auto& piece : lumareef::roller_splat::ringEdges(board, 100.f)) names.insert(piece.picture);
        for (const auto& piece : lumareef::roller_splat::ringWalls(board.size(), 100.f)) names.insert(piece.picture);
    }
    return names;
}

}  // namespace

TEST(BuiltRollerSplatAssets, TheSheetHoldsEveryBoardPicture) {
    const std::string sheet = builtFile("img/game/rollersplat/rollersplat.plist");
    ASSERT_FALSE(sheet.empty());
    std::set<std::string> names = edgePictures();
    EXPECT_EQ(names.size(), 22u);  // nineteen pieces of the sixteen sets; the ring adds two0005, its corner and its wall
    names.insert({"splat_tile.png", "splat_wall.png", "splat_wall_edge.png", "splat_ball_shadow.png", "roller_tuto.png"});
    const auto numbered = [&](const char* format, int last) {
        for (int i = 1; i <= last; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, format, i);
            names.insert(name);
        }
    };
    numbered("splat_bottom_a000%d.png", 3);
    numbered("splat_ball000%d.png", 4);
    numbered("splat_ball_tail000%d.png", 4);
    numbered("splat_end_a000%d.png", 8);
    numbered("splat_result_a00%02d.png", 10);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_NE(sheet.find("<key>" + name + "</key>"), std::string::npos);
    }
}

TEST(BuiltRollerSplatAssets, PaintFramesParticlesAndSoundsAreWhereTheScreenLooks) {
    std::vector<std::string> paths = {"img/Particles/rollersplat_particle_texture2.plist",
                                      "img/Particles/water_effect2.plist", "sound/Move.ogg", "sound/Splat.ogg"};
    for (int i = 1; i <= 10; ++i) {
        char path[64];
        std::snprintf(path, sizeof path, "game/rollersplat/ani/splat_ball_paint%04d.png", i);
        paths.push_back(path);
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(std::filesystem::exists(std::string(LUMAREEF_CONTENT_ROOT) + "/" + path));
    }
}
