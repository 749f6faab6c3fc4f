// Fuzz target: any cloud-save text read into a fresh store writes only the carried keys, and the records rebuild.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "core/game_jni_helper.h"
#include "data/cloud_save_text.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace {

using Contents = std::map<std::string, std::string>;

// Every key with what each typed getter reads, so a retyped key shows as a change.
Contents contents() {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    Contents out;
    for (const std::string& key : store.keys())
        out[key] = std::to_string(store.getBoolForKey(key)) + "/" + std::to_string(store.getIntegerForKey(key)) + "/" +
                   store.getStringForKey(key);
    return out;
}

// An empty content root and a store of its own, in a folder made once per process.
bool prepare() {
    namespace fs = std::filesystem;
    // Every change of the store is flushed to its file: a memory file system keeps the runs fast.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "lumareef-cloud-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    static const fs::path folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    });
    fs::create_directories(fs::path(pattern) / "content");
    eng::FileUtils::instance().setContentRoot((fs::path(pattern) / "content").string());
    eng::FileUtils::instance().setWritablePath(pattern);
    eng::SettingsStore::instance().reopen();
    eng::Clock::instance().setFixedNow(1767614400);
    eng::LogCapture::instance().setEchoToStderr(false);
    return true;
}

// The records and the host bridge, which keeps every call it made, start afresh for each input.
void dropRecords() {
    GameUserData::fnClassDestroy();
    GameData::fnClassDestroy();
    delete GameJniHelper::sm_pGameJniHelper;
    GameJniHelper::sm_pGameJniHelper = nullptr;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "cloud-save fuzz: %s\n", what);
    std::abort();
}

// What a getter reads back is all that counts: a key written with its type's default equals an absent one.
bool sameReads(const Contents& before, const Contents& after) {
    static const std::string kAbsent = "0/0/";
    for (const auto& [key, value] : after) {
        const auto old = before.find(key);
        if (value != (old != before.end() ? old->second : kAbsent)) return false;
    }
    for (const auto& [key, value] : before)
        if (after.count(key) == 0 && value != kAbsent) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = prepare();
    (void)ready;
    // The host hands a C string over: a NUL byte ends the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::SettingsStore::instance().clear();
    eng::LogCapture::instance().clear();

    GameUserData* first = GameUserData::getShareGameUserData();
    const Contents before = contents();
    first->fnCloudDataRead(text.c_str());
    for (const auto& [key, value] : contents()) {
        const auto old = before.find(key);
        if (old == before.end() || old->second != value)
            check(lumareef::isCloudSaveKey(key), "a key outside the carried set was written");
    }

    // The records rebuild from whatever was stored, and their text reads back without changing anything.
    dropRecords();
    GameUserData* rebuilt = GameUserData::getShareGameUserData();
    check(rebuilt->getCoinCount() >= 0, "negative coins after the rebuild");
    check(rebuilt->fnGetGameClearData().size() >= 18, "a puzzle kind without a clear record");
    const std::string saved = rebuilt->fnCloudDataSave();
    // Every read uses up today's free spin; a new day at the rebuild may have given it back.
    eng::SettingsStore::instance().setBoolForKey("DailyRouletteFree", true);
    const Contents settled = contents();
    rebuilt->fnCloudDataRead(saved.c_str());
    check(sameReads(settled, contents()), "the saved text read back changed the store");
    dropRecords();
    return 0;
}
