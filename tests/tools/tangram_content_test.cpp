// The built Tangram stages: each is won by snapping its pieces to their stored places and not before, its tray
// copies fit the tray, and the set holds the stages the screen's cases need.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "data/game_data.h"
#include "data/records/placement_stage_records.h"
#include "engine/file_utils.h"
#include "puzzles/tangram/tangram_rules.h"

#ifndef LUMAREEF_CONTENT_ROOT
#error "link content_root_path for LUMAREEF_CONTENT_ROOT"
#endif

namespace {

namespace tg = lumareef::tangram;
using lumareef::Cell;
using lumareef::PlanePoint;
using Poly = std::vector<Cell>;

// Fixture that gives each test a freshly read stage list. GameData is one shared object, so the
// table is emptied before the read and again after the test, and nothing carries over between
// tests.
class BuiltTangramStages : public ::testing::Test {
protected:
    void SetUp() override {
        // The content root has to be set before the read below, which loads from it.
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        GameData* data = GameData::getShareGameData();
        data->fnTangramDataDestroy();
        data->fnTangramDataRead();
        // Null records are skipped, so a gap in the table shows up later as a stage number that no
        // longer matches its position.
        for (const auto& record : data->fnGetTangramData())
            if (record != nullptr) stages.push_back(tg::stageOf(*record));
    }
    void TearDown() override { GameData::getShareGameData()->fnTangramDataDestroy(); }
    std::vector<tg::Stage> stages;
};

// Shifts every vertex by the same whole-cell offset and keeps their order, so the result can be
// compared with == vertex for vertex: (0,0), (1,0), (0,1) moved by 2, 3 gives (2,3), (3,3), (2,4).
Poly translated(const Poly& polygon, int dc, int dr) {
    Poly out;
    for (Cell c : polygon) out.push_back({c.column + dc, c.row + dr});
    return out;
}

// Plays a stage through the rules as the screen does: every non-spare piece, dropped a little off its answer
// corners, snaps to them, fits beside the pieces already down, and only the last drop wins.
void playToTheWin(const tg::Stage& stage, float s) {
    const tg::Lattices lattices = tg::latticesOf(stage.size, 570.f * s, 720.f * s, s);
    // `where` and `current` are indexed by a piece's position in stage.pieces, not by its id;
    // `placed` carries the ids and grows only as pieces land.
    std::vector<tg::Where> where(stage.pieces.size(), tg::Where::Tray);
    std::vector<Poly> current(stage.pieces.size());
    std::vector<tg::Placed> placed;
    EXPECT_FALSE(tg::areaComparison(stage, lattices, where, current).solved) << "won at its start";
    // Spare pieces are not counted and never leave the tray, so the win must come without them.
    std::size_t left = 0;
    for (const tg::Piece& piece : stage.pieces) left += piece.spare ? 0u : 1u;
    for (std::size_t i = 0; i < stage.pieces.size(); ++i) {
        const tg::Piece& piece = stage.pieces[i];
        if (piece.spare) continue;
        SCOPED_TRACE("piece " + std::to_string(piece.id));
        std::vector<PlanePoint> dropped = tg::realsOf(lattices.board, piece.answer);
        // The whole piece is shifted by 0.3 of a cell across and 0.2 along the other axis. Both
        // are under half a cell, so the nearest corner is still the answer's own.
        for (PlanePoint& p : dropped) p = {p.x + lattices.board.cell.width * 0.3f, p.y - lattices.board.cell.height * 0.2f};
        const auto snapped = tg::snapAll(lattices.board, dropped);
        // Stops here because the lines below dereference the result. The assertion leaves only
        // this function, so the calling test goes on to its next scale or stage.
        ASSERT_TRUE(snapped.has_value());
        EXPECT_EQ(*snapped, piece.answer);
        EXPECT_TRUE(tg::isExactAnswer(*snapped, piece));
        // Asked before the piece joins `placed`, so it is tested only against those laid earlier.
        EXPECT_TRUE(tg::dropFits(stage.size, piece.id, *snapped, placed));
        placed.push_back({piece.id, *snapped, tg::coveredPoints(stage.size, *snapped)});
        where[i] = tg::Where::Board;
        current[i] = *snapped;
        --left;
        // Needs the updates above first. With three non-spare pieces the expected answers are
        // false, false, true.
        EXPECT_EQ(tg::areaComparison(stage, lattices, where, current).solved, left == 0);
    }
}

}  // namespace

TEST_F(BuiltTangramStages, EveryStageIsWonBySnappingItsPiecesToTheirPlaces) {
    ASSERT_GE(stages.size(), 5u);
    for (const tg::Stage& stage : stages) {
        SCOPED_TRACE("Tangram " + std::to_string(stage.number));
        for (float s : {1.f, 0.5f}) {
            SCOPED_TRACE(s);
            playToTheWin(stage, s);
        }
    }
}

TEST_F(BuiltTangramStages, TrayCopiesAreTheAnswersMovedIntoTheTrayApart) {
    for (const tg::Stage& stage : stages) {
        SCOPED_TRACE("Tangram " + std::to_string(stage.number));
        const tg::Lattices lattices = tg::latticesOf(stage.size, 570.f, 720.f, 1.f);
        std::set<int> ids;
        for (const tg::Piece& piece : stage.pieces) {
            SCOPED_TRACE("piece " + std::to_string(piece.id));
            EXPECT_GE(piece.id, 1);
            EXPECT_LE(piece.id, tg::kMostPieces);
            EXPECT_TRUE(ids.insert(piece.id).second) << "a repeated id";
            ASSERT_GE(piece.answer.size(), 3u);
            ASSERT_EQ(piece.home.size(), piece.answer.size());
            // Twice the area keeps half-cell shapes in whole numbers: a half-cell triangle gives
            // 1, a flat polygon 0 and fails.
            EXPECT_GT(tg::twiceArea(piece.answer), 0);
            // One tray cell per board cell, so the lifted copy lands vertex for vertex.
            const Cell a0 = piece.answer.front();
            const Cell h0 = piece.home.front();
            EXPECT_EQ(translated(piece.answer, h0.column - a0.column, h0.row - a0.row), piece.home);
            for (Cell c : piece.home) {
                // The upper bounds are exclusive: in a tray of 10 columns, column 9 passes and 10
                // fails.
                EXPECT_TRUE(c.column >= 0 && c.column < lattices.tray.columns && c.row >= 0 && c.row < lattices.tray.rows)
                    << c.column << "," << c.row;
            }
        }
        // Starting j after i visits each pair once and never compares a piece with itself; spares
        // are included.
        for (std::size_t i = 0; i < stage.pieces.size(); ++i)
            for (std::size_t j = i + 1; j < stage.pieces.size(); ++j) {
                const tg::Box a = tg::boxOf(tg::realsOf(lattices.tray, stage.pieces[i].home));
                const tg::Box b = tg::boxOf(tg::realsOf(lattices.tray, stage.pieces[j].home));
                // The comparisons are strict, so boxes that merely share an edge count as meeting
                // unless the other axis separates them.
                EXPECT_TRUE(a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y)
                    << "tray boxes of " << stage.pieces[i].id << " and " << stage.pieces[j].id << " meet";
            }
    }
}

TEST_F(BuiltTangramStages, TheSetHoldsTheStagesThePuzzleIsShownWith) {
    ASSERT_FALSE(stages.empty());
    // Catches a gap, a repeat or a wrong order: numbers 1, 2, 4 fail at index 2, where 3 is
    // expected.
    for (std::size_t i = 0; i < stages.size(); ++i) EXPECT_EQ(stages[i].number, int(i) + 1) << "stages in order from 1";
    const auto any = [&](auto holds) { return std::any_of(stages.begin(), stages.end(), holds); };
    // The inner lambda copies w and h because it is used after the outer call has returned.
    const auto sized = [](int w, int h) { return [w, h](const tg::Stage& s) { return s.size == lumareef::BoardSize{w, h}; }; };
    EXPECT_TRUE(any(sized(4, 4))) << "a 4 x 4";
    EXPECT_TRUE(any(sized(4, 3))) << "the 4 x 3 with cells taller than wide";
    EXPECT_TRUE(any([](const tg::Stage& s) {
        return std::any_of(s.pieces.begin(), s.pieces.end(), [](const tg::Piece& p) { return p.spare; });
    })) << "a spare piece";
    EXPECT_TRUE(any([](const tg::Stage& s) { return s.pieces.size() == std::size_t(tg::kMostPieces); })) << "14 pieces";
    // Two congruent half-cell triangles: one stacked on the other passes every vertex and edge rule.
    EXPECT_TRUE(any([](const tg::Stage& s) {
        for (const tg::Piece& a : s.pieces)
            for (const tg::Piece& b : s.pieces) {
                if (a.id == b.id || tg::twiceArea(a.answer) != 1 || tg::twiceArea(b.answer) != 1) continue;
                const Cell a0 = a.answer.front();
                const Cell b0 = b.answer.front();
                // Lines up the first vertices, so a triangle that is turned, or listed from
                // another corner, does not match and is passed over.
                const Poly stacked = translated(b.answer, a0.column - b0.column, a0.row - b0.row);
                if (stacked != a.answer) continue;
                // Only `a` is on the board, so a refusal can come only from the stacking itself.
                // One such pair in a stage is enough.
                if (!tg::dropFits(s.size, b.id, stacked, {{a.id, a.answer, tg::coveredPoints(s.size, a.answer)}})) return true;
            }
        return false;
    })) << "the stacked-triangle fixture";

    const tagPUZZLEGAMEINFO* info = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME_TANGRAM);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nStageTotalCount, int(stages.size()));
}
