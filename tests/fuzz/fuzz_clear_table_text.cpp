// Fuzz target: any stored clear-table text gives records with counts of 0 and more, a record for each kind, both
// through its parser and through the player records built from the store, and its written form reads back.
#include <cstdint>
#include <string>

#include "data/clear_table_text.h"
#include "data/user_setting_keys.h"
#include "text_fuzz_support.h"

namespace {

constexpr const char* kTarget = "clear-table fuzz";

void checkRecords(const lumareef::OwnedList<tagGAME_CLEAR_DATA>& records) {
    for (const auto& record : records) {
        textfuzz::check(record->nClearCount >= 0 && record->nADSClearCount >= 0, kTarget, "a negative clear count");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    lumareef::OwnedList<tagGAME_CLEAR_DATA> records = lumareef::parseClearTable(text);
    checkRecords(records);
    const std::string written = lumareef::formatClearTable(records);
    textfuzz::check(lumareef::formatClearTable(lumareef::parseClearTable(written)) == written, kTarget,
                    "the written table changed on a second read");
    lumareef::completeClearTable(records);
    textfuzz::check(records.size() >= size_t(lumareef::kClearTableKinds), kTarget, "a kind without a record");

    // The same text in the store, read by the player records as a later start does.
    textfuzz::startInput();
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBoolForKey("UserFirstSetting", true);
    store.setStringForKey(lumareef::userkeys::kGameClearData.name, text);
    GameUserData* user = GameUserData::getShareGameUserData();
    checkRecords(user->fnGetGameClearData());
    for (int kind = 0; kind < lumareef::kClearTableKinds; ++kind) {
        textfuzz::check(user->fnGetGameClearCount(eGAME_NAME(kind)) >= 0, kTarget, "a negative count read");
        user->fnGameClearCountUpdate(eGAME_NAME(kind));
    }
    textfuzz::check(user->fnGetGameClearAllCount() >= 0, kTarget, "a negative sum of clears");
    textfuzz::dropRecords();
    return 0;
}
