// FillOneLine hint: five more solution cells a hint, the translucent revealed path, the replay onto the path, the
// charge and its refusals.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_jni_helper.h"
#include "fill_one_line_fixture.h"

namespace {

using namespace filltest;

// Stage 2 of the sample pack: a 3 x 4 snake of twelve cells.
const Path kSnake = cells({0, 1, 2, 5, 4, 3, 6, 7, 8, 11, 10, 9}, 3);

Path prefix(size_t n) { return Path(kSnake.begin(), kSnake.begin() + long(n)); }

class FillHint : public FillScreenTest {
protected:
    void SetUp() override {
        FillScreenTest::SetUp();
        enter(2);
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getCurrentStage(), 2);
        coins(1000);
    }
    int revealed() const {
        return int(std::count_if(screen->getSolutionTiles().begin(), screen->getSolutionTiles().end(),
                                 [](const tagFILLTILEINFO* t) { return t->m_bHinted; }));
    }
    // Hint pieces on show, as the solution indices whose piece (or end cap) is visible.
    std::vector<size_t> hintPiecesShown() const {
        std::vector<size_t> out;
        const auto& tiles = screen->getSolutionTiles();
        for (size_t i = 0; i < tiles.size(); ++i) {
            const eng::Sprite* piece = tiles[i]->m_pSlot[eFILL_SLOT_HINT];
            const eng::Sprite* cap = tiles[i]->m_pSlot[eFILL_SLOT_HINT_END];
            if ((piece != nullptr && piece->isVisible()) || (cap != nullptr && cap->isVisible())) out.push_back(i);
        }
        return out;
    }
    static std::vector<size_t> upTo(size_t n) {
        std::vector<size_t> out;
        for (size_t i = 0; i < n; ++i) out.push_back(i);
        return out;
    }
    // Lets the replay run: one step of 0.2 s for each new cell and one more.
    void replay(int newCells) { world.runFor(0.2 * (newCells + 1) + 0.05); }
};

TEST_F(FillHint, HintsRevealFiveCellsAtATimeAndReplayThemOntoThePath) {
    struct Step {
        int revealed;
        int newCells;
        int coinsAfter;
    };
    const Step steps[] = {{6, 5, 900}, {11, 5, 800}, {12, 1, 700}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.revealed);
        screen->fnHint(100);
        EXPECT_EQ(revealed(), s.revealed);
        EXPECT_EQ(coins(), s.coinsAfter);
        EXPECT_TRUE(screen->getHintRunning());
        // The path starts again from what earlier hints replayed.
        EXPECT_EQ(screen->getPath(), prefix(size_t(s.revealed - s.newCells)));
        replay(s.newCells);
        EXPECT_FALSE(screen->getHintRunning());
        EXPECT_EQ(screen->getPath(), prefix(size_t(s.revealed)));
    }
    EXPECT_EQ(reports("use_hint_100"), 3);
    // The third hint's replay filled the last cell: the stage is cleared, and a fourth hint charges nothing.
    EXPECT_TRUE(screen->getCleared());
    screen->fnHint(100);
    EXPECT_EQ(coins(), 700);
    EXPECT_EQ(reports("use_hint_100"), 3);
}

TEST_F(FillHint, TheReplayAddsACellEveryFifthOfASecondAndTouchesWaitForIt) {
    const int sounds = flowtest::soundPlays(world, "sound/fill");
    screen->fnHint(100);
    // The first step replays the start cell, already on the path.
    world.runFor(0.2 + 0.01);
    EXPECT_EQ(screen->getPath().size(), 1u);
    for (size_t cells = 2; cells <= 5; ++cells) {
        world.runFor(0.2);
        EXPECT_EQ(screen->getPath().size(), cells);
        world.touchDown(at(kSnake[0]));  // ignored while the replay runs
        world.touchUp(at(kSnake[0]));
        EXPECT_EQ(screen->getPath().size(), cells);
    }
    world.runFor(0.17);  // 1.18 s: touches wait (5 + 1) x 0.2 s
    EXPECT_TRUE(screen->getHintRunning());
    world.runFor(0.05);
    EXPECT_EQ(screen->getPath().size(), 6u);
    EXPECT_FALSE(screen->getHintRunning());
    EXPECT_EQ(flowtest::soundPlays(world, "sound/fill"), sounds + 5);
    world.tap(at(kSnake[0]));
    EXPECT_EQ(screen->getPath(), prefix(1));
}

TEST_F(FillHint, AHintDiscardsThePathBeyondTheRevealedCells) {
    draw(prefix(9));
    ASSERT_EQ(screen->getPath(), prefix(9));
    screen->fnHint(100);
    EXPECT_EQ(screen->getPath(), prefix(1));
    replay(5);
    EXPECT_EQ(screen->getPath(), prefix(6));
}

TEST_F(FillHint, TheRevealedPathHidesWhileThePathFollowsItAndReturnsWhenItLeaves) {
    EXPECT_TRUE(hintPiecesShown().empty());
    screen->fnHint(100);
    // Right after the hint the path is the start cell alone: cells 0 to 5 show, 5 as an end cap.
    EXPECT_EQ(hintPiecesShown(), upTo(6));
    const auto& tiles = screen->getSolutionTiles();
    EXPECT_TRUE(tiles[5]->m_pSlot[eFILL_SLOT_HINT_END]->isVisible());
    EXPECT_FALSE(tiles[5]->m_pSlot[eFILL_SLOT_HINT]->isVisible());
    EXPECT_EQ(tiles[0]->m_pSlot[eFILL_SLOT_HINT]->getOpacity(), 180);
    replay(5);
    EXPECT_TRUE(hintPiecesShown().empty());  // the path holds the revealed order

    world.tap(at(kSnake[0]));  // back to the start cell
    EXPECT_EQ(hintPiecesShown(), upTo(6));
    draw(prefix(6));
    EXPECT_TRUE(hintPiecesShown().empty());
    draw({kSnake[5], kSnake[6]});  // beyond the revealed cells: still in order
    EXPECT_TRUE(hintPiecesShown().empty());

    world.tap(at(kSnake[0]));
    draw({{0, 0}, {0, 1}});  // revealed cell 5 at path index 1: off the revealed order
    EXPECT_EQ(hintPiecesShown(), upTo(6));
}

TEST_F(FillHint, ARestartKeepsTheRevealedCellsAndANewStageForgetsThem) {
    screen->fnHint(100);
    replay(5);
    screen->fnHint(100);
    replay(5);
    ASSERT_EQ(screen->getPath(), prefix(11));
    screen->fnStageCreate(true);
    EXPECT_EQ(screen->getPath(), prefix(11));  // at once, without a replay
    EXPECT_EQ(revealed(), 11);
    EXPECT_FALSE(screen->getHintRunning());
    screen->fnStageCreate(false);
    EXPECT_EQ(screen->getPath(), prefix(1));
    EXPECT_EQ(revealed(), 0);
    EXPECT_TRUE(hintPiecesShown().empty());
}

TEST_F(FillHint, PriceAndRefusals) {
    struct Case {
        const char* name;
        int coins;
        int price;
        bool given;
        int coinsAfter;
    };
    const Case cases[] = {
        {"a hint for 100 coins", 100, 100, true, 0},
        {"99 coins: nothing happens", 99, 100, false, 99},
        {"the free hint with no coins", 0, 0, true, 0},
        {"the free hint leaves the coins alone", 250, 0, true, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen->fnStageCreate(false);
        draw(prefix(3));
        coins(c.coins);
        const int before = reports("use_hint_" + std::to_string(c.price));
        screen->fnHint(c.price);
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(revealed(), c.given ? 6 : 0);
        EXPECT_EQ(screen->getHintRunning(), c.given);
        EXPECT_EQ(screen->getPath(), c.given ? prefix(1) : prefix(3));
        EXPECT_EQ(reports("use_hint_" + std::to_string(c.price)), before + (c.given ? 1 : 0));
        replay(5);
    }
}

TEST_F(FillHint, NoSecondHintWhileAReplayRuns) {
    screen->fnHint(100);
    screen->fnHint(100);
    EXPECT_EQ(revealed(), 6);
    EXPECT_EQ(coins(), 900);
    replay(5);
    EXPECT_EQ(screen->getPath(), prefix(6));
}

}  // namespace
