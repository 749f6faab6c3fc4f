// The Tangram screen tests on the shared puzzle-screen fixture: the kind's stage file, colours and sheet, board
// lattice points as design points, and drags that carry a piece from where it is drawn onto a set of lattice points.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clipping_node.h"
#include "engine/draw_node.h"
#include "engine/sprite.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/tangram/tangram_screen.h"
#include "support/puzzle_screen_fixture.h"

namespace tangramtest {

using lumareef::Cell;
namespace tg = lumareef::tangram;

// A board lattice point.
inline eng::Vec2 latticePoint(TangramGamePlay& screen, Cell c) {
    if (screen.stageInfo() == nullptr || screen.boardNode() == nullptr) return {};
    const lumareef::PlanePoint p = screen.stageInfo()->m_Lattices.board.realOf(c);
    return puzzletest::designPointIn(*screen.boardNode(), {p.x, p.y});
}

// A piece's outline in board-node space as it is drawn now: its stencil through the piece node.
inline std::vector<eng::Vec2> drawnOutline(const TangramGamePlay& screen, const tagTANGRAMOBJINFO& piece) {
    std::vector<eng::Vec2> out;
    if (piece.m_pObject == nullptr || screen.boardNode() == nullptr) return out;
    const auto* stencil = dynamic_cast<const eng::DrawNode*>(piece.m_pObject->getStencil());
    if (stencil == nullptr || stencil->getPrimitives().empty()) return out;
    for (eng::Vec2 p : stencil->getPrimitives().front().points)
        out.push_back(screen.boardNode()->convertToNodeSpace(piece.m_pObject->convertToWorldSpace(p)));
    return out;
}

inline const puzzletest::ScreenKind kTangram{
    lumareef::kTangramKind,
    {{"data/TangramData.csv", "stage,MapSizeW,MapSizeH,Data"}},
    {"img/game/tangram", "data/TangramColor.csv", "data/PuzzleGameInfo.csv"}};

class TangramTest : public puzzletest::PuzzleScreenFixture<TangramGamePlay> {
protected:
    TangramTest() : PuzzleScreenFixture(kTangram, &latticePoint) {}

    const std::vector<tagTANGRAMOBJINFO>& pieces() const { return screen->stageInfo()->m_vecObject; }
    const tagTANGRAMOBJINFO& piece(size_t i) const { return pieces()[i]; }
    size_t indexOf(int id) const {
        for (size_t i = 0; i < pieces().size(); ++i)
            if (pieces()[i].m_nID == id) return i;
        ADD_FAILURE() << "no piece " << id;
        return 0;
    }
    const tg::Lattices& lattices() const { return screen->stageInfo()->m_Lattices; }
    std::vector<eng::Vec2> drawnVertices(const tagTANGRAMOBJINFO& p) const { return drawnOutline(*screen, p); }

    // Where a touch picks the piece: inside its polygon on the board, the centre of its box in the tray.
    eng::Vec2 grabPoint(const tagTANGRAMOBJINFO& p) const {
        if (screen->onBoard(p)) {
            const std::vector<eng::Vec2> v = drawnVertices(p);
            eng::Vec2 sum;
            for (eng::Vec2 q : v) sum += q;
            return puzzletest::designPointIn(*screen->boardNode(), sum / float(v.size()));
        }
        const lumareef::PlanePoint c = p.m_Box.centre();
        return puzzletest::designPointIn(*screen->trayNode(), {c.x, c.y});
    }

    // Down on the piece, lifted; then `moves` moves that bring the middle of its drawn box onto the middle of the
    // box of `target` (plus `off` board units), up there. `lift` false leaves the finger down after the moves.
    // Middles, not corners: on a board with cells taller than wide a lifted tray piece is squatter than its answer.
    void carry(size_t i, const std::vector<Cell>& target, eng::Vec2 off = {}, int moves = 4, bool lift = true) {
        const eng::Vec2 from = grabPoint(piece(i));
        world.touchDown(from);
        world.step();
        const std::vector<eng::Vec2> drawn = drawnVertices(piece(i));
        ASSERT_FALSE(drawn.empty());
        std::vector<lumareef::PlanePoint> now;
        for (eng::Vec2 v : drawn) now.push_back({v.x, v.y});
        const lumareef::PlanePoint a = tg::boxOf(tg::realsOf(lattices().board, target)).centre();
        const lumareef::PlanePoint b = tg::boxOf(now).centre();
        const eng::Vec2 aim = puzzletest::designPointIn(*screen->boardNode(), eng::Vec2(a.x, a.y) + off);
        const eng::Vec2 at = puzzletest::designPointIn(*screen->boardNode(), eng::Vec2(b.x, b.y));
        const eng::Vec2 to = from + (aim - at);
        for (int m = 1; m <= moves; ++m) {
            world.touchMove(from + (to - from) * (float(m) / float(moves)));
            world.step();
        }
        if (!lift) return;
        world.touchUp(to);
        world.step();
    }
    // The piece carried onto its answer.
    void place(size_t i, eng::Vec2 off = {}) { carry(i, piece(i).m_vecAnswer, off); }
};

}  // namespace tangramtest
