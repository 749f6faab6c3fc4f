// The news board on screen: its rows for the running news, a row ahead of its start, and each row's button
// opening its feature before the board closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/roulette_news_records.h"
#include "engine/clock.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/ui/button.h"
#include "meta/game_popup_news.h"
#include "meta/game_popup_news_scroll_item.h"
#include "meta_popup_fixture.h"

namespace {

using TouchEventType = eng::ui::Widget::TouchEventType;

// Names the eleven columns that newsRow fills in this same order; a column added or moved here
// needs the same change there.
constexpr const char* kHeader =
    "type,titleindex,start_year,start_mon,start_day,end_year,end_mon,end_day,icon,plist,version\r\n";

// A row that runs from the start of 2020 to the end of 2037, so newsRow(5, 905) begins
// "5,905,2020,1,1,2037,12,31". The end stays below what a signed 32-bit count of seconds can hold,
// which runs out in January 2038.
std::string newsRow(int type, int title) {
    return std::to_string(type) + "," + std::to_string(title) + ",2020,1,1,2037,12,31,theme_choise.png,1,1\r\n";
}

class NewsBoardTest : public metatest::MetaPopupTest {
protected:
    // Rows 901 to 906 are the titles of news types 1 to 6, matching the 900 + type of writeNews.
    // Rows 353 and 12 supply the "Go" and "%d days" that the tests read back from the buttons.
    void SetUp() override {
        MetaPopupTest::SetUp();
        writeLanguageRows(
            "646,News\r\n353,Go\r\n12,%d days\r\n901,Fish\r\n902,Deco\r\n903,Event\r\n904,Themes\r\n"
            "905,Puzzles\r\n906,Missions\r\n");
    }
    // Keeps the order of the given types as the table's row order. A test that changes the types
    // between cases also destroys GameData, so that the new table is read.
    void writeNews(const std::vector<int>& types) {
        std::string csv = kHeader;
        for (int type : types) csv += newsRow(type, 900 + type);
        world.writeContent("data/news.csv", csv);
    }
    // The cast gives null when the popup found is missing or of another class, so callers assert
    // on the result before using it.
    GamePopupNews* open() {
        popups->fnGamePopupNews(false);
        settle();
        return dynamic_cast<GamePopupNews*>(popup(ePOPUP_NUMBER_NEWS));
    }
    // Types in the board's own item order, so one vector comparison checks both which rows are
    // shown and how they are sorted.
    static std::vector<int> typesOf(const GamePopupNews* board) {
        std::vector<int> types;
        for (const GamePopupNewsScrollItem* item : board->getItems()) types.push_back(item->getNews()->type);
        return types;
    }
};

TEST_F(NewsBoardTest, RowsInTableOrderWithTheEventCreatureNewsAfterTwoGifts) {
    struct Case {
        int gifts;
        std::vector<int> rows;
    };
    // The table is 4, 3, 1, 5, 2 in each case. With 0 or 1 gifts type 3 is left out and the others
    // close up; with 2 it appears in its table place, between 4 and 1.
    const Case cases[] = {{0, {4, 1, 5, 2}}, {1, {4, 1, 5, 2}}, {2, {4, 3, 1, 5, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gifts);
        clearPopups();
        writeNews({4, 3, 1, 5, 2});
        GameUserData::getShareGameUserData()->setAttenceGift(c.gifts);
        GamePopupNews* board = open();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(typesOf(board), c.rows);
    }
}

TEST_F(NewsBoardTest, OnlyAHiddenRowStillOpensAnEmptyBoard) {
    writeNews({3});
    GameUserData::getShareGameUserData()->setAttenceGift(0);
    GamePopupNews* board = open();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->getItems().empty());
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_NEWS);
}

// The table read, then the device clock set back: the row's start lies ahead.
TEST_F(NewsBoardTest, RowAheadOfItsStartCountsTheDaysAndTakesNoTouch) {
    writeNews({5});
    const std::vector<tagNEWSDATA*> news = GameData::getShareGameData()->fnGetNewsData();
    ASSERT_EQ(news.size(), 1u);
    // 129600 seconds are 36 hours, so the start is one and a half days away. The caption expected
    // below is "2 days": the part day counts as a whole one.
    eng::Clock::instance().setFixedNow(int32_t(news[0]->start - 129600));
    GamePopupNews* board = open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getItems().size(), 1u);
    eng::ui::Button* button = board->getItems()[0]->getButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleText(), "2 days");
    EXPECT_FALSE(button->isTouchEnabled());
}

TEST_F(NewsBoardTest, RunningRowSaysGo) {
    writeNews({5});
    GamePopupNews* board = open();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->getItems().size(), 1u);
    EXPECT_EQ(board->getItems()[0]->getButton()->getTitleText(), "Go");
    EXPECT_TRUE(board->getItems()[0]->getButton()->isTouchEnabled());
}

// The tint is the button picture's; the caption over it is drawn white, for a running row and one still ahead.
TEST_F(NewsBoardTest, TheButtonsPictureIsTintedAndItsCaptionDrawnWhite) {
    const eng::Color3B tint(81, 159, 165);
    const eng::Color3B white(255, 255, 255);
    writeNews({5});
    const std::vector<tagNEWSDATA*> news = GameData::getShareGameData()->fnGetNewsData();
    ASSERT_EQ(news.size(), 1u);
    // The first time lies within the row's run, the second 36 hours before its start, so both the
    // "Go" and the countdown button are checked. The list is built before the first pass, so the
    // start is read once.
    for (const int64_t now : {int64_t(testkit::kDefaultNow), news[0]->start - 129600}) {
        SCOPED_TRACE(now);
        clearPopups();
        eng::Clock::instance().setFixedNow(int32_t(now));
        GamePopupNews* board = open();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->getItems().size(), 1u);
        const eng::ui::Button* button = board->getItems()[0]->getButton();
        ASSERT_NE(button, nullptr);
        for (const eng::Node* picture :
             {button->getRendererNormal(), button->getRendererClicked(), button->getRendererDisabled()})
            EXPECT_EQ(picture->getDisplayedColor(), tint);
        const eng::Label* caption = button->getTitleRenderer();
        ASSERT_NE(caption, nullptr);
        // The text colour alone would not show whether the button's tint had reached the caption,
        // so the displayed colour is compared as well.
        EXPECT_EQ(caption->getTextColor(), eng::Color4B(255, 255, 255, 255));
        EXPECT_EQ(caption->getDisplayedColor(), white);
    }
}

TEST_F(NewsBoardTest, EachRowOpensItsFeatureAndTheBoardCloses) {
    struct Case {
        int type;
        ePOPUP_NUMBER opens;
    };
    const Case cases[] = {
        {1, ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST}, {4, ePOPUP_NUMBER_THEME}, {5, ePOPUP_NUMBER_PUZZLE_LIST}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        clearPopups();
        // Drops the table read in the previous case; the next use of GameData then reads the
        // one-row table written below.
        GameData::fnClassDestroy();
        writeNews({c.type});
        GamePopupNews* board = open();
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->getItems().size(), 1u);
        // Calls the row's handler directly with the end of a touch, without going through the
        // button's hit test.
        board->getItems()[0]->CBRewardBtn(nullptr, TouchEventType::ENDED);
        settle();
        EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_NEWS), 0u);
        EXPECT_EQ(popuptest::countOf(stack(), c.opens), 1u);
    }
}

TEST_F(NewsBoardTest, GuardsIgnoreTheLevelUpLock) {
    writeNews({5});
    GamePopupNews* board = open();
    ASSERT_NE(board, nullptr);
    popups->setLevelUpLock(true);
    // The beginning of a touch must leave the board open; its end closes the board even while the
    // lock is set.
    board->CBCloseBtn(nullptr, TouchEventType::BEGAN);
    EXPECT_EQ(popups->fnGetTopPopupNumber(), ePOPUP_NUMBER_NEWS);
    board->CBCloseBtn(nullptr, TouchEventType::ENDED);
    settle();
    EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_NEWS), 0u);
    // The checks since the lock was set are EXPECTs, which do not leave the test on failure, so
    // this release is reached.
    popups->setLevelUpLock(false);
}

}  // namespace

namespace {

// The daily-mission news shows from twenty clears; with no step running after the day's second board it
// congratulates with the countdown, otherwise it opens a board.
TEST_F(NewsBoardTest, DailyMissionNewsOpensABoardOrTheCongratulation) {
    struct Case {
        const char* name;
        int allClears;
        std::vector<ePOPUP_NUMBER> opens;  // any one of them
    };
    const Case cases[] = {
        {"after the second board", 1, {ePOPUP_NUMBER_CONGRATS}},
        {"before", 0, {ePOPUP_NUMBER_DAILY_MISSION, ePOPUP_NUMBER_DAILY_MISSION_START}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        GameData::fnClassDestroy();
        writeNews({6});
        // The order matters: the stored clears are written first, then the user data is destroyed
        // so that its next instance loads them. The all-clear count is set last, on that new
        // instance, as the old one would take it along.
        eng::SettingsStore::instance().setStringForKey("GameClearData", "0@20@0@0@0");
        GameUserData::fnClassDestroy();
        GameUserData::getShareGameUserData()->setDailyMissionAllClearCount(c.allClears);
        GamePopupNews* board = open();
        ASSERT_NE(board, nullptr);
        // Confirms that the twenty clears made the row visible before the first item is used.
        ASSERT_EQ(typesOf(board), std::vector<int>{6});
        board->getItems()[0]->CBRewardBtn(nullptr, TouchEventType::ENDED);
        settle();
        EXPECT_EQ(popuptest::countOf(stack(), ePOPUP_NUMBER_NEWS), 0u);
        size_t opened = 0;
        // Sums over the accepted popups, so in the "before" case either one passes, while none or
        // both together fail.
        for (ePOPUP_NUMBER kind : c.opens) opened += popuptest::countOf(stack(), kind);
        EXPECT_EQ(opened, 1u);
    }
}

}  // namespace
