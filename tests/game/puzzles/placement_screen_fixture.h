// The placement screens (HexaGlow, Square) on the shared puzzle-screen fixture: the kinds' content, cells as design
// points, and a piece dragged from the tray by its first image until that image lies over a chosen board cell.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_jni_helper.h"
#include "core/game_ui_mgr.h"
#include "data/game_user_data.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "puzzles/hexa_glow/hexa_glow_screen.h"
#include "puzzles/puzzle_kinds.h"
#include "puzzles/square/square_screen.h"
#include "support/puzzle_screen_fixture.h"

namespace placementtest {

using lumareef::Cell;
namespace pl = lumareef::placement;

inline const puzzletest::ScreenKind kHexaGlow{lumareef::kHexaGlowKind,
                                              {{"data/HexaGlow.csv", "StageName,Stage,Lock,Data"}},
                                              {"img/game/HexaGlow", "data/PuzzleGameInfo.csv"}};
inline const puzzletest::ScreenKind kSquare{lumareef::kSquareKind,
                                            {{"data/Square.csv", "StageName,Stage,Lock,Data"}},
                                            {"img/game/squareplay", "data/PuzzleGameInfo.csv"}};

// A board cell's centre as a design point.
inline eng::Vec2 boardCellPoint(PlacementScreen& screen, Cell cell) {
    const PlacementScreen::CellPictures* c = screen.boardCell(cell);
    EXPECT_NE(c, nullptr) << cell.column << ", " << cell.row;
    if (c == nullptr || screen.boardNode() == nullptr) return {};
    return puzzletest::designPointIn(*screen.boardNode(), c->position);
}

template <class Screen>
class PlacementTest : public puzzletest::PuzzleScreenFixture<Screen> {
protected:
    using Base = puzzletest::PuzzleScreenFixture<Screen>;
    explicit PlacementTest(const puzzletest::ScreenKind& kind)
        : Base(kind, [](Screen& s, Cell cell) { return boardCellPoint(s, cell); }) {}

    const pl::Play& play() const { return *this->screen->play(); }

    // The rising notes of the placings so far (through the host's pitch player), as their pitches.
    static std::vector<float> forwardNotes() {
        std::vector<float> out;
        for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
            if (call.method == "fnSoundPlayJNI" && call.args.size() == 2 && call.args[0].rfind("sound/foward", 0) == 0)
                out.push_back(std::stof(call.args[1]));
        return out;
    }
    static int coins() { return GameUserData::getShareGameUserData()->getCoinCount(); }
    static void coins(int n) { GameUserData::getShareGameUserData()->setCoinCount(n); }
    static int reports(const std::string& value) {
        int n = 0;
        for (const tagHOSTCALL& call : GameJniHelper::getShareGameJniHelper()->fnGetHostCalls())
            n += std::find(call.args.begin(), call.args.end(), value) != call.args.end() ? 1 : 0;
        return n;
    }
    std::size_t answerPieces() const {
        std::size_t n = 0;
        for (const pl::Piece& p : play().board().pieces) n += p.fixed ? 0 : 1;
        return n;
    }

    // The design point of a piece's tray cell k.
    eng::Vec2 trayPoint(std::size_t piece, std::size_t k = 0) const {
        const std::vector<const PlacementScreen::CellPictures*> cells = this->screen->trayCellsOf(piece);
        EXPECT_LT(k, cells.size());
        if (k >= cells.size() || cells[k] == nullptr) return {};
        return puzzletest::designPointIn(*this->screen->trayNode(), cells[k]->position);
    }

    // Down on the piece's first tray image, `settle` frames of the pick-up, then `moves` moves of a frame each that
    // bring the first dragged image over board cell `target`; `release` lifts the finger there.
    void dragPiece(std::size_t piece, Cell target, int moves = 8, bool release = true, int settle = 4) {
        dragFrom(trayPoint(piece), target, moves, release, settle);
    }
    // The same from any design point: a piece picked there, its first dragged image brought over `target`.
    void dragFrom(eng::Vec2 down, Cell target, int moves = 8, bool release = true, int settle = 4) {
        this->world.touchDown(down);
        this->world.step(settle);
        if (this->screen->dragged().empty()) {
            if (release) {
                this->world.touchUp(down);
                this->world.step();
            }
            return;
        }
        const eng::Sprite* first = this->screen->dragged().front();
        const eng::Vec2 image = puzzletest::designPointIn(*first->getParent(), first->getPosition());
        const eng::Vec2 end = down + (this->pointOf(target) - image);
        for (int m = 1; m <= moves; ++m) {
            this->world.touchMove(down + (end - down) * (float(m) / float(moves)));
            this->world.step();
        }
        if (!release) return;
        this->world.touchUp(end);
        this->world.step();
    }

    // Every non-extra piece dragged onto its answer, in piece order; false at the first piece that stays in the tray.
    bool placeAll(std::size_t leave = 0) {
        const std::vector<pl::Piece>& pieces = play().board().pieces;
        std::size_t todo = 0;
        for (const pl::Piece& p : pieces) todo += p.fixed ? 0 : 1;
        std::size_t done = 0;
        for (std::size_t p = 0; p < pieces.size() && done + leave < todo; ++p) {
            if (pieces[p].fixed || !play().inTray(p)) continue;
            dragPiece(p, play().answerCells(p).front());
            if (play().inTray(p)) {
                ADD_FAILURE() << "piece " << p << " stayed in the tray";
                return false;
            }
            ++done;
        }
        return true;
    }

    // Stage `stage` won by dragging every piece onto its answer (the first wave scripted by column), and the clear's
    // steps: the flash and "sound/Win" at once, the hand-over 0.6 s later, the reverse wave after the first and
    // 0.3 s, the glow sweep 0.6 s after that, the board in the result layout after 1.4 s.
    void expectWonAndHandedOver(int stage) {
        ASSERT_NE(this->enter(stage), nullptr);
        ASSERT_NE(this->screen->play(), nullptr);
        ASSERT_TRUE(this->play().built()) << this->play().fault();
        EXPECT_EQ(this->screen->fnIsTutorial(), stage == 1);

        ASSERT_TRUE(this->placeAll(1));
        EXPECT_FALSE(this->play().isComplete());
        EXPECT_FALSE(this->screen->inputLocked());
        EXPECT_EQ(this->plays("sound/Win"), 0);
        // A rising note for each placing, one step higher each time up to the seventh (the high note starts over).
        const std::vector<float> notes = forwardNotes();
        EXPECT_EQ(notes.size(), this->answerPieces() - 1);
        for (std::size_t k = 1; k < std::min<std::size_t>(notes.size(), 7); ++k) EXPECT_GT(notes[k], notes[k - 1]);

        // The order of the clear's first wave: by column.
        eng::Random::instance().pushScripted({1});
        ASSERT_TRUE(this->placeAll());
        ASSERT_TRUE(this->play().isComplete());
        EXPECT_TRUE(this->screen->inputLocked());
        EXPECT_EQ(this->plays("sound/Win"), 1);
        EXPECT_EQ(this->screen->hand(), nullptr);
        EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());
        EXPECT_FALSE(this->handedOver());

        // Step 1 at 0.6 s: the hand-over, the cells in column order; step 2 after the wave and 0.3 s, step 3 0.6 s later.
        this->world.runFor(0.55);
        EXPECT_TRUE(this->screen->effectOrder().empty());
        this->world.runFor(0.1);
        EXPECT_TRUE(this->handedOver());
        const std::vector<const PlacementScreen::CellPictures*>& order = this->screen->effectOrder();
        ASSERT_FALSE(order.empty());
        for (std::size_t k = 1; k < order.size(); ++k) EXPECT_LE(order[k - 1]->cell.column, order[k]->cell.column);
        const PlacementScreen::CellPictures* last = order.back();
        ASSERT_NE(last->skinBack, nullptr);
        EXPECT_FALSE(last->skinBack->isVisible());
        this->world.runFor(0.85);  // 1.5 s: the reverse wave has started with the last cell
        EXPECT_TRUE(last->skinBack->isVisible());
        ASSERT_NE(last->skinGlow, nullptr);
        EXPECT_FALSE(last->skinGlow->isVisible());
        this->world.runFor(1.1);  // 2.6 s: the sweep is on
        EXPECT_TRUE(order.front()->skinGlow->isVisible());
        // The board has moved into the result layout.
        this->world.runFor(1.0);
        EXPECT_NEAR(this->screen->boardNode()->getScale(),
                    GameUIMgr::getShareGameUIMgr()->fnResultUISpaceHeight() / this->screen->boardNode()->getContentSize().height, 1e-3);
        EXPECT_EQ(this->plays("sound/Win"), 1);
    }
};

}  // namespace placementtest
