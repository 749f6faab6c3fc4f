// Tests of the language popup: the fourteen rows and their marks, and a pick that switches the whole game while
// the popup that took the pick is destroyed under its own callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_image_mgr.h"
#include "core/game_label_mgr.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "engine/label.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "play/game_play_ui.h"
#include "popup/game_popup_language_change.h"
#include "popup/game_popup_option.h"
#include "game/core/sheet_fixture.h"
#include "popup_fixture.h"

namespace {

using Stack = std::vector<ePOPUP_NUMBER>;
using TouchEventType = eng::ui::Widget::TouchEventType;
using L = GamePopupLanguageChange;

// The position is the row number, so the order matters: "ja" is row 2, "fr" row 4 and "es_419" row
// 8. The first test compares this list with the popup's own codes.
const char* const kCodes[L::kLanguageCount] = {"en", "ko", "ja", "de", "fr", "it", "ru",
                                               "es", "es_419", "pt", "pt_BR", "zh", "zt", "ar"};

// A table per language whose texts start with its code, so that the language of a text shows.
void writeLanguageTable(const testkit::World& world, const std::string& code) {
    // For "ja" the table holds "ja21", "ja39" to "ja46" and "ja500" to "ja513". Number 21 is the
    // title of the options, 44 the title of this popup, and 500 + row the name in each row.
    std::string csv = "Index,Text\r\n";
    std::vector<int> indices = {21, 39, 40, 41, 42, 43, 44, 45, 46};
    for (int i = 0; i < L::kLanguageCount; ++i) indices.push_back(500 + i);
    for (int index : indices) csv += std::to_string(index) + "," + code + std::to_string(index) + "\r\n";
    world.writeContent("language/Language_" + code + ".csv", csv);
}

// The row pictures on the second popup sheet, read in place of the fixture's own.
void writeRowSheet(const testkit::World& world) {
    const std::string plist = popuptest::sheetName(2, ".plist");
    const std::string texture = popuptest::sheetName(2, ".png");
    testkit::writeSheet(world, plist, texture, 64, 32,
                        {{"0.png", eng::Rect(0, 0, 16, 16)},
                         {"1px.png", eng::Rect(16, 0, 2, 2)},
                         {"check.png", eng::Rect(32, 0, 24, 24)}});
    // The fixture's sheet is already loaded. Its plist and texture are dropped before the new pair
    // is read, so that the frames come from the files written above.
    GameImageMgr* images = GameImageMgr::getShareGameImageMgr();
    images->fnImageFileDestroyPlist(plist);
    images->fnRemoveTextureCash("popup/plist/popup_02.png");
    images->fnImageFileReadPlist(plist, texture);
}

// Gives each language a table of its own and starts each test in English, so the prefix of a text
// tells which table it was read from.
class LanguagePopupTest : public popuptest::PopupTest {
protected:
    void SetUp() override {
        // The base has to run first, as writeRowSheet() replaces a sheet that it loads.
        PopupTest::SetUp();
        writeRowSheet(world);
        for (const char* code : kCodes) writeLanguageTable(world, code);
        hub = GameBase::getShareGameBase();
        // Comes after the tables are written, because a change of language reads the table of that
        // language.
        GameData::getShareGameData()->fnChangeLanguage("en");
    }

    // From the options popup, as the player gets there.
    L* open() {
        // The language popup opens over the options, which are then closed beneath it, so the
        // stack ends with the language popup alone. The options therefore have to be closed before
        // open() is called.
        popups->fnOptionPopupView();
        settle();
        popups->fnGamePopupLanguageChange();
        popups->fnClosePopup(ePOPUP_NUMBER_OPTION);
        settle();
        return dynamic_cast<L*>(popup(ePOPUP_NUMBER_LANGUAGE_CHANGE));
    }

    // Collects the rows whose check mark shows. Each row must show exactly one of its two marks,
    // so a row with both or with none fails here, whichever test is asking.
    static std::vector<int> checkedRows(const L* popup) {
        std::vector<int> rows;
        for (int row = 0; row < L::kLanguageCount; ++row) {
            const L::tagLANGUAGEROW record = popup->getRow(row);
            EXPECT_NE(record.check->isVisible(), record.diamond->isVisible()) << row;
            if (record.check->isVisible()) rows.push_back(row);
        }
        return rows;
    }

    // Counts all the plays so far; the tests compare it before and after a press.
    size_t buttonSounds() const { return popuptest::plays(world, "sound/Button.ogg"); }

    eng::RefPtr<GameBase> hub;
};

TEST_F(LanguagePopupTest, FourteenRowsEachWithTheLanguagesOwnNameInTheSystemFont) {
    L* language = open();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LANGUAGE_CHANGE});
    EXPECT_EQ(language->getTitleLabel()->getString(), "en44");
    ASSERT_EQ(language->getListView()->getItems().size(), size_t(L::kLanguageCount));
    for (int row = 0; row < L::kLanguageCount; ++row) {
        SCOPED_TRACE(row);
        const L::tagLANGUAGEROW record = language->getRow(row);
        ASSERT_NE(record.button, nullptr);
        EXPECT_EQ(language->getListView()->getItem(row), record.button);
        // The tag, the place in the list and the place in the code table all have to be the same
        // number.
        EXPECT_EQ(record.button->getTag(), row);
        EXPECT_EQ(record.button->getContentSize(), eng::Size(530.f, 80.f));
        ASSERT_NE(record.name, nullptr);
        // The names come from the table of the current language, here "en500" for the first row
        // and "en513" for the last.
        EXPECT_EQ(record.name->getString(), "en" + std::to_string(500 + row));
        // Even in English, whose labels use the game's own font.
        EXPECT_EQ(record.name->getKind(), eng::Label::Kind::SystemFont);
        EXPECT_EQ(L::kLanguageCodes[size_t(row)], std::string(kCodes[row]));
        ASSERT_NE(record.diamond, nullptr);
        // The mark is an 18 by 18 square turned by 45 degrees, which makes the diamond.
        EXPECT_EQ(record.diamond->getRotation(), 45.f);
        EXPECT_EQ(record.diamond->getContentSize(), eng::Size(18.f, 18.f));
    }
}

TEST_F(LanguagePopupTest, OnlyTheCurrentLanguagesRowIsChecked) {
    struct Case {
        const char* code;
        int row;
    };
    // "es_419" follows "es" in the table, so this case fails if only the first letters of a code
    // are compared: that would check row 7 instead of 8. "en" and "ar" are the two ends of the
    // list.
    for (const Case& c : {Case{"en", 0}, Case{"ja", 2}, Case{"es_419", 8}, Case{"ar", 13}}) {
        SCOPED_TRACE(c.code);
        clearPopups();
        // The language is changed before the popup opens, because the marks are set at the
        // opening.
        GameData::getShareGameData()->fnChangeLanguage(c.code);
        L* language = open();
        ASSERT_NE(language, nullptr);
        EXPECT_EQ(checkedRows(language), std::vector<int>{c.row});
    }
}

TEST_F(LanguagePopupTest, APickChangesTheLanguageDestroysEveryPopupAndRebuildsThePanels) {
    // A puzzle with its play panel on screen, so that there is a panel to rebuild.
    hub->fnChangeState(eGAME_STATE_NUMBER_LINK);
    GameUIMgr* ui = GameUIMgr::getShareGameUIMgr();
    ui->fnGamePlayUiView(true, false);
    // The reference keeps the old panel alive after it is replaced. Its address cannot be used
    // again for the new one, so comparing the two pointers below is meaningful.
    const eng::RefPtr<GamePlayUI> oldPanel(ui->getGamePlayUI());
    ASSERT_NE(oldPanel.get(), nullptr);
    oldPanel->m_bStageChangeLock = true;  // a mark that only the old panel carries

    L* language = open();
    ASSERT_NE(language, nullptr);
    const size_t sounds = buttonSounds();

    // A real tap: the row's own callback destroys the popup it belongs to (AddressSanitizer watches).
    world.tap(language->getRow(2).button);
    // The object is destroyed by now; clearing the pointer keeps the rest of the test from using
    // it.
    language = nullptr;

    // The new language has to arrive in four places: the game data, the label manager, the stored
    // setting and the loaded texts.
    EXPECT_EQ(GameData::getShareGameData()->fnGetCurrentLanguage(), "ja");
    EXPECT_EQ(GameLabelMgr::getShareGameLabelMgr()->fnGetCurrentLanguage(), "ja");
    EXPECT_EQ(eng::SettingsStore::instance().getStringForKey("Language"), "ja");
    EXPECT_EQ(GameData::getShareGameData()->fnFindLanguageByIndex(21), "ja21");
    EXPECT_EQ(buttonSounds(), sounds + 1);
    EXPECT_TRUE(stack().empty());
    // Asks for each popup by number, because an empty stack does not rule out a popup that is kept
    // hidden.
    for (int kind = 1; kind <= lumareef::kLastPopupNumber; ++kind)
        EXPECT_EQ(popup(ePOPUP_NUMBER(kind)), nullptr) << kind;
    ASSERT_NE(ui->getGamePlayUI(), nullptr);
    EXPECT_NE(ui->getGamePlayUI(), oldPanel.get());
    EXPECT_TRUE(ui->getGamePlayUI()->isVisible());
    // The mark was set on the old panel, so false here means that the panel is a new object and
    // not the old one shown again.
    EXPECT_FALSE(ui->getGamePlayUI()->m_bStageChangeLock);

    // The options popup does not come back, not even later.
    settle();
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(popup(ePOPUP_NUMBER_OPTION), nullptr);
}

TEST_F(LanguagePopupTest, PickingTheCurrentLanguageRunsTheWholeChangeToo) {
    L* language = open();
    ASSERT_NE(language, nullptr);
    // SetUp has read the English table already; with the log cleared, the line found below comes
    // from this pick.
    world.clearLog();
    world.tap(language->getRow(0).button);
    EXPECT_TRUE(world.logged("### fnReadLanguageData read file language/Language_en.csv ###"));
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(popup(ePOPUP_NUMBER_LANGUAGE_CHANGE), nullptr);
}

TEST_F(LanguagePopupTest, PopupsOpenedAfterAChangeShowTheNewLanguage) {
    // The pick destroys the popup that open() returned, so no pointer to it is kept.
    world.tap(open()->getRow(2).button);
    ASSERT_EQ(GameData::getShareGameData()->fnGetCurrentLanguage(), "ja");

    popups->fnOptionPopupView();
    GamePopupBase* option = popup(ePOPUP_NUMBER_OPTION);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->getTitleLabel()->getString(), "ja21");
    // Japanese is not set in the game's own font.
    EXPECT_EQ(option->getTitleLabel()->getKind(), eng::Label::Kind::SystemFont);
    // open() starts by showing the options itself, so they are closed first.
    popups->fnClosePopup(ePOPUP_NUMBER_OPTION);
    settle();

    L* language = open();
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->getTitleLabel()->getString(), "ja44");
    // The row names follow the current language too: row 0 is still the row for "en", but its text
    // now comes from the Japanese table.
    EXPECT_EQ(language->getRow(0).name->getString(), "ja500");
    EXPECT_EQ(checkedRows(language), std::vector<int>{2});
}

TEST_F(LanguagePopupTest, TheCloseButtonBringsTheOptionsBackAndKeepsThePopupHidden) {
    L* language = open();
    ASSERT_NE(language, nullptr);
    const size_t sounds = buttonSounds();
    world.tap(language->getCloseBtn());
    EXPECT_EQ(buttonSounds(), sounds + 1);
    EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_OPTION});
    // Closing keeps the object and hides it, whereas a pick destroys it. The next opening
    // therefore reuses its rows.
    EXPECT_EQ(popup(ePOPUP_NUMBER_LANGUAGE_CHANGE), language);
    EXPECT_FALSE(language->isVisible());
    EXPECT_EQ(GameData::getShareGameData()->fnGetCurrentLanguage(), "en");

    // The kept popup opens again with its marks refreshed.
    GameData::getShareGameData()->fnChangeLanguage("fr");
    popups->fnGamePopupLanguageChange();
    EXPECT_EQ(popup(ePOPUP_NUMBER_LANGUAGE_CHANGE), language);
    EXPECT_TRUE(language->isVisible());
    EXPECT_EQ(checkedRows(language), std::vector<int>{4});
}

TEST_F(LanguagePopupTest, APickIsRefusedBeforeTheTutorialEndsUnderTheLevelUpLockAndBeforeTouchEnded) {
    struct Case {
        const char* name;
        bool tutorialDone;
        bool lock;
        TouchEventType event;
    };
    // Each case has a single reason for the refusal. In the last two the tutorial is done and
    // there is no lock, so the event type alone has to stop the pick.
    const Case cases[] = {
        {"tutorial", false, false, TouchEventType::ENDED},
        {"level-up lock", true, true, TouchEventType::ENDED},
        {"began", true, false, TouchEventType::BEGAN},
        {"cancelled", true, false, TouchEventType::CANCELED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPopups();
        L* language = open();
        ASSERT_NE(language, nullptr);
        // Set after the popup is open, so that the condition affects the press and not the
        // opening.
        popuptest::setTutorialFinished(c.tutorialDone);
        popups->setLevelUpLock(c.lock);
        const size_t sounds = buttonSounds();
        eng::ui::Button* button = language->getRow(2).button;
        // Called directly to deliver one exact event; a real tap would send a whole sequence.
        language->CBBtn(button, c.event);
        EXPECT_EQ(GameData::getShareGameData()->fnGetCurrentLanguage(), "en");
        EXPECT_EQ(stack(), Stack{ePOPUP_NUMBER_LANGUAGE_CHANGE});
        EXPECT_EQ(popup(ePOPUP_NUMBER_LANGUAGE_CHANGE), language);
        EXPECT_EQ(buttonSounds(), sounds);
        // The press feedback follows every event.
        const float scale = c.event == TouchEventType::BEGAN ? 1.1f : 1.f;
        // The scale is applied to the button's children, not to the button: 1.1 on BEGAN and 1 on
        // the other events, also when the pick is refused.
        for (eng::Node* child : button->getChildren()) EXPECT_FLOAT_EQ(child->getScale(), scale);
        // Both conditions are put back, so the next case opens its popup without them.
        popuptest::setTutorialFinished(true);
        popups->setLevelUpLock(false);
    }
}

}  // namespace
