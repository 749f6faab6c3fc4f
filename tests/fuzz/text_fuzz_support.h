// Shared harness of the fuzz targets of the stored texts: the built sample content root, a
// settings store of its own in a memory folder, a fixed clock, and fresh records for every input.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/game_jni_helper.h"
#include "base/game_math.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "engine/clock.h"
#include "engine/file_utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace textfuzz {

// Once per process: the built content root (its tables are plain files) and an empty writable folder.
inline void prepare() {
    static const bool ready = [] {
        namespace fs = std::filesystem;
        // Every change of the store is flushed to its file: a memory file system keeps the runs fast.
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "lumareef-text-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        static const auto* folder = new fs::path(pattern);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(*folder, ignored);
        });
        eng::FileUtils::instance().setContentRoot(LUMAREEF_CONTENT_ROOT);
        eng::FileUtils::instance().setWritablePath(pattern);
        eng::SettingsStore::instance().reopen();
        eng::Clock::instance().setFixedNow(1767614400);
        eng::LogCapture::instance().setEchoToStderr(false);
        return true;
    }();
    (void)ready;
}

// The records, the content data and the host bridge (which keeps every call it made) start afresh.
inline void dropRecords() {
    GameUserData::fnClassDestroy();
    GameData::fnClassDestroy();
    GameMath::destroyShareGameMath();
    delete GameJniHelper::sm_pGameJniHelper;
    GameJniHelper::sm_pGameJniHelper = nullptr;
    eng::LogCapture::instance().clear();
}

// An empty store and fresh records for the next input.
inline void startInput() {
    prepare();
    dropRecords();
    eng::SettingsStore::instance().clear();
}

inline void check(bool holds, const char* target, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "%s: %s\n", target, what);
    std::abort();
}

}  // namespace textfuzz
