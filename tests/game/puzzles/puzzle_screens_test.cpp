// Tests that every puzzle screen and the light-puzzle manager live and die cleanly in a running scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ref.h"
#include "play/game_play_base.h"
#include "puzzles/all_light/all_light_screen.h"
#include "puzzles/bridge/bridge_screen.h"
#include "puzzles/color_tile/color_tile_screen.h"
#include "puzzles/fill_one_line/fill_one_line_screen.h"
#include "puzzles/folding/folding_screen.h"
#include "puzzles/hexa_glow/hexa_glow_screen.h"
#include "puzzles/hue/hue_screen.h"
#include "puzzles/maze_dash/maze_dash_screen.h"
#include "puzzles/number_link/number_link_screen.h"
#include "puzzles/one_line/one_line_screen.h"
#include "puzzles/pipe/pipe_screen.h"
#include "puzzles/roller_splat/roller_splat_screen.h"
#include "puzzles/slide/slide_screen.h"
#include "puzzles/square/square_screen.h"
#include "puzzles/sudoku/sudoku_screen.h"
#include "puzzles/tangram/tangram_screen.h"
#include "puzzles/uncross/uncross_screen.h"
#include "puzzles/unblock/unblock_screen.h"
#include "support/world.h"

namespace {

constexpr int kPuzzleZOrder = 500;

// Builds a screen the way the hub does: construct, then its init step.
template <class T>
eng::Node* makeScreen() {
    T* screen = new T();
    screen->fnInit();
    return screen;
}

eng::Node* makeLightManager() {
    auto* manager = new AllLightGameManager();
    manager->initGameManager();
    AllLightGameManager::_sm_SharedAlllightGameManager->ResetGame_SelectStage(0);
    return manager;
}

struct Case {
    const char* name;
    std::function<eng::Node*()> make;
};

const Case kCases[] = {
    {"NumberLinkGamePlay", makeScreen<NumberLinkGamePlay>},
    {"GamePlayHexaGlow", makeScreen<GamePlayHexaGlow>},
    {"GamePlayOneLine", makeScreen<GamePlayOneLine>},
    {"SlideGamePlay", makeScreen<SlideGamePlay>},
    {"SquareGamePlay", makeScreen<SquareGamePlay>},
    {"FillOneLineGamePlay", makeScreen<FillOneLineGamePlay>},
    {"PipeGamePlay", makeScreen<PipeGamePlay>},
    {"UnblockGamePlay", makeScreen<UnblockGamePlay>},
    {"MazeDashGamePlay", makeScreen<MazeDashGamePlay>},
    {"HueGamePlay", makeScreen<HueGamePlay>},
    {"UnCrossGamePlay", makeScreen<UnCrossGamePlay>},
    {"RollerSplatGamePlay", makeScreen<RollerSplatGamePlay>},
    {"TangramGamePlay", makeScreen<TangramGamePlay>},
    {"SudokuGamePlay", makeScreen<SudokuGamePlay>},
    {"ColorTileGamePlay", makeScreen<ColorTileGamePlay>},
    {"FoldingGamePlay", makeScreen<FoldingGamePlay>},
    {"BridgeGamePlay", makeScreen<BridgeGamePlay>},
    {"AllLightGameManager", makeLightManager},
};

TEST(PuzzleScreensTest, EachScreenRunsFullScreenAndIsReleasedWhenRemoved) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        testkit::World world;
        // A stage build shows the in-puzzle panel: the hub, the UI manager, the panel and what a showing reads
        // outlive any screen, so two showings come first.
        for (int showing = 0; showing < 2; ++showing) {
            GamePlayBase::fnStageBuildPanel(false);
            world.step(3);
        }
        const long before = eng::Ref::liveCount();

        eng::Node* screen = c.make();
        world.scene()->addChild(screen, kPuzzleZOrder);
        world.step(3);  // past the autorelease drain: only the scene keeps it now

        EXPECT_STREQ(screen->typeName(), c.name);
        EXPECT_TRUE(screen->isRunning());
        EXPECT_EQ(screen->getLocalZOrder(), kPuzzleZOrder);
        EXPECT_EQ(screen->getContentSize().width, 720.f);
        EXPECT_EQ(screen->getContentSize().height, 1280.f);
        EXPECT_EQ(screen->getPosition().x, 0.f);
        EXPECT_EQ(screen->getAnchorPoint().x, 0.f);
        EXPECT_EQ(screen->getReferenceCount(), 1u);

        screen->removeFromParentAndCleanup(true);
        world.step(3);  // a screen that schedules its own tick must not be called after its release
        // A screen without its stage puts the panel away; shown again, everything but the screen is as before.
        GamePlayBase::fnStageBuildPanel(false);
        world.step(3);
        EXPECT_EQ(eng::Ref::liveCount(), before);
    }
}

TEST(PuzzleScreensTest, LightManagerIsSharedUntilReleased) {
    testkit::World world;
    EXPECT_EQ(AllLightGameManager::_sm_SharedAlllightGameManager, nullptr);

    auto* first = new AllLightGameManager();
    world.scene()->addChild(first, kPuzzleZOrder);
    auto* second = new AllLightGameManager();  // a second one never replaces the shared manager
    world.step();
    EXPECT_EQ(AllLightGameManager::_sm_SharedAlllightGameManager, first);
    EXPECT_FALSE(first->getEndActionPlay());

    first->removeFromParentAndCleanup(true);
    world.step();
    EXPECT_EQ(AllLightGameManager::_sm_SharedAlllightGameManager, nullptr);
    (void)second;  // autoreleased without a parent: gone with the drain
}

TEST(PuzzleScreensTest, NumberLinkNotAllFilledNoticeEndsAfterTwoSeconds) {
    testkit::World world;
    auto* screen = new NumberLinkGamePlay();
    screen->fnInit();
    world.scene()->addChild(screen, kPuzzleZOrder);

    screen->fnNotAllFillActionStart();
    world.runFor(1.9);
    EXPECT_EQ(screen->getNumberOfRunningActions(), 1u);
    world.runFor(0.2);
    EXPECT_EQ(screen->getNumberOfRunningActions(), 0u);
}

}  // namespace
