// Fuzz target: any stored red-dot texts of the four families build lists of the content's items with known
// states only, and what they write back builds the same lists again.
#include <cstdint>
#include <string>

#include "data/user_setting_keys.h"
#include "text_fuzz_support.h"

namespace {

// Stores one input text under all four red-dot keys, builds the four lists from it and reduces
// them to a string of state digits. The user record then saves its lists and builds them again,
// and the two strings have to match. startInput must run before the texts are stored, because it
// empties the store.
constexpr const char* kTarget = "red-dot fuzz";

template <class Entry>
std::string states(const lumareef::OwnedList<Entry>& list) {
    // One digit per entry in list order: states 0, 2 and 1 give "021". The range check above the
    // append keeps every entry to a single digit.
    std::string out;
    for (const auto& entry : list) {
        textfuzz::check(entry->pData != nullptr, kTarget, "an entry without its item");
        textfuzz::check(entry->nState >= 0 && entry->nState <= 2, kTarget, "an entry in an unknown state");
        out += std::to_string(entry->nState);
    }
    return out;
}

std::string buildAll(GameUserData& user) {
    user.fnNewOpenRedDotAtFishInit();
    user.fnNewOpenRedDotAtDecoInit();
    user.fnNewOpenRedDotAtGameInit();
    user.fnNewOpenRedDotAtThemeInit();
    // The bars keep the families apart; without them "01|2||" and "0|12||" would both read "012".
    return states(user.fnGetRedDotFish()) + "|" + states(user.fnGetRedDotDeco()) + "|" +
           states(user.fnGetRedDotGame()) + "|" + states(user.fnGetRedDotTheme());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    textfuzz::startInput();
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    eng::SettingsStore& store = eng::SettingsStore::instance();
    for (const auto& key : {lumareef::userkeys::kRedDotAtFish, lumareef::userkeys::kRedDotAtDeco,
                            lumareef::userkeys::kRedDotAtPuzzle, lumareef::userkeys::kRedDotAtTheme})
        store.setStringForKey(key.name, text);
    GameUserData* user = GameUserData::getShareGameUserData();
    const std::string built = buildAll(*user);
    (void)user->fnNewOpenRedDotAtFishMoreThenOneOpen();
    (void)user->fnNewOpenRedDotAtThemeMoreThenOneOpen();
    user->fnNewOpenRedDotAtFishSave();
    user->fnNewOpenRedDotAtDecoSave();
    user->fnNewOpenRedDotAtGameSave();
    user->fnNewOpenRedDotAtThemeSave();
    textfuzz::check(buildAll(*user) == built, kTarget, "the written states built other lists");
    textfuzz::dropRecords();
    return 0;
}
