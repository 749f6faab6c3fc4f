// The placement screens, HexaGlow and Square, on their sample stages: the layout, the drag frame by frame, the
// hint and its charge, the restart, the tutorial guide and the stages that cannot be played. Where the two kinds
// behave alike the cases run on both; where a kind's row differs the expectation reads the row.
#include <gtest/gtest.h>

#include <cmath>

#include "popup/game_popup_mgr.h"
#include "puzzles/hexa_glow/hexa_glow_rules.h"
#include "puzzles/square/square_rules.h"
#include "placement_screen_fixture.h"

namespace {

using lumareef::Cell;
using placementtest::PlacementTest;
namespace pl = lumareef::placement;

template <class Screen>
struct KindOf;
template <>
struct KindOf<GamePlayHexaGlow> {
    static const puzzletest::ScreenKind& kind() { return placementtest::kHexaGlow; }
    static constexpr const pl::KindTable& table = lumareef::hexa_glow::kKind;
};
template <>
struct KindOf<SquareGamePlay> {
    static const puzzletest::ScreenKind& kind() { return placementtest::kSquare; }
    static constexpr const pl::KindTable& table = lumareef::square::kKind;
};

template <class Screen>
class PlacementScreenTest : public PlacementTest<Screen> {
protected:
    PlacementScreenTest() : PlacementTest<Screen>(KindOf<Screen>::kind()) {}

    const pl::KindTable& row() const { return this->screen->kind(); }
    // The lowest dragged image's height over the finger, in the images' node.
    float gapOver(eng::Vec2 design) const {
        const std::vector<eng::Sprite*>& images = this->screen->dragged();
        const eng::Vec2 finger = images.front()->getParent()->convertToNodeSpace(this->world.designToWorld(design));
        float gap = 1e9f;
        for (const eng::Sprite* image : images) gap = std::min(gap, image->getPositionY() - finger.y);
        return gap;
    }
    bool popupOpen() const { return !GamePopupMgr::getShareGamePopupMgr()->getPopupStack().empty(); }
};

using Kinds = ::testing::Types<GamePlayHexaGlow, SquareGamePlay>;
TYPED_TEST_SUITE(PlacementScreenTest, Kinds);

TYPED_TEST(PlacementScreenTest, FramesShowUnderTheAnswerCellsLocksOnLockedCellsAndTheExtraPieceShowsNone) {
    ASSERT_NE(this->enter(2), nullptr);
    const pl::Play& play = this->play();
    ASSERT_TRUE(play.built());
    int drawn = 0;
    for (const auto& c : this->screen->boardCells()) drawn += c.frame != nullptr ? 1 : 0;
    EXPECT_EQ(drawn, int(pl::visibleCells(this->row()).size()));
    std::vector<Cell> answers;
    for (std::size_t p = 0; p < play.board().pieces.size(); ++p)
        if (!play.board().pieces[p].fixed)
            for (Cell cell : play.answerCells(p)) answers.push_back(cell);
    ASSERT_FALSE(play.board().locked.empty());
    for (const auto& c : this->screen->boardCells()) {
        if (c.frame == nullptr) continue;
        SCOPED_TRACE(testing::Message() << c.cell.column << ", " << c.cell.row);
        const bool locked = std::find(play.board().locked.begin(), play.board().locked.end(), c.cell) != play.board().locked.end();
        const bool answer = std::find(answers.begin(), answers.end(), c.cell) != answers.end();
        EXPECT_EQ(c.lock->isVisible(), locked);
        EXPECT_EQ(c.frame->isVisible(), answer && !locked);
        if (c.inner != nullptr) {
            EXPECT_EQ(c.inner->isVisible(), c.frame->isVisible());
        }
    }
    // Off the tutorial stage there is no hand and the answer images wait hidden at full opacity.
    EXPECT_EQ(this->screen->hand(), nullptr);
    const auto* first = this->screen->boardCell(play.answerCells(0).front());
    ASSERT_NE(first->hint, nullptr);
    EXPECT_FALSE(first->hint->isVisible());
    EXPECT_EQ(first->hint->getOpacity(), 255);
}

TYPED_TEST(PlacementScreenTest, TheFreeCellsCentreSitsAtTheKindsPointAndOnlyASmallSquareTrayZooms) {
    struct Case {
        int stage;
    };
    for (const Case c : {Case{1}, Case{3}, Case{5}}) {
        SCOPED_TRACE(c.stage);
        ASSERT_NE(this->enter(c.stage), nullptr);
        const pl::ScreenColumns& look = this->row().screen;
        const std::optional<pl::Box> box = pl::boxOf(this->play().boardPoints(this->play().freeCells()));
        ASSERT_TRUE(box);
        const eng::Vec2 centre = puzzletest::designPointIn(*this->screen->boardNode(), {box->centre().x, box->centre().y});
        const float s = this->play().scale();
        // Moved: the centre 30 units below the build point; anchored: 11 board units (at the node's scale) above it.
        const float dy = look.anchorsBoard ? look.centreDrop * look.boardScale * s : -look.centreDrop;
        EXPECT_NEAR(centre.x, look.boardAtBuild.x, 0.5f);
        EXPECT_NEAR(centre.y, look.boardAtBuild.y + dy, 0.5f);
        const float zoom = this->screen->trayZoomValue();
        if (!this->row().trayZooms || c.stage == 5) {
            EXPECT_EQ(zoom, 1.f);
        } else if (c.stage == 1) {
            EXPECT_GT(zoom, 1.f);
        }
        EXPECT_EQ(this->screen->trayNode()->getScale(), zoom);
    }
}

TYPED_TEST(PlacementScreenTest, APickBouncesThreeFramesAboveTheLiftAndTheReleaseSetsTheImagesBack) {
    ASSERT_NE(this->enter(3), nullptr);
    const eng::Vec2 down = this->trayPoint(0);
    this->world.touchDown(down);
    ASSERT_FALSE(this->screen->dragged().empty());
    const int z = this->screen->dragged().front()->getLocalZOrder();
    this->world.step();
    EXPECT_TRUE(this->screen->bounces()[0].active);
    EXPECT_EQ(this->screen->bounces()[0].angle, 30);
    EXPECT_GE(this->screen->dragged().front()->getLocalZOrder(), z + 10000);
    this->world.step(2);
    EXPECT_FALSE(this->screen->bounces()[0].active);
    // The bounce ends with the piece at board size, its lowest image the lift height above the finger.
    const float zoom = this->screen->trayZoomValue();
    EXPECT_NEAR(this->gapOver(down), this->row().liftHeight / zoom, 0.5f);
    // At the top a HexaGlow piece is at board scale; a Square piece is drawn at s x zoom by the zoomed tray, so its
    // growth leaves out the zoom and a third of the tray scale.
    const float s = this->play().scale();
    const float t = pl::trayScale(this->row(), s);
    const float grown = this->row().trayZooms ? std::max(0.f, s - t * zoom - t / 3.f) + t : s;
    const float expected = grown * this->row().trayBounceFactor;
    EXPECT_NEAR(this->screen->dragged().front()->getScale(), expected, 1e-3f);
    const std::vector<eng::Sprite*> images = this->screen->dragged();
    this->world.touchUp(down);
    this->world.step();
    for (const eng::Sprite* image : images) {
        EXPECT_EQ(image->getLocalZOrder(), 5);
        EXPECT_TRUE(image->isVisible());
    }
    EXPECT_TRUE(this->play().inTray(0));
    EXPECT_TRUE(this->screen->dragged().empty());
}

TYPED_TEST(PlacementScreenTest, SixCloseTrayMovesLiftThePieceToTheLiftHeightAndLogTheGap) {
    ASSERT_NE(this->enter(3), nullptr);
    const eng::Vec2 down = this->trayPoint(0);
    this->world.touchDown(down);
    ASSERT_FALSE(this->screen->dragged().empty());
    this->world.clearLog();
    // Moves without a frame between them: no bounce, so the piece stays close to the finger.
    eng::Vec2 at = down;
    for (int move = 1; move <= 6; ++move) {
        SCOPED_TRACE(move);
        at = at + eng::Vec2(2.f, 0.f);
        const float before = this->gapOver(at);
        this->world.touchMove(at);
        EXPECT_EQ(this->screen->liftCounter(), move);
        if (move < 6) {
            EXPECT_NEAR(this->gapOver(at), before, 1e-3f);
        }
    }
    const float height = this->row().liftHeight / this->screen->trayZoomValue();
    EXPECT_NEAR(this->gapOver(at), std::trunc(height), 1.5f);
    bool logged = false;
    for (const std::string& line : this->world.logLines()) logged = logged || line.rfind("### bottom tile y check = ", 0) == 0;
    EXPECT_TRUE(logged);
    this->world.touchUp(at);
    this->world.step();
}

TYPED_TEST(PlacementScreenTest, HoveringOverTheAnswerColoursItsPreviewsAndAMissedDropLeavesThemGrey) {
    ASSERT_NE(this->enter(3), nullptr);
    const Cell target = this->play().answerCells(0).front();
    this->dragPiece(0, target, 8, false);
    const lumareef::Rgb colour = pl::pieceColour(this->play().board().pieces[0].colour);
    for (Cell cell : this->play().answerCells(0)) {
        SCOPED_TRACE(testing::Message() << cell.column << ", " << cell.row);
        const eng::Sprite* preview = this->screen->boardCell(cell)->preview;
        EXPECT_EQ(preview->getColor(), eng::Color3B(colour.r, colour.g, colour.b));
        EXPECT_EQ(preview->getOpacity(), 140);
    }
    // Away from the board: the previews go back to grey and the piece to the tray.
    const eng::Vec2 away = this->trayPoint(0);
    this->world.touchMove(away);
    this->world.touchUp(away);
    this->world.step();
    EXPECT_TRUE(this->play().inTray(0));
    for (Cell cell : this->play().answerCells(0)) {
        const eng::Sprite* preview = this->screen->boardCell(cell)->preview;
        EXPECT_EQ(preview->getColor(), eng::Color3B(82, 89, 107));
        EXPECT_EQ(preview->getOpacity(), 255);
    }
}

TYPED_TEST(PlacementScreenTest, APlacedPieceDraggedFromTheBoardLiesAgainOrGoesBackToTheTray) {
    ASSERT_NE(this->enter(3), nullptr);
    const std::vector<Cell> answer = this->play().answerCells(0);
    this->dragPiece(0, answer.front());
    ASSERT_FALSE(this->play().inTray(0));
    // Picked from the board and dropped on its own cells: placed again with a new flash.
    this->dragFrom(this->pointOf(answer.front()), answer.front());
    EXPECT_FALSE(this->play().inTray(0));
    ASSERT_EQ(this->play().placed().size(), 1u);
    EXPECT_TRUE(this->screen->boardCell(answer.front())->glow != nullptr);
    // Picked again: six close moves lift a HexaGlow piece but never a Square one, whose board drag logs its gap.
    const eng::Vec2 on = this->pointOf(answer.front());
    this->world.clearLog();
    this->world.touchDown(on);
    ASSERT_FALSE(this->screen->dragged().empty());
    for (int move = 1; move <= 6; ++move) this->world.touchMove(on + eng::Vec2(0.f, float(move)));
    EXPECT_EQ(this->screen->liftCounter(), this->row().liftOnBoardDrag ? 6 : 0);
    bool logged = false;
    for (const std::string& line : this->world.logLines()) logged = logged || line.rfind("### top tile y check = ", 0) == 0;
    EXPECT_EQ(logged, this->row().screen.logsBoardGap);
    // Dropped in the tray: back in the tray, its board pictures gone, its cells free again.
    this->world.step(3);
    this->world.touchMove(this->trayPoint(0));
    this->world.touchUp(this->trayPoint(0));
    this->world.step();
    EXPECT_TRUE(this->play().inTray(0));
    EXPECT_TRUE(this->play().placed().empty());
    for (Cell cell : answer) EXPECT_EQ(this->screen->boardCell(cell)->piece, nullptr);
    for (const auto* t : this->screen->trayCellsOf(0)) EXPECT_TRUE(t->piece->isVisible());
}

TYPED_TEST(PlacementScreenTest, AHintTableOfCoinsPricesAndWhatTheBoardShows) {
    struct Case {
        const char* name;
        int coins;
        int price;
        bool hinted;
        int coinsAfter;
        const char* report;
    };
    const Case cases[] = {
        {"too few coins", 50, 100, false, 50, nullptr},
        {"free", 0, 0, true, 0, "use_hint_0"},
        {"paid", 1000, 100, true, 900, "use_hint_100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(this->enter(3), nullptr);
        this->coins(c.coins);
        const int reported = c.report != nullptr ? this->reports(c.report) : 0;
        this->screen->fnHint(c.price);
        int hinted = 0;
        for (std::size_t p = 0; p < this->play().board().pieces.size(); ++p) hinted += this->play().hinted(p) ? 1 : 0;
        EXPECT_EQ(hinted, c.hinted ? 1 : 0);
        EXPECT_EQ(this->coins(), c.coinsAfter);
        if (c.report != nullptr) {
            EXPECT_EQ(this->reports(c.report), reported + 1);
        }
        EXPECT_FALSE(this->popupOpen());
        for (std::size_t p = 0; p < this->play().board().pieces.size(); ++p) {
            if (!this->play().hinted(p)) continue;
            for (Cell cell : this->play().answerCells(p)) {
                const auto* b = this->screen->boardCell(cell);
                EXPECT_TRUE(b->hint->isVisible());
                EXPECT_TRUE(this->play().filledByHint(cell));
            }
            for (const auto* t : this->screen->trayCellsOf(p)) EXPECT_FALSE(t->piece->isVisible());
        }
        // A kind whose hint hides the hover colours shows none on the free cells now.
        for (Cell cell : this->play().freeCells()) {
            const auto* b = this->screen->boardCell(cell);
            if (b->preview != nullptr && c.hinted) {
                EXPECT_EQ(b->preview->isVisible(), !this->row().hintHidesPreviews);
            }
        }
    }
}

TYPED_TEST(PlacementScreenTest, AHintSendsTheDraggedPiecesBackAndTheLastMissingPieceClearsTheStage) {
    ASSERT_NE(this->enter(3), nullptr);
    this->coins(1000);
    const std::size_t n = this->answerPieces();
    ASSERT_GE(n, 3u);
    // Piece 0 on its answer is no candidate: the scripted draw takes the second candidate, piece 2.
    this->dragPiece(0, this->play().answerCells(0).front());
    ASSERT_FALSE(this->play().inTray(0));
    eng::Random::instance().pushScripted({1});
    this->screen->fnHint(100);
    EXPECT_TRUE(this->play().hinted(2));
    EXPECT_TRUE(this->play().inTray(0));
    for (Cell cell : this->play().answerCells(0)) EXPECT_EQ(this->screen->boardCell(cell)->piece, nullptr);
    for (const auto* t : this->screen->trayCellsOf(0)) EXPECT_TRUE(t->piece->isVisible());
    for (std::size_t k = 1; k + 1 < n; ++k) this->screen->fnHint(100);
    EXPECT_FALSE(this->play().isComplete());
    EXPECT_EQ(this->plays("sound/Win"), 0);
    // The hint for the last missing piece wins the stage; the clear follows 0.6 s later.
    this->screen->fnHint(100);
    EXPECT_TRUE(this->play().isComplete());
    EXPECT_TRUE(this->screen->inputLocked());
    EXPECT_EQ(this->coins(), 1000 - 100 * int(n));
    EXPECT_EQ(this->plays("sound/Win"), 1);
    this->world.runFor(0.55);
    EXPECT_FALSE(this->handedOver());
    this->world.runFor(0.1);
    EXPECT_TRUE(this->handedOver());
    // Once cleared, a hint charges nothing.
    this->screen->fnHint(100);
    EXPECT_EQ(this->coins(), 1000 - 100 * int(n));
}

TYPED_TEST(PlacementScreenTest, ARestartAfterTwoHintsLaysBothAgainForFreeAndTheOthersWaitInTheTray) {
    ASSERT_NE(this->enter(3), nullptr);
    this->coins(1000);
    this->dragPiece(0, this->play().answerCells(0).front());
    this->screen->fnHint(100);
    this->screen->fnHint(100);
    EXPECT_EQ(this->coins(), 800);
    std::vector<std::size_t> hinted;
    for (std::size_t p = 0; p < this->play().board().pieces.size(); ++p)
        if (this->play().hinted(p)) hinted.push_back(p);
    ASSERT_EQ(hinted.size(), 2u);
    const int reportsBefore = this->reports("use_hint_100");
    this->screen->fnResetMap(true);
    EXPECT_EQ(this->coins(), 800);
    EXPECT_EQ(this->reports("use_hint_100"), reportsBefore);
    for (std::size_t p = 0; p < this->play().board().pieces.size(); ++p) {
        SCOPED_TRACE(p);
        const bool kept = std::find(hinted.begin(), hinted.end(), p) != hinted.end();
        EXPECT_EQ(this->play().hinted(p), kept);
        EXPECT_EQ(this->play().inTray(p), !kept);
        for (const auto* t : this->screen->trayCellsOf(p)) EXPECT_EQ(t->piece->isVisible(), !kept);
        if (kept) {
            for (Cell cell : this->play().answerCells(p)) EXPECT_TRUE(this->screen->boardCell(cell)->hint->isVisible());
        }
    }
    // Without keeping them every piece waits in the tray and the previews work again.
    this->screen->fnResetMap(false);
    for (std::size_t p = 0; p < this->play().board().pieces.size(); ++p) EXPECT_TRUE(this->play().inTray(p));
    EXPECT_TRUE(this->play().previewsShown());
}

TYPED_TEST(PlacementScreenTest, OnTheTutorialStageOnlyTheGuidedPieceMovesAndAMissedDropRestartsTheHand) {
    ASSERT_NE(this->enter(1), nullptr);
    ASSERT_TRUE(this->screen->fnIsTutorial());
    this->coins(500);
    eng::Sprite* hand = this->screen->hand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(this->play().expectedColour(), this->play().board().pieces[0].colour);
    EXPECT_TRUE(this->play().hinted(0));
    // The guided piece's answer images are there, brought in by the pulse.
    for (Cell cell : this->play().answerCells(0)) EXPECT_TRUE(this->screen->boardCell(cell)->hint->isVisible());
    // Another piece is refused at the touch.
    this->world.touchDown(this->trayPoint(1));
    EXPECT_TRUE(this->screen->dragged().empty());
    this->world.touchUp(this->trayPoint(1));
    this->world.step();
    // The guided piece dropped on the wrong cells goes back and the hand starts over from the tray.
    const Cell wrong = this->play().answerCells(1).front();
    this->dragPiece(0, wrong);
    EXPECT_TRUE(this->play().inTray(0));
    EXPECT_EQ(this->play().tutorialStep(), 0);
    ASSERT_EQ(this->screen->hand(), hand);
    EXPECT_TRUE(hand->isVisible());
    const eng::Vec2 start = hand->getPosition();
    this->world.runFor(0.45);
    EXPECT_EQ(hand->getPosition(), start);
    this->world.runFor(1.3);  // 1.75 s: moved to the answer and resting there
    const eng::Vec2 end = hand->getPosition();
    EXPECT_NE(end, start);
    this->world.runFor(0.5);  // 2.25 s: 0.5 + 1.2 + 0.8 = 2.5 s not yet over
    EXPECT_EQ(hand->getPosition(), end);
    this->world.runFor(0.3);
    EXPECT_EQ(hand->getPosition(), start);
    // Placed on its answer: the guide moves on, and the placed piece is never picked again.
    this->dragPiece(0, this->play().answerCells(0).front());
    EXPECT_FALSE(this->play().inTray(0));
    EXPECT_EQ(this->play().tutorialStep(), 1);
    EXPECT_EQ(this->play().expectedColour(), this->play().board().pieces[1].colour);
    this->world.touchDown(this->pointOf(this->play().answerCells(0).front()));
    EXPECT_TRUE(this->screen->dragged().empty());
    this->world.touchUp(this->pointOf(this->play().answerCells(0).front()));
    this->world.step();
    EXPECT_EQ(this->play().placed().size(), 1u);
    // The guide's marking charges nothing.
    EXPECT_EQ(this->coins(), 500);
}

TYPED_TEST(PlacementScreenTest, TheTutorialPulseRisesFortyEightFramesThenRestsAThirdOfASecond) {
    ASSERT_NE(this->enter(1), nullptr);
    this->world.runFor(1.0);
    while (this->screen->pulseAngle() == 0) this->world.step();
    int frames = 1;
    while (this->screen->pulseAngle() != 0) {
        this->world.step();
        ++frames;
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 48);
    const double rest = 0.3;
    this->world.runFor(rest - 2 * this->world.frameDt());
    EXPECT_EQ(this->screen->pulseAngle(), 0);
    this->world.step(3);
    EXPECT_GT(this->screen->pulseAngle(), 0);
    // The guided piece's answer images follow the pulse.
    const auto* c = this->screen->boardCell(this->play().answerCells(0).front());
    EXPECT_GT(c->hint->getOpacity(), 0);
}

TYPED_TEST(PlacementScreenTest, AStageThatIsMissingOrHasNoFreeCellsIsRefusedAndNothingWinsIt) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int stage;
        std::string line;
    };
    const std::string kindName = KindOf<TypeParam>::table.name;
    const std::string screenType = KindOf<TypeParam>::kind().row.screenType;
    const std::vector<Case> cases = {
        {"missing", {}, 9, "### no stage 9 of " + screenType + ": back to the aquarium ###"},
        {"only an extra piece", {"X 2,2,-1,1$1$0#1$0#1"}, 2, "### " + kindName + " stage 2: no free cells, nothing to play ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.rows.empty()) this->useStages(c.rows);
        this->world.clearLog();
        this->coins(1000);
        ASSERT_NE(this->enter(c.stage), nullptr);
        EXPECT_TRUE(this->world.logged(c.line)) << ::testing::PrintToString(this->world.logLines());
        ASSERT_TRUE(this->screen->play() == nullptr || !this->play().built());
        this->screen->fnHint(100);
        this->screen->fnHint(0);
        this->world.tap({360.f, 640.f});
        EXPECT_EQ(this->coins(), 1000);
        EXPECT_FALSE(this->screen->fnIsComplete());
        EXPECT_FALSE(this->screen->inputLocked());
        EXPECT_EQ(this->plays("sound/Win"), 0);
    }
}

}  // namespace

// The clear's first wave runs over the covered cells in one of three orders the random source picks: a shuffle, by
// column or by row. Cell k of n starts to turn k / (2n) s into the wave; the reverse wave follows n / (2n) + 0.3 s
// later, from the last cell.
TYPED_TEST(PlacementScreenTest, TheClearsWaveTakesTheOrderTheRandomSourcePicksAndTimesEachCellByItsPlace) {
    enum Order { Shuffled = 0, ByColumn = 1, ByRow = 2 };
    for (const Order order : {ByColumn, ByRow, Shuffled}) {
        SCOPED_TRACE(int(order));
        ASSERT_NE(this->enter(2), nullptr);
        ASSERT_TRUE(this->play().built());
        std::size_t n = 0;
        const std::vector<pl::Piece>& pieces = this->play().board().pieces;
        for (std::size_t p = 0; p < pieces.size(); ++p)
            if (!pieces[p].fixed) n += this->play().answerCells(p).size();
        ASSERT_GT(n, 2u);
        ASSERT_TRUE(this->placeAll(1));
        // The order's draw, then for the shuffle the cells in reverse board order.
        std::vector<int> script = {int(order)};
        if (order == Shuffled)
            for (std::size_t k = n; k-- > 0;) script.push_back(int(k));
        eng::Random::instance().pushScripted(script);
        ASSERT_TRUE(this->placeAll());
        ASSERT_TRUE(this->play().isComplete());
        this->world.runFor(0.6 + 1.0 / 60);
        const std::vector<const PlacementScreen::CellPictures*>& wave = this->screen->effectOrder();
        ASSERT_EQ(wave.size(), n);
        for (std::size_t k = 1; k < n; ++k) {
            SCOPED_TRACE(k);
            const Cell a = wave[k - 1]->cell, b = wave[k]->cell;
            if (order == ByColumn) {
                EXPECT_LE(a.column, b.column);
            } else if (order == ByRow) {
                EXPECT_LE(a.row, b.row);
            } else {
                EXPECT_GT(wave[k - 1], wave[k]);  // the board's cells lie in one list, in board order
            }
        }
        EXPECT_FLOAT_EQ(pl::waveDelay(int(n) - 1, int(n)), float(n - 1) / float(2 * n));
        // The last cell waits for its place in the wave; the first has begun.
        const PlacementScreen::CellPictures& first = *wave.front();
        const PlacementScreen::CellPictures& last = *wave.back();
        ASSERT_NE(first.skinFront, nullptr);
        ASSERT_NE(last.skinFront, nullptr);
        EXPECT_GT(first.skinFront->getOpacity(), 0);
        const double lastStart = pl::waveDelay(int(n) - 1, int(n));
        this->world.runFor(lastStart - 2.0 / 60);
        EXPECT_EQ(last.skinFront->getOpacity(), 0);
        this->world.runFor(3.0 / 60);
        EXPECT_GT(last.skinFront->getOpacity(), 0);
        // The reverse wave starts with the last cell 0.3 s after the first wave's length.
        ASSERT_NE(last.skinBack, nullptr);
        this->world.runFor(pl::waveTime(int(n)) + 0.3 - lastStart - 2.0 / 60);
        EXPECT_FALSE(last.skinBack->isVisible());
        this->world.runFor(3.0 / 60);
        EXPECT_TRUE(last.skinBack->isVisible());
        this->world.runFor(3.0);
    }
}
