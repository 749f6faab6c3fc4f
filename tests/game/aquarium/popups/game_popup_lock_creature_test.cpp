// The locked-creature notice: its holder and texts with and without the extra line, and where its OK leads.
#include "game/aquarium/popups/creature_shop_fixture.h"

#include "aquarium/popups/game_popup_lock_creature.h"
#include "data/records/puzzle_records.h"
#include "game/aquarium/fish_fixture.h"

namespace shoptest {
namespace {

// Gives the shop fixture the fish's image files and a small language table, so the notice can
// build its picture and its button text. The button texts checked below, OK and Play, come from
// this table, while the title, message and extra line are passed in by the tests.
class LockCreatureTest : public ShopTest {
public:
    void SetUp() override {
        ShopTest::SetUp();
        fishtest::writeFishAssets(world, *fish(kOpenFish));
        world.writeContent("language/Language_en.csv",
                           "Index,Text\r\n17,Done\r\n193,Locked\r\n194,Play %d more\r\n293,OK\r\n353,Play\r\n");
        freshPlayer();
        GameUserData::getShareGameUserData()->setVIPDailyReward(false);
    }
    // A null fish together with the null decoration stands for a notice without a creature. The
    // kind is handed on unchanged, and null means that OK has no puzzle to lead to.
    GamePopupLockCreature* openLock(bool withFish, const std::string& extra, tagPUZZLEGAMEINFO* kind) {
        popups->fnGamePopupLockCreature(withFish ? fish(kOpenFish) : nullptr, nullptr, eAQUARIUM_COLOR_KIND_AD,
                                        eAQUARIUM_FISH_SIZE_KIND(2), "Locked", "Clear more", extra, kind);
        world.runFor(1.0);
        return dynamic_cast<GamePopupLockCreature*>(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_CREATURE));
    }
    // Removes the popups without going through their buttons and runs one frame, so the next row
    // starts without anything the last one opened.
    void closeAll() {
        popups->fnPopupDestroy();
        world.step();
    }
};

TEST_F(LockCreatureTest, TheHolderAndTextsMakeRoomForTheExtraLine) {
    struct Case {
        const char* name;
        bool withFish;
        std::string extra;
        float side;
        float holderY;
        float messageY;
    };
    // With an extra line the holder shrinks from 200 to 160 and moves up by 40, while the message
    // keeps its place. Without a creature there is no holder, marked by a side of 0, and the
    // message moves up by 100, from 181 to 281.
    const Case cases[] = {
        {"creature, no extra", true, "", 200.f, 344.f, 181.f},
        {"creature and extra", true, "Theme Kelp", 160.f, 384.f, 181.f},
        {"no creature", false, "", 0.f, 0.f, 281.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamePopupLockCreature* notice = openLock(c.withFish, c.extra, nullptr);
        ASSERT_NE(notice, nullptr);
        if (c.side > 0.f) {
            ASSERT_NE(notice->getHolder(), nullptr);
            EXPECT_EQ(notice->getHolder()->getContentSize(), eng::Size(c.side, c.side));
            EXPECT_EQ(notice->getHolder()->getPosition(), eng::Vec2(315.f, c.holderY));
        } else {
            EXPECT_EQ(notice->getHolder(), nullptr);
        }
        ASSERT_NE(notice->getMessageLabel(), nullptr);
        EXPECT_EQ(notice->getMessageLabel()->getString(), "Clear more");
        EXPECT_EQ(notice->getMessageLabel()->getPosition().y, c.messageY);
        // The extra label exists in all three rows, and an empty text just hides it, so callers
        // can rely on the pointer either way.
        ASSERT_NE(notice->getExtraLabel(), nullptr);
        EXPECT_EQ(notice->getExtraLabel()->isVisible(), !c.extra.empty());
        if (!c.extra.empty()) {
            EXPECT_EQ(notice->getExtraLabel()->getString(), c.extra);
            // Its height follows the message's measured size plus 20, so a message that wraps onto
            // more lines pushes the extra line up and does not overlap it.
            EXPECT_EQ(notice->getExtraLabel()->getPosition().y,
                      notice->getMessageLabel()->getContentSize().height + 20.f);
        }
        closeAll();
    }
}

TEST_F(LockCreatureTest, TheOkButtonClosesPlaysNamesOrPointsToTheLockedPuzzle) {
    struct Case {
        const char* name;
        bool kindToPlay;
        int kindClears;     // of the kind itself, which is its own prerequisite here
        int stageTotal;
        ePOPUP_NUMBER top;  // afterwards
        bool shopStays;
        bool lockStays;
    };
    // The kind needs 12 clears. With 12 it is open: out of 30 stages some are left to play and no
    // popup remains, while out of 12 all are done and the congratulation appears. With 7 it is
    // still locked, so the notice and the shop stay under the locked-puzzle popup.
    const Case cases[] = {
        {"no kind to play", false, 0, 30, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, true, false},
        {"open with stages left", true, 12, 30, ePOPUP_NUMBER_NONE, false, false},
        {"open and all cleared", true, 12, 12, ePOPUP_NUMBER_CONGRATS, false, false},
        {"still locked", true, 7, 30, ePOPUP_NUMBER_LOCK_PUZZLE_GAME, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tagPUZZLEGAMEINFO* kind = GameData::getShareGameData()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(kLockKind));
        ASSERT_NE(kind, nullptr);
        // Naming the kind as its own prerequisite lets one number of clears decide both whether it
        // is unlocked and whether its stages are used up.
        kind->nLimitLevel = 12;
        kind->vecLimitPuzzle = {kLockKind};
        kind->nStageTotalCount = c.stageTotal;
        setClears(20, c.kindClears);
        // The shop is opened first so that it lies under the notice, and the row can tell whether
        // OK closed just the notice or the shop as well.
        open(eCREATURE_SHOP_OPEN_FISH, true);
        GamePopupLockCreature* notice = openLock(true, "", c.kindToPlay ? kind : nullptr);
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(notice->getOKBtn(), nullptr);
        EXPECT_EQ(notice->getOKBtn()->getTitleText(), c.kindToPlay ? "Play" : "OK");
        world.tap(notice->getOKBtn());
        world.runFor(1.0);
        EXPECT_EQ(popups->fnGetTopPopupNumber(), c.top);
        EXPECT_EQ(shop() != nullptr, c.shopStays);
        EXPECT_EQ(popups->fnGetPopup(ePOPUP_NUMBER_LOCK_CREATURE) != nullptr, c.lockStays);
        closeAll();
    }
}

}  // namespace
}  // namespace shoptest
