// Tests of the switches and flags: what each writes, and the sound, music and host effects of the sound switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "engine/audio.h"
#include "user_data_fixture.h"

namespace {

using testdata::storeContents;

// The host calls made since `from`.
std::vector<tagHOSTCALL> hostCallsSince(size_t from) {
    const std::vector<tagHOSTCALL>& calls = GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    // The min turns a mark beyond the record's end into an empty result instead of an invalid
    // range.
    return {calls.begin() + std::ptrdiff_t(std::min(from, calls.size())), calls.end()};
}
size_t hostCallCount() { return GameJniHelper::getShareGameJniHelper()->fnGetHostCalls().size(); }
// One value stands for both switches: "1" needs the effects and the music to be on together.
tagHOSTCALL soundState(bool on) { return {"fnADMobSoundControllJNI", {on ? "1" : "0"}}; }

class UserDataSwitches : public testdata::UserDataTest {};

TEST_F(UserDataSwitches, TheSoundSwitchTellsTheHostTheCombinedState) {
    GameUserData* data = user();
    const size_t start = hostCallCount();
    data->fnSetSoundOnOff(false);
    EXPECT_FALSE(data->m_bSound);
    // The default is the opposite of the expected value, so a key that is not in the store cannot
    // pass.
    EXPECT_FALSE(store().getBoolForKey("Sound", true));
    data->fnSetSoundOnOff(false);  // unchanged: the host hears nothing new
    data->fnSetSoundOnOff(true);
    EXPECT_TRUE(store().getBoolForKey("Sound"));
    // Two calls for three settings: the host hears a change of the combined state, not each use of
    // the switch.
    EXPECT_EQ(hostCallsSince(start), (std::vector<tagHOSTCALL>{soundState(false), soundState(true)}));
    EXPECT_TRUE(eng::AudioPlayer::instance().record().empty());
}

TEST_F(UserDataSwitches, TheMusicSwitchStopsAndStartsTheMusicThenTellsTheHost) {
    GameUserData* data = user();
    // Empties the player's record so that its first entry below is the effect of the switch and
    // nothing earlier.
    eng::AudioPlayer::instance().clearRecord();
    const size_t start = hostCallCount();

    data->fnSetBGMOnOff(false);
    EXPECT_FALSE(data->m_bBGM);
    EXPECT_FALSE(store().getBoolForKey("BGM", true));
    ASSERT_EQ(eng::AudioPlayer::instance().record().size(), 1u);
    EXPECT_EQ(eng::AudioPlayer::instance().record()[0].op, eng::AudioOp::StopMusic);
    EXPECT_TRUE(eng::AudioPlayer::instance().record()[0].releaseData);

    data->fnSetBGMOnOff(true);
    EXPECT_TRUE(store().getBoolForKey("BGM"));
    EXPECT_TRUE(eng::AudioPlayer::instance().isBackgroundMusicPlaying());
    EXPECT_EQ(eng::AudioPlayer::instance().backgroundMusicFile(), "sound/BGM.ogg");
    EXPECT_EQ(hostCallsSince(start), (std::vector<tagHOSTCALL>{soundState(false), soundState(true)}));

    // With the effects off the combined state stays off whatever the music does.
    data->fnSetSoundOnOff(false);
    data->fnSetBGMOnOff(false);
    data->fnSetBGMOnOff(true);
    // The three are the two music calls above and the one for the effects going off. Music off and
    // on again leaves the combination at off, so neither adds a call.
    EXPECT_EQ(hostCallsSince(start).size(), 3u);
}

TEST_F(UserDataSwitches, TheNoticeSwitchCancelsOrSchedulesTheNotificationsAndIsStored) {
    world.writeContent("language/Language_en.csv",
                       "Index,Text\r\n259,Title\r\n261,a\r\n262,b\r\n263,c\r\n264,d\r\n265,e\r\n266,f\r\n267,g\r\n");
    world.scene()->addChild(GameBase::getShareGameBase());
    GameUserData* data = user();
    size_t start = hostCallCount();
    data->fnSetNoticeOnOff(false);
    EXPECT_FALSE(data->m_bNotice);
    EXPECT_FALSE(store().getBoolForKey("Notice", true));
    std::vector<tagHOSTCALL> calls = hostCallsSince(start);
    // 0 to 28 gives 29 ids and 101 to 128 gives 28, together 57. Stopping here on a failure also
    // keeps front() and back() away from an empty vector.
    ASSERT_EQ(calls.size(), 57u);  // ids 0..28 and 101..128
    EXPECT_EQ(calls.front(), (tagHOSTCALL{"fnNotificationCancelJNI", {"0"}}));
    EXPECT_EQ(calls.back(), (tagHOSTCALL{"fnNotificationCancelJNI", {"128"}}));

    // Scheduling looks at the switch, so it must already be on.
    start = hostCallCount();
    data->fnSetNoticeOnOff(true);
    EXPECT_TRUE(store().getBoolForKey("Notice"));
    calls = hostCallsSince(start);
    // Needed on its own, because the loop below would pass without a single call.
    EXPECT_FALSE(calls.empty());
    for (const tagHOSTCALL& call : calls) EXPECT_EQ(call.method, "fnNotificationSettingJNI");

    // Off differs from the first start's value, so finding it after the restart proves that it was
    // read from the store.
    data->fnSetNoticeOnOff(false);
    EXPECT_FALSE(restart()->m_bNotice);
}

// One row of the flag table. The changed check must be false after a first start and true after
// the operation; where a flag starts as true, as RouletteADSFree does, the row tests its negation.
struct FlagCase {
    const char* key;
    std::function<void(GameUserData&)> change;
    std::function<bool(GameUserData&)> changed;  // the member after the change (and after a restart)
    std::function<bool()> stored;
};

// Returns a check to run later: the store is read when the check is called, not when the table is
// built. The lambda copies just the key pointer, so the text must outlive it, as a literal does.
std::function<bool()> storedBool(const char* key, bool value) {
    return [=] { return eng::SettingsStore::instance().getBoolForKey(key, !value) == value; };
}
std::function<bool()> storedInt(const char* key, int value) {
    return [=] { return eng::SettingsStore::instance().getIntegerForKey(key, -1) == value; };
}

// Two flags run in opposite directions: their use sets DailyRouletteFree to true but
// RouletteADSFree to false.
const std::vector<FlagCase> kFlags = {
    {"LowSpecification", [](GameUserData& d) { d.fnLowSpecificationOnOff(true); },
     [](GameUserData& d) { return d.m_bLowSpecification; }, storedBool("LowSpecification", true)},
    {"ColorBlindness", [](GameUserData& d) { d.fnColorBlindness(true); },
     [](GameUserData& d) { return d.getColorBlindness(); }, storedBool("ColorBlindness", true)},
    {"AquariumTheme", [](GameUserData& d) { d.fnAuariumThemeChange(eAQUARIUM_THEME_05); },
     [](GameUserData& d) { return d.getAquariumTheme() == eAQUARIUM_THEME_05; }, storedInt("AquariumTheme", 5)},
    {"Review", [](GameUserData& d) { d.fnReviewView(); }, [](GameUserData& d) { return d.getReview(); },
     storedBool("Review", true)},
    {"DailyRouletteFree", [](GameUserData& d) { d.fnDailyRouletteFreeUse(); },
     [](GameUserData& d) { return d.getDailyRouletteFree(); }, storedBool("DailyRouletteFree", true)},
    {"DailyRoulettePlayCount",
     [](GameUserData& d) {
         // Done twice, so that a result of 2 shows counting and not just a switch from 0 to 1.
         // Both checks of this row read the store.
         d.fnDailyRouletteCountUp();
         d.fnDailyRouletteCountUp();
     },
     [](GameUserData&) { return eng::SettingsStore::instance().getIntegerForKey("DailyRoulettePlayCount") == 2; },
     storedInt("DailyRoulettePlayCount", 2)},
    {"RouletteADSFree", [](GameUserData& d) { d.fnRouletteADSFreeUse(); },
     [](GameUserData& d) { return !d.getRouletteADSFree(); }, storedBool("RouletteADSFree", false)},
    {"FirstRoulettePopupShow", [](GameUserData& d) { d.fnFirstRoulettePopupWatch(); },
     [](GameUserData& d) { return d.getFirstRoulettePopupShow(); }, storedBool("FirstRoulettePopupShow", true)},
    {"RouletteFirstOpen", [](GameUserData& d) { d.fnRouletteFirstOpenUpdate(); },
     [](GameUserData& d) { return d.getRouletteFirstOpen(); }, storedBool("RouletteFirstOpen", true)},
    {"AquariumRouletteAction", [](GameUserData& d) { d.fnAquariumRouletteActionUpdate(); },
     [](GameUserData& d) { return !d.getAquariumRouletteAction(); }, storedBool("AquariumRouletteAction", false)},
    {"NewsVersion", [](GameUserData& d) { d.fnNewsVersionUpdate(7); },
     [](GameUserData& d) { return d.getNewsVersion() == 7; }, storedInt("NewsVersion", 7)},
    {"NewsVersionStart", [](GameUserData& d) { d.fnNewsVersionStartUpdate(6); },
     [](GameUserData& d) { return d.getNewsVersionStart() == 6; }, storedInt("NewsVersionStart", 6)},
    {"GoAquariumOnce", [](GameUserData& d) { d.fnGoAquariumOnceUpate(); },
     [](GameUserData& d) { return d.getGoAquariumOnce(); }, storedBool("GoAquariumOnce", true)},
};

TEST_F(UserDataSwitches, EachFlagOperationWritesItsKeyAndSurvivesARestart) {
    for (const FlagCase& c : kFlags) {
        SCOPED_TRACE(c.key);
        GameUserData* data = user();
        // Without this, a row whose check is true from the start would pass even if its operation
        // did nothing.
        EXPECT_FALSE(c.changed(*data));
        const auto before = storeContents();
        c.change(*data);
        EXPECT_TRUE(c.changed(*data));
        EXPECT_TRUE(c.stored());
        // Only its own key changed.
        auto after = storeContents();
        after.erase(c.key);
        auto expected = before;
        expected.erase(c.key);
        // The row's own key is out of both copies, so a difference that remains, be it a new key,
        // a lost one or another value, is a side effect of the operation.
        EXPECT_EQ(after, expected);
        // The clock has not moved, so this restart is no new day; a new day would reset the daily
        // roulette values and fail their rows.
        EXPECT_TRUE(c.changed(*restart()));
        GameUserData::fnClassDestroy();
        store().clear();
    }
}

TEST_F(UserDataSwitches, TheSignInWishChangesOnlyOnceTheGameIsPastItsStartUp) {
    GameUserData* data = user();
    const auto before = storeContents();
    data->setGoogleLogin(false);  // no hub yet: the first state, and asking builds none
    // Reads the pointer itself because getShareGameBase would create the hub.
    EXPECT_EQ(GameBase::sm_pGameBase, nullptr);

    GameBase* hub = GameBase::getShareGameBase();
    world.scene()->addChild(hub);
    hub->fnChangeState(eGAME_STATE_WAIT);  // a start-up state
    data->setGoogleLogin(false);
    EXPECT_TRUE(data->m_bGoogle);
    // The snapshot was taken ahead of both refused calls, so this covers the one without a hub as
    // well.
    EXPECT_EQ(storeContents(), before);

    hub->fnChangeState(eGAME_STATE_VIEW_CHANGE);  // past the title
    // The same call as before; with the hub in this state it now reaches both the member and the
    // store.
    data->setGoogleLogin(false);
    EXPECT_FALSE(data->m_bGoogle);
    EXPECT_FALSE(store().getBoolForKey("Google", true));
}

TEST_F(UserDataSwitches, ANewCreatureOfTheWeekLightsTheEventTabOnce) {
    GameUserData* data = user();
    // The date becomes text without leading zeros, so 2026, 1 and 5 give 2026_1_5. This text is
    // stored and decides whether a later date is new.
    data->fnBeforeDisCountCreatureSameCheck(2026, 1, 5);
    EXPECT_EQ(data->getCreatureDisCountDay(), "2026_1_5");
    EXPECT_TRUE(data->getCreatureShopEventTapRedDot());
    EXPECT_EQ(store().getStringForKey("CreatureDisCountDay"), "2026_1_5");
    EXPECT_TRUE(store().getBoolForKey("CreatureShopEventTapRedDot"));

    data->fnCreatureShopEventTapRedDotUpdate();  // the player looked at the tab
    EXPECT_FALSE(store().getBoolForKey("CreatureShopEventTapRedDot", true));
    GameUserData* again = restart();
    // Taken after the restart, because a start writes keys of its own, such as LastLoginTimestamp.
    const auto seen = storeContents();
    again->fnBeforeDisCountCreatureSameCheck(2026, 1, 5);
    EXPECT_FALSE(GameUserData::getShareGameUserData()->getCreatureShopEventTapRedDot());
    EXPECT_EQ(storeContents(), seen);

    // 2026_1_12 differs from the stored 2026_1_5, so the dot is lit again and the new date
    // replaces the old one.
    GameUserData::getShareGameUserData()->fnBeforeDisCountCreatureSameCheck(2026, 1, 12);
    EXPECT_TRUE(GameUserData::getShareGameUserData()->getCreatureShopEventTapRedDot());
    EXPECT_EQ(store().getStringForKey("CreatureDisCountDay"), "2026_1_12");
}

}  // namespace
