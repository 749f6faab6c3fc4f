// Tangram on its 14-piece sample stage (4 x 4): a drop's tests with thirteen pieces on the board (target under
// 0.1 ms), and one touch move of a lifted tray piece with the screen's work for it (the move, every vertex snapped,
// the shadow).
//
// Bench BM_TangramDropTests: on the 14-piece stage, the last piece's answer snapped vertex by vertex, its overlap
//     test against the other thirteen on their answers, and the win test. Target: under 0.1 ms.
// Bench BM_TangramTrayPieceMove: one touch move of a lifted tray piece by a tenth of a board cell, away and back in
//     turn, its vertices snapped and its shadow kept.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game_base.h"
#include "engine/event.h"
#include "puzzles/tangram/tangram_screen.h"
#include "bench_game.h"
#include "soak/game_session.h"

namespace {

namespace tg = lumareef::tangram;

constexpr int kLargestStage = 6;

soak::GameSession& tangramGame() {
    static std::unique_ptr<soak::GameSession> session =
        benchgame::puzzleGame("tangram", eGAME_STATE_TANGRAM, eGAME_NAME_TANGRAM, kLargestStage);
    return *session;
}

TangramGamePlay& screen() { return *GameBase::getShareGameBase()->getTangramGamePlay(); }

bool largestBuilt(const TangramGamePlay& s) {
    return s.stageInfo() != nullptr && s.stageInfo()->m_vecObject.size() == size_t(tg::kMostPieces);
}

void BM_TangramDropTests(benchmark::State& state) {
    tangramGame();
    const TangramGamePlay& s = screen();
    if (!largestBuilt(s)) {
        state.SkipWithError("the 14-piece stage was not built");
        return;
    }
    const tagTANGRAMSTAGEINFO& info = *s.stageInfo();
    const tg::Stage& stage = info.m_Stage;
    const tg::Lattices& l = info.m_Lattices;
    std::vector<tg::Placed> placed;
    std::vector<tg::Where> where;
    std::vector<std::vector<lumareef::Cell>> current;
    for (size_t i = 0; i < stage.pieces.size(); ++i) {
        const tg::Piece& p = stage.pieces[i];
        if (i + 1 < stage.pieces.size()) placed.push_back({p.id, p.answer, tg::coveredPoints(stage.size, p.answer)});
        where.push_back(tg::Where::Board);
        current.push_back(p.answer);
    }
    const tg::Piece& last = stage.pieces.back();
    const std::vector<lumareef::PlanePoint> dropped = tg::realsOf(l.board, last.answer);
    bool solved = false;
    for (auto _ : state) {
        const std::optional<std::vector<lumareef::Cell>> snapped = tg::snapAll(l.board, dropped);
        const bool fits = snapped && tg::dropFits(stage.size, last.id, *snapped, placed);
        solved = fits && tg::areaComparison(stage, l, where, current).solved;
        benchmark::DoNotOptimize(solved);
    }
    if (!solved) state.SkipWithError("the drop was refused");
    state.counters["pieces"] = double(stage.pieces.size());
}
BENCHMARK(BM_TangramDropTests)->Unit(benchmark::kMicrosecond);

void BM_TangramTrayPieceMove(benchmark::State& state) {
    tangramGame();
    TangramGamePlay& s = screen();
    if (!largestBuilt(s)) {
        state.SkipWithError("the 14-piece stage was not built");
        return;
    }
    const tagTANGRAMOBJINFO& piece = s.stageInfo()->m_vecObject.back();
    const lumareef::PlanePoint c = piece.m_Box.centre();
    const eng::Vec2 grab = s.trayNode()->convertToWorldSpace({c.x, c.y});
    const float step = s.stageInfo()->m_Lattices.board.cell.width * 0.1f;
    eng::Touch* down = eng::Touch::create(0, grab);
    eng::Touch* over = eng::Touch::create(0, grab + eng::Vec2(0.f, 300.f));
    eng::Touch* aside = eng::Touch::create(0, grab + eng::Vec2(step, 300.f));
    for (eng::Touch* t : {down, over, aside}) t->retain();
    s.onTouchBegan(down, nullptr);
    s.onTouchMoved(over, nullptr);
    bool out = false;
    for (auto _ : state) {
        out = !out;
        s.onTouchMoved(out ? aside : over, nullptr);
    }
    s.onTouchMoved(down, nullptr);
    s.onTouchEnded(down, nullptr);
    for (eng::Touch* t : {down, over, aside}) t->release();
}
BENCHMARK(BM_TangramTrayPieceMove)->Unit(benchmark::kMicrosecond);

}  // namespace
