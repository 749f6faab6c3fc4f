// The checks of a soak session.
#include "soak/session_checks.h"

#include <algorithm>
#include <filesystem>

#include "aquarium/aquarium.h"
#include "aquarium/fish/fish_base.h"
#include "core/game_base.h"
#include "data/cloud_save_text.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "popup/game_popup_mgr.h"
#include "soak/game_session.h"
#include "soak/soak_deco.h"
#include "soak/soak_io.h"

namespace soak {

namespace {

namespace fs = std::filesystem;

// Judges the running game after a frame and returns the text of the first failure, or an empty
// string. check() notes the game state and open popups for the summary, then runs its checks in a
// fixed order, so one that fails keeps the later ones from running in that call. The decoded store
// file stays in file_ between calls and serves both the comparisons with the live game and the
// watch on a loaded cloud save. housekeeping() empties the engine log but first saves its tail,
// which recentLog() puts before the newer lines.
constexpr int kLastGameState = 32;  // eGAME_STATE_CONGRATS

}  // namespace

std::string SessionChecks::check() {
    const int state = GameSession::gameState();
    if (state < 0 || state > kLastGameState)
        return "the game state " + std::to_string(state) + " is not one of eGAME_STATE";
    states_.insert(state);
    // lastState_ starts at -1, which the range test above lets no state equal, so the first valid
    // state counts as a change: the states 3, 3, 5 give changes_ = 2.
    if (state != lastState_) ++changes_;
    lastState_ = state;
    if (const GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr)
        for (ePOPUP_NUMBER kind : popups->getPopupStack()) popups_.insert(int(kind));
    if (std::string negative = negativeBalances(); !negative.empty()) return negative + ", below zero";
    if (std::string failed = checkStoreFile(); !failed.empty()) return failed;
    if (std::string misplaced = checkDecorations(); !misplaced.empty()) return misplaced;
    if (std::string failed = missionPanel_.check(); !failed.empty()) return failed;
    if (std::string failed = guide_.check(); !failed.empty()) return failed;
    if (std::string failed = tutorial_.check(); !failed.empty()) return failed;
    if (std::string failed = checkFish(); !failed.empty()) return failed;
    if (std::string failed = aquarium_.check(); !failed.empty()) return failed;
    if (std::string failed = shop_.check(); !failed.empty()) return failed;
    const eng::LogRing<std::string>& lines = eng::LogCapture::instance().lines();
    // Asked before reading: a line that was lost could have held the text searched for below, so a
    // gap is itself a failure.
    if (const size_t missed = lines.missedSince(logChecked_); missed > 0)
        return std::to_string(missed) + " log lines went unchecked";
    std::string corrupt;
    lines.readSince(logChecked_, [&corrupt](const std::string& line) {
        if (corrupt.empty() && line.find("is corrupt") != std::string::npos) corrupt = "logged: " + line;
    });
    return corrupt;
}

void SessionChecks::housekeeping(GameSession& session) {
    const eng::LogRing<std::string>& lines = eng::LogCapture::instance().lines();
    // The tail is copied out before clear() empties the ring. It replaces the tail kept last time,
    // so recent_ holds at most 20 lines and recentLog() returns at most 40.
    recent_.assign(lines.size() > 20 ? lines.end() - 20 : lines.begin(), lines.end());
    eng::LogCapture::instance().clear();
    session.host().clearRecords();
}

std::vector<std::string> SessionChecks::recentLog() const {
    std::vector<std::string> out = recent_;
    const eng::LogRing<std::string>& lines = eng::LogCapture::instance().lines();
    out.insert(out.end(), lines.size() > 20 ? lines.end() - 20 : lines.begin(), lines.end());
    return out;
}

// After a frame nothing may wait unwritten: a kill then would lose it. What was written must read back
// into the same values and the same player records.
std::string SessionChecks::checkStoreFile() {
    const std::string path = storeFilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // A store without keys needs no file. An error from exists() also lands here, since it
        // then returns false.
        if (!eng::SettingsStore::instance().keys().empty()) return "the store holds keys but has no file";
        return "";
    }
    std::string bytes = readWhole(path);
    // Decoding is skipped while the bytes are the same. lastBytes_ is set after a successful
    // decode, so an unreadable file is reported again on the next call.
    if (bytes != lastBytes_) {
        std::string problem;
        std::optional<StoreContents> decoded = decodeStore(bytes, problem);
        if (!decoded) return "the store file does not read back: " + problem;
        file_ = std::move(*decoded);
        lastBytes_ = std::move(bytes);
    }
    // Compared even when the file has not changed, because the live store may have changed without
    // a write.
    if (std::string differs = compareWithLiveStore(file_); !differs.empty())
        return "a change left unwritten after the frame: " + differs;
    if (std::string overwritten = checkLoadedSave(); !overwritten.empty()) return overwritten;
    if (std::string differs = compareWithLiveRecords(file_); !differs.empty())
        return "the store file does not rebuild the live records: " + differs;
    return "";
}

// A cloud save the player loaded stays as loaded until the reload rebuilds the records from it.
std::string SessionChecks::checkLoadedSave() {
    const GameBase* hub = GameBase::sm_pGameBase;
    if (hub == nullptr || hub->getCloudLoadingDelayTime() <= 0) {
        // No reload is pending, so the snapshot is dropped; the next loaded save gets a fresh one
        // instead of being compared with this one.
        loaded_.reset();
        return "";
    }
    StoreContents carried;
    for (const auto& [key, value] : file_)
        if (lumareef::isCloudSaveKey(key)) carried.emplace(key, value);
    if (!loaded_) {
        loaded_ = std::move(carried);
        return "";
    }
    // Walks the snapshot, not the present keys: with A=1 loaded, A=2 or a missing A fails, while a
    // key B added since passes.
    for (const auto& [key, value] : *loaded_) {
        const auto now = carried.find(key);
        if (now == carried.end() || now->second != value)
            return "the loaded cloud save's " + key + " was written over before the reload";
    }
    return "";
}

// Every fish in the aquarium's cell is listed, unless it is on its way into the inventory: a fish out of the list
// would swim on without a record.
std::string SessionChecks::checkFish() {
    const GameBase* hub = GameBase::sm_pGameBase;
    const Aquarium* aquarium = hub != nullptr ? hub->getAquarium() : nullptr;
    const eng::Node* cell = aquarium != nullptr ? aquarium->fnFirstCellSprite() : nullptr;
    if (cell == nullptr) return "";
    const std::vector<FishBase*>& listed = aquarium->getFishList();
    mostFish_ = std::max(mostFish_, int(listed.size()));
    for (const eng::Node* child : cell->getChildren()) {
        const auto* fish = dynamic_cast<const FishBase*>(child);
        if (fish == nullptr || fish->getFishState() == eFISH_STATE_INVEN) continue;
        // Looks one way: a listed fish that is not a child of the cell is not reported.
        if (std::find(listed.begin(), listed.end(), fish) == listed.end())
            return "a fish in state " + std::to_string(int(fish->getFishState())) + " swims outside the aquarium's list";
    }
    return "";
}

}  // namespace soak
