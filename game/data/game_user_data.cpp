// GameUserData: the singleton, building from the store, the first-start settings, the later-start load and new-day
// rule.
#include "data/game_user_data.h"

#include <limits>
#include <string>

#include "data/new_day_rule.h"
#include "data/saturating_count.h"
#include "data/user_data_links.h"
#include "data/user_settings.h"
#include "engine/clock.h"

using namespace lumareef;

namespace {

// The upper bound for stored counters that have no tighter limit; with a lower bound of 0 it
// rejects just the negative values.
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int kFirstStartCoins = 200;

std::string decimal(int value) { return std::to_string(value); }

}  // namespace

GameUserData* GameUserData::sm_pGameUserData = nullptr;

// The pointer is set only after the constructor has returned. Code run from the constructor must
// therefore not call this, as it would still find null and build a second object.
GameUserData* GameUserData::createShareGameUserData() {
    if (sm_pGameUserData == nullptr) sm_pGameUserData = new GameUserData();
    return sm_pGameUserData;
}

// Harmless when nothing was created, since deleting null does nothing. Clearing the pointer lets
// the next createShareGameUserData build a new object from the store as it then is.
void GameUserData::fnClassDestroy() {
    delete sm_pGameUserData;
    sm_pGameUserData = nullptr;
    // The records that could have written over a loaded cloud save are gone.
    holdProgressWrites(false);
}

// Fills the object completely from the store, so it is ready once created. Fish and decorations
// are loaded last, after the first-start settings or the later-start values are in place.
GameUserData::GameUserData() {
    fnGameClearDataRead();
    fnUserDataFirstSetting();
    fnAquariumFishLoad();
    fnAquariumDecoLoad();
}

// The owned lists free their records themselves.
GameUserData::~GameUserData() = default;

void GameUserData::fnAquariumFishLoad() { loadFishSaveData(readSetting(userkeys::kAquariumFish)); }

void GameUserData::fnAquariumDecoLoad() { loadDecoSaveData(readSetting(userkeys::kAquariumDeco)); }

void GameUserData::fnUserDataFirstSetting() {
    // A kill between the new day and the start time would count the day again at the next start.
    const UserDataBatch batch;
    // The flag reads the other way round from its name: false means that this is the first run.
    // fnFirstStartSettingWrite sets the stored key but not this member.
    m_bFirstStart = readSetting(userkeys::kUserFirstSetting);
    if (!m_bFirstStart) {
        fnFirstStartSettingWrite();
    } else {
        // The two calls share out the members. The daily flags are read only by fnLaterStartNewDay
        // and the rest by fnLaterStartLoad, so neither can be dropped.
        fnLaterStartNewDay();
        fnLaterStartLoad();
    }
    // Sent after both branches, when m_nCoinCount is either the starting sum or the stored coins
    // plus those earned while away.
    sendAnalytics("Current_Coin", "Current_Coin", decimal(m_nCoinCount));
}

// The very first run (or a store that lost its keys): the starting values, written in one go.
void GameUserData::fnFirstStartSettingWrite() {
    // The members are set first and the store after them, each from its own list. A new setting
    // needs its starting value in both, or this session and the next would disagree.
    m_bSound = true;
    m_bNotice = true;
    m_bBGM = true;
    m_bLowSpecification = false;
    m_nAquariumComBackCount = 0;
    m_nTreasureBox = 0;
    m_nCoinCount = kFirstStartCoins;
    m_nCumulativeCoins = 0;
    m_eAquariumTheme = eAQUARIUM_THEME_01;
    m_bGoogle = true;
    // This and m_bVIPDailyReward have no key written below, because fnLaterStartNewDay works them
    // out afresh at each later start.
    m_bAttence = true;
    m_bReview = false;
    m_bVIPDailyReward = true;
    m_nDecoAdditionalEXP = 0;
    m_nEventCoin = 0;
    m_bDailyRouletteFree = false;
    m_nDailyRoulettePlayCount = 0;
    m_bFirstRoulettePopupShow = false;
    m_bCreatureShopEventTapRedDot = false;
    m_bRouletteADSFree = true;
    m_nNewsVersion = newsTableVersion();
    m_nNewsVersionStart = 0;
    m_bColorBlindness = false;
    m_nGoHomeCount = 0;
    m_bRouletteFirstOpen = false;
    m_bAquariumRouletteAction = true;
    m_nDailyMissionUpdateTime = 0;
    m_nDailyMissionAllClearCount = 0;
    m_bGoAquariumOnce = false;
    m_nFixedTermEventCoin = 0;

    writeSetting(userkeys::kAquariumComBackCount, 0);
    // Gives the next start a real time to compare with in isNewDay.
    writeSetting(userkeys::kLastLoginTimestamp, eng::Clock::instance().now());
    writeSetting(userkeys::kBGM, true);
    writeSetting(userkeys::kSound, true);
    writeSetting(userkeys::kNotice, true);
    writeSetting(userkeys::kCoinCount, kFirstStartCoins);
    // This key sends all later starts down the other branch. Without it the next start would run
    // this method again and put the coins back to 200.
    writeSetting(userkeys::kUserFirstSetting, true);
    writeSetting(userkeys::kAquariumTheme, int32_t(eAQUARIUM_THEME_01));
    writeSetting(userkeys::kReview, false);
    writeSetting(userkeys::kGoogle, true);
    writeSetting(userkeys::kCumulativeCoins, 0);
    writeSetting(userkeys::kTreasureBoxTime, 0);
    writeSetting(userkeys::kLowSpecification, false);
    writeSetting(userkeys::kVersion, hostAppVersion());
    writeSetting(userkeys::kDecoAdditionalEXP, 0);
    writeSetting(userkeys::kEventCoin, 0);
    writeSetting(userkeys::kDailyRouletteFree, false);
    writeSetting(userkeys::kCreatureShopEventTapRedDot, false);
    writeSetting(userkeys::kDailyRoulettePlayCount, 0);
    writeSetting(userkeys::kFirstRoulettePopupShow, false);
    writeSetting(userkeys::kRouletteADSFree, true);
    writeSetting(userkeys::kNewsVersion, m_nNewsVersion);
    writeSetting(userkeys::kNewsVersionStart, 0);
    writeSetting(userkeys::kColorBlindness, false);
    writeSetting(userkeys::kGoHomeCount, 0);
    writeSetting(userkeys::kRouletteFirstOpen, false);
    writeSetting(userkeys::kAquariumRouletteAction, true);
    writeSetting(userkeys::kDailyMissionUpdateTime, 0);
    writeSetting(userkeys::kDailyMissionAllClearCount, 0);
    writeSetting(userkeys::kGoAquariumOnce, false);
    writeSetting(userkeys::kFixedTermEventCoin, 0);
    // The first run is day 1, and fnLaterStartNewDay counts on from here.
    writeSetting(userkeys::kPlayingDay, 1);
    flushSettings();
}

// A later run: the daily flags, then whether today's gifts are due, then the start time for tomorrow's test.
void GameUserData::fnLaterStartNewDay() {
    // One reading of the clock serves both day tests and both stored times, so midnight cannot
    // fall between them.
    const int32_t now = eng::Clock::instance().now();
    const int32_t lastLoginDay = readSettingInRange(userkeys::kLastLoginDay, 0, 31, 0);
    const int32_t lastLoginTime = readSetting(userkeys::kLastLoginTimestamp);
    m_bDailyRouletteFree = readSetting(userkeys::kDailyRouletteFree);
    m_nDailyRoulettePlayCount = readSettingInRange(userkeys::kDailyRoulettePlayCount, 0, kIntMax, 0);
    m_bRouletteADSFree = readSetting(userkeys::kRouletteADSFree);
    m_bAquariumRouletteAction = readSetting(userkeys::kAquariumRouletteAction);
    m_nDailyMissionUpdateTime = readSetting(userkeys::kDailyMissionUpdateTime);
    m_nDailyMissionAllClearCount = readSettingInRange(userkeys::kDailyMissionAllClearCount, 0, kIntMax, 0);
    // Starts as false and is raised by a new day or, further down, by an unfinished tutorial.
    m_bAttence = false;

    if (isNewDay(lastLoginTime, lastLoginDay, now)) {
        // Must be sent before the count is set to zero below, as it reports the plays since the
        // previous new day.
        sendAnalytics("roulette_count", "roulette_count", decimal(m_nDailyRoulettePlayCount));
        const int32_t playingDay = readSettingInRange(userkeys::kPlayingDay, 0, kIntMax, 0);
        // playingDay is the count before today is added. The first run stores 1, the next new day
        // reads 1 and stores 2, and the one after reads 2: the third day played. Likewise 6 stands
        // for the 7th and 13 for the 14th. Days without a start are not counted.
        if (playingDay == 2) sendAnalytics("3rd_day_login", "3rd_day_login", "1");
        if (playingDay == 6) sendAnalytics("7th_day_login", "7th_day_login", "1");
        if (playingDay == 13) sendAnalytics("14th_day_login", "14th_day_login", "1");
        m_bDailyRouletteFree = false;
        m_nDailyRoulettePlayCount = 0;
        m_bAttence = true;
        m_bRouletteADSFree = true;
        m_bAquariumRouletteAction = true;
        writeSetting(userkeys::kDailyRouletteFree, false);
        writeSetting(userkeys::kDailyRoulettePlayCount, 0);
        writeSetting(userkeys::kRouletteADSFree, true);
        writeSetting(userkeys::kAquariumRouletteAction, true);
        // At the largest value the count stays put and does not overflow.
        writeSetting(userkeys::kPlayingDay, saturatingAdd(playingDay, 1));
        flushSettings();
    }

    // Read one after the other: each may log a bad stored value, and the log keeps their order.
    const int32_t lastVIPReward = readSetting(userkeys::kLastVIPDailyRewardTimestamp);
    const int32_t lastVIPRewardDay = readSettingInRange(userkeys::kVIPDailyRewardDay, 0, 31, 0);
    m_bVIPDailyReward = isCoinGiftDay(lastVIPReward, lastVIPRewardDay, now);

    // Comes after the new-day test so that it can overrule it: until the tutorial is finished,
    // m_bAttence is true at each start, even several times a day.
    if (!tutorialFinished()) m_bAttence = true;

    // Both times are written at each later start, new day or not, and only after the two tests
    // have used the old values. Written earlier, they would make the tests compare now with
    // itself.
    writeSetting(userkeys::kLastLoginTimestamp, now);
    writeSetting(userkeys::kLastVIPDailyRewardTimestamp, now);
    writeSetting(userkeys::kVersion, hostAppVersion());
    flushSettings();
}

// A later run: every stored value into its member, then the coins earned while away are paid.
void GameUserData::fnLaterStartLoad() {
    // A stored value outside the range is replaced by the last argument, so a negative coin count
    // loads as 0.
    m_nCoinCount = readSettingInRange(userkeys::kCoinCount, 0, kIntMax, 0);
    // Themes beyond the six (a stored 7 among them) show the first one; the key keeps what it holds.
    m_eAquariumTheme = eAQUARIUM_THEME(
        readSettingInRange(userkeys::kAquariumTheme, eAQUARIUM_THEME_01, eAQUARIUM_THEME_06, eAQUARIUM_THEME_01));
    m_bSound = readSetting(userkeys::kSound);
    m_bNotice = readSetting(userkeys::kNotice);
    m_bBGM = readSetting(userkeys::kBGM);
    m_nAttenceGift = readSettingInRange(userkeys::kAttenceGift, 0, kIntMax, 0);
    m_bReview = readSetting(userkeys::kReview);
    m_bGoogle = readSetting(userkeys::kGoogle);
    m_nCumulativeCoins = readSettingInRange(userkeys::kCumulativeCoins, 0, kIntMax, 0);
    m_nAquariumComBackCount = readSettingInRange(userkeys::kAquariumComBackCount, 0, 3, 0);
    m_nTreasureBox = readSetting(userkeys::kTreasureBoxTime);
    m_nTreasureBoxOpenCount = readSettingInRange(userkeys::kTreasureBoxOpenCount, 0, kIntMax, 0);
    m_bLowSpecification = readSetting(userkeys::kLowSpecification);
    m_nDecoAdditionalEXP = readSettingInRange(userkeys::kDecoAdditionalEXP, 0, kIntMax, 0);
    m_nEventCoin = readSettingInRange(userkeys::kEventCoin, 0, kIntMax, 0);
    m_strCreatureDisCountDay = readSetting(userkeys::kCreatureDisCountDay);
    m_bCreatureShopEventTapRedDot = readSetting(userkeys::kCreatureShopEventTapRedDot);
    m_bFirstRoulettePopupShow = readSetting(userkeys::kFirstRoulettePopupShow);
    m_nNewsVersion = readSetting(userkeys::kNewsVersion);
    m_nNewsVersionStart = readSetting(userkeys::kNewsVersionStart);
    m_bColorBlindness = readSetting(userkeys::kColorBlindness);
    m_nGoHomeCount = readSettingInRange(userkeys::kGoHomeCount, 0, kIntMax, 0);
    m_bRouletteFirstOpen = readSetting(userkeys::kRouletteFirstOpen);
    m_bGoAquariumOnce = readSetting(userkeys::kGoAquariumOnce);
    m_nFixedTermEventCoin = readSettingInRange(userkeys::kFixedTermEventCoin, 0, kIntMax, 0);
    m_nFixedTermEventVersion = readSetting(userkeys::kFixedTermEventVersion);
    m_strBeforeEventWord = readSetting(userkeys::kBeforeEventWord);
    fnWordEventGoodsLoad();
    // Needs m_bSound and m_bBGM, so it has to stay below the lines that load them.
    fnSendSoundStateToHost();
    fnSetLastFeedTimer();

    // Stored coins of 200 and 50 earned while away make 250. The sum stops at the largest value
    // and cannot turn negative.
    m_nCoinCount = saturatingAdd(m_nCoinCount, m_nCumulativeCoins);
    writeSetting(userkeys::kCoinCount, m_nCoinCount);
    m_nCumulativeCoins = 0;
    // Clearing the stored amount together with the payment keeps the next start from paying the
    // same coins again.
    writeSetting(userkeys::kCumulativeCoins, 0);
    flushSettings();
}

// The host gets a single state, which is true only if both sound and music are on.
void GameUserData::fnSendSoundStateToHost() const { sendSoundStateToHost(m_bSound && m_bBGM); }
