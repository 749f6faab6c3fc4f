// FoldingGamePlay's fold animation and clear, stepped: the flip, the knock, the refusal, the flash and wave,
// and the hand-over to the result panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/game_base.h"
#include "engine/sprite3d.h"
#include "folding_fixture.h"

namespace {

using foldtest::FoldingTest;
using lumareef::Cell;
namespace fold = lumareef::folding;

constexpr int kTwoRowsStage = 2;  // 4 x 2: A at (0, 0) folds right twice, B at (3, 1) left twice
constexpr int kHintStage = 9;     // a row of four

std::vector<eng::Sprite3D*> boxesOf(const eng::Node* foldNode) {
    std::vector<eng::Sprite3D*> out;
    if (foldNode == nullptr) return out;
    for (eng::Node* child : foldNode->getChildren())
        if (auto* box = dynamic_cast<eng::Sprite3D*>(child)) out.push_back(box);
    return out;
}

const tagFOLDINGTILEINFO& tileAt(const FoldingGamePlay& screen, Cell c) {
    for (const tagFOLDINGTILEINFO& tile : screen.getTiles())
        if (tile.m_MapPos == eng::Vec2(float(c.column), float(c.row))) return tile;
    ADD_FAILURE() << "no tile at " << c.column << ", " << c.row;
    return screen.getTiles().front();
}

// The test world steps 1/64 s: 0.5 s is 32 frames, 0.25 s 16, 0.425 s about 27.
TEST_F(FoldingTest, AnAllowedFoldFlipsItsShapeKnocksTheBoardAndShowsTheNewBoxesAtTheEnd) {
    enter(kTwoRowsStage);
    eng::Node* board = screen->getBoardNode();
    const eng::Vec2 home = board->getPosition();
    const float cell = screen->getCellSize();

    swipe({0, 0}, fold::Fold::Right);
    eng::Node* node = screen->getColors()[0].m_pFoldNode;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), board);
    EXPECT_EQ(node->getLocalZOrder(), 10000);
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(1.f, 0.f));
    EXPECT_EQ(node->getPosition(), eng::Vec2(cell, 0.f));
    EXPECT_EQ(node->getContentSize(), eng::Size(cell, cell));
    const std::vector<eng::Sprite3D*> boxes = boxesOf(node);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->getRotation3D(), eng::Vec3(90.f, 0.f, 0.f));
    EXPECT_EQ(boxes[0]->getGlobalZOrder(), 2.f);
    EXPECT_FLOAT_EQ(boxes[0]->getScale(), cell / 100.f);  // the model is 100 wide
    EXPECT_EQ(boxes[0]->getPosition(), eng::Vec2(cell / 2, cell / 2));
    const tagFOLDINGTILEINFO& claimed = tileAt(*screen, {1, 0});
    ASSERT_NE(claimed.m_pBox, nullptr);
    EXPECT_FALSE(claimed.m_pBox->isVisible());

    world.runFor(0.25);
    EXPECT_GT(node->getRotation3D().y, 0.f);
    EXPECT_LT(node->getRotation3D().y, 180.f);
    EXPECT_EQ(board->getPosition(), home);
    world.runFor(0.203125);  // 29 frames: past the knock's start at 0.425 s
    EXPECT_GT(board->getPositionX(), home.x);
    EXPECT_EQ(plays("sound/Stomp"), 0);
    EXPECT_FALSE(claimed.m_pBox->isVisible());
    world.runFor(0.046875);  // 0.5 s: the flip lands
    EXPECT_TRUE(claimed.m_pBox->isVisible());
    EXPECT_EQ(screen->getColors()[0].m_pFoldNode, nullptr);
    EXPECT_EQ(plays("sound/Stomp"), 1);
    world.runFor(0.2);
    EXPECT_EQ(board->getPosition(), home);
}

TEST_F(FoldingTest, FoldsTurnByTheirDirection) {
    struct Case {
        const char* name;
        Cell from;
        fold::Fold direction;
        int colourIndex;
        eng::Vec2 anchor;
        eng::Vec3 end;
        bool boxTurnsOver;
    };
    // Stage 2 after A folds right twice (bottom row) and B (top right) folds left: every direction allowed once.
    const Case cases[] = {
        {"right", {0, 0}, fold::Fold::Right, 0, {1.f, 0.f}, {0.f, 180.f, 0.f}, false},
        {"left", {3, 1}, fold::Fold::Left, 1, {0.f, 0.f}, {0.f, -180.f, 0.f}, false},
    };
    enter(kTwoRowsStage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swipe(c.from, c.direction);
        eng::Node* node = screen->getColors()[size_t(c.colourIndex)].m_pFoldNode;
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getAnchorPoint(), c.anchor);
        world.runFor(0.484375);  // 31 frames
        EXPECT_NEAR(node->getRotation3D().y, c.end.y, 1.f);
        world.runFor(0.015625);
    }
}

TEST_F(FoldingTest, DownAndUpFlipsTurnTheirBoxesOverHalfWay) {
    enter(4);  // 10 x 6
    // The block at (0, 0) folds right, right, up: its third fold goes up.
    swipe({0, 0}, fold::Fold::Right);
    world.runFor(0.5);
    swipe({0, 0}, fold::Fold::Right);
    world.runFor(0.5);
    swipe({0, 0}, fold::Fold::Up);
    eng::Node* node = screen->getColors()[0].m_pFoldNode;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.f, 1.f));
    const std::vector<eng::Sprite3D*> boxes = boxesOf(node);
    ASSERT_EQ(boxes.size(), 4u);
    world.runFor(0.234375);
    EXPECT_EQ(boxes[0]->getRotation3D(), eng::Vec3(90.f, 0.f, 0.f));
    world.runFor(0.03125);
    for (eng::Sprite3D* box : boxes) EXPECT_EQ(box->getRotation3D(), eng::Vec3(90.f, 0.f, 180.f));
    EXPECT_LT(node->getRotation3D().x, 0.f);
    world.runFor(0.25);
    EXPECT_EQ(screen->getColors()[0].m_pFoldNode, nullptr);
}

TEST_F(FoldingTest, ARefusedFoldLiftsEightyDegreesAndDropsWithoutKnockOrStomp) {
    enter(kTwoRowsStage);
    eng::Node* board = screen->getBoardNode();
    const eng::Vec2 home = board->getPosition();
    swipe({0, 0}, fold::Fold::Down);
    eng::Node* node = screen->getColors()[0].m_pFoldNode;
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), eng::Vec2(0.f, 0.f));
    world.runFor(0.25);
    EXPECT_FLOAT_EQ(node->getRotation3D().x, 80.f);
    world.runFor(0.125);
    EXPECT_NEAR(node->getRotation3D().x, 40.f, 1.f);
    world.runFor(0.125);
    EXPECT_EQ(screen->getColors()[0].m_pFoldNode, nullptr);
    world.runFor(0.25);
    EXPECT_EQ(board->getPosition(), home);
    EXPECT_EQ(plays("sound/Stomp"), 0);
}

TEST_F(FoldingTest, ASecondFoldOfOneColourCutsTheFirstFlipShortWithStomp) {
    enter(kTwoRowsStage);
    swipe({0, 0}, fold::Fold::Right);
    eng::Node* first = screen->getColors()[0].m_pFoldNode;
    ASSERT_NE(first, nullptr);
    first->retain();
    world.runFor(0.125);
    swipe({0, 0}, fold::Fold::Right);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(plays("sound/Stomp"), 1);
    first->release();
    eng::Node* second = screen->getColors()[0].m_pFoldNode;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(boxesOf(second).size(), 2u);  // the whole shape of the first fold turns
    // The first fold's new box shows at once, the second fold's ones at its end.
    EXPECT_TRUE(tileAt(*screen, {1, 0}).m_pBox->isVisible());
    EXPECT_FALSE(tileAt(*screen, {2, 0}).m_pBox->isVisible());
    world.runFor(0.5);
    EXPECT_TRUE(tileAt(*screen, {2, 0}).m_pBox->isVisible());
    EXPECT_EQ(plays("sound/Stomp"), 2);
}

TEST_F(FoldingTest, TheLastFlipStartsTheClearOnceAndHandsOverToTheResultPanel) {
    enter(kTwoRowsStage);
    eng::Node* board = screen->getBoardNode();
    const float scale = board->getScale();
    swipe({0, 0}, fold::Fold::Right);
    world.runFor(0.5);
    swipe({0, 0}, fold::Fold::Right);
    world.runFor(0.5);
    swipe({3, 1}, fold::Fold::Left);
    world.runFor(0.5);
    swipe({3, 1}, fold::Fold::Left);
    EXPECT_TRUE(screen->getComplete());
    EXPECT_EQ(plays("sound/Win"), 0);
    world.runFor(0.5);
    EXPECT_TRUE(screen->getClearStarted());
    EXPECT_EQ(plays("sound/Win"), 1);
    EXPECT_TRUE(GameUIMgr::getShareGameUIMgr()->getResultAction());

    // The flash: every tile's effect at opacity 0, fading to 127 after 0.5 + 0.05 m s.
    for (const tagFOLDINGTILEINFO& tile : screen->getTiles()) {
        ASSERT_NE(tile.m_pEffect, nullptr);
        EXPECT_EQ(tile.m_pEffect->getOpacity(), 0);
        EXPECT_EQ(tile.m_pEffect->getTexture()->getKey(), "img/game/folding/effect_box.png");
    }
    world.runFor(1.0);
    int peak = 0;
    for (const tagFOLDINGTILEINFO& tile : screen->getTiles()) peak = std::max(peak, int(tile.m_pEffect->getOpacity()));
    EXPECT_GT(peak, 64);
    EXPECT_LE(peak, 127);

    // 1.5 s in, the board shrinks into the result layout for 0.5 s; then the panel takes over.
    world.runFor(0.5);
    EXPECT_FLOAT_EQ(board->getScale(), scale);
    world.runFor(0.25);
    EXPECT_LT(board->getScale(), scale);
    world.runFor(0.25);
    const GamePlayBase::ResultLayoutTarget target = GamePlayBase::fnResultLayoutTarget(*board);
    EXPECT_FLOAT_EQ(board->getScale(), target.scale < scale ? target.scale : scale / 2);
    EXPECT_FLOAT_EQ(board->getPositionY(), target.centreY);
    world.runFor(1.0);
    EXPECT_TRUE(resultShown());

    // The wave: every box pulses up to 1.2 times its tile's scale, column after column in the drawn direction.
    EXPECT_GE(screen->getWaveDirect(), 0);
    EXPECT_LE(screen->getWaveDirect(), 3);
    float biggest = 0.f;
    for (int frame = 0; frame < 256; ++frame) {  // past the next flash, into the next wave
        world.step();
        for (const tagFOLDINGTILEINFO& tile : screen->getTiles())
            biggest = std::max(biggest, tile.m_pBox->getScale() / tile.m_pBackground->getScale());
    }
    EXPECT_NEAR(biggest, 1.2f, 0.01f);

    // Flash and wave go on behind the panel; the clear never starts again.
    world.runFor(6.0);
    EXPECT_EQ(plays("sound/Win"), 1);
    for (const tagFOLDINGTILEINFO& tile : screen->getTiles()) EXPECT_EQ(tile.m_pBackground->getOpacity(), 0);
}

TEST_F(FoldingTest, HintedColoursFlashBrighterWithTheStar) {
    enter(kHintStage);
    GameUserData::getShareGameUserData()->setCoinCount(500);
    screen->fnHint(100);
    screen->fnHint(100);  // both blocks hinted: the board is full
    ASSERT_TRUE(screen->getClearStarted());
    for (const tagFOLDINGTILEINFO& tile : screen->getTiles()) {
        ASSERT_NE(tile.m_pEffect, nullptr);
        EXPECT_EQ(tile.m_pEffect->getTexture()->getKey(), "img/game/folding/box_star.png");
    }
    world.runFor(0.5 + 0.05 * 4 + 0.35);
    int peak = 0;
    for (const tagFOLDINGTILEINFO& tile : screen->getTiles()) peak = std::max(peak, int(tile.m_pEffect->getOpacity()));
    EXPECT_GT(peak, 127);
    EXPECT_LE(peak, 178);
}

}  // namespace
