// Tests of the options popup: its rows, the switches and what each one changes, the version label and the ways
// to the language and games-service popups.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/stand_in_host/stand_in_host.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "engine/label.h"
#include "engine/scale9_sprite.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "popup/game_popup_option.h"
#include "game/core/sheet_fixture.h"
#include "popup_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using Row = GamePopupOption::eOPTION_ROW;
using TouchEventType = eng::ui::Widget::TouchEventType;

void writeOptionTexts(const testkit::World& world) {
    // Numbers 39 to 46 are the captions of rows 0 to 7, so row 3 reads "T42". Number 21 is the
    // title and 259 the text of the first scheduled notice.
    std::string csv = "Index,Text\r\n";
    for (int index : {21, 39, 40, 41, 42, 43, 44, 45, 46, 259, 261, 262, 263, 264, 265, 266, 267})
        csv += std::to_string(index) + ",T" + std::to_string(index) + "\r\n";
    world.writeContent("language/Language_en.csv", csv);
}

// The row and option pictures on the second popup sheet, so that rows show their icons and switches.
void writeOptionSheet(const testkit::World& world) {
    // These frames fill the top strip of the sheet from left to right without overlapping, ending
    // at x 178. All of them stay above y 32, where the row icons begin.
    std::vector<testkit::SheetFrame> frames = {{"0.png", eng::Rect(160, 0, 16, 16)},
                                               {"1px.png", eng::Rect(176, 0, 2, 2)},
                                               {"SBA.png", eng::Rect(0, 0, 60, 30)},
                                               {"switch_on.png", eng::Rect(60, 0, 50, 25)},
                                               {"switch_off.png", eng::Rect(110, 0, 50, 25)}};
    const char* icons[] = {"option_ico_0.png", "option_ico_1.png",   "option_ico_2.png", "option_ico_3.png",
                           "option_ico_4.png", "option_ico_5_g.png", "option_ico_6.png", "option_ico_7.png"};
    // The eight icons stand side by side, 28 units apart: the last one starts at 196 and ends at
    // 224, and the strip reaches down to y 60, inside the 256 by 64 sheet.
    float x = 0.f;
    for (const char* icon : icons) {
        frames.push_back({icon, eng::Rect(x, 32, 28, 28)});
        x += 28.f;
    }
    const std::string plist = popuptest::sheetName(2, ".plist");
    const std::string texture = popuptest::sheetName(2, ".png");
    testkit::writeSheet(world, plist, texture, 256, 64, frames);
    // The manager has read the fixture's own second sheet already: read this one in its place.
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    // The old sheet's frames go first, then its texture, and the new files are read last. They
    // have the same names as the old ones, so anything left in a cache could be used in their
    // place.
    images->fnImageFileDestroyPlist(plist);
    // This path is written out and not built from the sheet number, so moving the pictures to
    // another sheet means changing it as well.
    images->fnRemoveTextureCash("popup/plist/popup_02.png");
    images->fnImageFileReadPlist(plist, texture);
}

// Fixture for the options popup with its own texts and pictures, a host that records calls, and
// the hub. Its helpers press a row in two ways: through a real tap, or straight through the
// handler when a guard is being tested.
class OptionPopupTest : public popuptest::PopupTest {
protected:
    // Texts and sheet must be in place before a test opens the popup, because the rows take their
    // captions, icons and switches from them.
    void SetUp() override {
        PopupTest::SetUp();
        writeOptionTexts(world);
        writeOptionSheet(world);
        host.install();
        hub = GameBase::getShareGameBase();
    }

    // Opens through the manager and waits for the animation, so rows can be tapped right away. The
    // result is null if no options popup is there.
    GamePopupOption* open() {
        popups->fnOptionPopupView();
        settle();
        return dynamic_cast<GamePopupOption*>(popup(ePOPUP_NUMBER_OPTION));
    }

    // A tap on the row, scrolled into the list's view first.
    void tapRow(GamePopupOption* option, Row row) {
        eng::ui::Button* button = option->getRowBtn(row);
        // A failed assertion leaves this helper but not the test that called it, so the test runs
        // on with the row untapped and its own checks fail too.
        ASSERT_NE(button, nullptr);
        eng::ui::ListView* list = option->getListView();
        // Eight rows of 80 need 640 units and the list shows 567, so a row can lie outside the
        // view. Matching the middle of the row to the middle of the list brings it to where a tap
        // can reach it.
        list->jumpToItem(list->getIndex(button), eng::Vec2(0.5f, 0.5f), eng::Vec2(0.5f, 0.5f));
        world.tap(button);
    }

    // Straight to the handler, as a touch-ended on the row.
    static void pressRow(GamePopupOption* option, Row row) {
        // Skips the hit test, so the press reaches the row even when another popup covers it or
        // the row is scrolled out of view.
        option->CBBtn(option->getRowBtn(row), TouchEventType::ENDED);
    }

    static bool showsOn(GamePopupOption* option, Row row) {
        // Both pictures are checked, so a switch that shows the two at once, or neither, counts as
        // neither on nor off. Use this for switch rows only: the other rows have no switch
        // pictures and would give null here.
        return option->getSwitchOn(row)->isVisible() && !option->getSwitchOff(row)->isVisible();
    }
    static bool showsOff(GamePopupOption* option, Row row) {
        return !option->getSwitchOn(row)->isVisible() && option->getSwitchOff(row)->isVisible();
    }

    size_t buttonSounds() const { return popuptest::plays(world, "sound/Button.ogg"); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }

    hostsim::StandInHost host;
    eng::RefPtr<GameBase> hub;
};

// Lists the tags from top to bottom. A tag is the row's number and not its place in the list, so a
// missing row leaves a gap.
std::vector<int> rowTags(GamePopupOption* option) {
    std::vector<int> tags;
    for (eng::ui::Widget* item : option->getListView()->getItems()) tags.push_back(item->getTag());
    return tags;
}

TEST_F(OptionPopupTest, TheLowSpecificationRowIsThereOnlyWhenTheMemoryCheckAllowsIt) {
    struct Case {
        bool memoryCheck;
        std::vector<int> rows;
    };
    // Without the memory check row 3 is absent, and the rows after it keep their numbers 4 to 7
    // instead of moving up.
    for (const Case& c : {Case{true, {0, 1, 2, 3, 4, 5, 6, 7}}, Case{false, {0, 1, 2, 4, 5, 6, 7}}}) {
        SCOPED_TRACE(c.memoryCheck);
        clearPopups();
        // Set before the popup is opened, because the set of rows is expected to follow the flag
        // as it stands at that moment.
        hub->setMomoryCheck(c.memoryCheck);
        GamePopupOption* option = open();
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(rowTags(option), c.rows);
        EXPECT_EQ(option->getRowBtn(Row::eOPTION_ROW_LOW_SPECIFICATION) != nullptr, c.memoryCheck);
        EXPECT_EQ(option->getTitleLabel()->getString(), "T21");
        // The same sizes are expected for seven and for eight rows, so the background and the list
        // do not shrink when a row is missing.
        EXPECT_EQ(option->getPopupBG()->getContentSize(), eng::Size(630.f, 755.f));
        EXPECT_EQ(option->getListView()->getContentSize(), eng::Size(530.f, 567.f));
    }
}

TEST_F(OptionPopupTest, EachRowShowsItsTextAndTheSwitchRowsTheirSwitch) {
    GamePopupOption* option = open();
    ASSERT_NE(option, nullptr);
    // Goes through all rows, including the low-specification one, without setting the memory
    // check. The test therefore relies on the hub having it on from the start.
    for (int row = 0; row < GamePopupOption::eOPTION_ROW_COUNT; ++row) {
        SCOPED_TRACE(row);
        eng::ui::Button* button = option->getRowBtn(Row(row));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), eng::Size(530.f, 80.f));
        // Collects the text of each label directly on the row. Comparing the whole list also
        // catches a second label, not just a wrong caption.
        std::vector<std::string> texts;
        for (eng::Node* child : button->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child)) texts.push_back(label->getString());
        EXPECT_EQ(texts, std::vector<std::string>{"T" + std::to_string(39 + row)});
        // The switch rows have the lowest numbers, so one comparison separates them from the rows
        // that act as plain buttons.
        const bool isSwitch = row < GamePopupOption::kSwitchRowCount;
        EXPECT_EQ(option->getSwitchOn(Row(row)) != nullptr, isSwitch);
        EXPECT_EQ(option->getSwitchOff(Row(row)) != nullptr, isSwitch);
    }
}

TEST_F(OptionPopupTest, TheSBAMarkShowsForKoreanOnly) {
    // "kor" is there to show that the language code must match "ko" as a whole and that sharing
    // its first letters is not enough.
    for (const char* language : {"en", "ko", "ja", "kor"}) {
        SCOPED_TRACE(language);
        clearPopups();
        // The language is chosen before the popup opens, since the mark's visibility is checked on
        // a newly opened popup in each round.
        GameLabelMgr::getShareGameLabelMgr()->fnSetCurrentLanguage(language);
        GamePopupOption* option = open();
        ASSERT_NE(option->getSBAMark(), nullptr);
        EXPECT_EQ(option->getSBAMark()->isVisible(), std::string(language) == "ko");
    }
}

// Ties a switch row to its key in the settings store and to a function that reads the live
// setting, so a test can read the value again after each tap.
struct SwitchCase {
    Row row;
    const char* key;
    std::function<bool()> setting;
};

std::vector<SwitchCase> switchCases() {
    // The functions below keep this pointer, so the list must be built again after the user data
    // has been destroyed and created anew.
    GameUserData* data = GameUserData::getShareGameUserData();
    return {
        {Row::eOPTION_ROW_BGM, "BGM", [data] { return data->m_bBGM; }},
        {Row::eOPTION_ROW_SOUND, "Sound", [data] { return data->m_bSound; }},
        {Row::eOPTION_ROW_NOTICE, "Notice", [data] { return data->m_bNotice; }},
        {Row::eOPTION_ROW_LOW_SPECIFICATION, "LowSpecification", [data] { return data->m_bLowSpecification; }},
        {Row::eOPTION_ROW_COLOR_BLINDNESS, "ColorBlindness", [data] { return data->getColorBlindness(); }},
    };
}

TEST_F(OptionPopupTest, EverySwitchWritesItsKeyAndTurnsItsPicture) {
    GamePopupOption* option = open();
    ASSERT_NE(option, nullptr);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const SwitchCase& c : switchCases()) {
        SCOPED_TRACE(c.key);
        const bool before = c.setting();
        EXPECT_TRUE(before ? showsOn(option, c.row) : showsOff(option, c.row));
        // Two taps per switch: the first turns it to the opposite value and the second brings it
        // back, so both directions are tested and the next switch starts from unchanged settings.
        for (bool expected : {!before, before}) {
            tapRow(option, c.row);
            EXPECT_EQ(c.setting(), expected);
            // The default is the opposite of the expected value, so a key that was not written
            // fails the check instead of passing by luck.
            EXPECT_EQ(store.getBoolForKey(c.key, !expected), expected);
            EXPECT_TRUE(expected ? showsOn(option, c.row) : showsOff(option, c.row));
        }
    }
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
}

TEST_F(OptionPopupTest, AnOpeningShowsTheSwitchesAsStored) {
    // Changed before the popup exists, so the pictures must come from the settings at opening and
    // not from a tap. The music is left alone and should still show as on.
    user()->fnSetSoundOnOff(false);
    user()->fnColorBlindness(true);
    GamePopupOption* option = open();
    EXPECT_TRUE(showsOff(option, Row::eOPTION_ROW_SOUND));
    EXPECT_TRUE(showsOn(option, Row::eOPTION_ROW_COLOR_BLINDNESS));
    EXPECT_TRUE(showsOn(option, Row::eOPTION_ROW_BGM));
}

TEST_F(OptionPopupTest, TheMusicSwitchStopsAndRestartsTheMusic) {
    GamePopupOption* option = open();
    ASSERT_TRUE(user()->m_bBGM);
    auto musicCalls = [this](eng::AudioOp op) {
        size_t n = 0;
        for (const eng::AudioCall& call : world.audioCalls()) n += call.op == op ? 1 : 0;
        return n;
    };
    // Counts taken after the popup has opened, so music started or stopped earlier does not enter
    // the comparison.
    const size_t stops = musicCalls(eng::AudioOp::StopMusic);
    const size_t plays = musicCalls(eng::AudioOp::PlayMusic);
    const size_t sounds = buttonSounds();
    tapRow(option, Row::eOPTION_ROW_BGM);
    EXPECT_EQ(musicCalls(eng::AudioOp::StopMusic), stops + 1);
    tapRow(option, Row::eOPTION_ROW_BGM);
    EXPECT_EQ(musicCalls(eng::AudioOp::PlayMusic), plays + 1);
    // Each of the two taps plays the button sound, the one that silences the music as well as the
    // one that brings it back.
    EXPECT_EQ(buttonSounds(), sounds + 2);
}

TEST_F(OptionPopupTest, TheNoticeSwitchCancelsAndReschedulesTheNotices) {
    GamePopupOption* option = open();
    ASSERT_TRUE(user()->m_bNotice);
    host.clearRecords();
    tapRow(option, Row::eOPTION_ROW_NOTICE);
    // Turning the switch off cancels 57 notices one by one, 29 and 28. If the number of scheduled
    // notices changes, this sum has to change with it.
    EXPECT_EQ(host.calls("fnNotificationCancelJNI").size(), 29u + 28u);
    EXPECT_TRUE(host.calls("fnNotificationSettingJNI").empty());

    // Cleared again so that the second tap is judged alone: it must schedule notices and cancel
    // none.
    host.clearRecords();
    tapRow(option, Row::eOPTION_ROW_NOTICE);
    const std::vector<hostsim::HostRecord> scheduled = host.calls("fnNotificationSettingJNI");
    ASSERT_FALSE(scheduled.empty());
    EXPECT_EQ(scheduled.front().args.front(), "T259");
    EXPECT_TRUE(host.calls("fnNotificationCancelJNI").empty());
}

TEST_F(OptionPopupTest, TheColourBlindSwitchRecoloursTheRunningPuzzle) {
    std::vector<std::string> calls;
    // The observer writes to a local vector by reference, which is why it is removed again at the
    // end of the test, before the vector goes out of scope.
    hub->setPuzzleCallObserver([&calls](const std::string& call) { calls.push_back(call); });
    hub->fnChangeState(eGAME_STATE_NUMBER_LINK);
    GamePopupOption* option = open();
    // Drops the calls made by starting the puzzle and opening the popup, so the list compared
    // below holds only what the tap caused.
    calls.clear();
    tapRow(option, Row::eOPTION_ROW_COLOR_BLINDNESS);
    EXPECT_TRUE(user()->getColorBlindness());
    EXPECT_EQ(calls, std::vector<std::string>{"NumberLinkGamePlay::fnColorBlindnessChangeGame()"});
    hub->setPuzzleCallObserver(nullptr);
}

TEST_F(OptionPopupTest, RowsDoNothingUnlessOnTopWithTheTutorialDoneAndNoLevelUpLock) {
    struct Case {
        const char* name;
        std::function<void(GamePopupMgr*)> block;
    };
    // Each entry sets one obstacle on an options popup that is already open: another popup on top,
    // an unfinished tutorial, or the level-up lock.
    const Case cases[] = {
        {"covered", [](GamePopupMgr* m) { m->fnGamePopupTextPopup("t", "x"); }},
        {"tutorial", [](GamePopupMgr*) { popuptest::setTutorialFinished(false); }},
        {"level-up lock", [](GamePopupMgr* m) { m->setLevelUpLock(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        GamePopupOption* option = open();
        ASSERT_NE(option, nullptr);
        c.block(popups);
        const Stack before = stack();
        const size_t sounds = buttonSounds();
        // Records are cleared after the obstacle is in place, so a host call found later can come
        // only from the presses below.
        host.clearRecords();
        for (int row = 0; row < GamePopupOption::eOPTION_ROW_COUNT; ++row) pressRow(option, Row(row));
        option->CBCloseBtn(option->getCloseBtn(), TouchEventType::ENDED);
        EXPECT_EQ(stack(), before);
        EXPECT_EQ(buttonSounds(), sounds);
        EXPECT_TRUE(host.calls().empty());
        for (const SwitchCase& s : switchCases())
            EXPECT_TRUE(s.setting() ? showsOn(option, s.row) : showsOff(option, s.row));
        // The loop above shows that pictures and settings agree, which would also hold if both had
        // changed. These two lines fix actual values: music still on, colour blindness still off.
        EXPECT_TRUE(user()->m_bBGM);
        EXPECT_FALSE(user()->getColorBlindness());
        // Both blocks are undone whichever one was set, as they outlast the popup. The covering
        // popup needs no line here because the next round clears the stack.
        popups->setLevelUpLock(false);
        popuptest::setTutorialFinished(true);
    }
}

TEST_F(OptionPopupTest, RowsActOnTouchEndedOnlyAndOnlyTheButtonRowsGiveThePressFeedback) {
    GamePopupOption* option = open();
    for (int row = 0; row < GamePopupOption::eOPTION_ROW_COUNT; ++row) {
        SCOPED_TRACE(row);
        eng::ui::Button* button = option->getRowBtn(Row(row));
        option->CBBtn(button, TouchEventType::BEGAN);
        // While pressed, the children of a button row grow to 1.1 and those of a switch row stay
        // at 1. Cancelling must bring them back to 1 without the row acting.
        const float pressed = row < GamePopupOption::kSwitchRowCount ? 1.f : 1.1f;
        for (eng::Node* child : button->getChildren()) EXPECT_FLOAT_EQ(child->getScale(), pressed);
        option->CBBtn(button, TouchEventType::CANCELED);
        for (eng::Node* child : button->getChildren()) EXPECT_FLOAT_EQ(child->getScale(), 1.f);
    }
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
    EXPECT_TRUE(user()->m_bBGM);
}

TEST_F(OptionPopupTest, TheVersionLabelSitsAtTheBottomRight) {
    GamePopupOption* option = open();
    eng::Label* version = option->getVersionLabel();
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "ver.1.0.0");  // the stand-in host's version
    EXPECT_EQ(version->getParent(), option->getPopupBG());
    EXPECT_EQ(version->getAnchorPoint(), eng::Vec2(1.f, 0.5f));
    // The anchor is the middle of the label's right edge, so on the 630 wide background the text
    // ends 20 units from the right side and a longer version grows to the left.
    EXPECT_EQ(version->getPosition(), eng::Vec2(610.f, 32.f));
    EXPECT_EQ(version->getTextColor(), eng::Color4B(255, 255, 255, 255));
    EXPECT_EQ(version->getHorizontalAlignment(), eng::TextHAlignment::Right);
}

TEST_F(OptionPopupTest, TheVersionLabelAndTheStoredVersionAreWhatTheHostReports) {
    const struct Case {
        const char* name;
        bool firstStart;
        std::string reported;
    } cases[] = {
        {"first start", true, "2.7.1 (31)"},
        {"later start", false, "3.0.0-beta"},
        {"a version with a percent sign stays as it is", false, "4.0 %s%d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters: the new version is set and the popups are cleared before the user
        // data is destroyed, so the instance created below reads the new version and no popup from
        // the last round is still open.
        host.answers().appVersion = c.reported;
        clearPopups();
        GameUserData::fnClassDestroy();
        // Clearing this flag makes the next creation of the user data count as a first start. It
        // must happen before the instance is requested again.
        if (c.firstStart) eng::SettingsStore::instance().setBoolForKey("UserFirstSetting", false);
        // Called for its effect: it creates the user data again, and that is when the reported
        // version is expected to reach the store.
        GameUserData::getShareGameUserData();
        EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("version", ""), c.reported);
        GamePopupOption* option = open();
        ASSERT_NE(option->getVersionLabel(), nullptr);
        // For the last case this must read "ver.4.0 %s%d". Using the version as a format string
        // would change or break that text.
        EXPECT_EQ(option->getVersionLabel()->getString(), "ver." + c.reported);
    }
}

TEST_F(OptionPopupTest, TheLanguageAndGamesServiceRowsLeadToTheirPopupAndBack) {
    struct Case {
        Row row;
        ePOPUP_NUMBER kind;
    };
    for (const Case& c : {Case{Row::eOPTION_ROW_LANGUAGE, ePOPUP_NUMBER_LANGUAGE_CHANGE},
                          Case{Row::eOPTION_ROW_GOOGLE_PLAY, ePOPUP_NUMBER_GOOGLE_PLAY}}) {
        SCOPED_TRACE(c.kind);
        clearPopups();
        GamePopupOption* option = open();
        tapRow(option, c.row);
        // The tapped row's popup takes the place of the options popup on the stack at once, while
        // the options popup itself is still playing its close.
        EXPECT_EQ(stack(), Stack{c.kind});
        EXPECT_TRUE(option->getCloseAction());
        // After this the option pointer must not be used again, so the lines below look the popup
        // up by its kind.
        settle();
        EXPECT_EQ(popup(ePOPUP_NUMBER_OPTION), nullptr);  // released at the end of its close
        // Closing the second popup puts the options back on the stack without a further tap. It is
        // opened anew, since the first one has gone, and is ready after the settle.
        popups->fnClosePopup(c.kind);
        EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
        settle();
        ASSERT_NE(popup(ePOPUP_NUMBER_OPTION), nullptr);
        EXPECT_TRUE(popup(ePOPUP_NUMBER_OPTION)->isVisible());
    }
}

TEST_F(OptionPopupTest, TheSupportRowStartsTheMailAndStaysOpen) {
    GamePopupOption* option = open();
    host.clearRecords();
    tapRow(option, Row::eOPTION_ROW_EMAIL);
    // The request for the advertising id is the recorded sign that the mail was started. One tap
    // must make it once and leave the popup open.
    EXPECT_EQ(host.calls("getAdIdJNI").size(), 1u);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
    EXPECT_FALSE(option->getCloseAction());
}

TEST_F(OptionPopupTest, TheCloseButtonClosesWithTheButtonSound) {
    GamePopupOption* option = open();
    const size_t sounds = buttonSounds();
    world.tap(option->getCloseBtn());
    // The stack is empty right after the tap, but the popup object lasts until its closing
    // animation ends, so the lookup for null comes after the settle.
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(buttonSounds(), sounds + 1);
    settle();
    EXPECT_EQ(popup(ePOPUP_NUMBER_OPTION), nullptr);
}

}  // namespace
