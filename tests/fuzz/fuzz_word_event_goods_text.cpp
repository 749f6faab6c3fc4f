// Fuzz target: any stored word-event goods text gives the 36 letters, once each, with counts of 0 and more,
// and what they write back reads back the same.
#include <cstdint>
#include <set>
#include <string>

#include "data/user_setting_keys.h"
#include "text_fuzz_support.h"

namespace {

// Stores the input as the goods text, loads it, and turns the result into one "name=count" string.
// After a save and a second load the string must be the same. A last round of extreme updates is
// checked for sound counts only, before the records are dropped.
constexpr const char* kTarget = "word-goods fuzz";

std::string goods(GameUserData& user) {
    std::string out;
    std::set<std::string> names;
    for (const auto& good : user.fnGetWordEventGoods()) {
        textfuzz::check(good->count >= 0, kTarget, "a negative letter count");
        // insert reports false for a name already in the set, so with the size check below the
        // list has exactly 36 entries.
        textfuzz::check(names.insert(good->name).second, kTarget, "a letter twice");
        out += good->name + "=" + std::to_string(good->count) + " ";
    }
    textfuzz::check(names.size() == 36, kTarget, "not the 36 letters");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    textfuzz::startInput();
    std::string text(reinterpret_cast<const char*>(bytes), size);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBoolForKey("UserFirstSetting", true);
    store.setStringForKey(lumareef::userkeys::kWordEventGoods.name, text);
    GameUserData* user = GameUserData::getShareGameUserData();
    user->fnWordEventGoodsLoad();
    const std::string first = goods(*user);
    (void)user->fnGetWordTotalCount();
    (void)user->fnGetWordEventWordCount("A");
    user->fnWordEventGoodsSave();
    user->fnWordEventGoodsLoad();
    textfuzz::check(goods(*user) == first, kTarget, "the written goods read back otherwise");
    // The largest int and then a negative amount strain the count of "Z" at both ends; the goods
    // call below is there for its checks, so its string is dropped.
    user->fnWordEventGoodUpdate("Z", 2147483647);
    user->fnWordEventGoodUpdate("Z", -5);
    user->fnWordBuyCoinUpdate(3);
    (void)goods(*user);
    textfuzz::dropRecords();
    return 0;
}
