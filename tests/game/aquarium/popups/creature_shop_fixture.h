// Shared fixture of the creature shop's screen tests: the shop's sheet frames and texts, a small fish and
// decoration table, the player's clears and balances, and an aquarium that takes or refuses what it is given.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aquarium/popups/creature_shop_aquarium.h"
#include "aquarium/popups/game_aquarium_ui_tap_deco_slot.h"
#include "aquarium/popups/game_aquarium_ui_tap_fish_slot.h"
#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "game/core/sheet_fixture.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "support/world.h"

namespace shoptest {

constexpr int kTutorialFinished = 10000;

// Fish of the table: kind, group, sort index, unlock (total clears, or puzzle kind 5's clears).
constexpr int kOpenFish = 1;        // ordinary, open, three sizes priced 100, 200, 300
// Stays locked for the standard player, who has 10 clears in total; setClears(30) reaches its
// limit.
constexpr int kTotalLockedFish = 11;  // opens at 30 total clears
// A large total alone does not open it: setClears(30) leaves kind 5 at 0, while setClears(12, 12)
// reaches the limit.
constexpr int kKindLockedFish = 2;  // opens at 12 clears of puzzle kind 5
constexpr int kSingleSizeFish = 13;
constexpr int kTutorialFish = 4;
constexpr int kEventCoinFish = 24;  // group 1
constexpr int kPastFixedTermFish = 201;  // group 3, a past event's
constexpr int kRunningFixedTermFish = 202;  // group 8, the running event's (EventSkin 7), priced 300
constexpr int kCoinGroupFish = 203;  // group 5, paid with coins, priced 500
// Must match the 5 in fish 2's limitPuzzle, the index in PuzzleGameInfo.csv and the second entry
// written by setClears().
constexpr int kLockKind = 5;

constexpr int kTutorialDeco = 1;  // open, prices 80, 120, 160
// Its prices and theme equal those of decoration 1, so the limit is what sets it apart.
constexpr int kLimitOneDeco = 7;  // LimitCount 1
constexpr int kThemeDeco = 9;     // stands only in theme 2

// The aquarium as the rows see it: how full, and whether it takes the next creature.
class FakeAquarium final : public lumareef::creature_shop::ShopAquarium {
public:
    // Answers what the test put in `fish`. takeFish() does not raise it, so a test that needs a
    // fuller aquarium sets the number itself.
    int settledFish() const override { return fish; }
    int decorations() const override { return decos; }
    bool takeFish(tagAQUARIUMFISHDATA* record, eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                  eWHERE_ADD_CREATURE /*where*/) override {
        // Counted before the refusal, so a test can tell an aquarium that refused from one that
        // was not asked.
        ++fishAsked;
        if (!takes) return false;
        // Adds the fish to its own table record under the current theme, so code that reads the
        // record afterwards sees the purchase.
        record->fnAddFish(colour, size, GameUserData::getShareGameUserData()->getAquariumTheme(), 1);
        return true;
    }
    bool takeDeco(tagAQUARIUMDECODATA* record, eAQUARIUM_COLOR_KIND colour, eWHERE_ADD_CREATURE /*where*/) override {
        ++decoAsked;
        if (!takes) return false;
        for (tagAQUARIUMDECOCELL& cell : record->arrCell)
            if (cell.eColor == colour) {
                // The object is tied to the current theme and then moved into the cell, which owns
                // it from there. The break after the first match keeps one purchase to one object.
                auto placed = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
                placed->eTheme = GameUserData::getShareGameUserData()->getAquariumTheme();
                cell.vecObject.push_back(std::move(placed));
                break;
            }
        return true;
    }

    int fish = 0;
    int decos = 0;
    bool takes = true;
    int fishAsked = 0;
    int decoAsked = 0;
};

// Sheets 02 to 06 get a single 8 by 8 frame each; popup_01 carries the named frames with the sizes
// the shop is laid out from.
inline void writeShopSheets(const testkit::World& world) {
    for (int sheet = 2; sheet <= 6; ++sheet) {
        const std::string base = "img/popup/plist/popup_0" + std::to_string(sheet);
        testkit::writeSheet(world, base + ".plist", base + ".png", 8, 8,
                            {{"sheet_" + std::to_string(sheet) + ".png", eng::Rect(0, 0, 8, 8)}});
    }
    std::vector<testkit::SheetFrame> frames = {
        {"bg_color.png", eng::Rect(0, 0, 4, 4)},
        {"common_bg.png", eng::Rect(4, 0, 124, 124)},
        {"close.png", eng::Rect(128, 0, 40, 40)},
        {"popup_bottom_bg.png", eng::Rect(168, 0, 124, 124)},
        {"popup_bottom_left_half_btn.png", eng::Rect(292, 0, 60, 60)},
        {"popup_bottom_right_half_btn.png", eng::Rect(352, 0, 60, 60)},
        {"creature_shop_slot_bg.png", eng::Rect(0, 128, 68, 68)},
        {"unlock_info_bg.png", eng::Rect(68, 128, 42, 42)},
        {"buy_btn.png", eng::Rect(110, 128, 60, 40)},
        {"line.png", eng::Rect(170, 128, 4, 60)},
        {"shop.png", eng::Rect(174, 128, 60, 24)},
        {"red_dot.png", eng::Rect(234, 128, 16, 16)},
        {"popup_coin_35.png", eng::Rect(250, 128, 35, 35)},
        {"popup_exp_32.png", eng::Rect(285, 128, 32, 32)},
        {"creature_shop_sale.png", eng::Rect(317, 128, 40, 40)},
        {"creature_shop_00.png", eng::Rect(357, 128, 60, 24)},
        {"creature_shop_000.png", eng::Rect(357, 128, 60, 24)},
        {"creature_shop_0000.png", eng::Rect(357, 128, 60, 24)},
        {"creature_shop_slot_bg_01.png", eng::Rect(0, 200, 100, 50)},
        {"creature_shop_event01.png", eng::Rect(100, 200, 300, 30)},
        {"puzzle_5.png", eng::Rect(400, 200, 30, 30)},
    };
    // Three-tab frames are 170 wide, four-tab ones 120; the overlays are 66 high.
    for (int n = 1; n <= 15; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "creature_shop_%02d.png", n);
        const bool overlay = n == 2 || n == 5 || n == 7 || n == 9 || n == 11 || n == 13 || n == 15;
        const float width = n <= 5 ? 170.f : 120.f;
        // Only the sizes matter: frames start 32 apart but are 120 or 170 wide, so they overlap on
        // the sheet. The last one, n = 15, spans 448 to 568 across and ends at 326 down, inside
        // the 1024 by 512 picture.
        frames.push_back({name, eng::Rect(float(n - 1) * 32.f, 260.f, width, overlay ? 66.f : 60.f)});
    }
    testkit::writeSheet(world, "img/popup/plist/popup_01.plist", "img/popup/plist/popup_01.png", 1024, 512, frames);
}

inline void writeShopTexts(const testkit::World& world) {
    // The tables refer to texts by index: 5100 and 5101 are the titles of themes 1 and 2 in
    // aquarium_theme.csv.
    world.writeContent("language/Language_en.csv",
                       "Index,Text\r\n83,Other theme\r\n180,%d waiting\r\n193,Locked\r\n195,%d more clears\r\n"
                       "197,Play %d more\r\n198,Deco %d more\r\n199,Only in %s\r\n227,Clear %d more\r\n"
                       "228,Clear %d more decos\r\n700,Theme %s\r\n5100,Coral\r\n5101,Kelp\r\n");
}

// The running fixed-term event: EventSkin 7 (group 8) unless told, not a word event, ending 2027-12-31.
inline void writeRunningEvent(const testkit::World& world, int skin = 7) {
    // Only EventSkin varies. The folder stays skin07 for any skin, so the pictures written below
    // belong to the event whichever skin a test runs.
    world.writeContent("data/event.csv",
                       "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                       "FolderName,eventwordkind\r\n2025,1,1,2027,12,31," +
                           std::to_string(skin) + ",1,1,9001,skin07,0\r\n");
    world.writePng("img/eventskin/skin07/time_bg.png", 160, 40);
    world.writePng("img/eventskin/skin07/icon_candy.png", 30, 30);
    world.writePng("img/eventskin/skin07/creature_shop_slot_bg_01_christ.png", 500, 200);
}

inline void writeTables(const testkit::World& world) {
    // limitPuzzle and its condition decide the lock: 30#0 with condition 0 asks for 30 clears in
    // total, 5#12#0 with condition 1 for 12 clears of puzzle kind 5, and 0#0 leaves the fish open.
    // Prices are split by @ into the three sizes, and the event column is the group.
    world.writeContent(
        "data/aquarium_fish.csv",
        "kind,event,sortindex,nameindex,exp,daily,limitPuzzle,limitPuzzleCondition,price,priceType,fishfilename,animation\r\n"
        "1,0,1,5200,2,0,0#0,0,100@200@300,1,fish_01,1\r\n"
        "2,0,2,5201,2,0,5#12#0,1,100@200@300,1,fish_02,1\r\n"
        "11,0,3,5202,2,0,30#0,0,100@200@300,1,fish_11,1\r\n"
        "13,0,4,5203,2,0,0#0,0,100@125@300,1,fish_13,1\r\n"
        "4,0,5,5204,2,0,0#0,0,100@200@300,1,fish_04,1\r\n"
        "24,1,1,5205,2,0,0#0,0,10@20@30,1,fish_24,1\r\n"
        "201,3,1,5206,2,0,0#0,0,10@20@30,1,fish_201,1\r\n"
        "202,8,1,5207,2,0,0#0,0,300@300@300,1,fish_202,1\r\n"
        "203,5,1,5208,2,0,0#0,0,500@500@500,1,fish_203,1\r\n");
    // Kind is not the sort index: the second row is kind 7 and the third kind 9. A theme of -1
    // ties the decoration to no theme.
    world.writeContent("data/aquarium_deco.csv",
                       "sortindex,exp,nameindex,LimitCount,limitPuzzle,limitPuzzleCondition,Kind,price,theme\r\n"
                       "1,3,5300,3,0#0,0,1,80@120@160,-1\r\n"
                       "2,3,5301,1,0#0,0,7,80@120@160,-1\r\n"
                       "3,3,5302,3,0#0,0,9,80@120@160,2\r\n");
    // Both themes have a limit of 3 fish and 3 decorations, the numbers to set in FakeAquarium for
    // a full one.
    world.writeContent("data/aquarium_theme.csv",
                       "index,limitlevel,title,limitcountfish,limitcountdeco,popup_img,AllDeco,DecoPart,DecoInitPosX,"
                       "DecoInitPosY\r\n1,1,5100,3,3,popup/theme/theme_01.png,1@0@0,-1,360,300\r\n"
                       "2,1,5101,3,3,popup/theme/theme_02.png,1@0@0,-1,360,300\r\n");
    world.writeContent("data/PuzzleGameInfo.csv",
                       "index,sortindex,use_game,puzzleicon\r\n0,1,1,puzzle_0\r\n5,2,1,puzzle_5\r\n");
    world.writeContent("fonts/BMJUA_ttf.ttf", "");
    world.writePng("img/tutorial/arrow2.png", 40, 60);
}

// Clears as the stored table keeps them: kind 0 holds the total but for puzzle kind 5's.
inline void setClears(int total, int ofKind5 = 0) {
    // setClears(20, 12) stores 0@8@0@0@0!5@12@0@0@0: 8 under kind 0 and 12 under kind 5, which add
    // up to 20 again. ofKind5 must not exceed total, or kind 0 gets a negative count.
    const std::string table =
        "0@" + std::to_string(total - ofKind5) + "@0@0@0!5@" + std::to_string(ofKind5) + "@0@0@0";
    // Stored first, then read: the user data takes its clears from the settings, so the other
    // order would leave the old ones in force.
    eng::SettingsStore::instance().setStringForKey("GameClearData", table);
    GameUserData::getShareGameUserData()->fnGameClearDataRead();
}

inline void setTutorial(int step) {
    // The step is stored before the manager is told of the change, so the new value is in place
    // when it hears of it.
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", step);
    GameTutorialMgr::fnStoredStepChanged();
}

// The record belongs to GameData, so the pointer is good only until freshPlayer() destroys that.
// The kind must be in the table, because cell() uses the result without a check.
inline tagAQUARIUMFISHDATA* fish(int kind) {
    return GameData::getShareGameData()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kind));
}
inline tagAQUARIUMDECODATA* deco(int kind) {
    return GameData::getShareGameData()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(kind));
}
// The sold cell of a fish size, and a decoration colour's cell.
inline tagAQUARIUMFISHCELL& cell(int kind, int size) { return fish(kind)->arrCell[std::size_t((size - 1) * 3 + 2)]; }
// Colours count from 1 and cells from 0, so colour 3 is cell 2. A decoration has one cell per
// colour, with no step for the size as in a fish.
inline tagAQUARIUMDECOCELL& decoCell(int kind, int colour) { return deco(kind)->arrCell[std::size_t(colour - 1)]; }

// Finds a row by the identity of its record, not by kind, so slots and record must come from the
// same reading of the tables. Null means the record has no row.
template <class Slot, class Record>
Slot* slotOf(const std::vector<Slot*>& slots, Record* record) {
    for (Slot* slot : slots) {
        // Chosen at compile time because the two slot types name their getter differently; an
        // ordinary if would need both calls to compile for each type.
        if constexpr (std::is_same_v<Slot, GameAquariumUITapFishSlot>) {
            if (slot->getFishData() == record) return slot;
        } else {
            if (slot->getDecoData() == record) return slot;
        }
    }
    return nullptr;
}

// SetUp() writes the files before anything reads them and ends in freshPlayer(), which a test may
// call again to start over in the same world. After that a test sets clears, balances or an event,
// and then calls open().
class ShopTest : public ::testing::Test {
public:
    void SetUp() override {
        eng::LogCapture::instance().setEchoToStderr(false);
        writeShopSheets(world);
        writeShopTexts(world);
        writeTables(world);
        setTutorial(kTutorialFinished);
        // The hub holds the panels the shop's tabs tell which currency to show.
        world.scene()->addChild(GameBase::getShareGameBase());
        // freshPlayer() uses popups at once, so it has to be set before that call.
        popups = GamePopupMgr::getShareGamePopupMgr();
        world.scene()->addChild(popups);
        freshPlayer();
    }

    // The tables read again and a player of 10 clears, 1000 coins and theme 1, with no popup open.
    void freshPlayer() {
        // The popups go first, and a step runs, before the data below is destroyed, because their
        // rows point at its records.
        popups->fnPopupDestroy();
        world.step();
        // Wipes the finished tutorial along with everything else, so it is stored again right
        // after.
        eng::SettingsStore::instance().clear();
        setTutorial(kTutorialFinished);
        // A header without rows replaces an event left by runEvent(), so none is running when the
        // data is read again.
        world.writeContent("data/event.csv", "StartYear\r\n");
        world.writeContent("data/aquarium_creature_event.csv", "Creature_Type\r\n");
        // Destroying both makes the next getShare calls build new ones. Record pointers taken
        // before this are no longer valid.
        GameData::fnClassDestroy();
        GameUserData::fnClassDestroy();
        GameGuideMgr::getShareGameGuideMgr()->setFirstDecoIndecator(false);
        // Assigned in place: `scoped` was given this very object, so resetting its fields keeps it
        // in use.
        aquarium = FakeAquarium();
        GameData* data = GameData::getShareGameData();
        // Each table is read only if the new GameData does not hold it already.
        if (data->fnGetAquariumFishData().empty()) data->fnAquariumFishDataRead();
        if (data->fnGetAquariumDecoData().empty()) data->fnAquariumDecoDataRead();
        if (data->fnFindAquariumBGDataAtIndex(eAQUARIUM_THEME(1)) == nullptr) data->fnAquariumThemeDataRead();
        if (data->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(kLockKind)) == nullptr) data->fnPuzzleGameInfoRead();
        // Has to follow the new user data, and is low enough to keep both locked fish shut: 10 of
        // 30 in total, and 0 of 12 for kind 5.
        setClears(10);
        GameUserData* user = GameUserData::getShareGameUserData();
        user->fnAuariumThemeChange(eAQUARIUM_THEME(1));
        user->setCoinCount(1000);
    }

    // The running event, read again.
    void runEvent(int skin = 7) {
        writeRunningEvent(world, skin);
        // The events already held are dropped before the new file is read; the player and the
        // other tables stay as they are.
        GameData::getShareGameData()->fnEventDataDestroy();
        GameData::getShareGameData()->fnEventDataRead();
    }

    // Opens the shop on the tab, with its opening animation over.
    GamePopupAquariumCreatureList* open(eCREATURE_SHOP_OPEN tab = eCREATURE_SHOP_OPEN_FISH, bool keepTab = false) {
        popups->fnGamePopupAquariumCreatureList(tab, keepTab);
        world.runFor(1.0);
        return shop();
    }
    GamePopupAquariumCreatureList* shop() const {
        // Null when the popup is not open or is of another type.
        return dynamic_cast<GamePopupAquariumCreatureList*>(popups->fnGetPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST));
    }
    std::vector<int> fishKinds(const std::vector<GameAquariumUITapFishSlot*>& slots) const {
        std::vector<int> kinds;
        // Kinds in row order, so one comparison checks both which fish are listed and how they are
        // sorted. Every slot passed must have a record.
        for (const GameAquariumUITapFishSlot* slot : slots) kinds.push_back(int(slot->getFishData()->eKind));
        return kinds;
    }

    // Members are built from top to bottom and destroyed in reverse: `scoped` goes before the
    // aquarium it was given, and the world goes last.
    testkit::World world;
    GamePopupMgr* popups = nullptr;
    FakeAquarium aquarium;
    lumareef::creature_shop::ScopedShopAquarium scoped{aquarium};
};

}  // namespace shoptest
