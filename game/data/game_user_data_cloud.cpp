// GameUserData: the cloud-save text: building it, reading a received one into the store, the start-up decision.
#include "data/game_user_data.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "data/clear_table_text.h"
#include "data/cloud_save_text.h"
#include "data/game_data.h"
#include "data/user_data_links.h"
#include "data/user_settings.h"
#include "engine/log.h"

using namespace lumareef;

namespace {

constexpr int32_t kIntMax = 2147483647;

// A number item: the key it restores and the values that can be true of it. A value outside is refused and
// the local key keeps what it holds.
struct CloudNumberItem {
    std::string_view name;
    IntKey key;
    int32_t lo;
    int32_t hi;
};

constexpr CloudNumberItem kNumberItems[] = {
    {"LastLoginDay", userkeys::kLastLoginDay, 0, 31},
    {"LastLoginTimestamp", userkeys::kLastLoginTimestamp, -kIntMax - 1, kIntMax},
    {"AttenceGift", userkeys::kAttenceGift, 0, kIntMax},
    {"TreasureBoxOpenCount", userkeys::kTreasureBoxOpenCount, 0, kIntMax},
    {"FoodCount", userkeys::kFoodCount, 0, kIntMax},
    {"ADDExp", userkeys::kDecoAdditionalEXP, 0, kIntMax},
    {"Coin", userkeys::kCoinCount, 0, kIntMax},
    {"eventcoin", userkeys::kEventCoin, 0, kIntMax},
};

void compareStep(int step) { eng::log("### fnCloudDataCompare %d ###", step); }

// The clear table goes in as its parser reads it back, so the store only ever holds a well-formed table;
// a text in which no item names its puzzle kind leaves the local table.
void restoreClearTable(std::string_view value) {
    size_t kindItems = 0;
    const OwnedList<tagGAME_CLEAR_DATA> records = parseClearTable(value, &kindItems);
    if (kindItems > 0) writeSetting(userkeys::kGameClearData, formatClearTable(records));
}

void restorePlacements(TextKey key, std::string_view value) {
    if (isCloudPlacementText(value)) writeSetting(key, value);
}

void restoreAchievements(std::string_view value) {
    for (const CloudAchievementPair& pair : cutCloudAchievementPairs(value))
        writeSetting(userkeys::kAchievement, pair.kind, pair.step);
}

bool restoreNumber(const CloudSaveItem& item) {
    for (const CloudNumberItem& number : kNumberItems) {
        if (item.name != number.name) continue;
        const std::optional<int32_t> value = cloudSaveNumber(item.value);
        if (value && *value >= number.lo && *value <= number.hi) writeSetting(number.key, *value);
        return true;
    }
    return false;
}

void restoreItem(const CloudSaveItem& item) {
    if (restoreNumber(item)) return;
    if (item.name == userkeys::kGameClearData.name) {
        restoreClearTable(item.value);
    } else if (item.name == userkeys::kAquariumFish.name) {
        restorePlacements(userkeys::kAquariumFish, item.value);
    } else if (item.name == userkeys::kAquariumDeco.name) {
        restorePlacements(userkeys::kAquariumDeco, item.value);
    } else if (item.name == "achievement") {
        restoreAchievements(item.value);
    } else if (item.name == "Review") {
        if (item.value == "1") writeSetting(userkeys::kReview, true);
    }
    // "Version" and unknown names change nothing.
}

std::string achievementPairs() {
    std::string pairs;
    for (const tagACHIEVEMENTDATA* record : GameData::getShareGameData()->fnGetAchievementData()) {
        if (!pairs.empty()) pairs += '@';
        pairs += std::to_string(int(record->eKind)) + '!' + std::to_string(record->nCurrentStep);
    }
    return pairs;
}

}  // namespace

std::string GameUserData::fnCloudDataSave() {
    std::string text = "(Version_1";
    text += "(GameClearData_" + readSetting(userkeys::kGameClearData);
    text += "(AquariumFIsh_" + readSetting(userkeys::kAquariumFish);
    text += "(AquariumDeco_" + readSetting(userkeys::kAquariumDeco);
    text += "(achievement_" + achievementPairs();
    // Read in text order: each may log a bad stored value, and the log keeps their order.
    const int32_t lastLoginDay = readSetting(userkeys::kLastLoginDay);
    const int32_t lastLoginTimestamp = readSetting(userkeys::kLastLoginTimestamp);
    const int32_t attendanceGift = readSetting(userkeys::kAttenceGift);
    char numbers[256];
    std::snprintf(numbers, sizeof numbers,
                  "(LastLoginDay_%d(LastLoginTimestamp_%d(AttenceGift_%d(TreasureBoxOpenCount_%d(FoodCount_%d"
                  "(ADDExp_%d(Coin_%d(eventcoin_%d(Review_%d",
                  int(lastLoginDay), int(lastLoginTimestamp), int(attendanceGift), m_nTreasureBoxOpenCount, m_nFoodCount,
                  m_nDecoAdditionalEXP, m_nCoinCount, m_nEventCoin, m_bReview ? 1 : 0);
    return text + numbers;
}

void GameUserData::fnCloudDataRead(const char* text) {
    if (text == nullptr) return;
    for (const CloudSaveItem& item : cutCloudSaveItems(text)) restoreItem(item);
    // Today's free spin counts as used, whatever the text held.
    writeSetting(userkeys::kDailyRouletteFree, true);
    flushSettings();
}

CloudCompareDecision GameUserData::fnCloudDataCompare(const char* text) {
    // The start-up goes on from the sign-in state only; once past it, nothing may send the game back there.
    const bool inStartUp = hubGameState() == eGAME_STATE_GOOGLE_LOGIN;
    compareStep(1);
    if (text == nullptr || *text == '\0') {
        compareStep(2);
        if (hubCloudDataKind() == eCLOUD_DATA_KIND_RESTORE) {
            compareStep(3);
            if (inStartUp) changeHubState(eGAME_STATE_MEMORY_CHECK);
        } else {
            compareStep(4);
            if (tutorialFinished()) {
                compareStep(5);
                uploadLocalProgress();
            }
        }
        compareStep(6);
        setHubCloudDataKind(eCLOUD_DATA_KIND_DONE);
        return CloudCompareDecision::Settled;
    }

    compareStep(7);
    if (hubCloudDataKind() == eCLOUD_DATA_KIND_RESTORE) {
        compareStep(8);
        fnCloudDataRead(text);
        compareStep(9);
        // This object is rebuilt from the store next: the hub does it once this call has returned.
        return inStartUp ? CloudCompareDecision::Restore : CloudCompareDecision::RestoreLate;
    }

    compareStep(14);
    const std::vector<CloudSaveItem> items = cutCloudSaveItems(text);
    const int32_t cloudClears = cloudClearCountSum(lastCloudSaveValue(items, "GameClearData").value_or(""));
    const int32_t cloudGifts = cloudSaveNumber(lastCloudSaveValue(items, "AttenceGift").value_or("")).value_or(0);
    compareStep(15);
    if (cloudClears > fnGetGameClearAllCount()) {
        // The cloud is further on: left alone; the player can still load it from the cloud popup.
        compareStep(17);
        compareStep(21);
        setHubCloudDataKind(eCLOUD_DATA_KIND_DONE);
    } else if (cloudGifts > m_nAttenceGift) {
        compareStep(19);
        compareStep(21);
        setHubCloudDataKind(eCLOUD_DATA_KIND_DONE);
    } else {
        compareStep(20);
        setHubCloudDataKind(eCLOUD_DATA_KIND_UPLOAD);
        uploadLocalProgress();
    }
    compareStep(22);
    return CloudCompareDecision::Settled;
}
