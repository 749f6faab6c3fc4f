// Fuzz target: any stored daily-mission board read over the sample content leaves a board whose steps point
// only at stage rows the content holds, and the board it writes back reads back the same.
#include <cstdint>
#include <string>

#include "data/user_setting_keys.h"
#include "text_fuzz_support.h"

namespace {

constexpr const char* kTarget = "daily-mission fuzz";

// Every read the board's users make.
void readBoard(GameData& data) {
    for (tagDAILYMISSIONINFO* step : data.fnGetDailyMissionData()) {
        textfuzz::check(step != nullptr, kTarget, "a null step");
        if (const tagGAMESTAGELEVELDATA* row = step->pStageLevelData) {
            textfuzz::check(data.fnFindGameStageLevelDataAtIndex(row->index) == row, kTarget,
                            "a step at a row the content does not hold");
            (void)row->gameindex;
        }
    }
    (void)data.fnFindCurrentDailyMissionData();
    (void)data.fnFindLastClearDailyMissionData();
    (void)data.fnGetDailyMissionStartData();
    for (eGAME_NAME kind : data.fnGetDailyMissionChoisePuzzle())
        textfuzz::check(kind >= 0 && kind < eGAME_NAME_NONE, kTarget, "a chosen kind out of range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    textfuzz::startInput();
    std::string text(reinterpret_cast<const char*>(bytes), size);
    text.resize(std::char_traits<char>::length(text.c_str()));
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBoolForKey("UserFirstSetting", true);
    store.setStringForKey(lumareef::userkeys::kDailyMission.name, text);

    // Straight into the content data, as a text from elsewhere would come, and through the player's store.
    GameData* data = GameData::getShareGameData();
    data->fnDailyMissionLoad(text.c_str());
    readBoard(*data);
    textfuzz::dropRecords();
    GameUserData::getShareGameUserData()->fnDailyMissionLoad(false);
    data = GameData::getShareGameData();
    readBoard(*data);
    data->fnDailyMissionSave();
    const std::string saved = store.getStringForKey(lumareef::userkeys::kDailyMission.name);

    textfuzz::dropRecords();
    GameUserData::getShareGameUserData()->fnDailyMissionLoad(false);
    data = GameData::getShareGameData();
    readBoard(*data);
    data->fnDailyMissionSave();
    textfuzz::check(store.getStringForKey(lumareef::userkeys::kDailyMission.name) == saved, kTarget,
                    "the written board changed on a second read");
    textfuzz::dropRecords();
    return 0;
}
