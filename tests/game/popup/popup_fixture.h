// Shared fixture of the popup tests: a world with the popup sheet, the manager in the running scene, and one
// opener call per popup kind.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "aquarium/deco/deco_base.h"
#include "aquarium/fish/fish_base.h"
#include "data/game_data.h"
#include "data/records/aquarium_records.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "game/core/sheet_fixture.h"
#include "popup/game_popup_base.h"
#include "popup/game_popup_mgr.h"
#include "support/world.h"
#include "guide/game_tutorial_mgr.h"

namespace popuptest {

constexpr int kTutorialFinished = 10000;

inline std::string sheetName(int sheet, const char* extension) {
    return "img/popup/plist/popup_0" + std::to_string(sheet) + extension;
}

// The frames the popup base names, on the first popup sheet (the frame picture is 124 x 124); one frame on
// each of the other five.
inline void writePopupSheet(const testkit::World& world) {
    for (int sheet = 2; sheet <= 6; ++sheet)
        testkit::writeSheet(world, sheetName(sheet, ".plist"), sheetName(sheet, ".png"), 8, 8,
                            {{"sheet_" + std::to_string(sheet) + ".png", eng::Rect(0, 0, 8, 8)}});
    testkit::writeSheet(world, sheetName(1, ".plist"), sheetName(1, ".png"), 512, 256,
                        {{"bg_color.png", eng::Rect(0, 0, 4, 4)},
                         {"common_bg.png", eng::Rect(4, 0, 124, 124)},
                         {"close.png", eng::Rect(128, 0, 40, 40)},
                         {"popup_bottom_bg.png", eng::Rect(168, 0, 124, 124)},
                         {"popup_bottom_left_half_btn.png", eng::Rect(292, 0, 60, 60)},
                         {"popup_bottom_right_half_btn.png", eng::Rect(352, 0, 60, 60)}});
}

// A timed event running at the world's clock, with the given skin and folder.
inline void writeEvent(const testkit::World& world, int skin, const std::string& folder) {
    world.writeContent("data/event.csv",
                       "StartYear,StartMonth,StartDay,EndYear,EndMonth,EndDay,EventSkin,eventkind,index,TitleIndex,"
                       "FolderName,eventwordkind\r\n2025,1,1,2027,12,31," +
                           std::to_string(skin) + ",1,1,9001," + folder + ",0\r\n");
}

// One week of attendance gifts, so that the attendance popup has something to show.
inline void writeAttendance(const testkit::World& world) {
    std::string csv = "RewardKind,day,coin,fishkind,fishcolor,fishsize\r\n";
    for (int day = 0; day < 7; ++day) csv += "1," + std::to_string(day) + ",100,0,0,0\r\n";
    world.writeContent("data/Attendance.csv", csv);
}

// The language texts the popups show as titles and placeholders.
inline void writeLanguage(const testkit::World& world) {
    world.writeContent("language/Language_en.csv",
                       "Index,Text\r\n2,Notice\r\n87,Exit\r\n156,Skip tutorial\r\n181,Notice\r\n186,Notice\r\n"
                       "268,Terms\r\n346,Go home\r\n");
}

inline void setTutorialFinished(bool finished) {
    eng::SettingsStore::instance().setIntegerForKey("Tutorial", finished ? kTutorialFinished : 0);
    GameTutorialMgr::fnStoredStepChanged();
}

inline size_t countOf(const std::vector<ePOPUP_NUMBER>& stack, ePOPUP_NUMBER kind) {
    return size_t(std::count(stack.begin(), stack.end(), kind));
}

// How many times the effect file was played since the audio log began.
inline size_t plays(const testkit::World& world, const std::string& file) {
    size_t n = 0;
    for (const eng::AudioCall& call : world.audioCalls())
        if (call.op == eng::AudioOp::PlayEffect && call.file == file) ++n;
    return n;
}

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::LogCapture::instance().setEchoToStderr(false);
        writePopupSheet(world);
        world.writeContent("fonts/BMJUA_ttf.ttf", "");
        writeLanguage(world);  // labels in the game's own font check only that it exists
        setTutorialFinished(true);
        popups = GamePopupMgr::getShareGamePopupMgr();
        world.scene()->addChild(popups);
    }

    GamePopupBase* popup(ePOPUP_NUMBER kind) const { return popups->fnGetPopup(kind); }
    const std::vector<ePOPUP_NUMBER>& stack() const { return popups->getPopupStack(); }
    // Long enough for any open or close animation (also the attendance's delayed ones) to end.
    void settle() { world.runFor(2.0); }
    // A fresh start: no popup object, an empty stack.
    void clearPopups() {
        popups->fnPopupDestroy();
        world.step();
    }

    testkit::World world;
    GamePopupMgr* popups = nullptr;
};

// One way to open each kind with its preconditions met. Opening from a fresh manager puts it on top.
struct OpenCase {
    ePOPUP_NUMBER kind;
    std::function<void(const testkit::World&)> prepare;  // content or player state the opener needs; may be empty
    std::function<void(GamePopupMgr*)> open;
};

// Stand-ins for creatures the openers only pass on.
inline FishBase* someFish() {
    static FishBase* fish = [] {
        auto* f = new FishBase();  // born autoreleased; kept for the whole test
        f->retain();
        return f;
    }();
    return fish;
}
inline DecoBase* someDeco() {
    static DecoBase* deco = [] {
        auto* d = new DecoBase();
        d->retain();
        return d;
    }();
    return deco;
}
inline tagAQUARIUMFISHDATA* someFishData() {
    static tagAQUARIUMFISHDATA fish;
    return &fish;
}
inline tagAQUARIUMBGDATA* someTheme() {
    static tagAQUARIUMBGDATA theme;
    return &theme;
}
inline tagEVENTINFO* someEvent(int version) {
    static tagEVENTINFO event;
    event.index = version;
    return &event;
}

inline const std::vector<OpenCase>& openCases() {
    using M = GamePopupMgr;
    static const std::vector<OpenCase> cases = {
        {ePOPUP_NUMBER_HELP, nullptr, [](M* m) { m->fnHelpPopupShow(true, false); }},
        {ePOPUP_NUMBER_MESSAGE_BOX, nullptr, [](M* m) { m->fnOneBtnMessagePopupShow("t", "x", 127.5f, false, true); }},
        {ePOPUP_NUMBER_THEME, nullptr, [](M* m) { m->fnThemePopup(); }},
        {ePOPUP_NUMBER_OPTION, nullptr, [](M* m) { m->fnOptionPopupView(); }},
        {ePOPUP_NUMBER_GO_TO_INVEN, nullptr, [](M* m) { m->fnGoToInvenPopupView(someFish(), nullptr); }},
        {ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, nullptr, [](M* m) { m->fnGamePopupAquariumOverLimit(); }},
        {ePOPUP_NUMBER_CREATURE_COMPLETE, nullptr,
         [](M* m) { m->fnGamePopupCreatureComplete(someFishData(), nullptr); }},
        {ePOPUP_NUMBER_LACK_OF_COIN, nullptr, [](M* m) { m->fnGamePopupLackOfCoin(); }},
        {ePOPUP_NUMBER_LANGUAGE_CHANGE, nullptr, [](M* m) { m->fnGamePopupLanguageChange(); }},
        {ePOPUP_NUMBER_GOOGLE_PLAY, nullptr, [](M* m) { m->fnGamePopupGooglePlay(); }},
        {ePOPUP_NUMBER_ATTENDANCE, writeAttendance, [](M* m) { m->fnGamePopupAttendance(); }},
        {ePOPUP_NUMBER_EXIT, nullptr, [](M* m) { m->fnGamePopupExit(); }},
        {ePOPUP_NUMBER_TEXT_POPUP, nullptr, [](M* m) { m->fnGamePopupTextPopup("t", "x"); }},
        {ePOPUP_NUMBER_LEVEL_UP, nullptr,
         [](M* m) { m->fnGamePopupLevelUp(3, nullptr, nullptr, nullptr, someTheme()); }},
        {ePOPUP_NUMBER_CONGRATS, nullptr, [](M* m) { m->fnGamePopupCongrats("x", true); }},
        {ePOPUP_NUMBER_REVIEW, nullptr, [](M* m) { m->fnGamePopupReview(); }},
        {ePOPUP_NUMBER_OPINION, nullptr, [](M* m) { m->fnGamePopupOpinion(); }},
        {ePOPUP_NUMBER_TUTORIAL_SKIP, nullptr, [](M* m) { m->fnGamePopupTutorialSkip(); }},
        {ePOPUP_NUMBER_LOCK_PUZZLE_GAME, nullptr,
         [](M* m) { m->fnGamePopupLockPuzzleGame("popup/common/i.png", "t", "5 more", "", nullptr); }},
        {ePOPUP_NUMBER_THEME_UNLOCK_INFO, nullptr, [](M* m) { m->fnGamePopupThemeUnlockInfo(someTheme()); }},
        {ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, nullptr,
         [](M* m) { m->fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false); }},
        {ePOPUP_NUMBER_PUZZLE_LIST, nullptr, [](M* m) { m->fnGamePopupPuzzleList(); }},
        {ePOPUP_NUMBER_LEVEL_GUIDE, nullptr, [](M* m) { m->fnGamePopupLevelGuide(); }},
        {ePOPUP_NUMBER_TREASURE_BOX, nullptr, [](M* m) { m->fnGamePopupTreasureBox(); }},
        {ePOPUP_NUMBER_TREASURE_BOX_RESULT, nullptr, [](M* m) { m->fnGamePopupTreasureBoxResult(40); }},
        {ePOPUP_NUMBER_ACHIEVEMENT, nullptr, [](M* m) { m->fnGamePopupAchievement(); }},
        {ePOPUP_NUMBER_END_OF_EXPERIENCE, nullptr,
         [](M* m) { m->fnGamePopupEndofExperience("popup/common/i.png", "t", "x", "", nullptr); }},
        {ePOPUP_NUMBER_GO_HOME, nullptr, [](M* m) { m->fnGamePopupGoHome(); }},
        {ePOPUP_NUMBER_LOCK_CREATURE, nullptr,
         [](M* m) {
             m->fnGamePopupLockCreature(someFishData(), nullptr, eAQUARIUM_COLOR_KIND(1), eAQUARIUM_FISH_SIZE_KIND(1),
                                        "t", "5 more", "", nullptr);
         }},
        {ePOPUP_NUMBER_CLOUD_SAVE_LOAD, nullptr, [](M* m) { m->fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_SAVE); }},
        {ePOPUP_NUMBER_TERMS, nullptr, [](M* m) { m->fnGamePopupTerms(); }},
        {ePOPUP_NUMBER_VIP_GET_COIN,
         [](const testkit::World&) { GameUserData::getShareGameUserData()->setVIPDailyReward(true); },
         [](M* m) { m->fnGamePopupVIPGetCoin(); }},
        {ePOPUP_NUMBER_CREATURE_OVER_LIMIT, nullptr, [](M* m) { m->fnGamePopupCreatureOverLimit(); }},
        {ePOPUP_NUMBER_ROULETTE, nullptr, [](M* m) { m->fnGamePopupRoulette(); }},
        {ePOPUP_NUMBER_LACK_OF_EVENT_COIN, nullptr,
         [](M* m) {
             m->fnGamePopupLackOfEventCoin(someFishData(), nullptr, eAQUARIUM_COLOR_KIND(1),
                                           eAQUARIUM_FISH_SIZE_KIND(1));
         }},
        {ePOPUP_NUMBER_FIRST_ROULETTE, nullptr, [](M* m) { m->fnGamePopupFirstRoulette(); }},
        {ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE,
         [](const testkit::World&) { GameUserData::getShareGameUserData()->setFirstRoulettePopupShow(true); },
         [](M* m) { m->fnGamePopupPuzzleResultRoulette(); }},
        {ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST, nullptr, [](M* m) { m->fnGamePopupDailyMissionPuzzleList(); }},
        {ePOPUP_NUMBER_DAILY_MISSION, nullptr, [](M* m) { m->fnGamePopupDailyMission(); }},
        {ePOPUP_NUMBER_DAILY_MISSION_START, nullptr, [](M* m) { m->fnGamePopupDailyMissionStart(); }},
        {ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION,
         [](const testkit::World&) { GameUserData::getShareGameUserData()->setFixedTermEventVersion(0); },
         [](M* m) { m->fnGamePopupNewFixedTermEventNotifiCation(someEvent(1)); }},
        {ePOPUP_NUMBER_GET_WORD_GOODS, nullptr,
         [](M* m) { m->fnGamePopupGetWordGoods("A", eng::Color4B(255, 0, 0, 255)); }},
        {ePOPUP_NUMBER_EVENT_FINISH_NOTICE, nullptr, [](M* m) { m->fnGamePopupEventFinishNotice(); }},
        {ePOPUP_NUMBER_LACK_OF_WORD, nullptr, [](M* m) { m->fnGamePopupLackOfWord(); }},
        {ePOPUP_NUMBER_BUY_CREATURE, nullptr, [](M* m) { m->fnGamePopupBuyCreature(nullptr, someDeco()); }},
    };
    return cases;
}

// The kinds no opener can open here: the news has nothing to show, no event multiplier runs, the hard-stage
// banner knows no hard stage, and the NumberLink notice needs a NumberLink stage (outside one the stage is 0,
// which counts as already shown).
inline bool opensNothingHere(ePOPUP_NUMBER kind) {
    return kind == ePOPUP_NUMBER_NEWS || kind == ePOPUP_NUMBER_EVENT_INFO || kind == ePOPUP_NUMBER_HARD_PUZZLE ||
           kind == ePOPUP_NUMBER_IMG_POPUP_BOX;
}

inline const OpenCase* openCaseFor(ePOPUP_NUMBER kind) {
    for (const OpenCase& c : openCases())
        if (c.kind == kind) return &c;
    return nullptr;
}

}  // namespace popuptest
