// The attendance popup through its real opener, cells and the back key: the week's layout by gift count, today's
// gift granted at the opening (also in a week without a seventh day), the gift kinds with their fall-through and
// their display copies, the ribbons' text, and the page turn and close timings.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "core/game_label_mgr.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/aquarium_records.h"
#include "data/records/attendance_records.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/node_grid.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "game/aquarium/fish_fixture.h"
#include "game/aquarium/fish_scene_fixture.h"
#include "game/core/hub_flow_fixture.h"
#include "game/core/sheet_fixture.h"
#include "game/popup/popup_fixture.h"
#include "meta/game_popup_attendance.h"
#include "popup/game_popup_mgr.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// The case rows further down spell these kinds out as 3, 101 and 4, so a change here must be made
// there too.
constexpr int kFishKind = 3;
constexpr int kDecoKind = 101;
constexpr int kThemeDecoIndex = 4;

// Each row written in this file follows this column order. Days count from 0, and fishkind also
// carries the decoration's kind or the theme decoration's index.
std::string header() { return "RewardKind,day,coin,fishkind,fishcolor,fishsize\r\n"; }

// `days` rows of coins: day d pays 100 + d.
std::string coinDays(int days) {
    // Every day pays a different sum, so a coin total tells which day was granted: day 10 pays
    // 110.
    std::string csv = header();
    for (int day = 0; day < days; ++day)
        csv += "1," + std::to_string(day) + "," + std::to_string(100 + day) + ",0,0,0\r\n";
    return csv;
}

// Fixture that brings the game to the hub with a seven-day coin table, one fish, one decoration
// and one theme decoration. A test picks a table, sets the gift count through open(), and reads
// the grant at once, since the opener makes it before any frame runs.
class AttendanceTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        popuptest::writePopupSheet(world);
        testkit::writeSheet(world, popuptest::sheetName(2, ".plist"), popuptest::sheetName(2, ".png"), 1024, 512,
                            {{"Attendance_bg.png", eng::Rect(0, 0, 390, 390)},
                             {"glay_day_bg.png", eng::Rect(390, 0, 140, 150)},
                             {"day_bg.png", eng::Rect(530, 0, 140, 150)},
                             {"day_long_bg.png", eng::Rect(0, 390, 520, 110)},
                             {"lb_bg.png", eng::Rect(670, 0, 60, 60)},
                             {"glay_coin.png", eng::Rect(730, 0, 53, 53)},
                             {"coins.png", eng::Rect(790, 0, 100, 80)}});
        FlowTest::SetUp();
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        world.writeContent("language/Language_en.csv", "Index,Text\r\n151,Attendance\r\n152,Come daily\r\n153,Day %d\r\n");
        world.writePng("img/common/coin_137.png", 137, 137);
        world.writePng("img/ui/ico_daily_coin_on.png", 106, 106);
        fishtest::writeFishTable(world, {{kFishKind, "clown"}});
        fishtest::writeDecoTable(world, {{kDecoKind, false}});
        world.writePng("img/aquarium/deco/101_deco/deco_01/deco_01.png", 80, 60);
        world.writeContent("data/aquarium_theme_deco.csv",
                           "theme_index,index,icoFileName\r\n1," + std::to_string(kThemeDecoIndex) +
                               ",aquarium/theme/ornament.png\r\n");
        world.writePng("img/aquarium/theme/ornament.png", 300, 40);
        world.writeContent("data/Attendance.csv", coinDays(7));
        // Set before the hub is entered, so the flow starts there with the tutorial already done.
        flowtest::setTutorialFinished(true);
        goThrough({eGAME_STATE_TITLE, eGAME_STATE_AQUARIUM});
        popups = GamePopupMgr::getShareGamePopupMgr();
        user = GameUserData::getShareGameUserData();
        // Whatever the hub opened on arrival is closed and given time to go, so a test meets no
        // popup but its own.
        popups->fnAllClosePopup();
        world.runFor(3.0);
        // The pictures depend on the loaded fish record, so they are written only now; the guard
        // keeps [0] off an empty list.
        if (!GameData::getShareGameData()->fnGetAquariumFishData().empty())
            fishtest::writeFishAssets(world, *GameData::getShareGameData()->fnGetAquariumFishData()[0]);
    }

    // The table read afresh: the content tables are read once per instance.
    void table(const std::string& csv) {
        world.writeContent("data/Attendance.csv", csv);
        // Drops the rows already read; the next opening then reads the file just written.
        GameData::getShareGameData()->fnDestroyAttendaceData();
    }
    // The week of `dayOne`'s gift on day 1 and 10 coins on each later day.
    void dayOneTable(const std::string& dayOne) {
        std::string csv = header() + dayOne + "\r\n";
        // Days 1 to 6 complete the week, so the seventh-day cell is there whatever the first gift
        // is.
        for (int day = 1; day < 7; ++day) csv += "1," + std::to_string(day) + ",10,0,0,0\r\n";
        table(csv);
    }
    // Points at the live record, so a test can set its stock before opening and read the grant
    // from the same place afterwards.
    static tagAQUARIUMFISHDATA* fishRecord() {
        return GameData::getShareGameData()->fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(kFishKind));
    }
    static tagAQUARIUMDECODATA* decoRecord() {
        return GameData::getShareGameData()->fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(kDecoKind));
    }
    // The count is the number of gifts taken so far, and it also picks today: 10 means the
    // eleventh day. The opening raises it by one, so it is set anew for every opening.
    GamePopupAttendance* open(int giftsBefore) {
        user->setAttenceGift(giftsBefore);
        popups->fnGamePopupAttendance();
        return attendance();
    }
    // Null when the popup is gone or is of another type.
    GamePopupAttendance* attendance() const {
        return dynamic_cast<GamePopupAttendance*>(popups->fnGetPopup(ePOPUP_NUMBER_ATTENDANCE));
    }
    // Sends the cell a whole touch, began then ended, through the popup's close handler with the
    // cell as sender. A missing cell ends only this helper, not the calling test.
    void tapCell(GamePopupAttendance* popup, int place) {
        eng::ui::Button* cell = popup->getCellButton(place);
        ASSERT_NE(cell, nullptr) << "place " << place;
        popup->CBCloseBtn(cell, TouchEventType::BEGAN);
        popup->CBCloseBtn(cell, TouchEventType::ENDED);
    }
    static int storedInt(const char* key) { return eng::SettingsStore::instance().getIntegerForKey(key); }
    // Counts direct children of type T or derived from it; a null node counts as none, so a
    // missing grey base reads as 0.
    template <typename T>
    static int childrenOf(const eng::Node* node) {
        int n = 0;
        if (node != nullptr)
            for (const eng::Node* child : node->getChildren())
                if (dynamic_cast<const T*>(child) != nullptr) ++n;
        return n;
    }
    // The texts of the labels on the node's ribbon.
    static std::vector<std::string> ribbonTexts(const eng::Node* cell, float* size = nullptr) {
        // Looks exactly two levels down, at labels on a child of the cell. The size is that of the
        // last label found, so it is only meaningful when a single text comes back.
        std::vector<std::string> texts;
        for (const eng::Node* child : cell->getChildren())
            for (const eng::Node* grandchild : child->getChildren())
                if (const auto* label = dynamic_cast<const eng::Label*>(grandchild)) {
                    texts.push_back(label->getString());
                    if (size != nullptr) *size = label->getFontSize();
                }
        return texts;
    }

    // Both are shared instances that the fixture does not own; they are fetched in SetUp once the
    // hub is reached.
    GamePopupMgr* popups = nullptr;
    GameUserData* user = nullptr;
};

// Which cells a count shows: past days grey only, today's glowing and turning as a page, the days to come
// buttons, and the wide seventh-day cell.
TEST_F(AttendanceTest, TheWeekByGiftCount) {
    // The place within the week is the count modulo 7, whatever the table's length: count 10 of
    // four weeks is place 3.
    struct Case {
        const char* name;
        int tableDays;
        int giftsBefore;
        int today;
    };
    const std::vector<Case> cases = {
        {"seven rows, count 0", 7, 0, 0},
        {"seven rows, count 6", 7, 6, 6},
        {"seven rows, count 7: the week again", 7, 7, 0},
        {"four weeks, count 6", 28, 6, 6},
        {"four weeks, count 7", 28, 7, 0},
        {"four weeks, count 10", 28, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table(coinDays(c.tableDays));
        const int coins = user->getCoinCount();
        GamePopupAttendance* popup = open(c.giftsBefore);
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(popup->getPopupOpenDelayTime(), 1.f);
        // The close button may be absent or hidden, but not on show: the popup is left through
        // today's cell or the back key.
        EXPECT_FALSE(popup->getCloseBtn() != nullptr && popup->getCloseBtn()->isVisible());
        // The first six places have a grey base on any day, but a button only from today on. With
        // today at place 3, places 0 to 2 are grey only.
        for (int place = 0; place < 6; ++place) {
            SCOPED_TRACE("place " + std::to_string(place));
            EXPECT_NE(popup->getGreyBase(place), nullptr);
            EXPECT_EQ(popup->getCellButton(place) != nullptr, place >= c.today);
        }
        // The seventh cell is a button on every day of a full week, so it is checked outside the
        // loop.
        ASSERT_NE(popup->getCellButton(6), nullptr) << "the seventh-day cell";
        EXPECT_EQ(popup->getTodayButton(), popup->getCellButton(c.today));
        ASSERT_NE(popup->getTodayGlow(), nullptr);
        EXPECT_EQ(popup->getTodayGlow()->getParent(), popup->getTodayButton());
        // Today's cell hangs on a page node that can turn, except on the seventh day, which has no
        // page.
        if (c.today < 6) {
            ASSERT_NE(popup->getPageTurnNode(), nullptr);
            EXPECT_EQ(popup->getTodayButton()->getParent(), popup->getPageTurnNode());
        } else {
            EXPECT_EQ(popup->getPageTurnNode(), nullptr);
        }
        // Today's gift: day n of the table pays 100 + n; the week repeats past a seven-row table.
        const int day = c.giftsBefore % c.tableDays;
        // Count 7 tells the two tables apart: seven rows wrap to day 0 and pay 100, while four
        // weeks go on to day 7 and pay 107.
        EXPECT_EQ(user->getCoinCount(), coins + 100 + day);
        EXPECT_EQ(user->getAttenceGift(), c.giftsBefore + 1);
        // The new count is in the store as soon as the popup opens, not first at its close.
        EXPECT_EQ(storedInt("AttenceGift"), c.giftsBefore + 1);
        // The popup is dropped and a frame run, so the next case opens a new one.
        popups->fnPopupDestroy();
        world.step();
    }
}

// A last week without its seventh day: today's gift is granted all the same, as the opener records the day.
TEST_F(AttendanceTest, AWeekWithoutASeventhDayStillGrantsToday) {
    table(coinDays(26));  // the last week: days 21 to 25
    // The first, a middle and the last day of the short week.
    for (const int giftsBefore : {21, 23, 25}) {
        SCOPED_TRACE(giftsBefore);
        const int coins = user->getCoinCount();
        GamePopupAttendance* popup = open(giftsBefore);
        ASSERT_NE(popup, nullptr);
        // 26 rows less three full weeks of 7 leave five days.
        EXPECT_EQ(popup->getWeek().size(), 5u);
        EXPECT_EQ(popup->getCellButton(6), nullptr) << "no seventh-day cell";
        EXPECT_NE(popup->getTodayButton(), nullptr);
        // Day 25, the table's last row, pays 125.
        EXPECT_EQ(user->getCoinCount(), coins + 100 + giftsBefore) << "today's gift";
        EXPECT_EQ(user->getAttenceGift(), giftsBefore + 1);
        popups->fnPopupDestroy();
        world.step();
    }
}

// Each kind of gift on day 1 (count 0): what is granted, what the cell shows, and the fall-through.
TEST_F(AttendanceTest, GiftKindsAreGrantedAndShown) {
    // One gift row and what opening must do with it: the coins, the copies added to stock, the
    // copies shown in the cell, and whether a log line is written.
    struct Case {
        const char* name;
        std::string row;  // RewardKind,day,coin,fishkind,fishcolor,fishsize
        int coins;
        int fishCopies;   // of colour 1, size 1
        int decoCopies;   // of colour 1
        bool themeDeco;
        int fishShown, decoShown;
        bool logged;      // a "###" line for a missing creature row
    };
    // Coins are paid beside whatever else the row holds, even when its fish is unknown: kind 77
    // still pays 40. A kind that does not exist is logged; a known kind without the row's colour
    // or size grants and shows nothing, and logs nothing.
    const std::vector<Case> cases = {
        {"coins", "1,0,300,0,0,0", 300, 0, 0, false, 0, 0, false},
        {"a fish with coins", "2,0,50,3,1,1", 50, 1, 0, false, 1, 0, false},
        {"a fish without the row's variant", "2,0,0,3,1,7", 0, 0, 0, false, 0, 0, false},
        {"a decoration", "3,0,0,101,1,0", 0, 0, 1, false, 0, 1, false},
        {"a decoration without the row's colour", "3,0,0,101,9,0", 0, 0, 0, false, 0, 0, false},
        {"a theme decoration", "4,0,0,4,0,0", 0, 0, 0, true, 0, 0, false},
        {"a fish row naming no fish", "2,0,40,77,1,1", 40, 0, 0, false, 0, 0, true},
        {"a decoration row naming no decoration", "3,0,0,999,1,0", 0, 0, 0, false, 0, 0, true},
    };
    tagAQUARIUMFISHDATA* fish = fishRecord();
    tagAQUARIUMDECODATA* deco = decoRecord();
    tagTHEMEFIXINGDECO* ornament = GameData::getShareGameData()->fnFInddThemeFixingDecoAtIndex(kThemeDecoIndex);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(deco, nullptr);
    ASSERT_NE(ornament, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dayOneTable(c.row);
        // The records outlive a case, so stocks and the open flag go back to zero; the expected
        // copies can then be compared as they are.
        fish->arrCell[0].nCount = 0;
        deco->arrCell[0].nCount = 0;
        ornament->bOpen = false;
        const int coins = user->getCoinCount();
        // Emptied so that a "###" line found below comes from this opening and not from an earlier
        // case.
        eng::LogCapture::instance().clear();
        GamePopupAttendance* popup = open(0);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(user->getCoinCount(), coins + c.coins);
        EXPECT_EQ(fish->arrCell[0].nCount, c.fishCopies);
        EXPECT_EQ(deco->arrCell[0].nCount, c.decoCopies);
        EXPECT_EQ(ornament->bOpen, c.themeDeco);
        EXPECT_EQ(user->getAttenceGift(), 1) << "the day is recorded whatever the gift";
        eng::ui::Button* today = popup->getTodayButton();
        ASSERT_NE(today, nullptr);
        // A theme decoration is opened without a fish or decoration copy in the cell, so its row
        // expects 0 for both.
        EXPECT_EQ(childrenOf<FishBase>(today), c.fishShown);
        EXPECT_EQ(childrenOf<DecoBase>(today), c.decoShown);
        EXPECT_EQ(childrenOf<FishBase>(popup->getGreyBase(0)), c.fishShown) << "the grey base shows it too";
        EXPECT_EQ(eng::LogCapture::instance().contains("### attendance day 0"), c.logged);
        EXPECT_EQ(popup->getFishStart() != eng::Vec2(), c.fishShown > 0) << "the fish's flight starts at its copy";
        // The start point stays at its default when no copy is shown, as with a missing colour or
        // a coin gift.
        EXPECT_EQ(popup->getDecoStart() != eng::Vec2(), c.decoShown > 0);
        popups->fnPopupDestroy();
        world.step();
    }
}

// A gifted copy goes through the cell's room like any other addition: a full stock, or one a damaged store left
// above the room, takes no more and never wraps; the owned sums are told the stock may have moved.
TEST_F(AttendanceTest, AGiftedCopyStopsAtTheCellsRoom) {
    // The stock of the first cell before the gift and after it; the flag picks the fish's cell or
    // the decoration's.
    struct Case {
        const char* name;
        std::string row;  // RewardKind,day,coin,fishkind,fishcolor,fishsize
        bool fish;
        int32_t stock, after;
    };
    // The most copies the first cell takes. A stock of 5 goes to 6, a stock at the room stays, and
    // INT32_MAX stays too, where adding one would overflow.
    const int32_t room = lumareef::stockRoom(0);
    const std::vector<Case> cases = {
        {"a fish below the room", "2,0,0,3,1,1", true, 5, 6},
        {"a fish at the room", "2,0,0,3,1,1", true, room, room},
        {"a fish above the room", "2,0,0,3,1,1", true, INT32_MAX, INT32_MAX},
        {"a decoration at the room", "3,0,0,101,1,0", false, room, room},
        {"a decoration above the room", "3,0,0,101,1,0", false, INT32_MAX, INT32_MAX},
    };
    tagAQUARIUMFISHDATA* fish = fishRecord();
    tagAQUARIUMDECODATA* deco = decoRecord();
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(deco, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dayOneTable(c.row);
        // A reference, so that the stock set here reaches the live record and the check below
        // reads what the opening left there.
        int32_t& stock = c.fish ? fish->arrCell[0].nCount : deco->arrCell[0].nCount;
        stock = c.stock;
        const uint64_t version = lumareef::ownershipVersion();
        ASSERT_NE(open(0), nullptr);
        EXPECT_EQ(stock, c.after);
        // The version must move even when the cell was full and the stock did not change.
        EXPECT_NE(lumareef::ownershipVersion(), version);
        popups->fnPopupDestroy();
        world.step();
        // An overfull stock must not stay behind in this record when the next case works on the
        // other one.
        stock = 0;
    }
}

// Only the label manager's language is switched, so the ribbon's size follows it while its text
// stays English.
TEST_F(AttendanceTest, RibbonsReadTheDayNumberSmallerInItalianAndRussian) {
    struct Case {
        const char* language;
        float size;
    };
    for (const Case& c : std::vector<Case>{{"en", 26.f}, {"it", 18.f}, {"ru", 18.f}}) {
        SCOPED_TRACE(c.language);
        GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(c.language);
        GamePopupAttendance* popup = open(0);
        ASSERT_NE(popup, nullptr);
        // With a count of 0 today is the first place, so all seven cells are buttons and each
        // ribbon can be read.
        for (int place = 0; place < 7; ++place) {
            SCOPED_TRACE(place);
            eng::Node* cell = popup->getCellButton(place);
            ASSERT_NE(cell, nullptr);
            float size = 0.f;
            const std::vector<std::string> texts = ribbonTexts(cell, &size);
            // Exactly one label also makes sure that the size read belongs to it.
            ASSERT_EQ(texts.size(), 1u);
            // The texts are read in the language the game started with.
            EXPECT_EQ(texts[0], "Day " + std::to_string(place + 1));
            EXPECT_FLOAT_EQ(size, c.size);
        }
        popups->fnPopupDestroy();
        world.step();
    }
}

// A tap on today's cell turns it as a page and closes a second later; on the seventh day, and by the back key
// when there is no page, at once. The coins fly either way.
TEST_F(AttendanceTest, TheTapTurnsThePageAndClosesASecondLater) {
    // A page turn is expected whenever today is one of the first six places, be it by tap or by
    // back key: count 2 turns, count 6 does not.
    struct Case {
        const char* name;
        int giftsBefore;
        bool backKey;
        bool pageTurn;
    };
    for (const Case& c : std::vector<Case>{{"today's cell", 0, false, true},
                                           {"the back key", 2, true, true},
                                           {"the seventh day", 6, false, false},
                                           {"the back key on the seventh day", 6, true, false}}) {
        SCOPED_TRACE(c.name);
        table(coinDays(7));
        GamePopupAttendance* popup = open(c.giftsBefore);
        ASSERT_NE(popup, nullptr);
        // Well past the opening delay of one second, so the popup is open and on top before it is
        // tapped.
        world.runFor(2.0);  // open
        ASSERT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_ATTENDANCE);
        // Taken after the opening has paid, so any difference at the end would come from the
        // close.
        const int coinsAfterGrant = user->getCoinCount();
        if (c.backKey) popups->fnBackKey();
        else tapCell(popup, c.giftsBefore % 7);
        if (c.pageTurn) {
            ASSERT_NE(popup->getPageTurnNode(), nullptr);
            // The running turn is found by its tag, and its length is read from the action itself,
            // as the close comes before it could finish.
            const auto* turn = dynamic_cast<const eng::FiniteTimeAction*>(
                popup->getPageTurnNode()->getActionByTag(GamePopupAttendance::kPageTurnTag));
            ASSERT_NE(turn, nullptr);
            EXPECT_FLOAT_EQ(turn->getDuration(), 2.f) << "a page turn of 2 s, cut off by the close";
            // 0.9 s and then 0.2 s more lie on either side of the one-second close.
            world.runFor(0.9);
            EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_ATTENDANCE) << "still turning";
            world.runFor(0.2);
        }
        // Without a page turn no frame has run since the tap or key, so the popup must have closed
        // within that very call.
        EXPECT_NE(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_ATTENDANCE) << "closed";
        EXPECT_EQ(user->getCoinCount(), coinsAfterGrant) << "the close pays nothing more";
        // Time for the flying coins and the close to end; then any popup that came up since is
        // closed as well, so the next case starts from an empty screen.
        world.runFor(3.0);
        popups->fnAllClosePopup();
        world.runFor(3.0);
    }
}

}  // namespace
