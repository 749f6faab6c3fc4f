// The sheet a puzzle screen holds: its frames are there for as long as the holder lives, and gone after it.
#include "puzzles/screen_sheet.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/game_image_mgr.h"
#include "engine/sprite_frame.h"
#include "game/core/sheet_fixture.h"
#include "support/world.h"

namespace {

TEST(ScreenSheetTest, TheFramesLastAsLongAsTheHolderAndGoWithIt) {
    testkit::World world;
    testkit::writeSheet(world, "img/game/board/board.plist", "img/game/board/board.png", 64, 64,
                        {{"cell.png", eng::Rect(0, 0, 16, 16)}});
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::instance();
    std::optional<lumareef::ScreenSheet> sheet;
    sheet.emplace("img/game/board/board.plist", "img/game/board/board.png");
    EXPECT_TRUE(cache.isSpriteFramesWithFileLoaded("img/game/board/board.plist"));
    EXPECT_NE(GameImageMgr::getShareGameImageMgr()->fnCreateImgAtCash("cell.png", false), nullptr);
    sheet.reset();
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded("img/game/board/board.plist"));
    EXPECT_EQ(cache.getSpriteFrameByName("cell.png"), nullptr);
}

}  // namespace
