// GameUserData: the options the player switches, the one-time and daily flags, and the aquarium placement texts.
#include "data/game_user_data.h"

#include <cstdio>

#include "data/saturating_count.h"
#include "data/user_data_links.h"
#include "data/user_settings.h"

using namespace lumareef;

namespace {

// Changes an option or flag in memory and in the settings store together, and flushes at once so
// that the two agree after a restart. The plain flags go through this helper. Sound, music and
// notices also drive a service or inform the host, so their order of steps matters. The placement
// texts have no copy here and are produced at the moment of saving.
void writeFlag(bool& member, BoolKey key, bool value) {
    member = value;
    writeSetting(key, value);
    flushSettings();
}

}  // namespace

void GameUserData::fnSetSoundOnOff(bool on) {
    writeFlag(m_bSound, userkeys::kSound, on);
    // The host is told last, when the member already holds the new value.
    fnSendSoundStateToHost();
}

void GameUserData::fnSetBGMOnOff(bool on) {
    // The member first: the sound service plays the music only while it is on.
    m_bBGM = on;
    if (on)
        playBackgroundMusic();
    else
        stopBackgroundMusic();
    writeSetting(userkeys::kBGM, on);
    flushSettings();
    fnSendSoundStateToHost();
}

void GameUserData::fnSetNoticeOnOff(bool on) {
    // The member first: scheduling looks at the switch.
    m_bNotice = on;
    if (on)
        scheduleNotifications();
    else
        cancelNotifications();
    writeSetting(userkeys::kNotice, on);
    flushSettings();
}

void GameUserData::fnLowSpecificationOnOff(bool on) { writeFlag(m_bLowSpecification, userkeys::kLowSpecification, on); }

void GameUserData::fnColorBlindness(bool on) { writeFlag(m_bColorBlindness, userkeys::kColorBlindness, on); }

void GameUserData::fnAuariumThemeChange(eAQUARIUM_THEME theme) {
    m_eAquariumTheme = theme;
    // The theme is stored by its number, so renumbering the enum would change what existing saves
    // mean.
    writeSetting(userkeys::kAquariumTheme, int32_t(theme));
    flushSettings();
}

void GameUserData::fnReviewView() { writeFlag(m_bReview, userkeys::kReview, true); }

void GameUserData::setGoogleLogin(bool on) {
    // A sign-in answer during the start-up states must not change the stored wish.
    const eGAME_STATE state = hubGameState();
    // Both end states are included; in a state outside this range the call changes neither the
    // member nor the store.
    if (state < eGAME_STATE_TITLE || state > eGAME_STATE_CONGRATS) return;
    writeFlag(m_bGoogle, userkeys::kGoogle, on);
}

void GameUserData::fnDailyRouletteFreeUse() { writeFlag(m_bDailyRouletteFree, userkeys::kDailyRouletteFree, true); }

void GameUserData::fnDailyRouletteCountUp() {
    // The count stops at the largest 32-bit value instead of wrapping to a negative one.
    m_nDailyRoulettePlayCount = saturatingAdd(m_nDailyRoulettePlayCount, 1);
    writeSetting(userkeys::kDailyRoulettePlayCount, m_nDailyRoulettePlayCount);
    flushSettings();
}

// This flag works the other way round from the daily free one: use clears it, where use sets the
// daily flag.
void GameUserData::fnRouletteADSFreeUse() { writeFlag(m_bRouletteADSFree, userkeys::kRouletteADSFree, false); }

void GameUserData::fnFirstRoulettePopupWatch() {
    writeFlag(m_bFirstRoulettePopupShow, userkeys::kFirstRoulettePopupShow, true);
}

void GameUserData::fnRouletteFirstOpenUpdate() { writeFlag(m_bRouletteFirstOpen, userkeys::kRouletteFirstOpen, true); }

void GameUserData::fnAquariumRouletteActionUpdate() {
    writeFlag(m_bAquariumRouletteAction, userkeys::kAquariumRouletteAction, false);
}

void GameUserData::fnNewsVersionUpdate(int version) {
    // The version is taken as given, without comparing it to the last one, so a lower number is
    // stored too.
    m_nNewsVersion = version;
    writeSetting(userkeys::kNewsVersion, version);
    flushSettings();
}

void GameUserData::fnNewsVersionStartUpdate(int version) {
    m_nNewsVersionStart = version;
    writeSetting(userkeys::kNewsVersionStart, version);
    flushSettings();
}

void GameUserData::fnGoAquariumOnceUpate() { writeFlag(m_bGoAquariumOnce, userkeys::kGoAquariumOnce, true); }

// Puts out the dot that a new discount date lights; it stays out until that date changes.
void GameUserData::fnCreatureShopEventTapRedDotUpdate() {
    writeFlag(m_bCreatureShopEventTapRedDot, userkeys::kCreatureShopEventTapRedDot, false);
}

void GameUserData::fnBeforeDisCountCreatureSameCheck(int year, int month, int day) {
    char date[48];
    // The parts are not padded: 2024, 3, 7 gives "2024_3_7". Three ints of at most 11 characters,
    // two underscores and the terminator need 36 bytes, so 48 always hold them.
    std::snprintf(date, sizeof date, "%d_%d_%d", year, month, day);
    // For a date already stored nothing is written, so a dot the player has put out does not light
    // again.
    if (!m_strCreatureDisCountDay.empty() && m_strCreatureDisCountDay == date) return;
    // A new creature of the week lights the shop's event tab once.
    m_strCreatureDisCountDay = date;
    m_bCreatureShopEventTapRedDot = true;
    writeSetting(userkeys::kCreatureDisCountDay, m_strCreatureDisCountDay);
    writeSetting(userkeys::kCreatureShopEventTapRedDot, true);
    flushSettings();
}

void GameUserData::fnAquariumFishSave() {
    writeSetting(userkeys::kAquariumFish, fishSaveText());
    flushSettings();
}

void GameUserData::fnAquariumDecoSave() {
    writeSetting(userkeys::kAquariumDeco, decoSaveText());
    flushSettings();
}
